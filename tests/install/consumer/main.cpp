// An application of the installed package: it needs nothing but the
// package, and the library finds the resources installed beside it.
#include <cstdio>

#include "ZORKivCommonUIFramework.h"
#include "ZORMsgCatalog.h"
#include "ZORVar.h"

int main() {
  auto object = ZORNew<ZORBaseUnknown>();
  const ZORUnicodeString tooltip = ZORMsgCatalog::BuildMessage("ZORKivGridViewColumnHeader", "ColumnFilter.Tooltip");
  std::printf("%s %s\n%s\n%s\n", ZORKivCommonUIFrameworkName(), object->IsA(), ZORKivCommonUIResourceFolder().c_str(),
              tooltip.Utf8().c_str());
  return tooltip.Utf8().empty() ? 1 : 0;
}
