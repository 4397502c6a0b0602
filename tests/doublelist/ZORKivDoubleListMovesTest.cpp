// Moving entries as a user does: picking rows, pressing the exchange
// button, double-clicking.
#include "ZORDialogUser.h"
#include "ZORKivDoubleListFixture.h"

namespace {

using Clicks = void (*)(ZORVidCtlBasicList& i_left, ZORVidCtlBasicList& i_right, ZORVidCtlButton& i_button);

// One run: the lists to fill in, the user's picks, and what "left|right" must read after the
// press. The clicks are a plain function pointer, so the lambdas in the table cannot capture
// anything.
struct ExchangeCase {
  const char* name;
  ZORListValZORUnicodeString left;
  ZORListValZORUnicodeString right;
  Clicks clicks;
  const char* lists;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the bytes of the struct.
void PrintTo(const ExchangeCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class ExchangeTest : public ZORKivDoubleListFixture, public ::testing::WithParamInterface<ExchangeCase> {};

// Fills the lists, lets the case make its picks and presses once. The cases that move nothing go
// through the same checks: their press also raises the event once and puts the button back to its
// waiting state.
TEST_P(ExchangeTest, a_press_moves_the_selected_entries_in_pick_order_and_raises_list_updated_once) {
  const ExchangeCase& c = GetParam();
  widget->InitList(c.left, c.right);
  c.clicks(Left(), Right(), Button());
  // Drops what the fill and the picks announced, so that the comparison below covers the press
  // alone.
  spy->heard.clear();
  ZORDialogUser::Press(Button());
  EXPECT_EQ(Lists(), c.lists);
  EXPECT_EQ(spy->heard, "ListUpdated;");
  // The icon name tells which path set it: a press leaves the one ending in ".png", while a fill
  // or an unpicked last entry leaves "I_EleDoubleArrow" without it. The texts are compared
  // exactly, so the two cannot be swapped.
  EXPECT_EQ(ButtonState(), "I_EleDoubleArrow.png 0");
  EXPECT_EQ(Selected(Left()) + Selected(Right()), 0);
  EXPECT_EQ(checks.Reported(), "");
}

// The case names become test names through the lambda at the end, so they must be unique and hold
// only letters, digits and underscores. Rows in the clicks count from 0.
INSTANTIATE_TEST_SUITE_P(
    Moves, ExchangeTest,
    ::testing::Values(ExchangeCase{"b_then_d_go_right_behind_x",
                                   {"a", "b", "c", "d"},
                                   {"x"},
                                   [](ZORVidCtlBasicList& l, ZORVidCtlBasicList&, ZORVidCtlButton&) {
                                     // A plain click starts the selection with row 1 (b) and the
                                     // ctrl-click adds row 3 (d). Both go behind x in that order,
                                     // and a,c stay.
                                     ZORDialogUser::ClickRow(l, 1);
                                     ZORDialogUser::CtrlClickRow(l, 3);
                                   },
                                   "a,c|x,b,d"},
                      ExchangeCase{"d_then_b_keep_their_pick_order",
                                   {"a", "b", "c", "d"},
                                   {"x"},
                                   [](ZORVidCtlBasicList& l, ZORVidCtlBasicList&, ZORVidCtlButton&) {
                                     // The same two rows as above, picked the other way round.
                                     // Moving them in row order would give x,b,d instead of x,d,b.
                                     ZORDialogUser::ClickRow(l, 3);
                                     ZORDialogUser::CtrlClickRow(l, 1);
                                   },
                                   "a,c|x,d,b"},
                      ExchangeCase{"every_right_entry_moves_left_and_empties_it",
                                   {"a"},
                                   {"x", "y"},
                                   [](ZORVidCtlBasicList&, ZORVidCtlBasicList& r, ZORVidCtlButton&) {
                                     // Picks y, then x, so they arrive behind a as y,x. Nothing
                                     // follows the bar in the result, since the right list is now
                                     // empty.
                                     ZORDialogUser::ClickRow(r, 1);
                                     ZORDialogUser::CtrlClickRow(r, 0);
                                   },
                                   "a,y,x|"},
                      ExchangeCase{"the_second_of_equal_texts_moves_alone",
                                   {"a", "PE", "b", "PE"},
                                   {"x"},
                                   [](ZORVidCtlBasicList& l, ZORVidCtlBasicList&, ZORVidCtlButton&) {
                                     // Row 1 is the PE between a and b. Taking out the PE of row 3
                                     // instead would leave a,PE,b, so the expected a,b,PE shows
                                     // that the row counts and not just the text.
                                     ZORDialogUser::ClickRow(l, 1);
                                   },
                                   "a,b,PE|x,PE"},
                      ExchangeCase{"the_last_of_equal_texts_moves_alone",
                                   {"PE", "a", "PE"},
                                   {"PE"},
                                   [](ZORVidCtlBasicList& l, ZORVidCtlBasicList&, ZORVidCtlButton&) {
                                     // Here row 2 goes, behind a. Removing the first entry with a
                                     // matching text would leave a,PE instead of PE,a. The right
                                     // list already holds a PE and must keep it next to the new
                                     // one.
                                     ZORDialogUser::ClickRow(l, 2);
                                   },
                                   "PE,a|PE,PE"},
                      ExchangeCase{"non_ascii_and_empty_texts_move_as_they_are",
                                   {"é", "", "日本"},
                                   {"x"},
                                   [](ZORVidCtlBasicList& l, ZORVidCtlBasicList&, ZORVidCtlButton&) {
                                     // Picks the last text, then the empty one in row 1. The comma
                                     // that ends the expected text stands for the empty entry,
                                     // which must arrive like any other.
                                     ZORDialogUser::ClickRow(l, 2);
                                     ZORDialogUser::CtrlClickRow(l, 1);
                                   },
                                   "é|x,日本,"},
                      ExchangeCase{
                          "an_enabled_button_without_direction_moves_nothing",
                          {"a", "b"},
                          {"x"},
                          [](ZORVidCtlBasicList&, ZORVidCtlBasicList&, ZORVidCtlButton& b) { b.SetEnableFlag(1); },
                          "a,b|x"},
                      ExchangeCase{"a_selection_cleared_by_code_moves_nothing",
                                   {"a", "b"},
                                   {"x"},
                                   [](ZORVidCtlBasicList& l, ZORVidCtlBasicList&, ZORVidCtlButton&) {
                                     ZORDialogUser::ClickRow(l, 0);
                                     // With the event locked the widget does not hear that the
                                     // selection is gone, so the button stays enabled from the
                                     // click before. The press then finds nothing picked: the
                                     // lists keep their entries, but the event is still raised.
                                     l.LockUnlockSelectionChangedEvent(0);
                                     l.GetSelectionModel()->ClearSelection();
                                     l.LockUnlockSelectionChangedEvent(1);
                                   },
                                   "a,b|x"}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

TEST_F(ZORKivDoubleListFixture, walk_through_b_and_d_to_the_right) {
  // Given both lists filled,
  widget->InitList({"a", "b", "c", "d"}, {"x"});
  // A fill leaves the button disabled, with the icon name that has no ending.
  EXPECT_EQ(ButtonState(), "I_EleDoubleArrow 0");
  // when the user picks b, then d with ctrl held,
  ASSERT_TRUE(ZORDialogUser::ClickRow(Left(), 1));
  EXPECT_EQ(ButtonState(), "I_EleArrowRight 1");
  ASSERT_TRUE(ZORDialogUser::CtrlClickRow(Left(), 3));
  // and presses the exchange button,
  ASSERT_TRUE(ZORDialogUser::Press(Button()));
  // then b and d stand behind x, once, and the button waits for a new pick.
  EXPECT_EQ(Lists(), "a,c|x,b,d");
  EXPECT_EQ(spy->updates, 1);
  EXPECT_EQ(Button().GetIconName(), ZORUnicodeString("I_EleDoubleArrow.png"));
  // The finished exchange has disabled the button, so this press is refused and the count below
  // stays at 1.
  EXPECT_FALSE(ZORDialogUser::Press(Button()));
  EXPECT_EQ(spy->updates, 1);
}

// The clicks to make on a,b,c|x,y, and what must hold afterwards: the button as "icon enabled" and
// the number of picked rows in each list.
struct SelectionCase {
  const char* name;
  Clicks clicks;
  const char* button;
  int leftSelected;
  int rightSelected;
};
void PrintTo(const SelectionCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class SelectionTest : public ZORKivDoubleListFixture, public ::testing::WithParamInterface<SelectionCase> {
 protected:
  void SetUp() override {
    // The base comes first, since it connects the spy. Then every case starts from the same filled
    // lists.
    ZORKivDoubleListFixture::SetUp();
    widget->InitList({"a", "b", "c"}, {"x", "y"});
  }
};

// No case presses the button, so the event count must stay 0: picking alone never counts as an
// update.
TEST_P(SelectionTest, one_list_at_most_holds_a_selection_and_the_button_shows_its_direction) {
  GetParam().clicks(Left(), Right(), Button());
  EXPECT_EQ(ButtonState(), GetParam().button);
  EXPECT_EQ(Selected(Left()), GetParam().leftSelected);
  EXPECT_EQ(Selected(Right()), GetParam().rightSelected);
  EXPECT_EQ(spy->updates, 0);
}

INSTANTIATE_TEST_SUITE_P(
    States, SelectionTest,
    ::testing::Values(SelectionCase{"left_pick_points_right",
                                    [](ZORVidCtlBasicList& l, ZORVidCtlBasicList&, ZORVidCtlButton&) {
                                      ZORDialogUser::ClickRow(l, 0);
                                    },
                                    "I_EleArrowRight 1", 1, 0},
                      SelectionCase{"right_pick_points_left",
                                    [](ZORVidCtlBasicList&, ZORVidCtlBasicList& r, ZORVidCtlButton&) {
                                      ZORDialogUser::ClickRow(r, 1);
                                    },
                                    "I_EleArrowLeft 1", 0, 1},
                      // Clearing the right list does not call its handler, which would
                      // have set the no-selection state.
                      SelectionCase{"left_pick_clears_the_right_one_quietly",
                                    [](ZORVidCtlBasicList& l, ZORVidCtlBasicList& r, ZORVidCtlButton&) {
                                      // Two right rows are picked before the left click, so the
                                      // expected 0 on the right shows that the whole selection is
                                      // dropped, not just one row of it.
                                      ZORDialogUser::ClickRow(r, 0);
                                      ZORDialogUser::CtrlClickRow(r, 1);
                                      ZORDialogUser::ClickRow(l, 2);
                                    },
                                    "I_EleArrowRight 1", 1, 0},
                      SelectionCase{"right_pick_clears_the_left_one_quietly",
                                    [](ZORVidCtlBasicList& l, ZORVidCtlBasicList& r, ZORVidCtlButton&) {
                                      // The mirror of the case above: the left list goes from one
                                      // pick to none, and the button turns from right to left.
                                      ZORDialogUser::ClickRow(l, 0);
                                      ZORDialogUser::ClickRow(r, 0);
                                    },
                                    "I_EleArrowLeft 1", 0, 1},
                      SelectionCase{"unpicking_the_last_entry_disables_the_button",
                                    [](ZORVidCtlBasicList& l, ZORVidCtlBasicList&, ZORVidCtlButton&) {
                                      ZORDialogUser::ClickRow(l, 1);
                                      // A ctrl-click on a picked row takes it out again. The count
                                      // falls from 1 to 0, and the button returns to the state
                                      // that a fill leaves.
                                      ZORDialogUser::CtrlClickRow(l, 1);
                                    },
                                    "I_EleDoubleArrow 0", 0, 0}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

// The row of one list to double-click, chosen by the flag, and the lists and button state expected
// afterwards.
struct DoubleClickCase {
  const char* name;
  ZORListValZORUnicodeString left;
  ZORListValZORUnicodeString right;
  bool onLeft;
  int row;
  const char* lists;
  const char* button;
};
void PrintTo(const DoubleClickCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class DoubleClickTest : public ZORKivDoubleListFixture, public ::testing::WithParamInterface<DoubleClickCase> {};

// The double-click does the whole move without a press of the button, and raises the event once
// just as a press does.
TEST_P(DoubleClickTest, a_double_click_moves_its_entry_and_sets_the_icon) {
  const DoubleClickCase& c = GetParam();
  widget->InitList(c.left, c.right);
  ASSERT_TRUE(ZORDialogUser::DoubleClickRow((c.onLeft ? Left() : Right()), c.row));
  EXPECT_EQ(Lists(), c.lists);
  EXPECT_EQ(ButtonState(), c.button);
  EXPECT_EQ(spy->updates, 1);
  EXPECT_EQ(checks.Reported(), "");
}

// The icon follows from what is left: I_LeftArrow when the left list is now empty ("|x,a"),
// I_RightArrow when the right one is ("a,x|"), I_DoubleArrow when both still hold entries. The
// button ends disabled in each case. These names lack the "Ele" of those set by picks and presses.
INSTANTIATE_TEST_SUITE_P(
    Moves, DoubleClickTest,
    ::testing::Values(
        DoubleClickCase{"left_entry_among_others", {"a", "b", "c"}, {"x"}, true, 1, "a,c|x,b", "I_DoubleArrow 0"},
        DoubleClickCase{"last_left_entry", {"a"}, {"x"}, true, 0, "|x,a", "I_LeftArrow 0"},
        DoubleClickCase{"last_right_entry", {"a"}, {"x"}, false, 0, "a,x|", "I_RightArrow 0"},
        DoubleClickCase{"right_entry_among_others", {"a"}, {"x", "y"}, false, 0, "a,x|y", "I_DoubleArrow 0"},
        DoubleClickCase{"one_of_equal_texts", {"PE", "a", "PE"}, {}, true, 2, "PE,a|PE", "I_DoubleArrow 0"}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

TEST_F(ZORKivDoubleListFixture, a_double_click_on_one_of_two_picked_entries_moves_nothing) {
  widget->InitList({"a", "b", "c"}, {"x", "y"});
  // A right selection that the left one would normally have cleared.
  Right().LockUnlockSelectionChangedEvent(0);
  ZORDialogUser::ClickRow(Right(), 0);
  Right().LockUnlockSelectionChangedEvent(1);
  // This pick is heard, so it clears the right list's x. The ctrl-click then makes it two left
  // picks, a and c.
  ZORDialogUser::ClickRow(Left(), 0);
  ZORDialogUser::CtrlClickRow(Left(), 2);
  Right().LockUnlockSelectionChangedEvent(0);
  // Picked unheard, y does not clear the left list. Both lists now hold a selection, two rows and
  // one, which clicks with the events on would not allow.
  ZORDialogUser::ClickRow(Right(), 1);
  Right().LockUnlockSelectionChangedEvent(1);
  // The entry under the double-click is picked, but so is another one, and then nothing moves. The
  // left list keeps both picks, while the right one loses y.
  ASSERT_TRUE(ZORDialogUser::DoubleClickRow(Left(), 2));
  EXPECT_EQ(Lists(), "a,b,c|x,y");
  EXPECT_EQ(Selected(Left()), 2);
  EXPECT_EQ(Selected(Right()), 0);
  EXPECT_EQ(spy->updates, 0);
  // Both lists tell their selection changes again.
  ZORDialogUser::ClickRow(Right(), 0);
  EXPECT_EQ(ButtonState(), "I_EleArrowLeft 1");
  // The right click has cleared both left picks, so the double-click that moved nothing did not
  // leave the right list's event locked. The left click below shows the same for the other list.
  EXPECT_EQ(Selected(Left()), 0);
  ZORDialogUser::ClickRow(Left(), 1);
  EXPECT_EQ(ButtonState(), "I_EleArrowRight 1");
}

TEST_F(ZORKivDoubleListFixture, init_list_replaces_both_lists_and_raises_nothing) {
  widget->InitList({"a", "b"}, {"x"});
  ZORDialogUser::ClickRow(Left(), 1);
  // Forgets the first fill and the click, so the empty text expected at the end covers the next
  // two fills, property announcements included.
  spy->heard.clear();
  widget->InitList({"c"}, {"y", "y"});
  EXPECT_EQ(Lists(), "c|y,y");
  // The pick of b does not survive the new fill, whose left list has only row 0.
  EXPECT_EQ(Selected(Left()), 0);
  // Two empty lists are a valid fill and read back as the bare bar.
  widget->InitList({}, {});
  EXPECT_EQ(Lists(), "|");
  EXPECT_EQ(spy->heard, "");
}

TEST_F(ZORKivDoubleListFixture, reading_a_list_replaces_what_the_output_held) {
  widget->InitList({"a", ""}, {"x"});
  // Starts with two entries, so a read that appended would show them in front. The second read
  // reuses the same list, now holding "a" and "", and must shrink it to one entry.
  ZORListValZORUnicodeString texts{"old", "older"};
  widget->GetLeftList(texts);
  EXPECT_EQ(ZORKivJoined(texts), "a,");
  widget->GetRightList(texts);
  EXPECT_EQ(ZORKivJoined(texts), "x");
}

TEST_F(ZORKivDoubleListFixture, moves_back_and_forth_lose_nothing) {
  widget->InitList({"a", "b", "a"}, {"a"});
  // From a,b,a|a the first round goes through b,a|a,a to b,a,a,a with the right list empty. The
  // second moves b over and back (a,a,a,b), the third the first a (a,a,b,a).
  for (int round = 0; round < 3; ++round) {
    ZORDialogUser::ClickRow(Left(), 0);
    ZORDialogUser::Press(Button());
    ZORDialogUser::ClickRow(Right(), 0);
    // Row 1 exists only in the first round. Later the right list holds just the entry moved a
    // moment ago, and that one alone goes back.
    ZORDialogUser::CtrlClickRow(Right(), 1);
    ZORDialogUser::Press(Button());
  }
  ZORListValZORUnicodeString left, right;
  widget->GetLeftList(left);
  widget->GetRightList(right);
  // Three entries on the left and one on the right at the start make 4, wherever they end up. This
  // compares the number only, not the texts or their order.
  EXPECT_EQ(left.Size() + right.Size(), 4);
  // Two presses in each of three rounds, each raising the event once.
  EXPECT_EQ(spy->updates, 6);
}

}  // namespace
