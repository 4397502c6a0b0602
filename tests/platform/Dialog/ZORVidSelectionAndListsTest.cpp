// Selection models, basic lists, their user simulation and icon buttons.
#include <gtest/gtest.h>

#include <string>

#include "ZORCheckLogCapture.h"
#include "ZORDelayedDestruction.h"
#include "ZORDialogUser.h"
#include "ZORISYPIntrospectable.h"
#include "ZORSYPBoxing.h"
#include "ZORSYPEvent.h"
#include "ZORSYPEventHandler.h"
#include "ZORSYPPropertiesChangedEventArgs.h"
#include "ZORStringViews.h"
#include "ZORVidCtlBasicList.h"
#include "ZORVidCtlButton.h"
#include "ZORVidMdlSelectionModel.h"
#include "ZORVidMdlStandardList.h"

namespace {

// Records the events it hears, by name.
class EventSpy : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(EventSpy)
 public:
  // Each name is appended with a semicolon, so one string comparison checks which events came, how
  // often and in what order.
  void OnEvent(ZORBaseUnknown*, ZORSYPEventArgs* i_args) { heard += ZORStr(i_args->GetEvent()->GetName()) + ";"; }
  std::string heard;
};
ZOR_IMPLEMENT_CLASS(EventSpy, ZORBaseUnknown, "ZORNull")

std::string Texts(const ZORVidCtlBasicList& i_list) {
  std::string texts;
  // The blank goes before every text but the first, so rows a and b read "a b" with nothing
  // trailing.
  for (int i = 0; i < i_list.GetSize(); ++i) texts += (i ? " " : "") + ZORUtf8(i_list.GetItem(i)->GetText());
  return texts;
}

// Selected rows in pick order, as "2 0".
std::string Picked(const ZORIVidMdlSelectionModel& i_selection) {
  ZORSYPDynArray<ZORVidMdlIndex> indexes;
  i_selection.GetSelectedIndexes(indexes);
  std::string rows;
  // Rows are written in the order the model returns them, without sorting, so that a test can tell
  // picking 3 then 1 ("3 1") from picking 1 then 3 ("1 3").
  for (const auto& index : indexes) rows += (rows.empty() ? "" : " ") + std::to_string(index.GetRow());
  return rows;
}

// Gives each test a fresh list with rows 0 to 3 holding a, b, c and d, and a spy on its selection
// and double-click events.
class BasicListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* text : {"a", "b", "c", "d"}) list->AppendItem(text);
    // The handlers are added after the rows, so filling the list cannot leave anything in the
    // spy's log.
    for (ZORSYPEvent* event :
         {ZORVidCtlAbstractItemsView::SelectionChanged(), ZORVidCtlAbstractItemsView::ItemDoubleClicked()})
      list->AddHandler(event, ZORSYPEventHandler::Create(spy.get(), &EventSpy::OnEvent));
  }
  // Runs while the list and the spy still exist, since the fixture's members are destroyed after
  // TearDown.
  void TearDown() override { ZORDelayedDestruction::Flush(); }
  // Dereferences whatever selection model the list has at the moment of the call. It must not be
  // called while that model is null, and a reference kept across SetSelectionModel or SetModel
  // would still mean the former one.
  ZORIVidMdlSelectionModel& Selection() { return *list->GetSelectionModel(); }

  // As the first member it is constructed before the list and destroyed after it.
  ZORCheckLogCapture checks;
  ZORVidCtlBasicList_var list = ZORNew<ZORVidCtlBasicList>();
  ZORVar<EventSpy> spy = ZORNew<EventSpy>();
};

TEST_F(BasicListTest, items_are_texts_indexed_from_zero_and_equal_texts_may_repeat) {
  EXPECT_EQ(list->AppendItem("b"), S_OK);
  EXPECT_EQ(list->GetSize(), 5);
  EXPECT_EQ(Texts(*list), "a b c d b");
  // With five rows the last valid index is 4; 5 and -1 both give null rather than an error.
  EXPECT_EQ(list->GetItem(5), nullptr);
  EXPECT_EQ(list->GetItem(-1), nullptr);
  // Removal goes by row, not by text: the b at row 1 goes, while the equal b at the end stays and
  // moves from row 4 to row 3.
  EXPECT_EQ(list->RemoveItem(1), S_OK);
  EXPECT_EQ(list->RemoveItem(9), E_INVALIDARG);
  EXPECT_EQ(Texts(*list), "a c d b");
  EXPECT_EQ(list->GetRowCount(), 4);
}

