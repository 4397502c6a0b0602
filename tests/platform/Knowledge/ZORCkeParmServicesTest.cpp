/*
 * Tests how parameters are copied and how their range and authorized values pass from one to
 * another. The fixture gives a length parameter a range, a step and two authorized values, all
 * held by its manipulator. The tests copy that parameter or propagate chosen characteristics to a
 * second one, then inspect the target's manipulator and state.
 */
#include <gtest/gtest.h>

#include "ZORCallbackManager.h"
#include "ZORCkeSharedServices.h"
#include "ZORIParmDictionary.h"
#include "ZORIParmEvents.h"
#include "ZORStringViews.h"

namespace {

class ChangeCounter : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ChangeCounter)
 public:
  // Ignores what it is told and just counts, which is enough to prove that no notification came.
  void On(const char*, void*, ZORNotification*, void*, int) { ++calls; }
  int calls = 0;
};
ZOR_IMPLEMENT_CLASS(ChangeCounter, ZORBaseUnknown, "ZORNull")

struct RangeText {
  double min;
  int minKind;
  double max;
  int maxKind;
};

// A parameter without a manipulator gives all zeros, and a cleared range also has kinds of 0. A
// test that must tell the two apart has to ask for the manipulator itself.
RangeText RangeOf(const ZORICkeParm_var& i_parm) {
  RangeText range{0.0, 0, 0.0, 0};
  if (ZORIParmManipulator_var manipulator = i_parm->GetManipulator())
    manipulator->GetRange(range.min, range.minKind, range.max, range.maxKind);
  return range;
}

class ZORCkeParmServices : public ::testing::Test {
 protected:
  ZORICkeParmFactory_var factory = ZORParmDictionary::GetVolatileFactory();
  ZORICkeParm_var source = factory->CreateLength("Source", 0.25);

  void SetUp() override {
    ZORIParmManipulator_var manipulator = source->GetOrCreateManipulator();
    // The two kinds differ, 1 for the minimum and 4 for the maximum, so swapping them during a
    // copy would be noticed.
    manipulator->SetRange(0.1, 1, 0.9, 4);
    manipulator->SetStep(0.05);
    manipulator->SetAuthorizedValues({0.2, 0.25});
    source->SetManipulator(manipulator);
  }
};

TEST_F(ZORCkeParmServices, copy_without_sub_characteristics_is_a_set_new_parameter_without_range) {
  // Unset first, so that the set state of the copy cannot have come from the source.
  source->Unset();
  ZORICkeParm_var copy = factory->CreateCopy(source, ZORCke::Boolean(0));
  ASSERT_TRUE(copy);
  EXPECT_NE(copy.get(), source.get());
  EXPECT_EQ(copy->GetParmType().get(), ZORParmDictionary::LengthType().get());
  EXPECT_EQ(ZORUtf8(copy->GetName()), "Source");
  EXPECT_EQ(copy->IsSet(), ZORCke::True);
  EXPECT_FALSE(copy->GetManipulator());
  // Writing to the copy must not reach the source, which stays unset.
  copy->SetRealValue(0.5);
  EXPECT_EQ(source->IsSet(), ZORCke::False);
}

TEST_F(ZORCkeParmServices, copy_with_sub_characteristics_keeps_state_and_its_own_range_holder) {
  ZORICkeParm_var copy = factory->CreateCopy(source, ZORCke::True);
  EXPECT_DOUBLE_EQ(copy->GetRealValue(), 0.25);
  ASSERT_TRUE(copy->GetManipulator());
  // Equal contents in a separate manipulator: sharing one would let a change of the copy's range
  // alter the source.
  EXPECT_NE(copy->GetManipulator().get(), source->GetManipulator().get());
  EXPECT_EQ(RangeOf(copy).maxKind, 4);
  source->Unset();
  // With sub-characteristics the unset state is carried over too, whereas the plain copy above
  // came out set.
  EXPECT_EQ(factory->CreateCopy(source, ZORCke::True)->IsSet(), ZORCke::False);
  EXPECT_FALSE(factory->CreateCopy(nullptr, ZORCke::True));
}

