// The column filter: the demo's cable table in a grid whose every column
// has a filterable header. The application joins header, popup and proxy
// as the demo's road 1 does: "FilterClicked" fills the popup from the
// proxy and shows it under the header; the popup hides itself on a click
// outside it, which calls the header's "OnFilterPopupAutoHide"; on
// "FilterPopupAutoHide" the application hands the popup's values to the
// proxy, which filters the rows, and sets the header's "FilterOn".
#include <algorithm>
#include <set>

#include "ZORGalleryGridView.h"
#include "ZORKivDemoCableTable.h"
#include "ZORKivGalleryScene.h"
#include "ZORKivGridViewColumnFilterPopupContent.h"
#include "ZORKivGridViewColumnHeader.h"
#include "ZORSYPEvent.h"
#include "ZORSYPMetaClass.h"
#include "ZORStringViews.h"
#include "ZORVidCtlPopup.h"

namespace {

using Descriptors = ZORKivTreeSortFilterProxy::Descriptors;

// The grid's owner: moves the values between proxy and popup.
class FilterApplication : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(FilterApplication)
 public:
  // One application object serves the headers of all columns; its handlers tell them apart by the
  // origin of the event.
  void Watch(ZORKivGridViewColumnHeader* i_header) {
    i_header->AddHandler(ZORKivGridViewColumnHeader::FilterClicked(),
                         ZORSYPEventHandler::Create(this, &FilterApplication::OnFilterClicked));
    i_header->AddHandler(ZORKivGridViewColumnHeader::FilterPopupAutoHide(),
                         ZORSYPEventHandler::Create(this, &FilterApplication::OnFilterPopupAutoHide));
  }
  void OnFilterClicked(ZORBaseUnknown*, ZORSYPEventArgs* i_args) {
    auto* header = ZORSysDynamicCast<ZORKivGridViewColumnHeader>(i_args->GetOrigin());
    if (!header) return;
    Descriptors values;
    // The values are asked from the proxy on each click, by the header's column id, because the
    // one popup content is shared and may still hold the values of another column.
    proxy->GetFilterInfoForColumn(header->GetColumnId(), values);
    content->InitFilterPopupRowItems(values);
    // The hide handler is bound and the content filled before the popup is made visible, so a
    // click outside finds the right header to call.
    _HideWith(header);
    header->SetFilterPopupWidget(content.get());
    header->SetFilterPopupVisibility(1);
    popup->SetVisibleFlag(1);
  }
  void OnFilterPopupAutoHide(ZORBaseUnknown*, ZORSYPEventArgs* i_args) {
    auto* header = ZORSysDynamicCast<ZORKivGridViewColumnHeader>(i_args->GetOrigin());
    if (!header) return;
    Descriptors values;
    // Reads the shared content back before anything else can refill it; the values belong to the
    // column whose header raised this event.
    content->RetrieveFilterPopupRowItems(values);
    proxy->ApplyFilterForColumn(header->GetColumnId(), values);
    ZORListValZORUnicodeString filtered;
    proxy->GetFilteredColumnsIds(filtered);
    // Locate counts from 1 and gives 0 for an id that is not in the list. The proxy thus decides
    // the icon: a column that it does not count as filtered after the values were applied gets
    // FilterOn 0, even though the popup was used.
    header->SetFilterOn(filtered.Locate(header->GetColumnId()) != 0 ? 1 : 0);
    header->SetFilterPopupVisibility(0);
  }

  // A plain pointer that owns nothing here. It comes from the scene's _table, which is declared
  // before _application and so outlives the scene's hold on this object.
  ZORKivTreeSortFilterProxy* proxy = nullptr;
  ZORVar<ZORKivGridViewColumnFilterPopupContent> content;
  ZORVar<ZORVidCtlPopup> popup;

 private:
  // The popup's click outside calls the header's own handler, bound by name
  // as a template binds it; the popup serves one header at a time.
  void _HideWith(ZORKivGridViewColumnHeader* i_header) {
    // The previous header's handler must go first. If the user filters From and then To, a handler
    // left over from From would run as well, and the values of To would be applied to From.
    if (_hideHandler) popup->RemoveHandler(ZORVidCtlPopup::AutoHide(), _hideHandler.get());
    const ZORSYPMetaClass* meta = ZORSYPMetaClass::Of(i_header);
    const ZORSYPHandlerDecl* hidden = meta ? meta->FindHandler("OnFilterPopupAutoHide") : nullptr;
    // A header without metadata or without that handler leaves this null, and the popup is then
    // bound to no header at all.
    _hideHandler = hidden ? hidden->factory(i_header) : nullptr;
    if (_hideHandler) popup->AddHandler(ZORVidCtlPopup::AutoHide(), _hideHandler.get());
  }
  // Kept because RemoveHandler needs the same handler object that was added.
  ZORSYPEventHandler_var _hideHandler;
};
ZOR_IMPLEMENT_CLASS(FilterApplication, ZORBaseUnknown, "ZORNull")

