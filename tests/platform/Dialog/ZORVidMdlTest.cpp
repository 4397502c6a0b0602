/*
 * Tests the two source models, a tree and a flat list, through their rows, indexes and structure
 * events. The tree announces each insertion and removal as it happens. The list is filled silently
 * and announced with Update, while its removals raise events on their own. A ModelSpy writes the
 * events as text, so their order and rows are checked as one string.
 */
#include <gtest/gtest.h>

#include "ZORVidMdlInvariants.h"
#include "ZORVidMdlStandardList.h"
#include "ZORVidMdlStandin.h"
#include "ZORVidMdlTestSupport.h"
#include "ZORVidMdlTree.h"

using namespace ZORVidMdlTestSupport;

namespace {

class TreeModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    a = tree->AppendRow(tree->GetRoot(), Row("a"));
    b = tree->AppendRow(tree->GetRoot(), Row("b"));
    a1 = tree->AppendRow(a, Row("a1"));
    a2 = tree->AppendRow(a, Row("a2"));
    // Listening starts after the rows are in place, so each test begins with an empty text.
    spy->Listen(tree.get());
  }
  ZORVidMdlTree_var tree = ZORNew<ZORVidMdlTree>();
  ZORVar<ModelSpy> spy = ZORNew<ModelSpy>();
  ZORVidMdlIndex a, b, a1, a2;
};

TEST_F(TreeModelTest, rows_hang_under_their_parents) {
  EXPECT_EQ(ZORVidMdlInvariants::CheckModel(*tree), "");
  EXPECT_EQ(tree->GetRowCount(tree->GetRoot()), 2);
  // A default index stands for the root and gives the same count.
  EXPECT_EQ(tree->GetRowCount(ZORVidMdlIndex()), 2);
  EXPECT_EQ(tree->GetRowCount(a), 2);
  EXPECT_EQ(tree->GetRowCount(b), 0);
  EXPECT_TRUE(tree->GetParent(a1) == a);
  EXPECT_FALSE(tree->GetParent(a).IsValid());
  EXPECT_EQ(NameOf(tree->GetElement(tree->CreateIndex(1, 0, a))), "a2");
}

TEST_F(TreeModelTest, insertion_is_told_before_and_after) {
  tree->InsertRow(tree->GetRoot(), 1, Row("between"));
  // The first event carries no index, since the row does not exist yet; the second names it as row
  // 1.
  EXPECT_EQ(spy->heard, "PreRowsInserted();RowsInserted(1 );");
  EXPECT_EQ(TopNames(*tree), "a,between,b");
  EXPECT_EQ(ZORVidMdlInvariants::CheckModel(*tree), "");
}

TEST_F(TreeModelTest, removal_is_told_while_the_rows_can_still_be_read) {
  std::string readDuringRemoval;
  spy->onChange = [&](ZORVidMdlStructureChangedEventArgs* i_args) {
    if (i_args->GetEvent() == ZORIVidMdl::PreRowsRemoved())
      for (const auto& index : i_args->GetModifiedIndexes()) readDuringRemoval += NameOf(tree->GetElement(index));
  };
  // The callback reads "a" during the first of the two events; once the call returns, the row is
  // gone.
  EXPECT_EQ(tree->RemoveRows(tree->GetRoot(), 0, 1), S_OK);
  EXPECT_EQ(spy->heard, "PreRowsRemoved(0 );RowsRemoved(0 );");
  EXPECT_EQ(readDuringRemoval, "a");
  EXPECT_EQ(TopNames(*tree), "b");
}

TEST_F(TreeModelTest, index_kept_across_a_removal_reads_as_gone) {
  tree->RemoveRows(tree->GetRoot(), 0, 1);
  EXPECT_FALSE(tree->GetElement(a1));
  // An index to a removed row counts no children instead of failing. The child a1 went together
  // with its parent.
  EXPECT_EQ(tree->GetRowCount(a), 0);
  // b moved up to row 0: the index that named it as row 1 no longer does.
  EXPECT_FALSE(tree->GetElement(b));
  EXPECT_EQ(ZORVidMdlInvariants::CheckModel(*tree), "");
}

