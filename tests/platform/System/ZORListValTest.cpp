/*
 * Checks the list templates on text, integer and object-handle elements, and the zero-based
 * dynamic array. The lists count positions from 1, so 0 is free to mean "not found" in Locate. The
 * two Text overloads flatten a list into one string, which lets a test compare content and order
 * in a single expectation. The removal cases run as a table through RemoveCase, where the list is
 * copied out of the parameter before it is changed.
 */
#include <gtest/gtest.h>

#include "ZORCheckLogCapture.h"
#include "ZORLists.h"
#include "ZORObjectInspector.h"
#include "ZORSYPDynArray.h"
#include "ZORStringViews.h"

namespace {

std::string Text(const ZORRawCollint& i_list) {
  std::string text;
  for (int value : i_list) text += (text.empty() ? "" : " ") + std::to_string(value);
  return text;
}

// The optional second argument of Locate is the position where the search starts: "a" sits at 1,
// so a search from 2 answers 0.
TEST(ZORListVal, positions_run_from_one) {
  ZORListValZORUnicodeString names{"a", "b", "c"};
  EXPECT_EQ(names.Size(), 3);
  EXPECT_EQ(names[1], ZORUnicodeString("a"));
  EXPECT_EQ(names[3], ZORUnicodeString("c"));
  EXPECT_EQ(names.Locate("b"), 2);
  EXPECT_EQ(names.Locate("z"), 0);
  EXPECT_EQ(names.Locate("a", 2), 0);
}

// Both positions just outside 1..2 are tried. The writes leave the elements alone, and the capture
// joins the two reports with a semicolon.
TEST(ZORListVal, access_out_of_range_is_a_failed_check_not_a_stray_write) {
  ZORCheckLogCapture checks;
  ZORRawCollint values{1, 2};
  values[0] = 7;
  values[3] = 7;
  EXPECT_EQ(Text(values), "1 2");
  checks.Expect("1 <= position <= Size();1 <= position <= Size()");
}

TEST(ZORListVal, a_list_appended_to_itself_doubles) {
  ZORRawCollint values{1, 2, 3};
  values.Append(values);
  EXPECT_EQ(Text(values), "1 2 3 1 2 3");
}

// RemoveValue takes the first match only, while RemoveList takes all matches: 7 6 8 6 9 without
// {6, 8} loses three elements and leaves 7 9. InsertAt accepts Size() + 1 as an append, so with
// four elements 5 would be the last valid position and 6 is refused.
TEST(ZORListVal, removal_by_position_value_and_list) {
  ZORRawCollint values{5, 6, 7, 6, 8};
  EXPECT_TRUE(values.RemovePosition(1));
  EXPECT_FALSE(values.RemovePosition(9));
  EXPECT_EQ(values.RemoveValue(6), 1);
  EXPECT_EQ(Text(values), "7 6 8");
  values.Append(ZORRawCollint{6, 9});
  EXPECT_EQ(values.RemoveList({6, 8}), 3);
  EXPECT_EQ(Text(values), "7 9");
  EXPECT_TRUE(values.InsertAt(1, 3));
  EXPECT_TRUE(values.InsertAt(4, 10));
  EXPECT_FALSE(values.InsertAt(6, 11));
  EXPECT_TRUE(values.Swap(1, 4));
  EXPECT_EQ(Text(values), "10 7 9 3");
  values.RemoveAll();
  EXPECT_TRUE(values.IsEmpty());
}

std::string Text(const ZORListValZORUnicodeString& i_list) {
  std::string text;
  for (int position = 1; position <= i_list.Size(); ++position)
    text += (position > 1 ? ", " : "") + ZORUtf8(i_list[position]);
  return text;
}

struct RemoveCase {
  const char* name;
  ZORListValZORUnicodeString list;
  ZORListValZORUnicodeString removed;
  int count;
  const char* left;
};
void PrintTo(const RemoveCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class ZORListValRemoveTest : public ::testing::TestWithParam<RemoveCase> {};

// Remove differs from RemoveList above: a value given once costs the list one occurrence, the
// earliest. The count returned is of elements really removed, so {"PE", "PE", "z"} against {"a",
// "PE"} gives 1.
TEST_P(ZORListValRemoveTest, removes_one_occurrence_per_value_given) {
  ZORListValZORUnicodeString list = GetParam().list;
  EXPECT_EQ(list.Remove(GetParam().removed), GetParam().count);
  EXPECT_EQ(Text(list), GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ZORListValRemoveTest,
    ::testing::Values(RemoveCase{"first_of_two_equal_goes", {"a", "PE", "b", "PE"}, {"PE"}, 1, "a, b, PE"},
                      RemoveCase{"each_given_value_takes_one", {"PE", "a", "PE", "PE"}, {"PE", "PE"}, 2, "a, PE"},
                      RemoveCase{"more_given_than_held", {"a", "PE"}, {"PE", "PE", "z"}, 1, "a"},
                      RemoveCase{"empty_and_non_ascii_texts", {"", "é", "", "é"}, {"é", ""}, 2, ", é"},
                      RemoveCase{"nothing_given", {"a", "b"}, {}, 0, "a, b"}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

// The argument is the very list being shortened, so Remove must not lose track of the values to
// remove while it erases them.
TEST(ZORListVal, removing_a_list_from_itself_empties_it) {
  ZORListValZORUnicodeString list{"a", "a", "b"};
  EXPECT_EQ(list.Remove(list), 3);
  EXPECT_TRUE(list.IsEmpty());
}

TEST(ZORListVal, handle_lists_hold_references) {
  auto object = ZORNew<ZORBaseUnknown>();
  {
    // The inner scope destroys the list, which must give back the reference it took on Append: the
    // count goes from 2 to 1.
    ZORListValZORBaseUnknown_var list;
    list.Append(object.get());
    EXPECT_EQ(ZORObjectInspector::GetRefCount(*object), 2u);
  }
  EXPECT_EQ(ZORObjectInspector::GetRefCount(*object), 1u);
}

TEST(ZORSYPDynArray, indexes_run_from_zero) {
  ZORSYPDynArray<int> values;
  values.Append(4);
  values.Emplace(5);
  EXPECT_EQ(values.Size(), 2);
  EXPECT_EQ(values[0], 4);
  EXPECT_EQ(values[1], 5);
  values.RemoveAll();
  EXPECT_TRUE(values.IsEmpty());
}

}  // namespace
