// The painters of what shows rows: list views and basic lists (their model
// and selection model), and the grid view with its column header controls.
#include <algorithm>

#include "ZORGalleryCanvas.h"
#include "ZORGalleryGridView.h"
#include "ZORGalleryProperties.h"
#include "ZORGalleryRenderer.h"
#include "ZORICkeParm.h"
#include "ZORISYPIntrospectable.h"
#include "ZORIVidMdlSelectionModel.h"
#include "ZORStringViews.h"
#include "ZORVidCtlAbstractItemsView.h"
#include "ZORVidCtlBasicListItem.h"
#include "ZORVidCtlPopup.h"

namespace {

// What a view shows of one row: its element, its place in the pick order
// of the selection (0 when not selected).
struct ShownRow {
  ZORBaseUnknown_var element;
  int pick = 0;
};

std::vector<ShownRow> ShownRows(ZORBaseUnknown& i_view, ZORIVidMdl* i_model) {
  std::vector<ShownRow> rows;
  if (!i_model) return rows;
  ZORSYPDynArray<ZORVidMdlIndex> picked;
  auto* view = ZORSysDynamicCast<ZORVidCtlAbstractItemsView>(&i_view);
  const ZORIVidMdlSelectionModel_var selection = view ? view->GetSelectionModel() : nullptr;
  if (selection && selection->GetModel() == i_model) selection->GetSelectedIndexes(picked);
  const ZORVidMdlIndex root = i_model->GetRoot();
  for (int row = 0; row < i_model->GetRowCount(root); ++row) {
    const ZORVidMdlIndex index = i_model->CreateIndex(row, 0, root);
    ShownRow shown{i_model->GetElement(index), 0};
    for (int k = 0; k < picked.Size(); ++k)
      if (picked[k] == index) shown.pick = k + 1;
    rows.push_back(std::move(shown));
  }
  return rows;
}

std::string RowText(ZORBaseUnknown* i_element) {
  if (auto* item = ZORSysDynamicCast<ZORVidCtlBasicListItem>(i_element)) return ZORUtf8(item->GetText());
  return ZORGalleryProperties(i_element).FirstText({"TextLabel", "Text", "Title", "Label", "Name"});
}

ZORIVidMdl_var ModelOf(ZORBaseUnknown& i_view) {
  return ZORIVidMdl_var(ZORGalleryProperties(&i_view).Object("Model").get());
}

// A list of rows; a row whose element has a "CheckState" shows a check
// box, and pressing the row is the act (a filter popup's values).
class ListViewPainter : public ZORGalleryPainter {
 public:
  void Paint(ZORGalleryCanvas& io_canvas, ZORBaseUnknown& i_object) const override {
    ZORGalleryHtmlWriter& html = io_canvas.Html();
    io_canvas.OpenWidget("div", i_object, "listview");
    html.Attr("role", "listbox");
    const std::vector<ShownRow> rows = ShownRows(i_object, ModelOf(i_object).get());
    for (std::size_t row = 0; row < rows.size(); ++row) _PaintRow(io_canvas, i_object, rows[row], row);
    html.Close();
  }

