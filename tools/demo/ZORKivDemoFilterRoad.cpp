// Road 1: the user filters the cable list by the values of one column.
//
// The application joins the column header, the filter popup and the proxy
// on the header's events, as the grid's owner does: "FilterClicked" fills
// the popup from the proxy, "FilterPopupAutoHide" hands the popup's values
// back to the proxy and sets the header's "FilterOn". The user works with
// the header's filter button, the popup's rows, its text field, and a
// click outside the popup, which hides it.
#include <set>

#include "ZORDelayedDestruction.h"
#include "ZORDialogUser.h"
#include "ZORKivDemoEventLog.h"
#include "ZORKivDemoSession.h"
#include "ZORKivGridViewColumnFilterPopupContent.h"
#include "ZORKivGridViewColumnHeader.h"
#include "ZORSYPBoxing.h"
#include "ZORSYPEvent.h"
#include "ZORSYPMetaClass.h"
#include "ZORStringViews.h"
#include "ZORVidCheckBox.h"
#include "ZORVidCtlListView.h"
#include "ZORVidEditor.h"
#include "ZORVidPushButton.h"

namespace {

using Descriptors = ZORKivTreeSortFilterProxy::Descriptors;

// Serves as the header's title, as its column id and as the key for reading cells, so it has to be
// valid for all three.
const char* const kColumn = "From";
const char* const kTyped = "panel";
// Must match the popup's row texts exactly, since PressValue compares whole strings;
// IsNotAFieldBox reads these two by index.
const char* const kUnchecked[] = {"Field box J1", "Field box J2"};

// The grid's owner: moves the values between proxy and popup.
class FilterApplication : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(FilterApplication)
 public:
  // The proxy and the popup must be set before the first event arrives, because both handlers use
  // them without a check.
  void Watch(ZORKivGridViewColumnHeader* i_header) {
    i_header->AddHandler(ZORKivGridViewColumnHeader::FilterClicked(),
                         ZORSYPEventHandler::Create(this, &FilterApplication::OnFilterClicked));
    i_header->AddHandler(ZORKivGridViewColumnHeader::FilterPopupAutoHide(),
                         ZORSYPEventHandler::Create(this, &FilterApplication::OnFilterPopupAutoHide));
  }
  // Fills the popup from the proxy before showing it, so the user never meets stale values. The
  // header is taken from the event's origin, and an event from anything else is ignored.
  void OnFilterClicked(ZORBaseUnknown*, ZORSYPEventArgs* i_args) {
    auto* header = ZORSysDynamicCast<ZORKivGridViewColumnHeader>(i_args->GetOrigin());
    if (!header) return;
    Descriptors values;
    proxy->GetFilterInfoForColumn(header->GetColumnId(), values);
    filled = popup->InitFilterPopupRowItems(values);
    header->SetFilterPopupWidget(popup.get());
    header->SetFilterPopupVisibility(1);
  }
  // The way back: the popup's values go to the proxy, the proxy is asked which columns it now
  // filters, and the header is updated from that answer. The popup is hidden last; the road checks
  // this order through the header's log.
  void OnFilterPopupAutoHide(ZORBaseUnknown*, ZORSYPEventArgs* i_args) {
    auto* header = ZORSysDynamicCast<ZORKivGridViewColumnHeader>(i_args->GetOrigin());
    if (!header) return;
    Descriptors values;
    readBack = popup->RetrieveFilterPopupRowItems(values);
    proxy->ApplyFilterForColumn(header->GetColumnId(), values);
    ZORListValZORUnicodeString filtered;
    proxy->GetFilteredColumnsIds(filtered);
    // FilterOn follows what the proxy reports and not the popup's values, so the question has to
    // come after ApplyFilterForColumn. Locate gives 0 for an id that is not in the list.
    header->SetFilterOn(filtered.Locate(header->GetColumnId()) != 0 ? 1 : 0);
    header->SetFilterPopupVisibility(0);
  }

  ZORVar<ZORKivTreeSortFilterProxy> proxy;
  ZORVar<ZORKivGridViewColumnFilterPopupContent> popup;
  // Both results start as failures, so a handler that never ran is reported just like one whose
  // call failed.
  HRESULT filled = E_FAIL;
  HRESULT readBack = E_FAIL;
};
ZOR_IMPLEMENT_CLASS(FilterApplication, ZORBaseUnknown, "ZORNull")

