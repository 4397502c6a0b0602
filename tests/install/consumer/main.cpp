#include <cstdio>

#include "ZORKivCommonUIFramework.h"
#include "ZORVar.h"

int main() {
  auto object = ZORNew<ZORBaseUnknown>();
  std::printf("%s %s\n", ZORKivCommonUIFrameworkName(), object->IsA());
  return 0;
}
