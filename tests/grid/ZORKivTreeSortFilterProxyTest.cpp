/*
 * Drives the filter proxy the way a filter popup would: gather a column's distinct values, change
 * their check states, apply them, then look at which rows are shown. Values are identified by
 * their icon_text key, both in the gathered list and when a row is judged. Most tests share a
 * fixture with a standard list as source, and the last ones build a tree and a large list. Further
 * checks cover the order of filtered columns, the completion string, source changes under an
 * active filter, and bad events.
 */
#include <gtest/gtest.h>

#include <string>

#include "ZORCheckLogCapture.h"
#include "ZORIParmDictionary.h"
#include "ZORKivGridTestRows.h"
#include "ZORKivTreeSortFilterProxy.h"
#include "ZORStringViews.h"
#include "ZORVidMdlInvariants.h"
#include "ZORVidMdlStandardList.h"
#include "ZORVidMdlTree.h"

using namespace ZORKivGridTestRows;

namespace {

using Descriptors = ZORKivTreeSortFilterProxy::Descriptors;

// "icon_text=state" of each descriptor, joined by ",".
std::string Listed(const Descriptors& i_values) {
  std::string listed;
  for (const auto& value : i_values)
    listed += (listed.empty() ? "" : ",") + ZORUtf8(value.GetValueKey()) + "=" + std::to_string(value.checkState);
  return listed;
}

// The popup's answer: every listed value, unchecked exactly when its text is in i_unchecked (",A,B,").
Descriptors Uncheck(Descriptors i_values, const std::string& i_unchecked) {
  // The commas on both sides stop "A" from matching inside ",AB,". Only the text is looked at, so
  // values with equal text and different icons change together. The list is taken by value, which
  // leaves the caller's untouched.
  for (auto& value : i_values)
    value.checkState = i_unchecked.find("," + ZORUtf8(value.text) + ",") != std::string::npos ? 0 : 1;
  return i_values;
}

class TreeSortFilterProxyTest : public ::testing::Test {
 protected:
  // The proxy is attached to a list that is still empty, so rows a test adds later must reach it
  // through the source's changes.
  void SetUp() override { proxy->SetSourceModel(list); }
  // Append is followed by Update for each row. Tests that call Append themselves must also call
  // Update before they look at the proxy.
  void Add(const ZORSYPDataBlock_var& i_row) {
    list->Append(i_row);
    list->Update(ZORVidMdlIndex());
  }
  Descriptors Info(const char* i_column) {
    Descriptors values;
    proxy->GetFilterInfoForColumn(i_column, values);
    return values;
  }
  // One full round of the popup. Every listed value gets a new state, so a value left out of
  // i_unchecked is checked again even if an earlier call had unchecked it.
  void Filter(const char* i_column, const std::string& i_unchecked) {
    proxy->ApplyFilterForColumn(i_column, Uncheck(Info(i_column), i_unchecked));
  }
  std::string FilteredIds() {
    ZORListValZORUnicodeString ids;
    proxy->GetFilteredColumnsIds(ids);
    std::string joined;
    for (const auto& id : ids) joined += (joined.empty() ? "" : ",") + ZORUtf8(id);
    return joined;
  }
  ZORVidMdlStandardList_var list = ZORNew<ZORVidMdlStandardList>();
  ZORKivTreeSortFilterProxy_var proxy = ZORNew<ZORKivTreeSortFilterProxy>();
  ZORCheckLogCapture checks;
};

// The value key rule, once for every kind of cell: the key a value is
// listed under is the key that the filter judges its row by.
struct CellCase {
  const char* name;
  // Plain function pointers, so the boxes are made when a test runs and not while the suite is
  // being registered.
  ZORBaseUnknown_var (*value)();
  ZORBaseUnknown_var (*icon)();
  const char* listed;
};
void PrintTo(const CellCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class ValueKeyRuleTest : public TreeSortFilterProxyTest, public ::testing::WithParamInterface<CellCase> {};

// The second row gives the filter something to reject. Without it, a filter that lets everything
// pass would satisfy the test.
TEST_P(ValueKeyRuleTest, cell_is_listed_and_filtered_under_one_key) {
  const CellCase& c = GetParam();
  Add(Row("r", {{"C", c.value()}, {"C_Icon", c.icon()}}));
  Add(Row("other", {{"C", Text("other")}, {"C_Icon", Text("")}}));
  const Descriptors values = Info("C");
  EXPECT_EQ(Listed(values), std::string(c.listed) + ",_other=1");
  // Only the case's value left checked: its row passes, the other does not.
  proxy->ApplyFilterForColumn("C", Uncheck(values, ",other,"));
  EXPECT_EQ(ShownNames(*proxy), "r");
}

// The raw 0.0125 is listed as "12.5mm", so the key comes from the parameter's value text and not
// from its number.
ZORBaseUnknown_var Parameter() { return ZORParmDictionary::GetVolatileFactory()->CreateLength("L", 0.0125).get(); }

// A value of an unsupported kind gives an empty text but keeps its icon, as in "x.png_". An icon
// that is not a string counts as empty. Case names become test names, so they are limited to
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ValueKeyRuleTest,
    ::testing::Values(
        CellCase{"string", [] { return Text("A"); }, [] { return Text("red.png"); }, "red.png_A=1"},
        CellCase{"empty_string_as_a_value_of_its_own", [] { return Text(""); }, [] { return Text(""); }, "_=1"},
        CellCase{"int_as_decimal", [] { return Int(7); }, [] { return Text(""); }, "_7=1"},
        CellCase{"negative_int_with_its_sign", [] { return Int(-3); }, [] { return Text(""); }, "_-3=1"},
        CellCase{"double_as_g", [] { return Real(0.5); }, [] { return Text(""); }, "_0.5=1"},
        CellCase{"large_double_as_g_exponent", [] { return Real(1e20); }, [] { return Text(""); }, "_1e+20=1"},
        CellCase{"knowledge_parameter_as_its_value_text", Parameter, [] { return Text(""); }, "_12.5mm=1"},
        CellCase{"other_box_as_blank_entry", [] { return ZORBoxingOfbool::Box(true); }, [] { return Text("x.png"); },
                 "x.png_=1"},
        CellCase{"icon_not_a_string_is_empty", [] { return Text("A"); }, [] { return Int(3); }, "_A=1"},
        CellCase{"separator_in_the_icon_stays_in_the_key", [] { return Text("c"); }, [] { return Text("a_b"); },
                 "a_b_c=1"}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

// Eight rows give five values. Row 3 repeats "_B", the text "7" falls together with the int 7, and
// row 8 shares "a_b_c" with row 7. The red icon makes a second value out of "A".
TEST_F(TreeSortFilterProxyTest, values_are_distinct_by_key_in_first_occurrence_order) {
  Add(TypeRow("1", "B"));
  Add(TypeRow("2", "A"));
  Add(TypeRow("3", "B"));
  Add(Row("4", {{"Type", Int(7)}, {"Type_Icon", Text("")}}));
  Add(TypeRow("5", "7"));
  Add(TypeRow("6", "A", "red.png"));
  Add(TypeRow("7", "c", "a_b"));
  Add(TypeRow("8", "b_c", "a"));
  EXPECT_EQ(Listed(Info("Type")), "_B=1,_A=1,_7=1,red.png_A=1,a_b_c=1");
}

TEST_F(TreeSortFilterProxyTest, unchecked_values_hide_their_rows_and_come_back_unchecked) {
  for (auto [name, type] : {std::pair{"1", "A"}, {"2", "B"}, {"3", "A"}, {"4", "C"}}) Add(TypeRow(name, type));
  Filter("Type", ",A,");
  EXPECT_EQ(ShownNames(*proxy), "2,4");
  // Values are gathered from the source rows, hidden ones included. Otherwise A would vanish from
  // the list and could not be checked again.
  EXPECT_EQ(Listed(Info("Type")), "_A=0,_B=1,_C=1");
  EXPECT_EQ(FilteredIds(), "Type");
  EXPECT_EQ(proxy->GetCompletionString(), ZORUnicodeString("_Type"));
  EXPECT_EQ(ZORVidMdlInvariants::CheckProxy(*proxy), "");
}

// Two ways to drop a filter: apply the values with all of them checked, or apply an empty list.
TEST_F(TreeSortFilterProxyTest, nothing_unchecked_or_nothing_given_removes_the_filter) {
  for (auto [name, type] : {std::pair{"1", "A"}, {"2", "B"}}) Add(TypeRow(name, type));
  Filter("Type", ",A,");
  Filter("Type", "");
  EXPECT_EQ(FilteredIds(), "");
  EXPECT_EQ(proxy->GetCompletionString(), ZORUnicodeString("no_filter"));
  EXPECT_EQ(ShownNames(*proxy), "1,2");
  Filter("Type", ",B,");
  proxy->ApplyFilterForColumn("Type", Descriptors());
  EXPECT_EQ(FilteredIds(), "");
  EXPECT_EQ(ShownNames(*proxy), "1,2");
}

TEST_F(TreeSortFilterProxyTest, empty_column_id_changes_nothing) {
  Add(TypeRow("1", "A"));
  Filter("Type", ",A,");
  // This would check A again if it were taken. The empty id makes the call do nothing, so row 1
  // stays hidden.
  proxy->ApplyFilterForColumn("", Descriptors{{"", "", "A", 1}});
  EXPECT_EQ(FilteredIds(), "Type");
  EXPECT_EQ(ShownNames(*proxy), "");
  EXPECT_TRUE(Info("").IsEmpty());
}

// With Status 2 and Type B unchecked, only row 1 (A, 1) passes both. Filtering Status again checks
// 2 and unchecks 1, which leaves row 2. Status keeps its first place in the order because its
// filter is replaced, not added anew.
TEST_F(TreeSortFilterProxyTest, filtered_columns_keep_their_first_order_and_all_must_pass) {
  Add(Row("1", {{"Type", Text("A")}, {"Type_Icon", Text("")}, {"Status", Int(1)}, {"Status_Icon", Text("")}}));
  Add(Row("2", {{"Type", Text("A")}, {"Type_Icon", Text("")}, {"Status", Int(2)}, {"Status_Icon", Text("")}}));
  Add(Row("3", {{"Type", Text("B")}, {"Type_Icon", Text("")}, {"Status", Int(1)}, {"Status_Icon", Text("")}}));
  Filter("Status", ",2,");
  Filter("Type", ",B,");
  EXPECT_EQ(ShownNames(*proxy), "1");
  Filter("Status", ",1,");
  EXPECT_EQ(FilteredIds(), "Status,Type");
  EXPECT_EQ(proxy->GetCompletionString(), ZORUnicodeString("_Status_Type"));
  EXPECT_EQ(ShownNames(*proxy), "2");
}

// A row needs both Type and Type_Icon to be judged. "no icon" has the unchecked value A and is
// shown all the same.
TEST_F(TreeSortFilterProxyTest, rows_without_the_properties_are_not_judged_by_the_column) {
  Add(TypeRow("1", "A"));
  Add(Row("no icon", {{"Type", Text("A")}}));
  Add(Row("nothing", {}));
  Filter("Type", ",A,");
  EXPECT_EQ(ShownNames(*proxy), "no icon,nothing");
}

// Blank cells are listed as a value of their own, so that unchecking
// another value does not hide them for good.
TEST_F(TreeSortFilterProxyTest, blank_cells_are_listed_and_stay_under_the_users_control) {
  Add(TypeRow("1", "A"));
  Add(TypeRow("blank", ""));
  Add(TypeRow("2", "B"));
  EXPECT_EQ(Listed(Info("Type")), "_A=1,_=1,_B=1");
  Filter("Type", ",A,");
  EXPECT_EQ(ShownNames(*proxy), "blank,2");
  Descriptors values = Info("Type");
  ASSERT_EQ(values.Size(), 3);
  // Position 1 is the blank value. A is still 0 from the first filter, so B alone remains checked.
  values[1].checkState = 0;
  proxy->ApplyFilterForColumn("Type", values);
  EXPECT_EQ(ShownNames(*proxy), "2");
}

// A value passes only if it was checked when the filter was applied. "New" was not known then, so
// it is hidden and listed with 0 until the user checks it.
TEST_F(TreeSortFilterProxyTest, value_that_appears_after_the_filter_is_unchecked_and_hidden) {
  Add(TypeRow("1", "A"));
  Add(TypeRow("2", "B"));
  Filter("Type", ",A,");
  Add(TypeRow("3", "New"));
  EXPECT_EQ(Listed(Info("Type")), "_A=0,_B=1,_New=0");
  EXPECT_EQ(ShownNames(*proxy), "2");
}

// The gathered states are A=1, B=0 and C=1. Rows 1 and 2 are gone by the time they are applied,
// and D is not among them, so only C's row is shown. Stale entries do no harm.
TEST_F(TreeSortFilterProxyTest, rows_changed_between_gathering_and_applying) {
  for (auto [name, type] : {std::pair{"1", "A"}, {"2", "B"}, {"3", "C"}}) Add(TypeRow(name, type));
  const Descriptors gathered = Uncheck(Info("Type"), ",B,");
  list->RemoveRows(0, 2);
  Add(TypeRow("4", "D"));
  proxy->ApplyFilterForColumn("Type", gathered);
  EXPECT_EQ(ShownNames(*proxy), "3");
  EXPECT_EQ(ZORVidMdlInvariants::CheckProxy(*proxy), "");
}

TEST_F(TreeSortFilterProxyTest, element_that_is_not_introspectable_is_never_shown) {
  Add(TypeRow("1", "A"));
  list->Append(ZORNew<ZORSYPDataBlockFactory>());
  list->Update(ZORVidMdlIndex());
  EXPECT_EQ(proxy->GetRowCount(proxy->GetRoot()), 1);
  // Starts at 0, so the 1 below proves that the method marks the row as handled while refusing it.
  unsigned char handled = 0;
  EXPECT_FALSE(proxy->FilterAcceptsRow(ZORVidMdlIndex(), "", handled));
  EXPECT_EQ(handled, 1);
}

// Rows 0 and 1 include the hidden B. For that removal the completion string is empty while
// listeners are told, and "_Type" is back afterwards. Code that reads the string during a removal
// has to expect this.
TEST_F(TreeSortFilterProxyTest, removal_of_hidden_rows_passes_with_the_filter_text_cleared) {
  for (auto [name, type] : {std::pair{"1", "A"}, {"2", "B"}, {"3", "A"}}) Add(TypeRow(name, type));
  Filter("Type", ",B,");
  auto spy = ZORNew<RemovalSpy>();
  // Captures the proxy by reference and reads its string at the moment the spy calls it, not after
  // the removal.
  spy->probe = [&] { return "[" + ZORUtf8(proxy->GetCompletionString()) + "]"; };
  spy->Listen(proxy.get());
  EXPECT_EQ(list->RemoveRows(0, 2), S_OK);
  EXPECT_EQ(spy->heard, "[]");
  EXPECT_EQ(proxy->GetCompletionString(), ZORUnicodeString("_Type"));
  EXPECT_EQ(ShownNames(*proxy), "3");
  // Only shown rows: passed on as they are.
  spy->heard.clear();
  EXPECT_EQ(list->RemoveRows(0, 1), S_OK);
  EXPECT_EQ(spy->heard, "[_Type]");
  EXPECT_EQ(ShownNames(*proxy), "");
}

// The first call has no arguments at all and the second has arguments without an event. Each is
// reported under the name of what is null, and the test goes on.
TEST_F(TreeSortFilterProxyTest, structure_change_without_arguments_or_event_is_reported) {
  proxy->OnStructuralChangeModelEvents(list.get(), nullptr);
  EXPECT_EQ(checks.Last(), "ZORKivTreeSortFilterProxy:ipArgs");
  proxy->OnStructuralChangeModelEvents(list.get(), ZORNew<ZORVidMdlStructureChangedEventArgs>());
  EXPECT_EQ(checks.Last(), "ZORKivTreeSortFilterProxy:pEvent");
}

// Parents are gathered before their children, hence H, W, S, B. Unchecking S and B hides splice
// and bundle. wire2 has the checked value W but goes with its hidden parent, as a passing child
// does not bring the parent back.
TEST(TreeSortFilterProxyOnTreeTest, each_row_is_judged_on_its_own_values) {
  auto tree = ZORNew<ZORVidMdlTree>();
  const auto harness = tree->AppendRow(tree->GetRoot(), TypeRow("harness", "H"));
  tree->AppendRow(harness, TypeRow("wire", "W"));
  tree->AppendRow(harness, TypeRow("splice", "S"));
  const auto bundle = tree->AppendRow(tree->GetRoot(), TypeRow("bundle", "B"));
  tree->AppendRow(bundle, TypeRow("wire2", "W"));
  auto proxy = ZORNew<ZORKivTreeSortFilterProxy>();
  proxy->SetSourceModel(tree);
  Descriptors values;
  proxy->GetFilterInfoForColumn("Type", values);
  EXPECT_EQ(Listed(values), "_H=1,_W=1,_S=1,_B=1");
  proxy->ApplyFilterForColumn("Type", Uncheck(values, ",S,B,"));
  EXPECT_EQ(ShownNames(*proxy), "harness,wire");
  EXPECT_EQ(ZORVidMdlInvariants::CheckProxy(*proxy), "");
}

}  // namespace

namespace {

TEST(TreeSortFilterProxyManyValuesTest, many_distinct_and_long_values_keep_their_states) {
  auto list = ZORNew<ZORVidMdlStandardList>();
  const std::string longText(300, 'x');
  // Each number from 0 to 249 occurs twice, which with the long value makes 251 distinct values.
  for (int i = 0; i < 500; ++i) list->Append(TypeRow(std::to_string(i).c_str(), std::to_string(i % 250).c_str()));
  list->Append(TypeRow("long", longText.c_str(), "icon.png"));
  list->Update(ZORVidMdlIndex());
  auto proxy = ZORNew<ZORKivTreeSortFilterProxy>();
  proxy->SetSourceModel(list);
  Descriptors values;
  proxy->GetFilterInfoForColumn("Type", values);
  ASSERT_EQ(values.Size(), 251);
  for (auto& value : values) value.checkState = (ZORUtf8(value.text) == "3" || ZORUtf8(value.text) == longText) ? 1 : 0;
  proxy->ApplyFilterForColumn("Type", values);
  // 253 % 250 is 3, so rows 3 and 253 share one value and are shown together.
  EXPECT_EQ(ShownNames(*proxy), "3,253,long");
  // The list passed in is still full. The count of 2 below shows that it is replaced: adding to it
  // would count the two earlier checked entries again.
  proxy->GetFilterInfoForColumn("Type", values);
  int checked = 0;
  for (const auto& value : values) checked += value.checkState;
  EXPECT_EQ(checked, 2);
}

}  // namespace
