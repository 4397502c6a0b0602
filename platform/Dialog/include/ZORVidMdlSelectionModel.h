// ZORVidMdlSelectionModel: the selection of the top-level rows of one
// model, as a view keeps it.
//
// It holds the model and follows its structure: rows inserted before a
// selected row move it down, removed rows leave the selection (the others
// move up), and a layout change (every row may differ) clears it. A
// selection model made without a model selects nothing.
//
// Not supported: child rows of a tree model, columns other than 0.
#pragma once

#include <vector>

#include "ZORIVidMdl.h"
#include "ZORIVidMdlSelectionModel.h"

class ZORVidMdlStructureChangedEventArgs;

class ZORVidMdlSelectionModel : public ZORIVidMdlSelectionModel {
  ZOR_DECLARE_CLASS(ZORVidMdlSelectionModel)
 public:
  // Holds i_model and listens to its structure events; without a model
  // nothing can be selected.
  explicit ZORVidMdlSelectionModel(ZORIVidMdl* i_model = nullptr);
  // Stops listening to the model and releases it.
  ~ZORVidMdlSelectionModel() override;

  ZORIVidMdl* GetModel() const override { return _model.get(); }
  int GetSelectedIndexCount() const override { return static_cast<int>(_rows.size()); }
  void GetSelectedIndexes(ZORSYPDynArray<ZORVidMdlIndex>& o_indexes) const override;
  bool IsSelected(const ZORVidMdlIndex& i_index) const override;
  HRESULT Select(const ZORVidMdlIndex& i_index, SelectMode i_mode) override;
  void ClearSelection() override;

  // The handlers of the model's "RowsInserted", "RowsRemoved" and
  // "LayoutChanged" (the selection model adds them itself). Events of child
  // rows are ignored; only a removal that takes selected rows and a layout
  // change that clears a selection fire "SelectionChanged".
  void OnRowsInserted(ZORBaseUnknown* i_sender, ZORVidMdlStructureChangedEventArgs* i_args);
  void OnRowsRemoved(ZORBaseUnknown* i_sender, ZORVidMdlStructureChangedEventArgs* i_args);
  void OnLayoutChanged(ZORBaseUnknown* i_sender, ZORVidMdlStructureChangedEventArgs* i_args);

 private:
  bool _IsTopLevelRow(const ZORVidMdlIndex& i_index) const;
  void _Listen(bool i_listen);

  ZORIVidMdl_var _model;
  std::vector<int> _rows;  // selected rows, in pick order
  ZORSYPEventHandler_var _inserted;
  ZORSYPEventHandler_var _removed;
  ZORSYPEventHandler_var _layout;
};

using ZORVidMdlSelectionModel_var = ZORVar<ZORVidMdlSelectionModel>;
