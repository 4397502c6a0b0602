/*
 * Checks a value descriptor made of three strings and a check state: its defaults, copies, moves
 * and the key built from icon and text. The two moves leave different sources behind: construction
 * empties the strings, while assignment swaps them with the target's. The check state is copied in
 * both cases.
 */
#include <gtest/gtest.h>

#include <utility>

#include "ZORKivGridViewColumnUniquePropValueDescriptor.h"

namespace {

using Descriptor = ZORKivGridViewColumnUniquePropValueDescriptor;

TEST(UniquePropValueDescriptorTest, new_descriptor_is_checked_and_empty) {
  const Descriptor d;
  EXPECT_TRUE(d.columnId.IsEmpty() && d.icon.IsEmpty() && d.text.IsEmpty());
  EXPECT_EQ(d.checkState, 1);
}

// The state is 0 because a new descriptor starts at 1, so a copy that forgot the field would be
// noticed.
TEST(UniquePropValueDescriptorTest, copies_take_all_four_fields) {
  const Descriptor source("Type", "red.png", "T1", 0);
  Descriptor copied(source);
  Descriptor assigned;
  assigned = source;
  for (const Descriptor* d : {&copied, &assigned}) {
    EXPECT_EQ(d->columnId, ZORUnicodeString("Type"));
    EXPECT_EQ(d->icon, ZORUnicodeString("red.png"));
    EXPECT_EQ(d->text, ZORUnicodeString("T1"));
    EXPECT_EQ(d->checkState, 0);
  }
  EXPECT_EQ(source.text, ZORUnicodeString("T1"));
}

TEST(UniquePropValueDescriptorTest, move_construction_empties_the_source_strings) {
  Descriptor source("Type", "red.png", "T1", 0);
  const Descriptor moved(std::move(source));
  EXPECT_EQ(moved.GetValueKey(), ZORUnicodeString("red.png_T1"));
  EXPECT_EQ(moved.columnId, ZORUnicodeString("Type"));
  EXPECT_EQ(moved.checkState, 0);
  // The moved-from state is what this test checks.
  // NOLINTBEGIN(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
  EXPECT_TRUE(source.columnId.IsEmpty() && source.icon.IsEmpty() && source.text.IsEmpty());
  // An int has nothing to give up in a move, so the source keeps its 0.
  EXPECT_EQ(source.checkState, 0);
  // NOLINTEND(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
}

TEST(UniquePropValueDescriptorTest, move_assignment_exchanges_the_strings_and_copies_the_state) {
  Descriptor source("Type", "red.png", "T1", 0);
  Descriptor target("Status", "", "7", 1);
  target = std::move(source);
  EXPECT_EQ(target.columnId, ZORUnicodeString("Type"));
  EXPECT_EQ(target.GetValueKey(), ZORUnicodeString("red.png_T1"));
  EXPECT_EQ(target.checkState, 0);
  // The moved-from state is what this test checks.
  // NOLINTBEGIN(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
  EXPECT_EQ(source.columnId, ZORUnicodeString("Status"));
  // The source now holds the target's former empty icon and "7", hence "_7". Its state is still
  // its own 0, not the target's 1.
  EXPECT_EQ(source.GetValueKey(), ZORUnicodeString("_7"));
  EXPECT_EQ(source.checkState, 0);
  // NOLINTEND(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
}

TEST(UniquePropValueDescriptorTest, value_key_is_icon_underscore_text) {
  EXPECT_EQ(Descriptor("C", "Red.png", "12").GetValueKey(), ZORUnicodeString("Red.png_12"));
  EXPECT_EQ(Descriptor("C", "", "A").GetValueKey(), ZORUnicodeString("_A"));
  // The underscore is not escaped: "a_b" with "c" and "a" with "b_c" both give "a_b_c", so two
  // different pairs can share one key.
  EXPECT_EQ(Descriptor("C", "a_b", "c").GetValueKey(), Descriptor("C", "a", "b_c").GetValueKey());
}

}  // namespace