 private:
  static void _PaintRow(ZORGalleryCanvas& io_canvas, ZORBaseUnknown& i_view, const ShownRow& i_row,
                        std::size_t i_index) {
    ZORGalleryHtmlWriter& html = io_canvas.Html();
    const ZORGalleryProperties properties(i_row.element.get());
    html.Open("label").Attr("class", i_row.pick ? "zg-row-item zg-selected" : "zg-row-item");
    html.Attr("role", "option").Attr("aria-selected", i_row.pick ? "true" : "false");
    html.Attr("data-row", static_cast<double>(i_index));
    if (properties.Has("CheckState")) {
      html.Open("input").Attr("type", "checkbox").Attr("data-act", "pressRow");
      html.Attr("data-row", static_cast<double>(i_index));
      html.Flag("checked", properties.Int("CheckState") == 1).Flag("disabled", ZORGalleryCanvas::IsDisabled(i_view));
      html.CloseVoid();
    }
    const std::string icon = properties.Text("Icon");
    if (!icon.empty() && properties.Int("IconVisibility", 1) != 0)
      html.Open("img").Attr("src", io_canvas.IconUrl(icon)).Attr("alt", "").CloseVoid();
    html.Element("span", "zg-caption", RowText(i_row.element.get())).Close();
  }
};

// A list box of plain entries; the page sends clicks, ctrl-clicks and
// double-clicks by row, and the selection comes back from the stand-in.
class BasicListPainter : public ZORGalleryPainter {
 public:
  void Paint(ZORGalleryCanvas& io_canvas, ZORBaseUnknown& i_object) const override {
    ZORGalleryHtmlWriter& html = io_canvas.Html();
    const std::vector<ShownRow> rows = ShownRows(i_object, ModelOf(i_object).get());
    io_canvas.OpenWidget("span", i_object, "basiclist");
    html.Open("select").Attr("multiple", "multiple").Attr("data-act", "list");
    html.Attr("size", static_cast<double>(std::clamp<std::size_t>(rows.size(), 6, 12)));
    html.Flag("disabled", ZORGalleryCanvas::IsDisabled(i_object));
    for (std::size_t row = 0; row < rows.size(); ++row) {
      html.Open("option").Attr("data-row", static_cast<double>(row)).Flag("selected", rows[row].pick != 0);
      if (rows[row].pick) html.Attr("data-pick", static_cast<double>(rows[row].pick));
      html.Text(RowText(rows[row].element.get())).Close();
    }
    html.Close().Close();
  }
};

// A column's header control: the parts of the template that the grid's
// style sheet gives its description, else the description's label.
class ColumnHeaderPainter : public ZORGalleryPainter {
 public:
  void Paint(ZORGalleryCanvas& io_canvas, ZORBaseUnknown& i_object) const override {
    auto& control = static_cast<ZORVidCtlGridViewColumnHeader&>(i_object);
    io_canvas.OpenWidget("div", i_object, "column-header");
    if (control.GetChildCount() > 0)
      io_canvas.PaintParts(control);
    else
      io_canvas.Html().Text(ZORGalleryProperties(control.GetDescription()).FirstText({"ColumnLabel", "Label", "Name"}));
    io_canvas.Html().Close();
  }
};

std::string CellText(ZORBaseUnknown* i_element, const ZORUnicodeString& i_column) {
  ZORISYPIntrospectable_var introspectable(i_element);
  if (!introspectable) return std::string();
  const ZORBaseUnknown_var value = introspectable->GetProperty(ZORUtf8(i_column));
  if (ZORICkeParm_var parm{value.get()}) return ZORUtf8(parm->GetValueText());
  return ZORGalleryValueText(value).value_or(std::string());
}

// The grid: its header controls and the rows of its model, depth first, a
// row with children as a group row, in a scrolling body; then the popups
// it holds, each marked with the column whose header shows it open
// ("FilterPopupWidget", "FilterPopupVisibility"), where the page puts it.
class GridViewPainter : public ZORGalleryPainter {
 public:
  void Paint(ZORGalleryCanvas& io_canvas, ZORBaseUnknown& i_object) const override {
    auto& grid = static_cast<ZORGalleryGridView&>(i_object);
    ZORGalleryHtmlWriter& html = io_canvas.Html();
    io_canvas.OpenWidget("div", i_object, "grid");
    html.Open("div").Attr("class", "zg-grid-scroll").Open("table").Open("thead").Open("tr");
    for (int column = 0; column < grid.GetColumnCount(); ++column) {
      html.Open("th").Attr("data-column", ZORUtf8(grid.GetColumnId(column)));
      io_canvas.Paint(grid.GetColumnHeader(column));
      html.Close();
    }
    html.Close().Close().Open("tbody");
    if (ZORIVidMdl* model = grid.GetModel()) _PaintRows(io_canvas, grid, *model, model->GetRoot(), 0);
    html.Close().Close().Close();
    for (int child = 0; child < grid.GetChildCount(); ++child)
      if (auto* popup = ZORSysDynamicCast<ZORVidCtlPopup>(grid.GetChild(child));
          popup && !ZORGalleryCanvas::IsHidden(popup)) {
        html.Open("div").Attr("class", "zg-grid-popup").Attr("data-anchor", _AnchorOf(grid, *popup));
        io_canvas.Paint(popup);
        html.Close();
      }
    html.Close();
  }
  void CollectPresented(ZORBaseUnknown& i_object, std::vector<ZORBaseUnknown*>& o_presented) const override {
    auto& grid = static_cast<ZORGalleryGridView&>(i_object);
    for (int child = 0; child < grid.GetChildCount(); ++child) o_presented.push_back(grid.GetChild(child));
  }

 private:
  // The id of the column whose header shows the popup open, or "".
  static std::string _AnchorOf(ZORGalleryGridView& i_grid, ZORVidCtlPopup& i_popup) {
    for (int column = 0; column < i_grid.GetColumnCount(); ++column) {
      ZORVidCtlGridViewColumnHeader* header = i_grid.GetColumnHeader(column);
      const ZORGalleryProperties description(header ? header->GetDescription() : nullptr);
      const ZORBaseUnknown_var shown = description.Object("FilterPopupWidget");
      if (shown && (shown.get() == &i_popup || shown.get() == i_popup.GetPresenterContent()) &&
          description.Int("FilterPopupVisibility", 1) != 0)
        return ZORUtf8(i_grid.GetColumnId(column));
    }
    return std::string();
  }
  static void _PaintRows(ZORGalleryCanvas& io_canvas, ZORGalleryGridView& i_grid, ZORIVidMdl& i_model,
                         const ZORVidMdlIndex& i_parent, int i_depth) {
    ZORGalleryHtmlWriter& html = io_canvas.Html();
    for (int row = 0; row < i_model.GetRowCount(i_parent); ++row) {
      const ZORVidMdlIndex index = i_model.CreateIndex(row, 0, i_parent);
      const ZORBaseUnknown_var element = i_model.GetElement(index);
      const bool group = i_model.GetRowCount(index) > 0 && !i_grid.GetGroupProperty().IsEmpty();
      html.Open("tr").Attr("class", group ? "zg-group-row" : "zg-data-row").Attr("data-depth", i_depth);
      if (group) {
        html.Open("td").Attr("colspan", i_grid.GetColumnCount());
        html.Text(CellText(element.get(), i_grid.GetGroupProperty())).Close();
      } else {
        for (int column = 0; column < i_grid.GetColumnCount(); ++column)
          html.Element("td", "", CellText(element.get(), i_grid.GetColumnId(column)));
      }
      html.Close();
      _PaintRows(io_canvas, i_grid, i_model, index, i_depth + 1);
    }
  }
};

}  // namespace

void ZORGalleryRegisterListPainters(ZORGalleryRenderer& io_renderer) {
  io_renderer.Register("ZORVidCtlListView", std::make_unique<ListViewPainter>());
  io_renderer.Register("ZORVidCtlBasicList", std::make_unique<BasicListPainter>());
  io_renderer.Register("ZORVidCtlGridViewColumnHeader", std::make_unique<ColumnHeaderPainter>());
  io_renderer.Register("ZORGalleryGridView", std::make_unique<GridViewPainter>());
}
