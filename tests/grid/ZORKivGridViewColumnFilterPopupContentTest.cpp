/*
 * Drives the filter popup's content from three sides: its properties by name, the parts of its
 * template, and the records of its rows. A test fills the rows with InitFilterPopupRowItems, acts
 * on one side and compares the result on the others. States() gives the values as the owner would
 * get them back, and the spy gives the property announcements in order. A fill announces too, so a
 * test that measures a later step clears spy->heard first.
 */
#include <gtest/gtest.h>

#include <string>

#include "ZORCheckLogCapture.h"
#include "ZORDelayedDestruction.h"
#include "ZORDialogUser.h"
#include "ZORKivGridViewColumnFilterPopupContent.h"
#include "ZORSYPBoxing.h"
#include "ZORSYPPropertiesChangedEventArgs.h"
#include "ZORStringViews.h"
#include "ZORVidCheckBox.h"
#include "ZORVidCtlListView.h"
#include "ZORVidEditor.h"

namespace {

using Descriptors = ZORKivGridViewColumnFilterPopupContent::Descriptors;

// Hears which properties of the content are announced.
class AnnounceSpy : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(AnnounceSpy)
 public:
  void OnChanged(ZORBaseUnknown*, ZORSYPPropertiesChangedEventArgs* i_args) {
    // Names are appended in the order they are announced and are not cleared here, so the text
    // shows both the order and the number of announcements.
    for (const auto& name : i_args->GetModifiedProperties()) heard += ZORUtf8(name) + ";";
  }
  std::string heard;
};
ZOR_IMPLEMENT_CLASS(AnnounceSpy, ZORBaseUnknown, "ZORNull")

Descriptors Values(std::initializer_list<std::pair<const char*, int>> i_texts, const char* i_icon = "") {
  Descriptors values;
  // One icon is shared by all the values of a call; a test that needs rows with different icons
  // adds them with Emplace itself.
  for (const auto& [text, state] : i_texts) values.Emplace("Type", i_icon, text, state);
  return values;
}

class FilterPopupContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    spy = ZORNew<AnnounceSpy>();
    // The spy is attached before a test makes its first fill, so the announcements of that fill
    // are heard as well.
    introspectable->AddHandler(ZORISYPIntrospectable::PropertiesChanged(),
                               ZORSYPEventHandler::Create(spy.get(), &AnnounceSpy::OnChanged));
  }
  void TearDown() override {
    content = nullptr;
    ZORDelayedDestruction::Flush();
  }
  // The value starts at -1, which no test expects, so a property that can't be read doesn't pass
  // for 0 or 1. EXPECT is used because ASSERT can't return from a function with a result.
  int IntProperty(const char* i_name) {
    int value = -1;
    EXPECT_EQ(ZORBoxingOfint::Unbox(introspectable->GetProperty(i_name), value), S_OK) << i_name;
    return value;
  }
  // Reads the values the content gives back, not the rows on show, so values hidden by a filter
  // text are listed too. Each entry ends in a space, which the expected strings must repeat.
  std::string States() {
    Descriptors values;
    EXPECT_EQ(content->RetrieveFilterPopupRowItems(values), S_OK);
    std::string states;
    for (const auto& value : values) states += ZORUtf8(value.text) + "=" + std::to_string(value.checkState) + " ";
    return states;
  }
  template <class T>
  T* Part(const char* i_name) {
    // The cast gives null for a part of another class than T, so a wrong type in the template is
    // found as well as a wrong name.
    return ZORSysDynamicCast<T>(content->TryRetrieveSypNamedObject(i_name));
  }
  // Members are built in the order they are declared. The capture comes before the content, so it
  // also hears checks that fail while the content is being built.
  ZORCheckLogCapture checks;
  ZORKivGridViewColumnFilterPopupContent_var content = ZORNew<ZORKivGridViewColumnFilterPopupContent>();
  // Built from content, so it has to stay declared after it.
  ZORISYPIntrospectable_var introspectable{content.get()};
  ZORVar<AnnounceSpy> spy;
};

// The part names and their classes are a contract between the template and the code; the other
// tests reach the parts by these same names.
TEST_F(FilterPopupContentTest, template_shows_the_source_model_in_the_list_view) {
  EXPECT_EQ(checks.Reported(), "");
  auto* listView = Part<ZORVidCtlListView>("FilterPopupVidCtlListView");
  ASSERT_NE(listView, nullptr);
  // The list view uses the very model that GetSourceModel returns, which is why later tests may
  // count rows in the model instead of in the widget.
  EXPECT_EQ(listView->GetModel(), content->GetSourceModel().get());
  ASSERT_NE(Part<ZORVidEditor>("FilterPopupFilterEditor"), nullptr);
  ASSERT_NE(Part<ZORVidCheckBox>("FilterPopupAllCheckBox"), nullptr);
  EXPECT_EQ(content->GetResourceFilename(0), ZORString("ZORKivGridViewColumnFilterPopupContent"));
}

