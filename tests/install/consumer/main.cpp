// An application of the installed package: it needs nothing but the
// package's contract headers, and the stand-in finds the resources
// installed beside it. It fills a two-list chooser, which the chooser's
// style file makes.
#include <cstdio>

#include "ZORKivCommonUIFramework.h"
#include "ZORKivDoubleListWidget.h"
#include "ZORMsgCatalog.h"
#include "ZORVar.h"

int main() {
  auto object = ZORNew<ZORBaseUnknown>();
  const ZORUnicodeString tooltip = ZORMsgCatalog::BuildMessage("ZORKivGridViewColumnHeader", "ColumnFilter.Tooltip");
  auto chooser = ZORNew<ZORKivDoubleListWidget>();
  ZORListValZORUnicodeString left, right;
  left.Append(ZORUnicodeString("Cores"));
  right.Append(ZORUnicodeString("Length"));
  chooser->InitList(left, right);
  ZORListValZORUnicodeString shown;
  chooser->GetRightList(shown);
  std::printf("%s %s\n%s\n%d\n", ZORKivCommonUIFrameworkName(), object->IsA(), tooltip.ConvertToChar(), shown.Size());
  return tooltip.IsEmpty() || shown.Size() != 1 ? 1 : 0;
}
