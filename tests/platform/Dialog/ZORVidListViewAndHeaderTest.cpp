/*
 * Exercises two things: a list view that makes a widget per model row and leads from the widget
 * back to the row's record, and a column header whose tooltip properties are set and read by name
 * through introspection. The list view tests share a fixture that fills a two-row list, announces
 * it and then hands it to the view as its "Model" property. Presses travel from the view element
 * to the handler that the record's factory was given, and end as text in the counter. The header
 * tests need no model and build a header each.
 */
#include <gtest/gtest.h>

#include <string>

#include "ZORBoxingOfZORMathPoint2Df.h"
#include "ZORDelayedDestruction.h"
#include "ZORDialogUser.h"
#include "ZORSYPBoxing.h"
#include "ZORVidCtlListView.h"
#include "ZORVidGridViewColumnHeader.h"
#include "ZORVidMdlStandardList.h"
#include "ZORVidMdlTestSupport.h"

using namespace ZORVidMdlTestSupport;

namespace {

// Counts the row presses that a record's named handler receives.
class PressCounter : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(PressCounter)
 public:
  void OnRowItemPressed(ZORBaseUnknown* i_sender, ZORSYPEventArgs*) {
    // One entry is added per call, so the text shows both how many presses arrived and what kind
    // of sender each had.
    senders += ZORSysDynamicCast<ZORVidWidget>(i_sender) ? "widget;" : "other;";
  }
  std::string senders;
};
ZOR_IMPLEMENT_CLASS(PressCounter, ZORBaseUnknown, "ZORNull")

class ListViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    factory->AddProperty("Name", "ZORUnicodeString", 0, ZORBoxingOfZORUnicodeString::Box(""));
    // The handler is added to the factory rather than to a row, so both rows lead to the same
    // counter.
    factory->AddEventHandler("OnRowItemPressed",
                             ZORSYPEventHandler::Create(counter.get(), &PressCounter::OnRowItemPressed));
    for (const char* name : {"a", "b"}) {
      auto row = factory->CreateDataBlock();
      row->SetProperty("Name", ZORBoxingOfZORUnicodeString::Box(name));
      list->Append(row.get());
    }
    // Append raises no event by itself. Update with a default index announces the filled list,
    // here before the view is attached.
    list->Update(ZORVidMdlIndex());
    ZORISYPIntrospectable_var(view.get())->SetProperty("Model", list.get());
  }
  void TearDown() override {
    // The view is released before the flush, so that whatever its release queues is destroyed
    // within this test.
    view = nullptr;
    ZORDelayedDestruction::Flush();
  }
  ZORSYPDataBlockFactory_var factory = ZORNew<ZORSYPDataBlockFactory>();
  ZORVar<PressCounter> counter = ZORNew<PressCounter>();
  ZORVidMdlStandardList_var list = ZORNew<ZORVidMdlStandardList>();
  ZORVidCtlListView_var view = ZORNew<ZORVidCtlListView>();
};

TEST_F(ListViewTest, view_elements_stand_for_their_rows) {
  EXPECT_EQ(view->GetModel(), list.get());
  ASSERT_EQ(view->GetRowCount(), 2);
  ZORVidWidget* second = view->GetViewElement(1);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetFather(), view.get());
  // A second request returns the same widget: elements are kept, not made anew for each call.
  EXPECT_EQ(view->GetViewElement(1), second);
  EXPECT_EQ(NameOf(view->RetrieveDataItemFromViewElement(second)), "b");
  // Row 2 is one past the end of the two rows and gives null instead of a new element.
  EXPECT_EQ(view->GetViewElement(2), nullptr);
  auto stranger = ZORNew<ZORVidWidget>();
  EXPECT_FALSE(view->RetrieveDataItemFromViewElement(stranger.get()));
}

TEST_F(ListViewTest, pressing_a_row_calls_the_records_handler_with_the_view_element) {
  EXPECT_TRUE(ZORDialogUser::PressRow(*view, 0));
  EXPECT_EQ(counter->senders, "widget;");
  // A hidden view takes no press: the call returns false and the counter keeps its single entry.
  view->SetVisibleFlag(0);
  EXPECT_FALSE(ZORDialogUser::PressRow(*view, 0));
  EXPECT_EQ(counter->senders, "widget;");
}