TEST_F(ZORCkeParmServices, propagation_carries_range_and_authorized_values_but_not_the_step) {
  ZORICkeParm_var target = factory->CreateLength("Target", 0.0);
  // The characteristics are bit flags joined with |. The step is not among those requested and
  // must stay behind.
  ASSERT_EQ(ZORCkeSharedServices::PropagateParameterSubCharacteristics(
                source, target, ZORCkeSharedServices::MinMax | ZORCkeSharedServices::AuthorizedValuesCharacteristic),
            S_OK);
  const RangeText range = RangeOf(target);
  // Exact comparison is fine for 0.1 and 0.9, as the numbers are passed on and not computed.
  EXPECT_EQ(range.min, 0.1);
  EXPECT_EQ(range.minKind, 1);
  EXPECT_EQ(range.max, 0.9);
  EXPECT_EQ(range.maxKind, 4);
  EXPECT_EQ(target->GetManipulator()->GetAuthorizedValues(), (std::vector<double>{0.2, 0.25}));
  double step = -1.0;
  EXPECT_EQ(target->GetManipulator()->GetStep(step), ZORCke::False);
}

TEST_F(ZORCkeParmServices, propagation_of_min_max_alone_leaves_authorized_values) {
  ZORICkeParm_var target = factory->CreateLength("Target", 0.0);
  // Differs from the source's 0.2 and 0.25, so it shows whether the list was overwritten.
  target->GetOrCreateManipulator()->SetAuthorizedValues({1.0});
  ZORCkeSharedServices::PropagateParameterSubCharacteristics(source, target, ZORCkeSharedServices::MinMax);
  EXPECT_EQ(target->GetManipulator()->GetAuthorizedValues(), (std::vector<double>{1.0}));
}

TEST_F(ZORCkeParmServices, propagation_from_a_parameter_without_range_clears_the_range_silently) {
  ZORICkeParm_var bare = factory->CreateLength("Bare", 0.0);
  // A full copy of the source, so the target has a range and authorized values that can be
  // cleared.
  ZORICkeParm_var target = factory->CreateCopy(source, ZORCke::True);
  // Events are switched on and the counter subscribed before the propagation; otherwise a count of
  // 0 would prove nothing.
  ZORIParmEvents_var(target)->SetEventsActive(1);
  ZORVar<ChangeCounter> counter = ZORNew<ChangeCounter>();
  GetDefaultCallbackManager(target)->AddCallback(counter.get(), &ChangeCounter::On,
                                                 ZORIParmEvents_var(target)->GetChangeNotification());
  ZORCkeSharedServices::PropagateParameterSubCharacteristics(
      bare, target, ZORCkeSharedServices::MinMax | ZORCkeSharedServices::AuthorizedValuesCharacteristic);
  EXPECT_EQ(RangeOf(target).minKind, 0);
  EXPECT_EQ(RangeOf(target).maxKind, 0);
  EXPECT_TRUE(target->GetManipulator()->GetAuthorizedValues().empty());
  EXPECT_EQ(counter->calls, 0);
}

TEST_F(ZORCkeParmServices, propagation_refuses_null_and_list_parameters) {
  ZORICkeParm_var list = factory->CreateList("List.1");
  EXPECT_EQ(ZORCkeSharedServices::PropagateParameterSubCharacteristics(nullptr, source, 1), E_INVALIDARG);
  EXPECT_EQ(ZORCkeSharedServices::PropagateParameterSubCharacteristics(source, nullptr, 1), E_INVALIDARG);
  // Null on either side is an invalid argument, while a list is a valid parameter that cannot take
  // these characteristics, hence E_FAIL.
  EXPECT_EQ(ZORCkeSharedServices::PropagateParameterSubCharacteristics(source, list, 1), E_FAIL);
}

}  // namespace
