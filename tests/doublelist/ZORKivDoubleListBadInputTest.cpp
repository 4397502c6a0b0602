// Faulty templates, lists without selection or data model, and the other
// inputs that must change nothing or lose nothing.
#include "ZORDialogUser.h"
#include "ZORKivDoubleListFixture.h"
#include "ZORScopedEnvironment.h"
#include "ZORVidMdlSelectionModel.h"
#include "ZORVidPushButton.h"

namespace {

struct TemplateCase {
  const char* name;
  const char* lists;  // what reading back gives after a fill of "a,b|x" and the user's tries
};
void PrintTo(const TemplateCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class FaultyTemplateTest : public ZORKivDoubleListFixture, public ::testing::WithParamInterface<TemplateCase> {
 protected:
  ZORScopedEnvironment path{"ZOR_RESOURCE_PATH", ZOR_TEST_DOUBLELIST_DIR "/styles"};
};

// Clicks, double-clicks and presses every part that the template has.
void TryEverything(ZORKivDoubleListWidget& io_widget) {
  for (const char* name : {"LeftList", "RightList"})
    if (auto* list = ZORSysDynamicCast<ZORVidCtlBasicList>(io_widget.TryRetrieveSypNamedObject(name))) {
      ZORDialogUser::ClickRow(*list, 0);
      ZORDialogUser::DoubleClickRow(*list, 0);
    }
  if (auto* button = ZORSysDynamicCast<ZORVidCtlButton>(io_widget.TryRetrieveSypNamedObject("ExchangeButton"))) {
    button->SetEnableFlag(1);
    button->SetIconName("I_EleArrowRight");
    ZORDialogUser::Press(*button);
  }
  if (auto* push = ZORSysDynamicCast<ZORVidPushButton>(io_widget.TryRetrieveSypNamedObject("ExchangeButton")))
    ZORDialogUser::Press(*push);
}

TEST_P(FaultyTemplateTest, a_missing_or_wrong_part_leaves_the_lists_alone) {
  widget->SetTemplateName(GetParam().name);
  widget->InitList({"a", "b"}, {"x"});
  TryEverything(*widget);
  ZORListValZORUnicodeString left{"untouched"}, right{"untouched"};
  widget->GetLeftList(left);
  widget->GetRightList(right);
  EXPECT_EQ(ZORKivJoined(left) + "|" + ZORKivJoined(right), GetParam().lists);
  EXPECT_EQ(spy->updates, 0);
  EXPECT_EQ(checks.Reported(), "");
}

INSTANTIATE_TEST_SUITE_P(Templates, FaultyTemplateTest,
                         ::testing::Values(TemplateCase{"NoLeftList", "untouched|untouched"},
                                           TemplateCase{"NoRightList", "untouched|untouched"},
                                           TemplateCase{"NoExchangeButton", "untouched|untouched"},
                                           // Only the list that is one is read (and was never filled).
                                           TemplateCase{"LeftListIsALabel", "untouched|"},
                                           // The lists are filled, but no move can be made.
                                           TemplateCase{"ExchangeButtonIsAPushButton", "a,b|x"}),
                         [](const auto& i_info) { return std::string(i_info.param.name); });

// A selection that reports picks but gives no data model.
class TestModellessSelection : public ZORIVidMdlSelectionModel {
  ZOR_DECLARE_CLASS(TestModellessSelection)
 public:
  ZORIVidMdl* GetModel() const override { return nullptr; }
  int GetSelectedIndexCount() const override { return static_cast<int>(rows.size()); }
  void GetSelectedIndexes(ZORSYPDynArray<ZORVidMdlIndex>& o_indexes) const override {
    o_indexes.RemoveAll();
    for (int row : rows) o_indexes.Append(ZORVidMdlIndex(row, 0, nullptr));
  }
  bool IsSelected(const ZORVidMdlIndex&) const override { return false; }
  HRESULT Select(const ZORVidMdlIndex&, SelectMode) override { return E_NOTIMPL; }
  void ClearSelection() override {}
  // The picks have changed, as a view would be told.
  void Tell() { _SendSelectionChanged(); }
  std::vector<int> rows;
};
ZOR_IMPLEMENT_CLASS(TestModellessSelection, ZORIVidMdlSelectionModel, "ZORNull")

TEST_F(ZORKivDoubleListFixture, a_source_without_data_model_copies_nothing) {
  widget->InitList({"a", "b", "c"}, {"x"});
  auto selection = ZORNew<TestModellessSelection>();
  selection->rows = {1};
  Left().SetSelectionModel(selection);
  selection->Tell();
  EXPECT_EQ(ButtonState(), "I_EleArrowRight 1");
  ASSERT_TRUE(ZORDialogUser::Press(Button()));
  EXPECT_EQ(Lists(), "a,b,c|x");
  EXPECT_EQ(spy->updates, 1);
  // The double-click of the one picked entry copies nothing either.
  ASSERT_TRUE(ZORDialogUser::DoubleClickRow(Left(), 1));
  EXPECT_EQ(Lists(), "a,b,c|x");
  EXPECT_EQ(spy->updates, 2);
  EXPECT_EQ(checks.Reported(), "");
}

TEST_F(ZORKivDoubleListFixture, a_list_without_selection_model_moves_nothing) {
  widget->InitList({"a", "b"}, {"x"});
  ZORDialogUser::ClickRow(Left(), 0);
  Left().SetSelectionModel(nullptr);
  // A double-click without a selection to read does nothing at all.
  ASSERT_TRUE(ZORDialogUser::DoubleClickRow(Left(), 1));
  EXPECT_EQ(spy->updates, 0);
  // The pending press still ends the exchange.
  ASSERT_TRUE(ZORDialogUser::Press(Button()));
  EXPECT_EQ(Lists(), "a,b|x");
  EXPECT_EQ(spy->updates, 1);
  EXPECT_EQ(ButtonState(), "I_EleDoubleArrow.png 0");
  // The other list still works.
  ZORDialogUser::ClickRow(Right(), 0);
  ZORDialogUser::Press(Button());
  EXPECT_EQ(Lists(), "a,b,x|");
}

TEST_F(ZORKivDoubleListFixture, a_selection_over_another_model_takes_out_only_the_picked_rows) {
  widget->InitList({"a", "b", "c"}, {"x"});
  // The right list's model, seen through the left list's selection.
  auto selection = ZORNew<ZORVidMdlSelectionModel>(Right().GetModel());
  Left().SetSelectionModel(selection);
  ZORIVidMdl* model = Right().GetModel();
  Left().LockUnlockSelectionChangedEvent(0);
  selection->Select(model->CreateIndex(0, 0, model->GetRoot()), ZORIVidMdlSelectionModel::Replace);
  Left().LockUnlockSelectionChangedEvent(1);
  Button().SetEnableFlag(1);
  Button().SetIconName("I_EleArrowRight");
  ZORDialogUser::Press(Button());
  // Row 0 of the left list went right; the right model was not reset.
  EXPECT_EQ(Lists(), "b,c|x,a");
}

}  // namespace