// A record class of an application, not a data block: it answers "Name"
// and offers a press handler when it was given one.
TEST_F(ListViewTest, a_structure_change_drops_the_view_elements) {
  // The weak reference does not keep the widget alive, so it turns null once the view lets its
  // element go.
  ZORWeakRef<ZORVidWidget> first(view->GetViewElement(0));
  list->RemoveRows(0, 1);
  EXPECT_EQ(first.Get(), nullptr);
  // With "a" removed, "b" has moved from row 1 to row 0, and a fresh element is made for it there.
  EXPECT_EQ(NameOf(view->RetrieveDataItemFromViewElement(view->GetViewElement(0))), "b");
  view->SetModel(nullptr);
  EXPECT_EQ(view->GetRowCount(), 0);
  EXPECT_EQ(view->GetViewElement(0), nullptr);
}

// A tooltip provider with nothing to show.
class TestTooltipProvider : public ZORISYPIntrospectableProvider {
  ZOR_DECLARE_CLASS(TestTooltipProvider)
 public:
  ZORISYPIntrospectable_var GetIntrospectable() override { return nullptr; }
};
ZOR_IMPLEMENT_CLASS(TestTooltipProvider, ZORISYPIntrospectableProvider, "ZORNull")

struct TooltipCase {
  const char* property;
  // A function rather than a finished box, so the value is made inside the test body and not while
  // the parameters are being registered.
  ZORBaseUnknown_var (*value)();
};
void PrintTo(const TooltipCase& i_case, std::ostream* o_stream) { *o_stream << i_case.property; }

class ColumnHeaderDescriptionTest : public ::testing::TestWithParam<TooltipCase> {};

TEST_P(ColumnHeaderDescriptionTest, tooltip_setting_reads_back_by_name) {
  auto header = ZORNew<ZORVidGridViewColumnHeader>();
  ZORISYPIntrospectable_var introspectable(header.get());
  ASSERT_TRUE(introspectable);
  const ZORBaseUnknown_var value = GetParam().value();
  ASSERT_EQ(introspectable->SetProperty(GetParam().property, value), S_OK);
  const ZORBaseUnknown_var read = introspectable->GetProperty(GetParam().property);
  auto* box = ZORSysDynamicCast<ZORISYPValues>(read.get());
  ASSERT_NE(box, nullptr);
  // The boxes are compared by value, so the test also passes when the getter returns a different
  // box from the one that was set.
  EXPECT_EQ(box->Equals(value), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, ColumnHeaderDescriptionTest,
    ::testing::Values(TooltipCase{"TooltipTitle", [] { return ZORBoxingOfZORUnicodeString::Box("Title"); }},
                      TooltipCase{"TooltipShortHelp", [] { return ZORBoxingOfZORUnicodeString::Box("Short"); }},
                      TooltipCase{"LongTooltipStyleSheet", [] { return ZORBoxingOfZORUnicodeString::Box("Sheet"); }},
                      TooltipCase{"Name", [] { return ZORBoxingOfZORString::Box("TypeColumn"); }},
                      TooltipCase{"AutoDetectTooltipTypeFlag", [] { return ZORBoxingOfint::Box(1); }},
                      TooltipCase{"TooltipImageDimension",
                                  [] { return ZORBoxingOfZORMathPoint2Df::Box(ZORMathPoint2Df(16.0f, 8.0f)); }}),
    [](const auto& i_info) { return std::string(i_info.param.property); });

TEST(ColumnHeaderDescriptionProviderTest, provider_takes_null_or_a_provider) {
  auto header = ZORNew<ZORVidGridViewColumnHeader>();
  ZORISYPIntrospectable_var introspectable(header.get());
  auto provider = ZORNew<TestTooltipProvider>();
  EXPECT_EQ(introspectable->SetProperty("TooltipProvider", provider.get()), S_OK);
  EXPECT_EQ(header->GetTooltipProvider(), provider.get());
  // A PressCounter is no provider. The call is refused and the provider set before stays in place.
  EXPECT_EQ(introspectable->SetProperty("TooltipProvider", ZORNew<PressCounter>().get()), E_INVALIDARG);
  EXPECT_EQ(header->GetTooltipProvider(), provider.get());
  EXPECT_EQ(introspectable->SetProperty("TooltipProvider", nullptr), S_OK);
  EXPECT_EQ(header->GetTooltipProvider(), nullptr);
  EXPECT_EQ(header->GetResourceFilename(0), ZORString("ZORVidGridViewColumnHeader"));
  EXPECT_EQ(header->CreateItself(), nullptr);
}

}  // namespace