TEST_F(BasicListTest, the_selection_model_gives_the_data_model_whose_reset_empties_the_list) {
  ZORIVidMdl* model = Selection().GetModel();
  ASSERT_NE(model, nullptr);
  // The list and its selection share one model object, which is why a Reset reached through the
  // selection empties the list itself.
  EXPECT_EQ(model, list->GetModel());
  ZORDialogUser::ClickRow(*list, 2);
  EXPECT_EQ(model->Reset(), S_OK);
  EXPECT_EQ(list->GetSize(), 0);
  EXPECT_EQ(Selection().GetSelectedIndexCount(), 0);
  // One event is for the click on row 2, the other for the reset that took the selected row away.
  EXPECT_EQ(spy->heard, "SelectionChanged;SelectionChanged;");
  // A model that cannot be emptied from outside says so.
  EXPECT_EQ(ZORNew<ZORVidMdlStandardList>()->Reset(), E_NOTIMPL);
}

struct ClickCase {
  const char* name;
  // A plain function pointer is enough because the lambdas in the table capture nothing; the list
  // is handed in as the argument.
  void (*clicks)(ZORVidCtlBasicList&);
  const char* picked;
  const char* heard;
};
// Lets GoogleTest print the case's name in failure messages instead of the bytes of the struct.
void PrintTo(const ClickCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

// Takes over the list and the spy, so every case starts with four rows, no selection and an empty
// log.
class ClickTest : public BasicListTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickTest, user_clicks_select_rows_in_pick_order) {
  GetParam().clicks(*list);
  EXPECT_EQ(Picked(Selection()), GetParam().picked);
  EXPECT_EQ(spy->heard, GetParam().heard);
}

// The last argument turns the name field into the test's name, so names must be unique and consist
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Clicks, ClickTest,
                         ::testing::Values(ClickCase{"click_selects_one_row",
                                                     [](ZORVidCtlBasicList& l) { ZORDialogUser::ClickRow(l, 2); }, "2",
                                                     "SelectionChanged;"},
                                           ClickCase{"click_again_changes_nothing",
                                                     [](ZORVidCtlBasicList& l) {
                                                       ZORDialogUser::ClickRow(l, 2);
                                                       // Row 2 is already the whole selection, so the
                                                       // second click changes nothing and two clicks give a
                                                       // single event.
                                                       ZORDialogUser::ClickRow(l, 2);
                                                     },
                                                     "2", "SelectionChanged;"},
                                           ClickCase{"ctrl_click_extends_in_pick_order",
                                                     [](ZORVidCtlBasicList& l) {
                                                       ZORDialogUser::ClickRow(l, 3);
                                                       // The added row goes behind those already picked,
                                                       // hence "3 1" and not row order.
                                                       ZORDialogUser::CtrlClickRow(l, 1);
                                                     },
                                                     "3 1", "SelectionChanged;SelectionChanged;"},
                                           ClickCase{"ctrl_click_on_a_selected_row_takes_it_out",
                                                     [](ZORVidCtlBasicList& l) {
                                                       ZORDialogUser::ClickRow(l, 3);
                                                       ZORDialogUser::CtrlClickRow(l, 1);
                                                       // Ctrl-click toggles: the selection goes from "3" to
                                                       // "3 1" to "1", with one event for each step.
                                                       ZORDialogUser::CtrlClickRow(l, 3);
                                                     },
                                                     "1", "SelectionChanged;SelectionChanged;SelectionChanged;"},
                                           ClickCase{"double_click_selects_the_row_first",
                                                     [](ZORVidCtlBasicList& l) {
                                                       ZORDialogUser::ClickRow(l, 0);
                                                       // Row 2 replaces row 0 before the double click is
                                                       // announced, so a handler of ItemDoubleClicked
                                                       // already finds the new selection in place.
                                                       ZORDialogUser::DoubleClickRow(l, 2);
                                                     },
                                                     "2", "SelectionChanged;SelectionChanged;ItemDoubleClicked;"},
                                           ClickCase{"double_click_on_one_of_several_keeps_them",
                                                     [](ZORVidCtlBasicList& l) {
                                                       ZORDialogUser::ClickRow(l, 0);
                                                       ZORDialogUser::CtrlClickRow(l, 2);
                                                       // Row 2 is already among the selected rows, so the
                                                       // double click leaves "0 2" alone and the log has no
                                                       // third SelectionChanged.
                                                       ZORDialogUser::DoubleClickRow(l, 2);
                                                     },
                                                     "0 2", "SelectionChanged;SelectionChanged;ItemDoubleClicked;"},
                                           ClickCase{"row_out_of_range_does_nothing",
                                                     [](ZORVidCtlBasicList& l) {
                                                       // Row 4 is one past the last of the four rows, and
                                                       // -1 lies before the first.
                                                       ZORDialogUser::ClickRow(l, 4);
                                                       ZORDialogUser::CtrlClickRow(l, -1);
                                                       ZORDialogUser::DoubleClickRow(l, 4);
                                                     },
                                                     "", ""},
                                           ClickCase{"disabled_list_ignores_the_user",
                                                     [](ZORVidCtlBasicList& l) {
                                                       // Once the flag is 0, neither the selection nor the
                                                       // double-click event gets through.
                                                       l.SetEnableFlag(0);
                                                       ZORDialogUser::ClickRow(l, 1);
                                                       ZORDialogUser::DoubleClickRow(l, 1);
                                                     },
                                                     "", ""}),
                         [](const auto& i_info) { return std::string(i_info.param.name); });

