/*
 * Checks which rows the sort and filter proxy shows, how its indexes map to the source and back,
 * which events it passes on and when it rebuilds its mapping. Text matching is tested on the
 * proxy's own rule, while subclasses that override FilterAcceptsRow count the row tests and hide
 * rows by name. After changing the hidden names, the tests call Filter(false) and then read the
 * rows. Many of them finish with CheckProxy, which returns an empty text for a consistent mapping.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "ZORVidMdlInvariants.h"
#include "ZORVidMdlSortFilterProxy.h"
#include "ZORVidMdlStandardList.h"
#include "ZORVidMdlStandin.h"
#include "ZORVidMdlTestSupport.h"
#include "ZORVidMdlTree.h"

using namespace ZORVidMdlTestSupport;

namespace {

// Makes a new list on each call, so a test can change its rows freely. The tests depend on the row
// order and on the values: "Cable" and "CABLE tie" differ in case, and the ranks 12 and 120 both
// contain "12".
ZORVidMdlStandardList_var FourRows() {
  auto list = ZORNew<ZORVidMdlStandardList>();
  list->Append(Row("Cable", 12));
  list->Append(Row("wire", 3));
  list->Append(Row("CABLE tie", 120));
  list->Append(Row("splice", 7));
  return list;
}

struct MatchCase {
  const char* name;
  const char* property;
  const char* text;
  // Expected names in source order, joined by commas; an empty text means that no row is shown.
  const char* shown;
};
void PrintTo(const MatchCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class CompletionMatchTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(CompletionMatchTest, shows_the_rows_whose_property_contains_the_text) {
  const MatchCase& c = GetParam();
  auto proxy = ZORNew<ZORVidMdlSortFilterProxy>();
  proxy->SetSourceModel(FourRows());
  proxy->SetFilteredPropertyName(c.property);
  proxy->SetCompletionString(c.text);
  // Filters with the source, property name and text all set. The argument false asks for a pass
  // without conditions, unlike Filter(true), which does nothing when nothing has changed.
  proxy->Filter(false);
  EXPECT_EQ(TopNames(*proxy), c.shown);
  EXPECT_EQ(ZORVidMdlInvariants::CheckProxy(*proxy), "");
}

// Text "12" on Rank finds 12 and 120 but not 3 or 7, because numbers are matched as decimal text.
// A property that the records lack hides every row, whereas an empty property name switches the
// test off and shows all four.
INSTANTIATE_TEST_SUITE_P(Rules, CompletionMatchTest,
                         ::testing::Values(MatchCase{"empty_text_shows_all", "Name", "", "Cable,wire,CABLE tie,splice"},
                                           MatchCase{"substring_ignores_case", "Name", "cAb", "Cable,CABLE tie"},
                                           MatchCase{"inner_substring", "Name", "li", "splice"},
                                           MatchCase{"int_property_as_decimal", "Rank", "12", "Cable,CABLE tie"},
                                           MatchCase{"no_match", "Name", "zzz", ""},
                                           MatchCase{"missing_property_hides_rows", "Colour", "a", ""},
                                           MatchCase{"no_property_name_shows_all", "", "a",
                                                     "Cable,wire,CABLE tie,splice"}),
                         [](const auto& i_info) { return std::string(i_info.param.name); });

// Bytes that differ from a letter by the case bit keep their case: only
// ASCII letters match either way.
TEST(CompletionCaseTest, only_letters_match_in_either_case) {
  auto list = ZORNew<ZORVidMdlStandardList>();
  // In ASCII "[" is 0x5B and "{" is 0x7B, and "@" is 0x40 and "`" is 0x60. Each pair differs by
  // 0x20, just as "A" and "a" do, so a match that ignored this bit for all bytes would confuse
  // them.
  for (const char* name : {"a[b", "a{b", "A@", "a`", "x"}) list->Append(Row(name));
  auto proxy = ZORNew<ZORVidMdlSortFilterProxy>();
  proxy->SetSourceModel(list);
  proxy->SetFilteredPropertyName("Name");
  // "A" finds the four names that hold an a in either case and leaves out "x". "[B" finds "a[b":
  // the letter is folded while the bracket has to match exactly.
  const std::pair<const char*, const char*> cases[] = {{"[", "a[b"},           {"{", "a{b"},  {"@", "A@"}, {"`", "a`"},
                                                       {"A", "a[b,a{b,A@,a`"}, {"[B", "a[b"}, {"A`", "a`"}};
  for (const auto& [text, shown] : cases) {
    proxy->SetCompletionString(text);
    proxy->Filter(false);
    EXPECT_EQ(TopNames(*proxy), shown) << text;
  }
}

// Given the toolkit's own proxy over a flat list of records (read in
// place), When rows are appended, removed, the filter switched off and the
// source replaced, Then the shown rows are those a plain scan finds.
TEST(FlatListProxyTest, mapping_follows_the_list_through_its_changes) {
  auto list = FourRows();
  auto proxy = ZORNew<ZORVidMdlSortFilterProxy>();
  proxy->SetSourceModel(list);
  proxy->SetFilteredPropertyName("Name");
  proxy->SetCompletionString("cab");
  proxy->Filter(false);
  EXPECT_EQ(TopNames(*proxy), "Cable,CABLE tie");
  list->Append(Row("cabin"));
  list->Append(nullptr);  // a row without element: no name to match
  // The two appends were silent; this one call tells the proxy of both rows. No call to Filter
  // follows, yet the next read shows "cabin".
  list->Update(ZORVidMdlIndex());
  EXPECT_EQ(TopNames(*proxy), "Cable,CABLE tie,cabin");
  EXPECT_EQ(ZORVidMdlInvariants::CheckProxy(*proxy), "");
  ASSERT_EQ(list->RemoveRows(0, 2), S_OK);
  EXPECT_EQ(TopNames(*proxy), "CABLE tie,cabin");
  // Source rows now: CABLE tie, splice, cabin, the row without element.
  EXPECT_EQ(proxy->MapToSource(proxy->CreateIndex(1, 0, proxy->GetRoot())).GetRow(), 2);
  EXPECT_EQ(proxy->MapFromSource(list->CreateIndex(2, 0, list->GetRoot())).GetRow(), 1);
  EXPECT_FALSE(proxy->MapFromSource(list->CreateIndex(1, 0, list->GetRoot())).IsValid());
  proxy->SetFilterDisabledFlag(true);
  proxy->Filter(false);
  // With the filter off all four source rows count, including the one without an element.
  EXPECT_EQ(proxy->GetRowCount(proxy->GetRoot()), 4);
  // The flag is cleared without a call to Filter. Replacing the source below filters anew, and the
  // text "cab" is still in force: "cable drum" is shown and "wire" is not.
  proxy->SetFilterDisabledFlag(false);
  auto other = ZORNew<ZORVidMdlStandardList>();
  other->Append(Row("cable drum"));
  other->Append(Row("wire"));
  proxy->SetSourceModel(other);
  EXPECT_EQ(TopNames(*proxy), "cable drum");
  EXPECT_EQ(ZORVidMdlInvariants::CheckProxy(*proxy), "");
  // Without a source the proxy is an empty model: it has no rows, and an index asked for row 0 is
  // invalid.
  proxy->SetSourceModel(nullptr);
  EXPECT_EQ(proxy->GetRowCount(proxy->GetRoot()), 0);
  EXPECT_FALSE(proxy->CreateIndex(0, 0, proxy->GetRoot()).IsValid());
}

// Given a handler that keeps the arguments of a layout change, When the
// model tells of more changes, Then the kept arguments stay as they were.
TEST(LayoutChangeTest, arguments_kept_by_a_handler_are_not_reused) {
  auto list = FourRows();
  auto spy = ZORNew<ModelSpy>();
  spy->Listen(list.get());
  // Each entry holds a reference, so the arguments outlive the event that delivered them.
  std::vector<ZORVar<ZORVidMdlStructureChangedEventArgs>> kept;
  spy->onChange = [&](ZORVidMdlStructureChangedEventArgs* i_args) { kept.emplace_back(i_args); };
  list->Update(ZORVidMdlIndex());
  // Clearing the callback stops the collecting, but the spy goes on listening. That is why one set
  // of arguments is kept while three events are heard.
  spy->onChange = nullptr;
  list->Update(ZORVidMdlIndex());
  list->Update(ZORVidMdlIndex());
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0]->GetEvent(), ZORIVidMdl::LayoutChanged());
  EXPECT_EQ(kept[0]->GetOrigin(), list.get());
  // The single modified index is the invalid one that was passed to Update, which the spy writes
  // as row -1.
  EXPECT_EQ(kept[0]->GetModifiedIndexes().Size(), 1);
  EXPECT_EQ(spy->heard, "LayoutChanged(-1 );LayoutChanged(-1 );LayoutChanged(-1 );");
}

// Counts the row tests and answers from a set of names.
class CountingProxy : public ZORVidMdlSortFilterProxy {
  ZOR_DECLARE_CLASS(CountingProxy)
 public:
  bool FilterAcceptsRow(const ZORVidMdlIndex& i_index, const ZORUnicodeString&, unsigned char& o_handled) override {
    ++calls;
    // Marks the row as decided here, so that the returned answer counts.
    o_handled = 1;
    const std::string name = NameOf(i_index.GetModel()->GetElement(i_index));
    // The name is looked up with a comma on each side, so only whole names match: a set of
    // ",wire," does not hide "wire2". A set must therefore begin and end with a comma.
    return hidden.find("," + name + ",") == std::string::npos;
  }
  int calls = 0;
  std::string hidden = ",,";
};
ZOR_IMPLEMENT_CLASS(CountingProxy, ZORVidMdlSortFilterProxy, "ZORNull")

// Overrides the row test without a class declaration of its own: it
// hides every row.
class UndeclaredProxy : public ZORVidMdlSortFilterProxy {
 public:
  bool FilterAcceptsRow(const ZORVidMdlIndex&, const ZORUnicodeString&, unsigned char& o_handled) override {
    ++calls;
    o_handled = 1;
    return false;
  }
  int calls = 0;
};

TEST(ZORVidMdlSortFilterProxy, a_subclass_without_a_class_of_its_own_has_its_row_test_asked) {
  ZORVidMdlStandardList_var list = FourRows();
  ZORVar<UndeclaredProxy> proxy = ZORVar<UndeclaredProxy>::Adopt(new UndeclaredProxy);
  proxy->SetSourceModel(list);
  // Attaching the source may already have tested rows, so the count starts again here and the four
  // calls belong to Filter alone.
  proxy->calls = 0;
  proxy->Filter(false);
  EXPECT_EQ(proxy->calls, 4);
  EXPECT_EQ(proxy->GetRowCount(ZORVidMdlIndex()), 0);
}

class ProxyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The source is attached before the spy listens, so the events of attaching do not reach the
    // spy's text.
    proxy->SetSourceModel(list);
    spy->Listen(proxy.get());
  }
  ZORVidMdlStandardList_var list = FourRows();
  ZORVar<CountingProxy> proxy = ZORNew<CountingProxy>();
  ZORVar<ModelSpy> spy = ZORNew<ModelSpy>();
};

TEST_F(ProxyTest, filter_tests_each_source_row_once_in_one_pass) {
  proxy->hidden = ",wire,";
  proxy->calls = 0;
  // Taken as a starting value, because attaching the source may have caused rebuilds of its own.
  const int rebuilds = ZORVidMdlStandin::GetRebuildCount(*proxy);
  proxy->Filter(false);
  EXPECT_EQ(proxy->calls, 4);
  EXPECT_EQ(ZORVidMdlStandin::GetRebuildCount(*proxy), rebuilds + 1);
  EXPECT_EQ(TopNames(*proxy), "Cable,CABLE tie,splice");
  EXPECT_EQ(spy->heard, "LayoutChanged(-1 );");
  // Nothing changed: a conditional filter does no work.
  proxy->Filter(true);
  EXPECT_EQ(proxy->calls, 4);
}

// Fifty announced appends cause no rebuild. The first read of the row count does the work once and
// finds 4 + 50 = 54 rows.
TEST_F(ProxyTest, source_filled_row_by_row_is_filtered_once_when_read) {
  const int rebuilds = ZORVidMdlStandin::GetRebuildCount(*proxy);
  for (int i = 0; i < 50; ++i) {
    list->Append(Row("more"));
    list->Update(ZORVidMdlIndex());
  }
  EXPECT_EQ(ZORVidMdlStandin::GetRebuildCount(*proxy), rebuilds);
  EXPECT_EQ(proxy->GetRowCount(proxy->GetRoot()), 54);
  EXPECT_EQ(ZORVidMdlStandin::GetRebuildCount(*proxy), rebuilds + 1);
}

TEST_F(ProxyTest, removal_is_passed_on_for_the_shown_rows_only) {
  proxy->hidden = ",wire,";
  proxy->Filter(false);
  spy->heard.clear();
  std::string readDuringRemoval;
  // Reads the leaving rows through the proxy while the event is being delivered, when both the
  // proxy's mapping and the source must still hold them.
  spy->onChange = [&](ZORVidMdlStructureChangedEventArgs* i_args) {
    if (i_args->GetEvent() == ZORIVidMdl::PreRowsRemoved())
      for (const auto& index : i_args->GetModifiedIndexes()) readDuringRemoval += NameOf(proxy->GetElement(index));
  };
  // Source rows 0 to 2: Cable, wire (hidden), CABLE tie.
  EXPECT_EQ(list->RemoveRows(0, 3), S_OK);
  // Source rows 0 and 2 are proxy rows 0 and 1, since "wire" between them is hidden. After the
  // removal the proxy reports a layout change instead of passing on RowsRemoved.
  EXPECT_EQ(spy->heard, "PreRowsRemoved(0 1 );LayoutChanged(-1 );");
  EXPECT_EQ(readDuringRemoval, "CableCABLE tie");
  EXPECT_EQ(TopNames(*proxy), "splice");
  EXPECT_EQ(ZORVidMdlInvariants::CheckProxy(*proxy), "");
}

TEST_F(ProxyTest, removal_of_hidden_rows_only_leaves_a_consistent_mapping) {
  proxy->hidden = ",wire,splice,";
  proxy->Filter(false);
  // Taken before the removal and read again after it. "CABLE tie" is proxy row 1 both times, so
  // the index must stay usable.
  const ZORVidMdlIndex tie = proxy->CreateIndex(1, 0, proxy->GetRoot());
  spy->heard.clear();
  // Source row 3 is "splice", which is hidden. The proxy has no shown row to announce as leaving,
  // so listeners hear just the layout change.
  EXPECT_EQ(list->RemoveRows(3, 1), S_OK);
  EXPECT_EQ(spy->heard, "LayoutChanged(-1 );");
  EXPECT_EQ(TopNames(*proxy), "Cable,CABLE tie");
  EXPECT_EQ(NameOf(proxy->GetElement(tie)), "CABLE tie");
  EXPECT_EQ(ZORVidMdlInvariants::CheckProxy(*proxy), "");
}

TEST_F(ProxyTest, disabled_filter_shows_every_row_without_testing_them) {
  proxy->hidden = ",wire,Cable,";
  proxy->SetFilterDisabledFlag(true);
  proxy->calls = 0;
  proxy->Filter(false);
  // The names are still in the hidden set, but the row test is not asked at all, so two rows
  // appear that it would refuse.
  EXPECT_EQ(proxy->calls, 0);
  EXPECT_EQ(TopNames(*proxy), "Cable,wire,CABLE tie,splice");
}

TEST_F(ProxyTest, a_replaced_or_destroyed_proxy_no_longer_hears_its_source) {
  auto other = ZORNew<ZORVidMdlStandardList>();
  proxy->SetSourceModel(other);
  spy->heard.clear();
  // Changes the list that is no longer the source; the spy on the proxy must hear nothing of it.
  list->RemoveRows(0, 1);
  EXPECT_EQ(spy->heard, "");
  // A proxy cannot be its own source; the call is refused.
  EXPECT_EQ(proxy->SetSourceModel(proxy.get()), E_INVALIDARG);
  auto shortLived = ZORNew<ZORVidMdlSortFilterProxy>();
  shortLived->SetSourceModel(list);
  // The proxy goes while its source lives on. The removal below raises events, which must not
  // reach the destroyed proxy.
  shortLived = nullptr;
  EXPECT_EQ(list->RemoveRows(0, 1), S_OK);
  EXPECT_EQ(TopNames(*list), "CABLE tie,splice");
}

TEST(TreeProxyTest, rows_under_a_hidden_row_are_tested_but_not_reachable) {
  auto tree = ZORNew<ZORVidMdlTree>();
  const auto harness = tree->AppendRow(tree->GetRoot(), Row("harness"));
  const auto wire = tree->AppendRow(harness, Row("wire"));
  tree->AppendRow(harness, Row("splice"));
  const auto bundle = tree->AppendRow(tree->GetRoot(), Row("bundle"));
  const auto inner = tree->AppendRow(bundle, Row("wire2"));
  auto proxy = ZORNew<CountingProxy>();
  proxy->SetSourceModel(tree);
  proxy->hidden = ",bundle,splice,";
  proxy->calls = 0;
  proxy->Filter(false);
  // Five rows are tested in all, including "wire2", although its parent "bundle" is hidden.
  EXPECT_EQ(proxy->calls, 5);
  EXPECT_EQ(TopNames(*proxy), "harness");
  const ZORVidMdlIndex shownHarness = proxy->CreateIndex(0, 0, proxy->GetRoot());
  // The source row has two children, but "splice" is hidden, which leaves "wire".
  EXPECT_EQ(proxy->GetRowCount(shownHarness), 1);
  EXPECT_TRUE(proxy->MapToSource(proxy->MapFromSource(wire)) == wire);
  EXPECT_TRUE(proxy->GetParent(proxy->MapFromSource(wire)) == shownHarness);
  // "wire2" is not in the hidden set. It is out of reach because its parent is hidden.
  EXPECT_FALSE(proxy->MapFromSource(inner).IsValid());
  EXPECT_EQ(ZORVidMdlInvariants::CheckProxy(*proxy), "");
}

}  // namespace
