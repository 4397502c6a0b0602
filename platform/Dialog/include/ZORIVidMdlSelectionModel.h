// ZORIVidMdlSelectionModel: which rows of a model are selected in a view.
//
// The selection is kept in the order the rows were picked: the first row
// the user selected comes first in GetSelectedIndexes, whatever its place
// in the model. Indexes are those of the data model (GetModel), column 0.
// Every change of the selection (a pick, a clear, rows of the model that
// went) fires "SelectionChanged" (ZORSYPEventArgs, the selection model as
// origin), once per change and never when nothing changed; the view that
// shows the selection passes it on as its own event.
//
// Select modes: Replace (the row alone), Add (appended unless selected),
// Toggle (added at the end, or taken out), Remove.
#pragma once

#include "ZORBaseUnknown.h"
#include "ZORSYPDynArray.h"
#include "ZORSYPEventHandlersSupport.h"
#include "ZORVar.h"
#include "ZORVidMdlIndex.h"

class ZORIVidMdl;
class ZORSYPEvent;
class ZORSYPEventFactory;

class ZORIVidMdlSelectionModel : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORIVidMdlSelectionModel)
 public:
  // How Select changes the selection (see above).
  enum SelectMode { Replace, Add, Toggle, Remove };

  // The factory of the selection event: one for the process, never null.
  static ZORSYPEventFactory* GetEventFactory();
  // "SelectionChanged": made on first use, shared by every selection model.
  static ZORSYPEvent* SelectionChanged();

  // The model whose rows are selected, or null when there is none.
  virtual ZORIVidMdl* GetModel() const = 0;
  // The number of selected rows.
  virtual int GetSelectedIndexCount() const = 0;
  // Empties o_indexes, then gives the selected indexes in pick order.
  virtual void GetSelectedIndexes(ZORSYPDynArray<ZORVidMdlIndex>& o_indexes) const = 0;
  // Whether the index's row is selected; false for an index that is not a
  // row of the model.
  virtual bool IsSelected(const ZORVidMdlIndex& i_index) const = 0;
  // E_INVALIDARG for an index that is not a row of the model.
  virtual HRESULT Select(const ZORVidMdlIndex& i_index, SelectMode i_mode) = 0;
  // Selects nothing; "SelectionChanged" only when something was selected.
  virtual void ClearSelection() = 0;

  // Handlers of the selection model's events, called in the order they were added.
  // AddHandler holds i_handler (E_INVALIDARG for a null event or handler;
  // i_flag is kept but not used; a handler added twice is called twice);
  // RemoveHandler takes off the first entry of that event and handler
  // (E_FAIL when there is none).
  HRESULT AddHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler, int i_flag = 0);
  HRESULT RemoveHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler);

 protected:
  // Fires "SelectionChanged"; the implementation calls it once per change.
  void _SendSelectionChanged();

 private:
  ZORSYPEventHandlersSupport _support;
};
ZOR_DECLARE_IID(ZORIVidMdlSelectionModel);

using ZORIVidMdlSelectionModel_var = ZORVar<ZORIVidMdlSelectionModel>;