TEST_F(TreeModelTest, bad_requests_change_nothing) {
  // Rows 1 and 2 are asked for, but the last row is 1. The whole request is refused and row 1
  // stays.
  EXPECT_EQ(tree->RemoveRows(tree->GetRoot(), 1, 2), E_INVALIDARG);
  EXPECT_EQ(tree->RemoveRows(tree->GetRoot(), -1, 1), E_INVALIDARG);
  auto other = ZORNew<ZORVidMdlTree>();
  // The parent index belongs to another tree, so no row is added and the returned index is
  // invalid.
  EXPECT_FALSE(tree->AppendRow(other->GetRoot(), Row("x")).IsValid());
  EXPECT_FALSE(tree->InsertRow(tree->GetRoot(), 5, Row("x")).IsValid());
  EXPECT_EQ(spy->heard, "");
  EXPECT_EQ(TopNames(*tree), "a,b");
}

TEST(StandardListTest, filled_silently_then_updated_once) {
  auto list = ZORNew<ZORVidMdlStandardList>();
  auto spy = ZORNew<ModelSpy>();
  spy->Listen(list.get());
  list->Append(Row("x"));
  list->Append(Row("z"));
  EXPECT_EQ(list->InsertAt(1, Row("y")), S_OK);
  // Position 9 lies beyond the three rows, so "w" is not added.
  EXPECT_EQ(list->InsertAt(9, Row("w")), E_INVALIDARG);
  EXPECT_EQ(spy->heard, "");
  list->Update(ZORVidMdlIndex());
  EXPECT_EQ(spy->heard, "LayoutChanged(-1 );");
  EXPECT_EQ(TopNames(*list), "x,y,z");
  EXPECT_EQ(ZORVidMdlInvariants::CheckModel(*list), "");
  // A flat list has no children under its rows.
  EXPECT_EQ(list->GetRowCount(list->CreateIndex(0, 0, list->GetRoot())), 0);
}

TEST(StandardListTest, elements_are_read_by_row_without_an_index) {
  auto list = ZORNew<ZORVidMdlStandardList>();
  for (const char* name : {"x", "y"}) list->Append(Row(name));
  EXPECT_EQ(NameOf(ZORVidMdlStandin::GetElementAt(*list, 1)), "y");
  EXPECT_EQ(ZORVidMdlStandin::GetElementAt(*list, 1), list->GetElement(list->CreateIndex(1, 0, list->GetRoot())).get());
  // Both -1 and 2, just outside the rows 0 and 1, give null.
  EXPECT_EQ(ZORVidMdlStandin::GetElementAt(*list, -1), nullptr);
  EXPECT_EQ(ZORVidMdlStandin::GetElementAt(*list, 2), nullptr);
  ZORVidMdlStandin::RemoveAll(*list);
  EXPECT_EQ(ZORVidMdlStandin::GetElementAt(*list, 0), nullptr);
}

TEST(StandardListTest, removal_is_told_and_checked) {
  auto list = ZORNew<ZORVidMdlStandardList>();
  for (const char* name : {"x", "y", "z"}) list->Append(Row(name));
  auto spy = ZORNew<ModelSpy>();
  spy->Listen(list.get());
  // Two rows from row 2 would run past the end, so nothing is removed and no event is raised.
  EXPECT_EQ(list->RemoveRows(2, 2), E_INVALIDARG);
  EXPECT_EQ(list->RemoveRows(0, 2), S_OK);
  EXPECT_EQ(TopNames(*list), "z");
  ZORVidMdlStandin::RemoveAll(*list);
  EXPECT_EQ(ZORVidMdlStandin::GetSize(*list), 0);
  // RemoveAll reports its one remaining row with the same pair of events as RemoveRows.
  EXPECT_EQ(spy->heard, "PreRowsRemoved(0 1 );RowsRemoved(0 1 );PreRowsRemoved(0 );RowsRemoved(0 );");
}

}  // namespace
