// ZORVidMdlStructureChangedEventArgs: the arguments of a model's structure
// events (rows about to be inserted or removed, inserted or removed, and a
// layout change after which every row may differ).
//
// They carry the parent of the rows, the first and last row concerned, and
// the modified indexes: for insertions and removals the indexes of the rows
// themselves (column 0), for a layout change the parent whose rows changed.
#pragma once

#include "ZORSYPDynArray.h"
#include "ZORSYPEventArgs.h"
#include "ZORVidMdlIndex.h"

class ZORVidMdlStructureChangedEventArgs : public ZORSYPEventArgs {
  ZOR_DECLARE_CLASS(ZORVidMdlStructureChangedEventArgs)
 public:
  // The arguments of i_event for the rows i_first to i_last (both included;
  // -1 when no rows are named) under i_parent, with no modified index yet.
  explicit ZORVidMdlStructureChangedEventArgs(ZORSYPEvent* i_event = nullptr, const ZORVidMdlIndex& i_parent = {},
                                              int i_first = -1, int i_last = -1);

  // The parent, the first and the last row as made (-1 for a layout
  // change), and the modified indexes in the order they were added.
  const ZORVidMdlIndex& GetParent() const { return _parent; }
  int GetFirst() const { return _first; }
  int GetLast() const { return _last; }
  const ZORSYPDynArray<ZORVidMdlIndex>& GetModifiedIndexes() const { return _modified; }
  // Appends i_index to the modified indexes (no check, no duplicates test).
  void AddModifiedIndex(const ZORVidMdlIndex& i_index) { _modified.Append(i_index); }

 private:
  friend class ZORIVidMdl;
  // Arguments that nobody else holds made ready for another "LayoutChanged"
  // of i_parent: no origin, not consumed, i_parent the one modified index.
  void _ReuseForLayout(const ZORVidMdlIndex& i_parent);

  ZORVidMdlIndex _parent;
  int _first;
  int _last;
  ZORSYPDynArray<ZORVidMdlIndex> _modified;
};
