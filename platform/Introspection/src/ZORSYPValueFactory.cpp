/*
 * Finds value factories and serializers by type name among the symbols loaded in the process:
 * "Color" leads to "ZORSYPColorFactory" and "ZORSYPColorSerializer".
 */
#include "ZORSYPValueFactory.h"

#include <dlfcn.h>

#include <string>

namespace {
void* FindSymbol(std::string_view i_typeName, const char* i_suffix) {
  if (i_typeName.empty()) return nullptr;
  const std::string name = "ZORSYP" + std::string(i_typeName) + i_suffix;
  // The name is matched unmangled, so such functions need C linkage and must be exported.
  return dlsym(RTLD_DEFAULT, name.c_str());
}
}  // namespace

ZORSYPValueFactory::Factory ZORSYPValueFactory::FindFactory(std::string_view i_typeName) {
  return reinterpret_cast<Factory>(FindSymbol(i_typeName, "Factory"));
}

ZORSYPValueFactory::Serializer ZORSYPValueFactory::FindSerializer(std::string_view i_typeName) {
  return reinterpret_cast<Serializer>(FindSymbol(i_typeName, "Serializer"));
}