// The header's filter button and the click outside its popup, connected to
// the header's handlers by name as the grid's header template connects them.
struct HeaderControls {
  // Looks up each handler by name in the header's metadata and has its factory bind it to this
  // header. A press then runs the header's own handler, which raises the event that the
  // application listens to. If either name is missing, connected stays false and the road reports
  // it.
  explicit HeaderControls(ZORKivGridViewColumnHeader* i_header) {
    const ZORSYPMetaClass* meta = ZORSYPMetaClass::Of(i_header);
    const ZORSYPHandlerDecl* clicked = meta ? meta->FindHandler("OnFilterClicked") : nullptr;
    const ZORSYPHandlerDecl* hidden = meta ? meta->FindHandler("OnFilterPopupAutoHide") : nullptr;
    if (clicked) filterButton->AddHandler(ZORVidPushButton::Activated(), clicked->factory(i_header));
    if (hidden) outsideThePopup->AddHandler(ZORVidPushButton::Activated(), hidden->factory(i_header));
    connected = clicked && hidden;
  }
  ZORVar<ZORVidPushButton> filterButton = ZORNew<ZORVidPushButton>();
  ZORVar<ZORVidPushButton> outsideThePopup = ZORNew<ZORVidPushButton>();
  bool connected = false;
};

// Gives null both when the popup has no part of that name and when the part has another type, so
// the caller has one test to make.
template <class T>
T* PopupPart(ZORKivGridViewColumnFilterPopupContent& i_popup, const char* i_name) {
  return ZORSysDynamicCast<T>(i_popup.TryRetrieveSypNamedObject(i_name));
}

// Goes from the row's view element to the data item behind it and reads its "TextLabel". A row
// without a usable record gives an empty text.
std::string RowText(ZORVidCtlListView& i_list, int i_row) {
  ZORISYPIntrospectable_var record(i_list.RetrieveDataItemFromViewElement(i_list.GetViewElement(i_row)).get());
  ZORUnicodeString text;
  if (record) ZORBoxingOfZORUnicodeString::Unbox(record->GetProperty("TextLabel"), text);
  return ZORUtf8(text);
}

// The user presses the popup row that shows i_text; false when none does.
bool PressValue(ZORVidCtlListView& i_list, const std::string& i_text) {
  // Rows are searched by text at the time of the press, so the position of a value in the list
  // does not matter. The first match is pressed.
  for (int row = 0; row < i_list.GetRowCount(); ++row)
    if (RowText(i_list, row) == i_text) return ZORDialogUser::PressRow(i_list, row);
  return false;
}

std::string ShownValues(ZORVidCtlListView& i_list) {
  std::string shown;
  for (int row = 0; row < i_list.GetRowCount(); ++row) shown += (shown.empty() ? "" : ", ") + RowText(i_list, row);
  return shown;
}

// The popup's values as "text=state" pairs, in the popup's order.
std::string ValueStates(ZORKivGridViewColumnFilterPopupContent& i_popup) {
  Descriptors values;
  // The failure text can match no expected list, so a failed read shows up in the comparison that
  // follows.
  if (FAILED(i_popup.RetrieveFilterPopupRowItems(values))) return "(not read back)";
  std::string states;
  for (const auto& value : values)
    states += (states.empty() ? "" : ", ") + ZORUtf8(value.text) + "=" + std::to_string(value.checkState);
  return states;
}

// What the popup should list: each origin once, in table order, checked
// when i_checked says so.
std::string ExpectedStates(const ZORKivDemoCableTable& i_table, bool (*i_checked)(const std::string&)) {
  std::set<std::string> seen;
  std::string states;
  // The insertion reports success only for a value not seen before: origins A, B, A give A and B
  // once each, in that order. The popup has to list its values in the same order for the texts to
  // agree.
  for (const auto& cable : i_table.Cables())
    if (seen.insert(cable.from).second)
      states += (states.empty() ? "" : ", ") + cable.from + "=" + (i_checked(cable.from) ? "1" : "0");
  return states;
}

// The search is case-sensitive and finds the text anywhere in the origin, so "Main panel" passes
// and "Panel" does not.
bool IsPanel(const std::string& i_from) { return i_from.find(kTyped) != std::string::npos; }
bool IsNotAFieldBox(const std::string& i_from) { return i_from != kUnchecked[0] && i_from != kUnchecked[1]; }
bool Always(const std::string&) { return true; }

}  // namespace