TEST_F(BasicListTest, a_selection_follows_the_rows_it_holds) {
  ZORDialogUser::ClickRow(*list, 3);
  ZORDialogUser::CtrlClickRow(*list, 1);
  // Removing a row before both moves them up; removing a selected row drops it.
  EXPECT_EQ(list->RemoveItem(0), S_OK);
  // The picks were rows 3 and 1, that is d and b. With a gone they are rows 2 and 0, still in pick
  // order.
  EXPECT_EQ(Picked(Selection()), "2 0");
  EXPECT_EQ(list->RemoveItem(2), S_OK);
  // Row 2 was d, so only b is left, at row 0.
  EXPECT_EQ(Picked(Selection()), "0");
  list->AppendItem("e");
  EXPECT_EQ(Picked(Selection()), "0");
  EXPECT_EQ(list->GetItem(0)->GetText(), ZORUnicodeString("b"));
  // Two clicks and the removal of the selected d make three events. Rows that merely move up, or a
  // row appended behind them, cause none, so a listener that keeps row numbers is not told when
  // they shift.
  EXPECT_EQ(spy->heard, "SelectionChanged;SelectionChanged;SelectionChanged;");
}

TEST_F(BasicListTest, suspended_selection_events_are_not_told_later) {
  // 0 suspends the event and 1 lets it through again. The selection itself goes on changing in
  // between; what happens meanwhile is dropped, not queued.
  list->LockUnlockSelectionChangedEvent(0);
  ZORDialogUser::ClickRow(*list, 1);
  Selection().ClearSelection();
  list->LockUnlockSelectionChangedEvent(1);
  EXPECT_EQ(spy->heard, "");
  ZORDialogUser::ClickRow(*list, 2);
  EXPECT_EQ(spy->heard, "SelectionChanged;");
}

TEST_F(BasicListTest, selection_modes_and_bad_indexes) {
  ZORIVidMdl* model = Selection().GetModel();
  // A list row is a child of the model's root in column 0. The index is made afresh for each call.
  const auto row = [&](int i_row) { return model->CreateIndex(i_row, 0, model->GetRoot()); };
  EXPECT_EQ(Selection().Select(row(1), ZORIVidMdlSelectionModel::Add), S_OK);
  EXPECT_EQ(Selection().Select(row(0), ZORIVidMdlSelectionModel::Add), S_OK);
  // Adding a row that is already selected succeeds, but it neither moves the row to the end of the
  // pick order nor raises an event.
  EXPECT_EQ(Selection().Select(row(1), ZORIVidMdlSelectionModel::Add), S_OK);
  EXPECT_EQ(Picked(Selection()), "1 0");
  EXPECT_EQ(Selection().Select(row(1), ZORIVidMdlSelectionModel::Remove), S_OK);
  EXPECT_TRUE(Selection().IsSelected(row(0)));
  EXPECT_FALSE(Selection().IsSelected(row(1)));
  // A default-constructed index names no row and is refused, even in Replace mode, without first
  // clearing the old selection.
  EXPECT_EQ(Selection().Select(ZORVidMdlIndex(), ZORIVidMdlSelectionModel::Replace), E_INVALIDARG);
  auto other = ZORNew<ZORVidMdlBasicList>();
  other->Append(ZORNew<ZORVidCtlBasicListItem>("x"));
  // Row 0 exists in both models, so what gets this index refused is the model it belongs to, not
  // its row number.
  EXPECT_EQ(Selection().Select(other->CreateIndex(0, 0, other->GetRoot()), ZORIVidMdlSelectionModel::Add),
            E_INVALIDARG);
  EXPECT_EQ(Picked(Selection()), "0");
  // Two adds and one removal count; the repeated add and the two refused calls are silent.
  EXPECT_EQ(spy->heard, "SelectionChanged;SelectionChanged;SelectionChanged;");
}