class FilterScene : public ZORKivGalleryScene {
 public:
  explicit FilterScene(const std::string& i_assetBase) : ZORKivGalleryScene(i_assetBase) {
    _grid->SetModel(_table.Proxy());
    _grid->SetGroupProperty("Harness");
    // Proxy, content and popup are in place before the columns are added, since the handlers that
    // _AddColumn attaches use all three without a check.
    _application->proxy = _table.Proxy();
    _application->content = ZORNew<ZORKivGridViewColumnFilterPopupContent>();
    _application->content->SetName("Values");
    _application->popup = ZORNew<ZORVidCtlPopup>(_grid.get(), "Popup");
    // The popup starts hidden and closes itself on a click outside; that AutoHide is what sets the
    // filtering off.
    _application->popup->SetAutoHideFlag(1);
    _application->popup->SetVisibleFlag(0);
    _application->popup->SetPresenterContent(_application->content.get());
    _log->ListenToProperties(ZORISYPIntrospectable_var(_application->content.get()));
    for (const ZORKivDemoColumn& column : ZORKivDemoCableTable::Columns()) _AddColumn(column);
    // The log follows the model from here on, so layout changes made while the grid was being set
    // up and grouped are not told as the user's doing.
    _log->ListenToModel(_table.Proxy(), ZORIVidMdl::LayoutChanged());
    _AddRoot("Grid", _grid.get());
  }
  ~FilterScene() override {
    // A header that was clicked has been given the shared popup content; it is taken out of every
    // header before the members are destroyed.
    for (const auto& header : _headers) header->SetFilterPopupWidget(nullptr);
  }

  std::vector<ZORKivGalleryStep> Road() const override;

 private:
  void _AddColumn(const ZORKivDemoColumn& i_column) {
    auto header = ZORNew<ZORKivGridViewColumnHeader>(ZORUnicodeString(i_column.title), ZORUnicodeString());
    // The id must match the proxy's column: both application handlers pass it to the proxy to
    // fetch or apply the values.
    header->SetColumnId(i_column.id);
    for (ZORSYPEvent* event :
         {ZORKivGridViewColumnHeader::FilterClicked(), ZORKivGridViewColumnHeader::FilterPopupAutoHide()})
      header->AddHandler(event, _log->Handler());
    _log->ListenToProperties(ZORISYPIntrospectable_var(header.get()));
    _application->Watch(header.get());
    // The control's name is the id plus "Header", which the road relies on: "From" becomes
    // "Grid/FromHeader/FilterButton".
    auto control = ZORNew<ZORVidCtlGridViewColumnHeader>(nullptr, std::string(i_column.id) + "Header");
    control->SetStyleSheetName("ZORKivGalleryGrid.sypstyle");
    control->SetDescription(header.get());
    _grid->AddColumn(i_column.id, control.get());
    // Kept so that the destructor can reach each header.
    _headers.push_back(header);
  }
  void _Draw(ZORGalleryHtmlWriter& io_html) override {
    io_html.Open("div").Attr("class", "zg-scene zg-scene-filter");
    io_html.Raw(_Paint(_grid.get()));
    ZORListValZORUnicodeString filtered;
    _table.Proxy()->GetFilteredColumnsIds(filtered);
    std::string columns;
    for (const ZORUnicodeString& id : filtered) columns += (columns.empty() ? "" : ", ") + ZORUtf8(id);
    _Tell(io_html, "Cables shown",
          std::to_string(_table.ShownCables().size()) + " of " + std::to_string(_table.Cables().size()));
    _Tell(io_html, "Filtered columns", columns.empty() ? "none" : columns);
    io_html.Close();
  }

  ZORKivDemoCableTable _table;
  ZORVar<ZORGalleryGridView> _grid = ZORNew<ZORGalleryGridView>(nullptr, "Cables");
  ZORVar<FilterApplication> _application = ZORNew<FilterApplication>();
  std::vector<ZORKivGridViewColumnHeader_var> _headers;
};

std::vector<ZORKivGalleryStep> FilterScene::Road() const {
  // The popup lists each origin once, in table order.
  std::vector<std::string> origins;
  std::set<std::string> seen;
  // insert(...).second is true the first time an origin is met, so origins A, B, A, C give A, B,
  // C, with C at row 2.
  for (const ZORKivDemoCable& cable : _table.Cables())
    if (seen.insert(cable.from).second) origins.push_back(cable.from);
  // Finds the popup row of a value by its place in origins. A value that no cable starts from
  // gives origins.size(), one past the last row, so the names below must match the table.
  const auto row = [&](const char* i_value) {
    return static_cast<int>(std::find(origins.begin(), origins.end(), i_value) - origins.begin());
  };
  const std::string values = "Grid/Popup/Values/FilterPopupVidCtlListView";
  // The row numbers hold for the full list, so both boxes are unchecked before "panel" is typed
  // and narrows it. The filter takes effect with the click outside, the last step.
  return {{"The user clicks the filter button of \"From\": the header raises FilterClicked and the application fills "
           "the popup from the proxy with the column's values, all checked.",
           {{"press", "Grid/FromHeader/FilterButton"}}},
          {"The user unchecks \"Field box J1\" and \"Field box J2\": the \"all\" box turns mixed.",
           {{"pressRow", values, "", row("Field box J1")}, {"pressRow", values, "", row("Field box J2")}}},
          {"Then types \"panel\": the list narrows to the panels, exactly those checked.",
           {{"type", "Grid/Popup/Values/FilterPopupFilterEditor", "panel"}}},
          {"A click outside hides the popup: the application hands the values to the proxy, which filters again "
           "(LayoutChanged), and sets FilterOn: the filter icon turns on.",
           {{"clickOutside", "Grid/Popup"}}}};
}

}  // namespace

std::unique_ptr<ZORKivGalleryScene> ZORKivGalleryMakeFilterScene(const std::string& i_assetBase) {
  return std::make_unique<FilterScene>(i_assetBase);
}
