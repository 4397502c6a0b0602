#include <gtest/gtest.h>

#include "ZORInterfaceDictionary.h"
#include "ZORObjectInspector.h"
#include "ZORSYPBoxing.h"

namespace {

TEST(ZORSYPBoxing, unbox_gives_the_value_of_a_box_of_the_same_type) {
  int number = 0;
  EXPECT_EQ(ZORBoxingOfint::Unbox(ZORBoxingOfint::Box(7), number), S_OK);
  EXPECT_EQ(number, 7);
  ZORUnicodeString text;
  EXPECT_EQ(ZORBoxingOfZORUnicodeString::Unbox(ZORBoxingOfZORUnicodeString::Box("Ø"), text), S_OK);
  EXPECT_EQ(text, ZORUnicodeString("Ø"));
}

TEST(ZORSYPBoxing, unbox_of_another_type_fails_and_leaves_the_output) {
  int number = 3;
  double real = 1.5;
  EXPECT_LT(ZORBoxingOfint::Unbox(ZORBoxingOfdouble::Box(2.0), number), 0);
  EXPECT_LT(ZORBoxingOfint::Unbox(ZORBoxingOfZORUnicodeString::Box("7"), number), 0);
  EXPECT_LT(ZORBoxingOfint::Unbox(nullptr, number), 0);
  EXPECT_LT(ZORBoxingOfdouble::Unbox(ZORBoxingOfint::Box(2), real), 0);
  EXPECT_EQ(number, 3);
  EXPECT_EQ(real, 1.5);
}

TEST(ZORSYPBoxing, equals_compares_type_and_value) {
  ZORISYPValues_var seven(ZORBoxingOfint::Box(7));
  EXPECT_EQ(seven->Equals(ZORBoxingOfint::Box(7)), 1);
  EXPECT_EQ(seven->Equals(ZORBoxingOfint::Box(8)), 0);
  EXPECT_EQ(seven->Equals(ZORBoxingOfdouble::Box(7.0)), 0);
  EXPECT_EQ(seven->Equals(nullptr), 0);
  EXPECT_STREQ(seven->GetType(), "int");
  EXPECT_STREQ(ZORISYPValues_var(ZORBoxingOfZORString::Box("k"))->GetType(), "ZORString");
}

TEST(ZORSYPBoxing, boxes_are_entered_as_boxed_values) {
  EXPECT_TRUE(ZORInterfaceDictionary::Provides("ZORBoxingOfint", IID_ZORISYPValues));
  auto box = ZORBoxingOfbool::Box(true);
  EXPECT_TRUE(ZORISYPValues_var(box));
  EXPECT_EQ(ZORObjectInspector::GetRefCount(*box), 1u);
}

}  // namespace
