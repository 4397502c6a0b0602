#include <gtest/gtest.h>

#include "ZORCheckLogCapture.h"
#include "ZORLists.h"
#include "ZORSYPDynArray.h"

namespace {

std::string Text(const ZORRawCollint& i_list) {
  std::string text;
  for (int value : i_list) text += (text.empty() ? "" : " ") + std::to_string(value);
  return text;
}

TEST(ZORListVal, positions_run_from_one) {
  ZORListValZORUnicodeString names{"a", "b", "c"};
  EXPECT_EQ(names.Size(), 3);
  EXPECT_EQ(names[1], ZORUnicodeString("a"));
  EXPECT_EQ(names[3], ZORUnicodeString("c"));
  EXPECT_EQ(names.Locate("b"), 2);
  EXPECT_EQ(names.Locate("z"), 0);
  EXPECT_EQ(names.Locate("a", 2), 0);
}

TEST(ZORListVal, access_out_of_range_is_a_failed_check_not_a_stray_write) {
  ZORCheckLogCapture checks;
  ZORRawCollint values{1, 2};
  values[0] = 7;
  values[3] = 7;
  EXPECT_EQ(Text(values), "1 2");
  checks.Expect("1 <= position <= Size();1 <= position <= Size()");
}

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

TEST(ZORListVal, handle_lists_hold_references) {
  auto object = ZORNew<ZORBaseUnknown>();
  {
    ZORListValZORBaseUnknown_var list;
    list.Append(object.get());
    EXPECT_EQ(object->GetRefCount(), 2u);
  }
  EXPECT_EQ(object->GetRefCount(), 1u);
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
