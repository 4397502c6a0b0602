#include "ZORKivDoubleListMoves.h"

#include <algorithm>

#include "ZORIVidMdl.h"
#include "ZORIVidMdlSelectionModel.h"
#include "ZORLists.h"
#include "ZORVidCtlBasicList.h"

namespace ZORKivDoubleListMoves {

std::vector<int> AppendSelected(ZORVidCtlBasicList& i_source, ZORIVidMdlSelectionModel& i_selection,
                                ZORVidCtlBasicList& io_target, int i_limit) {
  ZORSYPDynArray<ZORVidMdlIndex> selected;
  i_selection.GetSelectedIndexes(selected);
  std::vector<int> moved;
  for (const ZORVidMdlIndex& index : selected) {
    if (i_limit >= 0 && static_cast<int>(moved.size()) >= i_limit) break;
    const int row = index.GetRow();
    const ZORVidCtlBasicListItem* item = i_source.GetItem(row);
    if (!item || std::find(moved.begin(), moved.end(), row) != moved.end()) continue;
    io_target.AppendItem(item->GetText(), nullptr);
    moved.push_back(row);
  }
  return moved;
}

// The selection model gives the source's data model. One whose rows are
// not the source's entries (a selection over some other model) is not
// reset: the rows are then taken out one by one.
void RemoveRows(ZORVidCtlBasicList& io_source, ZORIVidMdlSelectionModel& i_selection, const std::vector<int>& i_rows) {
  ZORIVidMdl* model = i_selection.GetModel();
  if (model && model->GetRowCount(ZORVidMdlIndex()) == io_source.GetSize()) {
    ZORListValZORUnicodeString kept;
    for (int row = 0; row < io_source.GetSize(); ++row)
      if (const ZORVidCtlBasicListItem* item = io_source.GetItem(row))
        if (std::find(i_rows.begin(), i_rows.end(), row) == i_rows.end()) kept.Append(item->GetText());
    if (SUCCEEDED(model->Reset())) {
      for (const ZORUnicodeString& text : kept) io_source.AppendItem(text, nullptr);
      return;
    }
  }
  // From the bottom up, so that the rows still to remove keep their numbers.
  std::vector<int> rows = i_rows;
  std::sort(rows.begin(), rows.end(), std::greater<>());
  for (int row : rows) io_source.RemoveItem(row);
}

}  // namespace ZORKivDoubleListMoves
