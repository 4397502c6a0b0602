// An application of the installed package: it needs nothing but the
// package's contract headers, and the stand-in finds the resources
// installed beside it.
#include <cstdio>

#include "ZORKivCommonUIFramework.h"
#include "ZORMsgCatalog.h"
#include "ZORVar.h"

int main() {
  auto object = ZORNew<ZORBaseUnknown>();
  const ZORUnicodeString tooltip = ZORMsgCatalog::BuildMessage("ZORKivGridViewColumnHeader", "ColumnFilter.Tooltip");
  std::printf("%s %s\n%s\n", ZORKivCommonUIFrameworkName(), object->IsA(), tooltip.ConvertToChar());
  return tooltip.IsEmpty() ? 1 : 0;
}
