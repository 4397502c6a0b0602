// The road of a column filter, end to end: the header's button raises
// "FilterClicked", the application fills the popup from the proxy, the user
// works in the popup, the popup hides ("FilterPopupAutoHide"), the
// application hands the values back to the proxy and sets "FilterOn".
#include <gtest/gtest.h>

#include <string>

#include "ZORCheckLogCapture.h"
#include "ZORDelayedDestruction.h"
#include "ZORDialogUser.h"
#include "ZORIParmDictionary.h"
#include "ZORKivGridTestRows.h"
#include "ZORKivGridViewColumnFilterPopupContent.h"
#include "ZORKivGridViewColumnHeader.h"
#include "ZORKivTreeSortFilterProxy.h"
#include "ZORSYPMetaClass.h"
#include "ZORStringViews.h"
#include "ZORVidCheckBox.h"
#include "ZORVidCtlListView.h"
#include "ZORVidEditor.h"
#include "ZORVidMdlInvariants.h"
#include "ZORVidMdlStandardList.h"
#include "ZORVidMdlTree.h"
#include "ZORVidPushButton.h"

using namespace ZORKivGridTestRows;

namespace {

using Descriptors = ZORKivTreeSortFilterProxy::Descriptors;

// The application: joins headers, popup and proxy on the headers' events.
class RoadApplication : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(RoadApplication)
 public:
  // One pair of handlers serves all watched headers; each handler finds its header from the
  // event's origin.
  void Watch(ZORKivGridViewColumnHeader* i_header) {
    i_header->AddHandler(ZORKivGridViewColumnHeader::FilterClicked(),
                         ZORSYPEventHandler::Create(this, &RoadApplication::OnFilterClicked));
    i_header->AddHandler(ZORKivGridViewColumnHeader::FilterPopupAutoHide(),
                         ZORSYPEventHandler::Create(this, &RoadApplication::OnFilterPopupAutoHide));
  }
  void OnFilterClicked(ZORBaseUnknown*, ZORSYPEventArgs* i_args) {
    auto* header = ZORSysDynamicCast<ZORKivGridViewColumnHeader>(i_args->GetOrigin());
    Descriptors values;
    // The popup is filled before it is shown, from the proxy's present values and check states, so
    // an earlier choice reappears on reopening.
    proxy->GetFilterInfoForColumn(header->GetColumnId(), values);
    // A failure is noted as text instead of stopping the handler; the test requires results to be
    // empty at its end.
    results += popup->InitFilterPopupRowItems(values) == S_OK ? "" : "fill failed;";
    // All headers share one popup, so it is handed to the clicked header each time.
    header->SetFilterPopupWidget(popup.get());
    header->SetFilterPopupVisibility(1);
  }
  void OnFilterPopupAutoHide(ZORBaseUnknown*, ZORSYPEventArgs* i_args) {
    auto* header = ZORSysDynamicCast<ZORKivGridViewColumnHeader>(i_args->GetOrigin());
    Descriptors values;
    // Reads the check states back before the popup is hidden and passes them to the proxy under
    // this header's column.
    results += popup->RetrieveFilterPopupRowItems(values) == S_OK ? "" : "read-back failed;";
    proxy->ApplyFilterForColumn(header->GetColumnId(), values);
    ZORListValZORUnicodeString filtered;
    proxy->GetFilteredColumnsIds(filtered);
    // Locate gives 0 for an id not in the list, whose positions start at 1. The proxy is asked,
    // not the popup, because a column with every value checked counts as unfiltered.
    header->SetFilterOn(filtered.Locate(header->GetColumnId()) != 0 ? 1 : 0);
    header->SetFilterPopupVisibility(0);
  }
  ZORKivTreeSortFilterProxy_var proxy;
  ZORKivGridViewColumnFilterPopupContent_var popup;
  std::string results;
};
ZOR_IMPLEMENT_CLASS(RoadApplication, ZORBaseUnknown, "ZORNull")

ZORBaseUnknown_var Millimetres(double i_mm) {
  // The factory takes metres: 10 mm goes in as 0.01 and is listed as "10mm".
  return ZORParmDictionary::GetVolatileFactory()->CreateLength("Length", i_mm / 1000.0).get();
}

