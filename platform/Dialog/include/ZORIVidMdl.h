// ZORIVidMdl: a model of rows (flat or a tree) that views and proxies show.
//
// Rows hang under a parent index; the top-level rows under the root
// (GetRoot, or the empty index). Column 0 of a row holds its element, the
// object that stands for the row (GetElement); other columns are views of
// the same element. A model tells of changes of its structure through its
// events, all with ZORVidMdlStructureChangedEventArgs and the model as
// origin: "PreRowsInserted" (no index yet), "RowsInserted", "PreRowsRemoved"
// (the rows still exist), "RowsRemoved" (the same indexes, no longer
// reaching their rows) and "LayoutChanged" (rows under the parent named by
// its index may all differ; re-read them). Handlers are added with AddHandler.
//
// Not supported: per-cell data other than the row element, and moves.
#pragma once

#include "ZORBaseUnknown.h"
#include "ZORSYPEventHandlersSupport.h"
#include "ZORVar.h"
#include "ZORVidMdlIndex.h"

class ZORSYPEvent;
class ZORSYPEventFactory;
class ZORVidMdlStructureChangedEventArgs;

class ZORIVidMdl : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORIVidMdl)
 public:
  // The factory of the model events: one for the process, never null.
  static ZORSYPEventFactory* GetEventFactory();
  // The model events of the same names (see above): each made on first use,
  // shared by every model, never null.
  static ZORSYPEvent* PreRowsInserted();
  static ZORSYPEvent* RowsInserted();
  static ZORSYPEvent* PreRowsRemoved();
  static ZORSYPEvent* RowsRemoved();
  static ZORSYPEvent* LayoutChanged();

  // The root, under which the top-level rows hang (not a valid index).
  ZORVidMdlIndex GetRoot(int i_column = 0) const { return ZORVidMdlIndex(-1, i_column, this); }
  // Rows under a parent; an invalid parent means the top level.
  virtual int GetRowCount(const ZORVidMdlIndex& i_parent) const = 0;
  // Columns under a parent: 1 unless the model says otherwise.
  virtual int GetColumnCount(const ZORVidMdlIndex& /*i_parent*/) const { return 1; }
  // The index of a row under a parent; invalid when there is no such row.
  virtual ZORVidMdlIndex CreateIndex(int i_row, int i_column, const ZORVidMdlIndex& i_parent) const = 0;
  // The parent of an index: the root for top-level rows and invalid indexes.
  virtual ZORVidMdlIndex GetParent(const ZORVidMdlIndex& i_index) const = 0;
  // The row element of the index's row, or null.
  virtual ZORBaseUnknown_var GetElement(const ZORVidMdlIndex& i_index) const = 0;
  // Empties the model (every row goes, as the model's events tell);
  // E_NOTIMPL for a model that cannot be emptied from outside.
  virtual HRESULT Reset() { return E_NOTIMPL; }

  // Handlers of the model's events, called in the order they were added.
  // AddHandler holds i_handler (E_INVALIDARG for a null event or handler;
  // i_flag is kept but not used; a handler added twice is called twice);
  // RemoveHandler takes off the first entry of that event and handler
  // (E_FAIL when there is none).
  HRESULT AddHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler, int i_flag = 0);
  HRESULT RemoveHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler);

 protected:
  // Dispatches a structure event with this model as origin.
  void _SendStructureChange(ZORVidMdlStructureChangedEventArgs* i_args);
  // Makes the arguments of an insertion or removal, one index per row.
  ZORVar<ZORVidMdlStructureChangedEventArgs> _MakeRowsArgs(ZORSYPEvent* i_event, const ZORVidMdlIndex& i_parent,
                                                           int i_first, int i_last) const;
  // "RowsRemoved" with the indexes that "PreRowsRemoved" named: they tell
  // which rows went, though they no longer reach them.
  ZORVar<ZORVidMdlStructureChangedEventArgs> _RemovedArgs(const ZORVidMdlStructureChangedEventArgs& i_before) const;
  // Sends "LayoutChanged" for i_parent, its one modified index.
  void _SendLayoutChanged(const ZORVidMdlIndex& i_parent);

 private:
  ZORSYPEventHandlersSupport _support;
};
ZOR_DECLARE_IID(ZORIVidMdl);

using ZORIVidMdl_var = ZORVar<ZORIVidMdl>;
