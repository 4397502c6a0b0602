#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "ZORInterfaceDictionary.h"
#include "ZORObjectInspector.h"
#include "ZORSYPBoxing.h"
#include "ZORWeakRef.h"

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

// Boxes dropped by their last holder are given the next value of their
// class: a box that anything still knows must never be one of them.
TEST(ZORSYPBoxing, a_box_still_held_keeps_its_value_while_others_come_and_go) {
  const ZORBaseUnknown_var kept = ZORBoxingOfZORUnicodeString::Box("kept");
  std::vector<ZORBaseUnknown_var> many;
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 10; ++i) many.push_back(ZORBoxingOfZORUnicodeString::Box(std::to_string(i).c_str()));
    many.clear();
  }
  ZORUnicodeString text;
  ASSERT_EQ(ZORBoxingOfZORUnicodeString::Unbox(kept, text), S_OK);
  EXPECT_EQ(text, ZORUnicodeString("kept"));
  EXPECT_EQ(ZORObjectInspector::GetRefCount(*kept), 1u);
}

TEST(ZORSYPBoxing, a_box_seen_by_a_weak_reference_is_gone_once_released) {
  ZORBaseUnknown_var box = ZORBoxingOfint::Box(1);
  const ZORWeakRef<ZORBaseUnknown> watcher(box.get());
  box = nullptr;
  EXPECT_FALSE(watcher.Lock());
  // The next boxes of the class are other objects as far as the watcher knows.
  const ZORBaseUnknown_var next = ZORBoxingOfint::Box(2);
  EXPECT_FALSE(watcher.Lock());
}

// Boxes made and dropped on two threads at once, the first of them the
// thread that the kept boxes serve: each thread gets its own values back.
// (Run under a thread sanitizer, this also shows that the kept boxes and
// blocks are touched by their own thread alone.)
TEST(ZORSYPBoxing, boxes_made_and_dropped_on_two_threads_at_once_hold_their_values) {
  const ZORBaseUnknown_var mine = ZORBoxingOfZORUnicodeString::Box("mine");
  std::atomic<bool> go{false};
  const auto boxAndUnbox = [&go](int i_base) {
    while (!go.load()) std::this_thread::yield();
    bool allRight = true;
    for (int i = 0; i < 20000; ++i) {
      int number = -1;
      ZORUnicodeString text;
      allRight = allRight && SUCCEEDED(ZORBoxingOfint::Unbox(ZORBoxingOfint::Box(i_base + i), number)) &&
                 number == i_base + i &&
                 SUCCEEDED(ZORBoxingOfZORUnicodeString::Unbox(ZORBoxingOfZORUnicodeString::Box("t"), text)) &&
                 text == ZORUnicodeString("t");
    }
    return allRight;
  };
  bool otherAllRight = false;
  std::thread other([&] { otherAllRight = boxAndUnbox(1000000); });
  go = true;
  const bool mineAllRight = boxAndUnbox(0);
  other.join();
  EXPECT_TRUE(mineAllRight);
  EXPECT_TRUE(otherAllRight);
  ZORUnicodeString text;
  EXPECT_EQ(ZORBoxingOfZORUnicodeString::Unbox(mine, text), S_OK);
  EXPECT_EQ(text, ZORUnicodeString("mine"));
}

}  // namespace