// Only a type beginning with 'c' gets an icon, so "cable" has the key "red.png_cable" while "wire"
// has "_wire". The other columns carry empty icons, and their keys begin with the underscore.
ZORSYPDataBlock_var RoadRow(const char* i_name, const char* i_type, double i_mm, int i_count, double i_ratio) {
  return Row(i_name, {{"Type", Text(i_type)},
                      {"Type_Icon", Text(i_type[0] == 'c' ? "red.png" : "")},
                      {"Length", Millimetres(i_mm)},
                      {"Length_Icon", Text("")},
                      {"Count", Int(i_count)},
                      {"Count_Icon", Text("")},
                      {"Ratio", Real(i_ratio)},
                      {"Ratio_Icon", Text("")}});
}

// Rows r1 to r4; in the tree, r2 and r3 are r1's children.
ZORIVidMdl_var FlatModel() {
  auto list = ZORNew<ZORVidMdlStandardList>();
  list->Append(RoadRow("r1", "cable", 10, 1, 0.5));
  list->Append(RoadRow("r2", "wire", 20, 2, 0.25));
  list->Append(RoadRow("r3", "cable", 20, 3, 0.5));
  list->Append(RoadRow("r4", "splice", 10, 1, 1.5));
  list->Update(ZORVidMdlIndex());
  return list.get();
}

ZORIVidMdl_var TreeModel() {
  auto tree = ZORNew<ZORVidMdlTree>();
  // The index of r1 is kept as the parent for the next two rows; r4 goes back under the root.
  const auto r1 = tree->AppendRow(tree->GetRoot(), RoadRow("r1", "cable", 10, 1, 0.5));
  tree->AppendRow(r1, RoadRow("r2", "wire", 20, 2, 0.25));
  tree->AppendRow(r1, RoadRow("r3", "cable", 20, 3, 0.5));
  tree->AppendRow(tree->GetRoot(), RoadRow("r4", "splice", 10, 1, 1.5));
  return tree.get();
}