// One set of row states and the two "all" values that must follow from it.
struct AllCase {
  const char* name;
  const char* checkStates;  // one digit per row: "101" is A=1, B=0, C=1
  // 1 as soon as one row is checked, so it is 1 for "101" as well as for "111".
  int all;
  // 1 only when checked and unchecked rows occur together.
  int mixed;
};
// googletest finds this overload by argument type and prints the case name in a failure instead of
// the bytes of the struct.
void PrintTo(const AllCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

// The labels run on from 'A' and each state is a single digit, so i_checkStates should hold only 0
// and 1. An empty string gives an empty list, which is the "no_rows" case.
Descriptors ValuesOf(const std::string& i_checkStates) {
  Descriptors values;
  for (std::size_t i = 0; i < i_checkStates.size(); ++i)
    values.Emplace("Type", "", ZORFromUtf8(std::string(1, static_cast<char>('A' + i))), i_checkStates[i] - '0');
  return values;
}

class AllStatesTest : public FilterPopupContentTest, public ::testing::WithParamInterface<AllCase> {};

TEST_P(AllStatesTest, all_states_follow_the_rows) {
  ASSERT_EQ(content->InitFilterPopupRowItems(ValuesOf(GetParam().checkStates)), S_OK);
  EXPECT_EQ(IntProperty("AllCheckState"), GetParam().all);
  EXPECT_EQ(IntProperty("AllMixedState"), GetParam().mixed);
  // Nothing was cleared before this, so the pair comes from the fill itself: both names once,
  // however many rows were filled, and also when there are none.
  EXPECT_EQ(spy->heard, "AllCheckState;AllMixedState;");
}

// An empty list counts as unchecked, not as checked: "" gives 0 and 0. The case names become part
// of the test names, so they may hold only letters, digits and underscores and must differ.
INSTANTIATE_TEST_SUITE_P(Cases, AllStatesTest,
                         ::testing::Values(AllCase{"one_unchecked", "101", 1, 1}, AllCase{"all_unchecked", "000", 0, 0},
                                           AllCase{"all_checked", "111", 1, 0}, AllCase{"no_rows", "", 0, 0}),
                         [](const auto& i_info) { return std::string(i_info.param.name); });

// The two properties can be written as a check box would write them, and the rows follow.
TEST_F(FilterPopupContentTest, writing_the_all_states_by_name) {
  content->InitFilterPopupRowItems(Values({{"A", 1}, {"B", 0}, {"C", 1}}));
  spy->heard.clear();
  // Writing mixed as 1 succeeds but has no meaning for the rows: they keep 1, 0, 1 and nothing is
  // announced.
  EXPECT_EQ(introspectable->SetProperty("AllMixedState", ZORBoxingOfint::Box(1)), S_OK);
  EXPECT_EQ(States(), "A=1 B=0 C=1 ");
  EXPECT_EQ(spy->heard, "");
  EXPECT_EQ(introspectable->SetProperty("AllCheckState", ZORBoxingOfint::Box(0)), S_OK);
  EXPECT_EQ(States(), "A=0 B=0 C=0 ");
  EXPECT_EQ(spy->heard, "AllCheckState;AllMixedState;");
  // Writing mixed as 0 checks every row. The rows were all unchecked, so the mixed state was 0
  // already; the write must act even though its value is not new.
  EXPECT_EQ(introspectable->SetProperty("AllMixedState", ZORBoxingOfint::Box(0)), S_OK);
  EXPECT_EQ(States(), "A=1 B=1 C=1 ");
}

// The filter text decides the check states anew and ignores the earlier ones: cable goes from 0 to
// 1 and wire from 1 to 0. "Cable tie" matches "cab" too, so case doesn't count.
TEST_F(FilterPopupContentTest, typing_a_filter_text_leaves_exactly_the_matching_rows_checked) {
  content->InitFilterPopupRowItems(Values({{"cable", 0}, {"wire", 1}, {"Cable tie", 0}, {"splice", 1}, {"bundle", 1}}));
  auto* editor = Part<ZORVidEditor>("FilterPopupFilterEditor");
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(ZORDialogUser::Type(*editor, "cab"));
  EXPECT_EQ(content->GetCompletionString(), ZORUnicodeString("cab"));
  EXPECT_EQ(States(), "cable=1 wire=0 Cable tie=1 splice=0 bundle=0 ");
  EXPECT_EQ(IntProperty("AllMixedState"), 0);  // of the shown rows, all are checked
  // "all" changes only the shown rows.
  introspectable->SetProperty("AllCheckState", ZORBoxingOfint::Box(0));
  EXPECT_EQ(States(), "cable=0 wire=0 Cable tie=0 splice=0 bundle=0 ");
  // An empty text matches every value, so all five are shown and checked. The states from the fill
  // don't return: cable started as 0 and ends as 1.
  ASSERT_TRUE(ZORDialogUser::Type(*editor, ""));
  EXPECT_EQ(States(), "cable=1 wire=1 Cable tie=1 splice=1 bundle=1 ");
  EXPECT_EQ(content->GetSourceModel()->GetRowCount(ZORVidMdlIndex()), 5);
}

// The rows start as 0 and 1, so a key that checked or unchecked all of them would show up in
// States().
TEST_F(FilterPopupContentTest, return_and_escape_change_nothing) {
  content->InitFilterPopupRowItems(Values({{"A", 0}, {"B", 1}}));
  auto* editor = Part<ZORVidEditor>("FilterPopupFilterEditor");
  spy->heard.clear();
  EXPECT_TRUE(ZORDialogUser::PressReturn(*editor));
  EXPECT_TRUE(ZORDialogUser::PressEscape(*editor));
  EXPECT_EQ(States(), "A=0 B=1 ");
  EXPECT_EQ(spy->heard, "");
}

// Rows are counted from 0, so pressing row 1 toggles B.
TEST_F(FilterPopupContentTest, pressing_a_row_toggles_it_and_the_all_box_follows) {
  content->InitFilterPopupRowItems(Values({{"A", 1}, {"B", 1}}));
  auto* listView = Part<ZORVidCtlListView>("FilterPopupVidCtlListView");
  auto* allBox = Part<ZORVidCheckBox>("FilterPopupAllCheckBox");
  ASSERT_TRUE(listView && allBox);
  EXPECT_EQ(allBox->GetCheckState(), 1);
  spy->heard.clear();
  ASSERT_TRUE(ZORDialogUser::PressRow(*listView, 1));
  EXPECT_EQ(States(), "A=1 B=0 ");
  // AllCheckState is still 1, because A is checked, yet it is announced: the two names go out
  // together whenever a row changes.
  EXPECT_EQ(spy->heard, "AllCheckState;AllMixedState;");
  EXPECT_EQ(allBox->GetMixedState(), 1);
  ASSERT_TRUE(ZORDialogUser::PressRow(*listView, 1));
  EXPECT_EQ(States(), "A=1 B=1 ");
  // With two rows there is no row 2 to press.
  EXPECT_FALSE(ZORDialogUser::PressRow(*listView, 2));
}

// The box and the rows act on each other: the rows set its state, and a click sets the rows. From
// mixed the first click checks, and only the next one unchecks.
TEST_F(FilterPopupContentTest, clicking_the_all_box_sets_every_shown_row) {
  content->InitFilterPopupRowItems(Values({{"A", 1}, {"B", 0}}));
  auto* allBox = Part<ZORVidCheckBox>("FilterPopupAllCheckBox");
  ASSERT_NE(allBox, nullptr);
  EXPECT_EQ(allBox->GetMixedState(), 1);
  ASSERT_TRUE(ZORDialogUser::Click(*allBox));  // mixed: everything checked
  EXPECT_EQ(States(), "A=1 B=1 ");
  ASSERT_TRUE(ZORDialogUser::Click(*allBox));  // checked: everything unchecked
  EXPECT_EQ(States(), "A=0 B=0 ");
  EXPECT_EQ(allBox->GetCheckState(), 0);
}

TEST_F(FilterPopupContentTest, rows_carry_index_icon_and_text) {
  // The first fill has an icon and the second has none, so a row or an icon left over from the
  // first would be noticed below.
  content->InitFilterPopupRowItems(Values({{"A", 1}}, "red.png"));
  Descriptors more = Values({{"B", 0}});
  more.Emplace("Type", "", "C", 1);
  // A second fill replaces the first: the index counts from 1 again.
  ASSERT_EQ(content->InitFilterPopupRowItems(more), S_OK);
  ZORIVidMdl_var model = content->GetSourceModel();
  ASSERT_EQ(model->GetRowCount(ZORVidMdlIndex()), 2);
  struct Expected {
    int index;
    int iconVisibility;
    const char* text;
  };
  // Index is the row number plus one, so row 0 has 1 and row 1 has 2. Without an icon name the
  // visibility is 0.
  const Expected expected[] = {{1, 0, "B"}, {2, 0, "C"}};
  for (int row = 0; row < 2; ++row) {
    ZORISYPIntrospectable_var record(model->GetElement(model->CreateIndex(row, 0, ZORVidMdlIndex())).get());
    ASSERT_TRUE(record);
    // The starting values differ from every expected one, so a property that was not read makes
    // the comparison fail.
    int index = 0, iconVisibility = -1;
    ZORUnicodeString text;
    ZORBoxingOfint::Unbox(record->GetProperty("Index"), index);
    ZORBoxingOfint::Unbox(record->GetProperty("IconVisibility"), iconVisibility);
    ZORBoxingOfZORUnicodeString::Unbox(record->GetProperty("TextLabel"), text);
    EXPECT_EQ(index, expected[row].index);
    EXPECT_EQ(iconVisibility, expected[row].iconVisibility);
    EXPECT_EQ(text, ZORUnicodeString(expected[row].text));
  }
  EXPECT_EQ(States(), "B=0 C=1 ");
}

// "wi" matches neither "1" nor "2". Were the old text still in force, the new rows would be
// hidden, so the count of 2 shows that it was dropped from the filter and not just from the
// editor.
TEST_F(FilterPopupContentTest, a_new_fill_starts_without_the_earlier_filter_text) {
  content->InitFilterPopupRowItems(Values({{"cable", 1}, {"wire", 1}}));
  auto* editor = Part<ZORVidEditor>("FilterPopupFilterEditor");
  ASSERT_TRUE(ZORDialogUser::Type(*editor, "wi"));
  content->InitFilterPopupRowItems(Values({{"1", 1}, {"2", 0}}));
  EXPECT_EQ(editor->GetText(), ZORUnicodeString(""));
  EXPECT_EQ(content->GetSourceModel()->GetRowCount(ZORVidMdlIndex()), 2);
  EXPECT_EQ(IntProperty("AllMixedState"), 1);
}

TEST_F(FilterPopupContentTest, icon_of_a_row_is_shown_when_given) {
  content->InitFilterPopupRowItems(Values({{"A", 1}}, "red.png"));
  ZORIVidMdl_var model = content->GetSourceModel();
  ZORISYPIntrospectable_var record(model->GetElement(model->CreateIndex(0, 0, ZORVidMdlIndex())).get());
  // Starts at 0, so the 1 expected below can only come from the record.
  int iconVisibility = 0;
  ZORUnicodeString icon;
  ZORBoxingOfint::Unbox(record->GetProperty("IconVisibility"), iconVisibility);
  ZORBoxingOfZORUnicodeString::Unbox(record->GetProperty("Icon"), icon);
  EXPECT_EQ(iconVisibility, 1);
  EXPECT_EQ(icon, ZORUnicodeString("red.png"));
}

// The record of a shown row, read through the list model as a template reads it.
ZORISYPIntrospectable_var RecordAt(ZORKivGridViewColumnFilterPopupContent& i_content, int i_row) {
  // i_row counts the rows on show, so a filter text changes which value a number stands for.
  ZORIVidMdl_var model = i_content.GetSourceModel();
  return ZORISYPIntrospectable_var(model->GetElement(model->CreateIndex(i_row, 0, ZORVidMdlIndex())).get());
}

// One write to the record of row A, with the result it must return and the values that must come
// back.
struct RowWriteCase {
  const char* name;
  const char* property;
  // A function rather than a value, so the boxed object is made when the test runs and not while
  // the suites are being registered before main.
  ZORBaseUnknown_var (*value)();
  HRESULT result;
  const char* states;  // the values given back afterwards
};
void PrintTo(const RowWriteCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class RowWriteTest : public FilterPopupContentTest, public ::testing::WithParamInterface<RowWriteCase> {};

// The row starts checked and the accepted cases write 0, so a write that took effect can be told
// from one that was refused.
TEST_P(RowWriteTest, row_records_take_writes_of_their_property_types) {
  content->InitFilterPopupRowItems(Values({{"A", 1}, {"B", 0}}));
  ZORISYPIntrospectable_var record = RecordAt(*content, 0);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->SetProperty(GetParam().property, GetParam().value()), GetParam().result);
  EXPECT_EQ(States(), GetParam().states);
}

// A flag is accepted for an int and becomes 0 or 1, but the text "0" is not converted. A known
// property given a wrong type or null answers E_INVALIDARG, while an unknown name answers E_FAIL.
INSTANTIATE_TEST_SUITE_P(
    Writes, RowWriteTest,
    ::testing::Values(
        RowWriteCase{"int_state", "CheckState", [] { return ZORBoxingOfint::Box(0); }, S_OK, "A=0 B=0 "},
        RowWriteCase{"flag_as_zero_or_one", "CheckState", [] { return ZORBoxingOfbool::Box(false); }, S_OK, "A=0 B=0 "},
        RowWriteCase{"text_into_an_int_is_refused", "CheckState", [] { return ZORBoxingOfZORUnicodeString::Box("0"); },
                     E_INVALIDARG, "A=1 B=0 "},
        RowWriteCase{"null_is_refused", "CheckState", [] { return ZORBaseUnknown_var(); }, E_INVALIDARG, "A=1 B=0 "},
        RowWriteCase{"int_into_a_text_is_refused", "TextLabel", [] { return ZORBoxingOfint::Box(3); }, E_INVALIDARG,
                     "A=1 B=0 "},
        RowWriteCase{"unknown_property", "Colour", [] { return ZORBoxingOfint::Box(0); }, E_FAIL, "A=1 B=0 "}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

// A label rewritten through the record is what the list shows and filters;
// the value given back is still the one the owner gave.
TEST_F(FilterPopupContentTest, rewritten_label_is_shown_and_filtered_but_the_given_value_comes_back) {
  content->InitFilterPopupRowItems(Values({{"cable", 1}, {"wire", 1}}));
  ASSERT_EQ(RecordAt(*content, 1)->SetProperty("TextLabel", ZORBoxingOfZORUnicodeString::Box("splice")), S_OK);
  ZORUnicodeString label;
  ZORBoxingOfZORUnicodeString::Unbox(RecordAt(*content, 1)->GetProperty("TextLabel"), label);
  EXPECT_EQ(label, ZORUnicodeString("splice"));
  // "spl" occurs in the new label but not in the given value "wire", so one shown row proves that
  // the filter reads the label.
  ASSERT_TRUE(ZORDialogUser::Type(*Part<ZORVidEditor>("FilterPopupFilterEditor"), "spl"));
  EXPECT_EQ(content->GetSourceModel()->GetRowCount(ZORVidMdlIndex()), 1);
  // The row is checked because its new label matches, but it is given back under its old text.
  EXPECT_EQ(States(), "cable=0 wire=1 ");
}

// Given a listener on one row, When the "all" box and the filter text
// change many rows, Then the listener hears each change of its row, while
// the content still announces its "all" states once per change.
TEST_F(FilterPopupContentTest, a_rows_own_listener_hears_the_many_row_changes) {
  content->InitFilterPopupRowItems(Values({{"A", 1}, {"B", 1}}));
  auto rowSpy = ZORNew<AnnounceSpy>();
  RecordAt(*content, 0)
      ->AddHandler(ZORISYPIntrospectable::PropertiesChanged(),
                   ZORSYPEventHandler::Create(rowSpy.get(), &AnnounceSpy::OnChanged));
  // Drops the pair announced by the fill, so that only the change of the "all" state is counted.
  spy->heard.clear();
  introspectable->SetProperty("AllCheckState", ZORBoxingOfint::Box(0));
  // Row A goes from 1 to 0 and its own listener hears that once, although the content changed both
  // rows in one go.
  EXPECT_EQ(rowSpy->heard, "CheckState;");
  EXPECT_EQ(spy->heard, "AllCheckState;AllMixedState;");
  ASSERT_TRUE(ZORDialogUser::Type(*Part<ZORVidEditor>("FilterPopupFilterEditor"), "A"));
  // Typing "A" checks row A again, from 0 to 1, which adds the second entry; B doesn't match and
  // stays 0.
  EXPECT_EQ(rowSpy->heard, "CheckState;CheckState;");
  EXPECT_EQ(States(), "A=1 B=0 ");
}

TEST_F(FilterPopupContentTest, a_row_kept_after_a_new_fill_no_longer_reaches_the_content) {
  content->InitFilterPopupRowItems(Values({{"A", 1}}));
  // This reference keeps the record alive after its row has left the list.
  ZORISYPIntrospectable_var old = RecordAt(*content, 0);
  content->InitFilterPopupRowItems(Values({{"B", 1}}));
  spy->heard.clear();
  // The record still takes the write, but the content neither announces anything nor changes B:
  // its link to the old row ended with the new fill.
  EXPECT_EQ(old->SetProperty("CheckState", ZORBoxingOfint::Box(0)), S_OK);
  EXPECT_EQ(spy->heard, "");
  EXPECT_EQ(States(), "B=1 ");
}

}  // namespace