bool ZORKivDemoFilterRoad(ZORKivDemoSession& io_session) {
  ZORKivDemoNarrator& narrator = io_session.narrator;
  ZORKivDemoCableTable& table = io_session.table;
  const int cables = static_cast<int>(table.Cables().size());
  narrator.Tell("The cable table holds " + std::to_string(cables) + " cables in " +
                std::to_string(table.HarnessCount()) + " harnesses behind the tree sort/filter proxy.");
  // The proxy shows one row per cable and one per harness: 10 cables in 3 harnesses would make 13
  // rows.
  narrator.Expect(table.ShownRowCount() == cables + table.HarnessCount(), "the proxy does not show every row");

  auto application = ZORNew<FilterApplication>();
  application->proxy = table.Proxy();
  application->popup = ZORNew<ZORKivGridViewColumnFilterPopupContent>();
  auto header = ZORNew<ZORKivGridViewColumnHeader>(ZORUnicodeString(kColumn), ZORUnicodeString());
  header->SetColumnId(kColumn);
  // What the application hears, by source; the logs listen first, so they
  // tell each event before what the application did on it.
  auto heardFromHeader = ZORNew<ZORKivDemoEventLog>();
  auto heardFromPopup = ZORNew<ZORKivDemoEventLog>();
  auto heardFromProxy = ZORNew<ZORKivDemoEventLog>();
  header->AddHandler(ZORKivGridViewColumnHeader::FilterClicked(), heardFromHeader->Handler());
  header->AddHandler(ZORKivGridViewColumnHeader::FilterPopupAutoHide(), heardFromHeader->Handler());
  heardFromHeader->ListenToProperties(ZORISYPIntrospectable_var(header.get()));
  heardFromProxy->ListenToModel(table.Proxy(), ZORIVidMdl::LayoutChanged());
  application->Watch(header.get());
  HeaderControls controls(header.get());
  narrator.Expect(controls.connected, "the header declares no handler OnFilterClicked or OnFilterPopupAutoHide");

  ZORKivGridViewColumnFilterPopupContent& popup = *application->popup;
  auto* list = PopupPart<ZORVidCtlListView>(popup, "FilterPopupVidCtlListView");
  auto* allBox = PopupPart<ZORVidCheckBox>(popup, "FilterPopupAllCheckBox");
  auto* field = PopupPart<ZORVidEditor>(popup, "FilterPopupFilterEditor");
  // Every later step works on these three parts, so the road ends here without them.
  if (!narrator.Expect(list && allBox && field, "the popup's template lacks its list, its all box or its field"))
    return narrator.RoadAsExpected();
  // Subscribed before the filter is opened, so that the announcements made while the popup is
  // filled are heard too.
  heardFromPopup->ListenToProperties(ZORISYPIntrospectable_var(&popup));
  // The popup is expected to announce this pair, in this order, once on filling and once per row
  // press.
  const std::string allStates = "PropertiesChanged(AllCheckState), PropertiesChanged(AllMixedState)";

  // The user opens the filter of the column.
  narrator.Expect(ZORDialogUser::Press(*controls.filterButton), "the filter button could not be pressed");
  narrator.Tell(std::string("The user clicks the filter button of \"") + kColumn + "\": the header raises " +
                "FilterClicked and the application fills the popup from the proxy with the column's " +
                std::to_string(list->GetRowCount()) + " values (" + ShownValues(*list) + "), all checked.");
  // The order mirrors OnFilterClicked: the event itself, then the popup's widget, then its
  // visibility. Swapping those calls would break this check.
  narrator.ExpectText("heard from the header on the click", heardFromHeader->Take(),
                      "FilterClicked, PropertiesChanged(FilterPopupWidget), PropertiesChanged(FilterPopupVisibility)");
  narrator.ExpectText("heard from the popup on filling", heardFromPopup->Take(), allStates);
  narrator.Expect(application->filled == S_OK, "the popup could not be filled");
  narrator.ExpectText("values listed", ValueStates(popup), ExpectedStates(table, Always));
  narrator.Expect(header->GetFilterPopupVisibility() == 1, "the header does not show its popup");

  // Two values unchecked, one row press each.
  for (const char* value : kUnchecked)
    narrator.Expect(PressValue(*list, value), std::string("no popup row ") + value + " to press");
  narrator.Tell(std::string("The user unchecks \"") + kUnchecked[0] + "\" and \"" + kUnchecked[1] +
                "\" (at each press the popup announces AllCheckState and AllMixedState; the \"all\" box turns " +
                (allBox->GetMixedState() == 1 ? "mixed" : "not mixed") + "),");
  // Two presses make the pair appear twice. The pair from filling was already removed by the Take
  // above.
  narrator.ExpectText("heard from the popup on the presses", heardFromPopup->Take(), allStates + ", " + allStates);
  narrator.ExpectText("values after the presses", ValueStates(popup), ExpectedStates(table, IsNotAFieldBox));
  // With some values checked and some not, the box has to report both the mixed state and the
  // checked one.
  narrator.Expect(allBox->GetMixedState() == 1 && allBox->GetCheckState() == 1, "the all box is not mixed");

  // Typing narrows the list; exactly the matching values are left checked.
  narrator.Expect(ZORDialogUser::Type(*field, kTyped), "the filter field could not be typed in");
  narrator.Tell(std::string("then types \"") + kTyped + "\": the list narrows to " + ShownValues(*list) +
                ", exactly those checked.");
  // Covers all origins and not just the rows still visible: those containing the typed text must
  // read 1 and the others 0, whatever the earlier presses had left.
  narrator.ExpectText("values after typing", ValueStates(popup), ExpectedStates(table, IsPanel));
  // Drops what the popup announced during typing; the number of those announcements is not
  // checked.
  heardFromPopup->Take();

  // A click outside hides the popup; the application filters.
  narrator.Expect(ZORDialogUser::Press(*controls.outsideThePopup), "the click outside the popup did not come");
  const std::vector<ZORISYPIntrospectable_var> shown = table.ShownCables();
  // Counted from the table itself with the same test, so the result does not depend on the proxy
  // being checked.
  int expected = 0;
  for (const auto& cable : table.Cables()) expected += IsPanel(cable.from) ? 1 : 0;
  narrator.Tell("A click outside hides the popup: the header raises FilterPopupAutoHide, the application hands " +
                std::string("the values to the proxy, which filters again (LayoutChanged), and sets FilterOn (the ") +
                "header announces FilterOn and FilterIcon). " + std::to_string(shown.size()) + " of " +
                std::to_string(cables) + " cables are left, all from the panels; the filter icon reads " +
                ZORUtf8(header->GetFilterIcon()) + ".");
  // Follows the steps of OnFilterPopupAutoHide. Setting FilterOn accounts for two entries, as the
  // icon changes with it, and hiding the popup comes last.
  narrator.ExpectText("heard from the header on closing", heardFromHeader->Take(),
                      "FilterPopupAutoHide, PropertiesChanged(FilterOn), PropertiesChanged(FilterIcon), "
                      "PropertiesChanged(FilterPopupVisibility)");
  // This is the first time the proxy's log is read, so it also shows that opening, pressing and
  // typing did not make the proxy filter.
  narrator.ExpectText("heard from the proxy on closing", heardFromProxy->Take(), "LayoutChanged");
  narrator.Expect(application->readBack == S_OK, "the popup's values could not be read back");
  narrator.Expect(static_cast<int>(shown.size()) == expected,
                  "rows left: expected " + std::to_string(expected) + ", got " + std::to_string(shown.size()));
  // The count alone could be right with the wrong rows, so the origin of each row is read as well.
  // One wrong row is enough to report.
  for (const auto& row : shown)
    if (!IsPanel(ZORKivDemoCableTable::CellText(row, kColumn))) {
      narrator.Expect(false, "a cable from " + ZORKivDemoCableTable::CellText(row, kColumn) + " is still shown");
      break;
    }
  narrator.ExpectText("filter icon", ZORUtf8(header->GetFilterIcon()), "I_QamFilterOn.png");
  narrator.Expect(header->GetFilterPopupVisibility() == 0, "the header still shows its popup");

  // The header lets go of the popup before the application drops its own reference. After this the
  // popup reference and the list, box and field pointers must not be used.
  header->SetFilterPopupWidget(nullptr);
  application->popup = nullptr;
  ZORDelayedDestruction::Flush();
  return narrator.RoadAsExpected();
}