TEST_F(BasicListTest, a_list_without_selection_model_still_takes_double_clicks) {
  list->SetSelectionModel(nullptr);
  EXPECT_FALSE(list->GetSelectionModel());
  // A click has nothing to select in and reports false, whereas a double click needs no selection
  // and still raises its event.
  EXPECT_FALSE(ZORDialogUser::ClickRow(*list, 1));
  EXPECT_TRUE(ZORDialogUser::DoubleClickRow(*list, 1));
  EXPECT_EQ(spy->heard, "ItemDoubleClicked;");
  // A selection model over no model selects nothing.
  list->SetSelectionModel(ZORNew<ZORVidMdlSelectionModel>());
  // The list now has a selection model again, so Selection() may be used, but there is no row
  // behind it to pick.
  EXPECT_FALSE(ZORDialogUser::ClickRow(*list, 1));
  EXPECT_EQ(Picked(Selection()), "");
}

TEST_F(BasicListTest, a_new_model_brings_a_new_selection) {
  ZORDialogUser::ClickRow(*list, 1);
  // Holding the old selection keeps it alive through the swap, so the pointer comparison below is
  // meaningful and it can still be cleared afterwards.
  ZORIVidMdlSelectionModel_var before = list->GetSelectionModel();
  auto model = ZORNew<ZORVidMdlStandardList>();
  list->SetModel(model);
  ASSERT_TRUE(list->GetSelectionModel());
  EXPECT_NE(list->GetSelectionModel().get(), before.get());
  EXPECT_EQ(list->GetSelectionModel()->GetModel(), model.get());
  // The list's items live in its own model, which it no longer shows.
  EXPECT_EQ(list->GetSize(), 0);
  // Appending goes to the list's own model and fails while another one is shown.
  EXPECT_EQ(list->AppendItem("z"), E_FAIL);
  // The old selection no longer reaches the list.
  before->ClearSelection();
  // The single event is from the click at the start: neither the swap of models nor clearing the
  // old selection, which still held row 1, adds another.
  EXPECT_EQ(spy->heard, "SelectionChanged;");
}

class ButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The handler is in place before a test body runs, so the first press is already recorded.
    button->AddHandler(ZORVidCtlButton::Pressed(), ZORSYPEventHandler::Create(spy.get(), &EventSpy::OnEvent));
  }
  ZORVidCtlButton_var button = ZORNew<ZORVidCtlButton>();
  ZORVar<EventSpy> spy = ZORNew<EventSpy>();
};

TEST_F(ButtonTest, pressed_by_the_user_only_while_enabled) {
  EXPECT_TRUE(ZORDialogUser::Press(*button));
  button->SetEnableFlag(0);
  // A refused press returns false and raises nothing, so the log keeps the one event from before.
  EXPECT_FALSE(ZORDialogUser::Press(*button));
  EXPECT_EQ(spy->heard, "Pressed;");
}

TEST_F(ButtonTest, icon_and_tooltip_are_properties) {
  ZORISYPIntrospectable_var introspectable(button.get());
  // The value goes in boxed and by property name, and the typed getter must return the same text,
  // which ties both ways of access to one value.
  EXPECT_EQ(introspectable->SetProperty("IconName", ZORBoxingOfZORUnicodeString::Box("I_EleArrowRight")), S_OK);
  EXPECT_EQ(button->GetIconName(), ZORUnicodeString("I_EleArrowRight"));
  EXPECT_EQ(introspectable->SetProperty("Tooltip", ZORBoxingOfZORUnicodeString::Box("Move")), S_OK);
  EXPECT_EQ(button->GetTooltip(), ZORUnicodeString("Move"));
  // Level 0 gives the button's own class name and level 1 the next one up.
  EXPECT_EQ(button->GetResourceFilename(0), ZORString("ZORVidCtlButton"));
  EXPECT_EQ(button->GetResourceFilename(1), ZORString("ZORVidCtl"));
}

}  // namespace
