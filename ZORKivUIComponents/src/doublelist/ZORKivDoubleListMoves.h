// The moves of the double list widget: entries taken from a source list to
// the end of a target list.
//
// A move takes exactly the entries the user selected, by row: equal texts
// elsewhere in the source stay where they are.
#pragma once

#include <vector>

class ZORIVidMdlSelectionModel;
class ZORVidCtlBasicList;

namespace ZORKivDoubleListMoves {

// Appends to the target, in the order the selection gives them, the texts
// of the selected source rows that hold an item; gives those rows. At most
// i_limit rows are taken (all when negative).
std::vector<int> AppendSelected(ZORVidCtlBasicList& i_source, ZORIVidMdlSelectionModel& i_selection,
                                ZORVidCtlBasicList& io_target, int i_limit = -1);

// Takes the given rows out of the source, keeping the others in their
// order: the data model that the selection gives is reset and the kept
// texts appended again when its rows are the source's entries (as many);
// otherwise, or when it cannot be reset, the rows are removed one by one.
void RemoveRows(ZORVidCtlBasicList& io_source, ZORIVidMdlSelectionModel& i_selection, const std::vector<int>& i_rows);

}  // namespace ZORKivDoubleListMoves
