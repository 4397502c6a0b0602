// Stand-in extra: not part of the host's contract; the gallery's renderer.
//
// ZORGalleryGridView: the host's grid view as the gallery shows it: the
// rows of a model (a tree or a flat list, usually behind a sort/filter
// proxy) in columns, each column with its header control.
//
// A column is the id of the property that its cells read on each row
// element, and a header control (ZORVidCtlGridViewColumnHeader) that
// becomes a child of the grid and draws the column's header description
// with the grid's style sheet. A row that has child rows shows its group
// property across the columns (a harness row above its cables). Popups
// that are children of the grid are drawn under the column whose header
// description shows their content in "FilterPopupWidget".
//
// Not supported: sorting by a click, column widths, scrolling.
#pragma once

#include <vector>

#include "ZORIVidMdl.h"
#include "ZORUnicodeString.h"
#include "ZORVidCtl.h"
#include "ZORVidCtlGridViewColumnHeader.h"

class ZORGalleryGridView : public ZORVidCtl {
  ZOR_DECLARE_CLASS(ZORGalleryGridView)
 public:
  ZORGalleryGridView() = default;
  explicit ZORGalleryGridView(ZORCommand* i_father, const ZORString& i_name = ZORString())
      : ZORVidCtl(i_father, i_name) {}

  ZORIVidMdl* GetModel() const { return _model.get(); }
  void SetModel(ZORIVidMdl* i_model) { _model = i_model; }

  // S_OK; E_INVALIDARG for an empty id or a null header control.
  HRESULT AddColumn(const ZORUnicodeString& i_id, ZORVidCtlGridViewColumnHeader* i_header);
  int GetColumnCount() const { return static_cast<int>(_columns.size()); }
  const ZORUnicodeString& GetColumnId(int i_index) const { return _columns.at(i_index).id; }
  ZORVidCtlGridViewColumnHeader* GetColumnHeader(int i_index) const { return _columns.at(i_index).header.get(); }

  const ZORUnicodeString& GetGroupProperty() const { return _groupProperty; }
  void SetGroupProperty(const ZORUnicodeString& i_name) { _groupProperty = i_name; }

 private:
  struct Column {
    ZORUnicodeString id;
    ZORVidCtlGridViewColumnHeader_var header;
  };
  ZORIVidMdl_var _model;
  std::vector<Column> _columns;
  ZORUnicodeString _groupProperty;
};

using ZORGalleryGridView_var = ZORVar<ZORGalleryGridView>;