// The strings are the names shown after each step, joined by commas. Filters add up: without
// "wire" r1,r3,r4 remain, with Count 1 only r1,r4, and with Length 20mm none, as both are 10mm.
struct RoadCase {
  const char* name;
  ZORIVidMdl_var (*model)();
  const char* afterType;          // "wire" unchecked by a press
  const char* afterTypeAndCount;  // then Count: all off, "1" back on
  const char* afterLength;        // then Length: "20" typed
  const char* afterCountCleared;  // then Count: all back on
};
// Lets gtest name the case in its messages instead of dumping the struct's bytes.
void PrintTo(const RoadCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

// A header whose buttons call its handlers as its template connects them.
struct HeaderWithButtons {
  // A press travels from the button to the header's own handler, which raises the event that Watch
  // has joined to the application. The handlers are looked up by name in the header's meta class
  // and bound to this header.
  HeaderWithButtons(const char* i_columnId, RoadApplication& io_application)
      : header(ZORNew<ZORKivGridViewColumnHeader>(i_columnId, "")) {
    header->SetColumnId(i_columnId);
    io_application.Watch(header);
    const ZORSYPMetaClass* meta = ZORSYPMetaClass::Of(header.get());
    filterButton->AddHandler(ZORVidPushButton::Activated(), meta->FindHandler("OnFilterClicked")->factory(header));
    hideButton->AddHandler(ZORVidPushButton::Activated(), meta->FindHandler("OnFilterPopupAutoHide")->factory(header));
  }
  ZORKivGridViewColumnHeader_var header;
  // The buttons' initialisers run before the constructor's body, which can therefore add handlers
  // to them.
  ZORVidPushButton_var filterButton = ZORNew<ZORVidPushButton>();
  ZORVidPushButton_var hideButton = ZORNew<ZORVidPushButton>();
};

class ColumnFilterRoadTest : public ::testing::TestWithParam<RoadCase> {
 protected:
  // The proxy gets its source before any popup opens. Each test has fresh objects, so no filter
  // carries over between the flat and the tree case.
  void SetUp() override {
    model = GetParam().model();
    application->proxy = ZORNew<ZORKivTreeSortFilterProxy>();
    application->proxy->SetSourceModel(model);
    application->popup = ZORNew<ZORKivGridViewColumnFilterPopupContent>();
  }
  // The popup is released first, then destructions still pending are carried out, while checks is
  // still there.
  void TearDown() override {
    application->popup = nullptr;
    ZORDelayedDestruction::Flush();
  }
  // Finds a part of the popup by its name. Callers dereference the result at once, so the name
  // must exist and be of type T.
  template <class T>
  T* Part(const char* i_name) {
    return ZORSysDynamicCast<T>(application->popup->TryRetrieveSypNamedObject(i_name));
  }
  // The user presses the popup row that shows i_text.
  void PressValue(const char* i_text) {
    auto* list = Part<ZORVidCtlListView>("FilterPopupVidCtlListView");
    // Searches by the label shown, not by position, so a test does not depend on the order of the
    // rows. The first match is pressed and ends the search.
    for (int row = 0; row < list->GetRowCount(); ++row) {
      ZORISYPIntrospectable_var record(list->RetrieveDataItemFromViewElement(list->GetViewElement(row)).get());
      ZORUnicodeString text;
      ZORBoxingOfZORUnicodeString::Unbox(record->GetProperty("TextLabel"), text);
      if (text == ZORUnicodeString(i_text)) {
        ASSERT_TRUE(ZORDialogUser::PressRow(*list, row));
        return;
      }
    }
    // Leaves this helper only; the calling test goes on. The same holds for the ASSERT above.
    FAIL() << "no popup row " << i_text;
  }
  // Gives the popup's state as "icon_text=state " for each value, with a space after the last one
  // too. It reads from the popup, so it shows choices not yet applied to the proxy.
  std::string Listed() {
    Descriptors values;
    EXPECT_EQ(application->popup->RetrieveFilterPopupRowItems(values), S_OK);
    std::string listed;
    for (const auto& value : values)
      listed += ZORUtf8(value.GetValueKey()) + "=" + std::to_string(value.checkState) + " ";
    return listed;
  }
  // Declared first, so it is built before the model and the application and destroyed after them.
  ZORCheckLogCapture checks;
  ZORIVidMdl_var model;
  ZORVar<RoadApplication> application = ZORNew<RoadApplication>();
};

// The steps build on each other: each column's filter stays in force while the next is set, so
// their order decides what is expected.
TEST_P(ColumnFilterRoadTest, values_unchecked_in_the_popup_hide_their_rows) {
  HeaderWithButtons type("Type", *application);
  HeaderWithButtons count("Count", *application);
  HeaderWithButtons length("Length", *application);
  HeaderWithButtons ratio("Ratio", *application);

  // Type: the user unchecks "wire".
  ASSERT_TRUE(ZORDialogUser::Press(*type.filterButton));
  EXPECT_EQ(type.header->GetFilterPopupVisibility(), 1);
  // Four rows give three values, since r1 and r3 are both cables; they are listed in the order
  // they first occur.
  EXPECT_EQ(Listed(), "red.png_cable=1 _wire=1 _splice=1 ");
  PressValue("wire");
  ASSERT_TRUE(ZORDialogUser::Press(*type.hideButton));
  EXPECT_EQ(ShownNames(*application->proxy), GetParam().afterType);
  EXPECT_EQ(type.header->GetFilterIcon(), ZORUnicodeString("I_QamFilterOn.png"));

  // Count: the "all" box clears every value, then the user checks "1" again.
  ASSERT_TRUE(ZORDialogUser::Press(*count.filterButton));
  // 2 is listed although r2, the only row with it, is hidden by the Type filter: a column offers
  // its values whatever the other filters hide.
  EXPECT_EQ(Listed(), "_1=1 _2=1 _3=1 ");
  ASSERT_TRUE(ZORDialogUser::Click(*Part<ZORVidCheckBox>("FilterPopupAllCheckBox")));
  EXPECT_EQ(Listed(), "_1=0 _2=0 _3=0 ");
  PressValue("1");
  // One value of three is checked, so the box is neither on nor off.
  EXPECT_EQ(Part<ZORVidCheckBox>("FilterPopupAllCheckBox")->GetMixedState(), 1);
  ASSERT_TRUE(ZORDialogUser::Press(*count.hideButton));
  EXPECT_EQ(ShownNames(*application->proxy), GetParam().afterTypeAndCount);

  // Length, a knowledge parameter: the user types "20".
  ASSERT_TRUE(ZORDialogUser::Press(*length.filterButton));
  EXPECT_EQ(Listed(), "_10mm=1 _20mm=1 ");
  // Typing sets the check states themselves: "10mm" does not match "20" and loses its check.
  ASSERT_TRUE(ZORDialogUser::Type(*Part<ZORVidEditor>("FilterPopupFilterEditor"), "20"));
  EXPECT_EQ(Listed(), "_10mm=0 _20mm=1 ");
  ASSERT_TRUE(ZORDialogUser::Press(*length.hideButton));
  // The rows left so far, r1 and r4, are both 10mm, so nothing remains in either model.
  EXPECT_EQ(ShownNames(*application->proxy), GetParam().afterLength);

  // Ratio, doubles: opened and closed untouched, it filters nothing.
  ASSERT_TRUE(ZORDialogUser::Press(*ratio.filterButton));
  EXPECT_EQ(Listed(), "_0.5=1 _0.25=1 _1.5=1 ");
  ASSERT_TRUE(ZORDialogUser::Press(*ratio.hideButton));
  // Handing back a full set of checks must not leave a filter behind, or the icon would claim one.
  EXPECT_EQ(ratio.header->GetFilterOn(), 0);
  EXPECT_EQ(ratio.header->GetFilterIcon(), ZORUnicodeString("I_QamFilterOff.png"));

  // Count back to all: a row shows when it and the rows above it pass.
  ASSERT_TRUE(ZORDialogUser::Press(*count.filterButton));
  EXPECT_EQ(Listed(), "_1=1 _2=0 _3=0 ");
  EXPECT_EQ(Part<ZORVidCheckBox>("FilterPopupAllCheckBox")->GetMixedState(), 1);
  // A click on the box in its mixed state checks all values, whereas the earlier click on the full
  // box cleared them.
  ASSERT_TRUE(ZORDialogUser::Click(*Part<ZORVidCheckBox>("FilterPopupAllCheckBox")));
  EXPECT_EQ(Listed(), "_1=1 _2=1 _3=1 ");
  ASSERT_TRUE(ZORDialogUser::Press(*count.hideButton));
  EXPECT_EQ(count.header->GetFilterOn(), 0);
  // Type and Length remain, and only r3 passes both. The flat list shows it; in the tree its
  // parent r1 is 10mm and fails, so r3 stays hidden.
  EXPECT_EQ(ShownNames(*application->proxy), GetParam().afterCountCleared);

  // Reopening Type shows the user's earlier choice.
  ASSERT_TRUE(ZORDialogUser::Press(*type.filterButton));
  EXPECT_EQ(Listed(), "red.png_cable=1 _wire=0 _splice=1 ");
  // Closed without a change, so the earlier filter is applied again and must still be counted
  // below.
  ASSERT_TRUE(ZORDialogUser::Press(*type.hideButton));

  ZORListValZORUnicodeString filtered;
  application->proxy->GetFilteredColumnsIds(filtered);
  // Count was set back to all and Ratio was never changed, so neither is listed. The list is read
  // from position 1.
  ASSERT_EQ(filtered.Size(), 2);
  EXPECT_EQ(filtered[1], ZORUnicodeString("Type"));
  EXPECT_EQ(filtered[2], ZORUnicodeString("Length"));
  EXPECT_EQ(application->results, "");
  // After all the filtering the proxy must still be consistent in itself, and no check may have
  // been reported on the way.
  EXPECT_EQ(ZORVidMdlInvariants::CheckProxy(*application->proxy), "");
  EXPECT_EQ(checks.Reported(), "");
}

// The two cases differ only in the last step, where the rows above a row begin to matter.
INSTANTIATE_TEST_SUITE_P(Models, ColumnFilterRoadTest,
                         ::testing::Values(RoadCase{"flat", FlatModel, "r1,r3,r4", "r1,r4", "", "r3"},
                                           RoadCase{"tree", TreeModel, "r1,r3,r4", "r1,r4", "", ""}),
                         [](const auto& i_info) { return std::string(i_info.param.name); });

}  // namespace
