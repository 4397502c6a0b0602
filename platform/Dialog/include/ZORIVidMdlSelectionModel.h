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
  enum SelectMode { Replace, Add, Toggle, Remove };

  static ZORSYPEventFactory* GetEventFactory();
  static ZORSYPEvent* SelectionChanged();

  // The model whose rows are selected, or null when there is none.
  virtual ZORIVidMdl* GetModel() const = 0;
  virtual int GetSelectedIndexCount() const = 0;
  // Empties o_indexes, then gives the selected indexes in pick order.
  virtual void GetSelectedIndexes(ZORSYPDynArray<ZORVidMdlIndex>& o_indexes) const = 0;
  virtual bool IsSelected(const ZORVidMdlIndex& i_index) const = 0;
  // E_INVALIDARG for an index that is not a row of the model.
  virtual HRESULT Select(const ZORVidMdlIndex& i_index, SelectMode i_mode) = 0;
  virtual void ClearSelection() = 0;

  HRESULT AddHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler, int i_flag = 0);
  HRESULT RemoveHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler);

 protected:
  void _SendSelectionChanged();

 private:
  ZORSYPEventHandlersSupport _support;
};
ZOR_DECLARE_IID(ZORIVidMdlSelectionModel);

using ZORIVidMdlSelectionModel_var = ZORVar<ZORIVidMdlSelectionModel>;
