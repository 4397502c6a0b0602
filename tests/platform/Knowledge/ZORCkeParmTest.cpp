/*
 * Exercises parameters that hold a length or a real number, from their types and displayed text to
 * typed input and change callbacks. Parameters come from the dictionary's volatile factory and
 * take lengths in metres, while text is read and shown in the current unit, millimetres by
 * default. Valuate parses a text, then holds it against the parameter's manipulator, the range
 * holder with bounds and authorized values, and a refused text leaves the old value standing.
 * Changes are reported through the callback manager, and only once SetEventsActive(1) has been
 * called. The current unit lives on the shared Length type, so a test that alters it has to put it
 * back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ZORCallbackManager.h"
#include "ZORIParmAsStored.h"
#include "ZORIParmDictionary.h"
#include "ZORIParmEvents.h"
#include "ZORStringViews.h"
#include "ZORSysLocale.h"
#include "ZORSysLocaleSeam.h"

namespace {

// Takes metres whatever the current unit is: NewLength(0.0125) shows as "12.5mm".
ZORICkeParm_var NewLength(double i_metres) {
  return ZORParmDictionary::GetVolatileFactory()->CreateLength("Length.1", i_metres);
}

// ---- types ------------------------------------------------------------------

TEST(ZORCkeTypes, dictionary_finds_each_type_as_the_one_object_of_its_accessor) {
  ZORIParmDictionary_var dictionary = ZORCkeGlobalFunctions::GetParmDictionary();
  ASSERT_TRUE(dictionary);
  // Comparing the raw pointers shows that lookup and accessor return one shared object, not two
  // equal ones, so types can be told apart by pointer.
  EXPECT_EQ(dictionary->FindType("List").get(), ZORParmDictionary::ListType().get());
  EXPECT_EQ(dictionary->FindType("Length").get(), ZORParmDictionary::LengthType().get());
  EXPECT_EQ(dictionary->FindType("Real").get(), ZORParmDictionary::RealType().get());
  // Names match by exact case, and a name that is not found, the empty one included, gives a null
  // handle.
  EXPECT_FALSE(dictionary->FindType("list"));
  EXPECT_FALSE(dictionary->FindType(""));
  EXPECT_EQ(NewLength(1.0)->GetParmType().get(), ZORParmDictionary::LengthType().get());
}

struct KindCase {
  const char* name;
  const char* type;
  // May be a name the dictionary does not know; the lookup then gives a null handle, which is how
  // the row about null gets its argument.
  const char* other;
  ZORCke::Boolean expected;
};
void PrintTo(const KindCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class ZORCkeTypeKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(ZORCkeTypeKinds, answers_is_a_kind_of) {
  ZORIParmDictionary_var dictionary = ZORCkeGlobalFunctions::GetParmDictionary();
  ZORICkeType_var type = dictionary->FindType(GetParam().type);
  ZORICkeType_var other = dictionary->FindType(GetParam().other);
  // The relation runs one way: Length is a kind of Real, but Real is no kind of Length. Against a
  // null type the answer is False.
  EXPECT_EQ(type->IsaKindOf(other), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, ZORCkeTypeKinds,
                         ::testing::Values(KindCase{"list_is_a_list", "List", "List", ZORCke::True},
                                           KindCase{"length_is_a_real", "Length", "Real", ZORCke::True},
                                           KindCase{"real_is_not_a_length", "Real", "Length", ZORCke::False},
                                           KindCase{"length_is_not_a_list", "Length", "List", ZORCke::False},
                                           KindCase{"list_is_not_a_real", "List", "Real", ZORCke::False},
                                           KindCase{"nothing_is_a_kind_of_null", "Real", "Unknown", ZORCke::False}),
                         [](const auto& i_info) { return std::string(i_info.param.name); });

// ---- value texts --------------------------------------------------------------

struct TextCase {
  const char* name;
  const char* type;
  // Metres for a Length, the plain number for a Real.
  double value;
  const char* unit;  // current unit of lengths for the case
  const char* expected;
};
void PrintTo(const TextCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

// The current unit is kept by the one Length type object that all lengths share, so a row that
// picks "m" or "cm" would change the texts of later tests if it were not reset.
class ZORCkeValueTexts : public ::testing::TestWithParam<TextCase> {
 protected:
  // gtest runs this after a failed ASSERT too, so millimetres come back however the test body
  // ends.
  void TearDown() override { ZORICkeMagnitude_var(ZORParmDictionary::LengthType())->SetCurrentUnit("mm"); }
};

TEST_P(ZORCkeValueTexts, show_the_value_in_the_current_unit) {
  const TextCase& c = GetParam();
  // The unit is chosen before the parameter exists, and GetValueText converts with the unit of
  // that moment. Rows for a Real set one as well, which leaves their text without a symbol.
  ASSERT_EQ(ZORICkeMagnitude_var(ZORParmDictionary::LengthType())->SetCurrentUnit(c.unit), S_OK);
  ZORICkeParmFactory_var factory = ZORParmDictionary::GetVolatileFactory();
  ZORICkeParm_var parm =
      std::string(c.type) == "Length" ? factory->CreateLength("L", c.value) : factory->CreateReal("R", c.value);
  EXPECT_EQ(ZORUtf8(parm->GetValueText()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, ZORCkeValueTexts,
                         ::testing::Values(TextCase{"millimetres_by_default", "Length", 0.0125, "mm", "12.5mm"},
                                           TextCase{"zero_length", "Length", 0.0, "mm", "0mm"},
                                           TextCase{"three_decimals_at_most", "Length", 1.23456789, "mm", "1234.568mm"},
                                           TextCase{"negative_length", "Length", -0.002, "mm", "-2mm"},
                                           TextCase{"metres_when_chosen", "Length", 0.0125, "m", "0.013m"},
                                           TextCase{"centimetres_when_chosen", "Length", 0.0125, "cm", "1.25cm"},
                                           TextCase{"real_has_no_symbol", "Real", 2.5, "mm", "2.5"}),
                         [](const auto& i_info) { return std::string(i_info.param.name); });

TEST(ZORCkeParm, unset_parameter_has_no_value_object_and_no_text) {
  ZORICkeParm_var parm = NewLength(0.01);
  ASSERT_TRUE(parm->GetValueObject());
  EXPECT_DOUBLE_EQ(parm->GetValueObject()->AsReal(), 0.01);
  parm->Unset();
  EXPECT_EQ(parm->IsSet(), ZORCke::False);
  // Unset is a state of its own and not the value 0: the value object is null and must be tested
  // before AsReal is called on it.
  EXPECT_FALSE(parm->GetValueObject());
  EXPECT_EQ(ZORUtf8(parm->GetValueText()), "");
  // Giving a value object sets the parameter again; the 0.02 is in metres like the factory's
  // argument, hence "20mm".
  ASSERT_EQ(parm->SetValueObject(ZORCkeValue::Create(0.02)), S_OK);
  EXPECT_EQ(parm->IsSet(), ZORCke::True);
  EXPECT_EQ(ZORUtf8(parm->GetValueText()), "20mm");
  // Null is refused as an argument and is no way to unset a parameter; Unset is.
  EXPECT_EQ(parm->SetValueObject(nullptr), E_INVALIDARG);
}

TEST(ZORCkeParm, list_parameter_takes_no_number_and_has_no_range_holder) {
  ZORICkeParm_var list = ZORParmDictionary::GetVolatileFactory()->CreateList("List.1");
  EXPECT_EQ(list->SetRealValue(1.0), E_INVALIDARG);
  EXPECT_EQ(list->IsSet(), ZORCke::False);
  // A list gets no range holder even when one is asked to be created, so callers have to test the
  // handle before they use it.
  EXPECT_FALSE(list->GetOrCreateManipulator());
  EXPECT_EQ(list->Valuate("1"), E_INVALIDARG);
}

TEST(ZORCkeParm, stored_value_of_a_length_is_in_millimetres) {
  ZORIParmAsStored_var stored = NewLength(0.0125);
  ASSERT_TRUE(stored);
  // The stored number is in millimetres although GetRealValue gives metres: 0.0125 * 1000 = 12.5.
  // A Real is stored unscaled, so 2.0 stays 2.0.
  EXPECT_DOUBLE_EQ(stored->GetStoredValue(), 12.5);
  ZORIParmAsStored_var real = ZORParmDictionary::GetVolatileFactory()->CreateReal("R", 2.0);
  EXPECT_DOUBLE_EQ(real->GetStoredValue(), 2.0);
}

// ---- typed values: range kinds, step, authorized values ------------------------

struct TypedCase {
  const char* name;
  // Both bounds are in metres, like the parameter's value and not like the typed text.
  double min;
  // 0 leaves this side open, 1 allows the minimum itself and 2 excludes it.
  int minKind;
  double max;
  // 0 leaves this side open, 3 allows the maximum itself and 4 excludes it.
  int maxKind;
  double step;  // 0: none
  const char* text;
  bool accepted;
  double expected;  // metres, when accepted
};
void PrintTo(const TypedCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class ZORCkeTypedValues : public ::testing::TestWithParam<TypedCase> {};

TEST_P(ZORCkeTypedValues, become_the_value_as_typed_within_range) {
  const TypedCase& c = GetParam();
  // 0.5 m is the value a refused text must leave behind, so the refused rows are checked against
  // it and their own expected column is not read.
  ZORICkeParm_var parm = NewLength(0.5);
  ZORIParmManipulator_var manipulator = parm->GetOrCreateManipulator();
  manipulator->SetRange(c.min, c.minKind, c.max, c.maxKind);
  // Rows with step 0 never call SetStep, so they run on a holder whose step was left as it was
  // created.
  if (c.step > 0) manipulator->SetStep(c.step);
  parm->SetManipulator(manipulator);

  const HRESULT result = parm->Valuate(c.text);
  EXPECT_EQ(SUCCEEDED(result), c.accepted);
  // The tolerance absorbs the rounding of the unit conversion, as typed millimetres and
  // centimetres become metres in floating point.
  EXPECT_NEAR(parm->GetRealValue(), c.accepted ? c.expected : 0.5, 1e-12);
}

// The whole text must be a number with an optional known unit, blanks around either being ignored:
// " 2 m " is 2.0, while "12x" is refused and not read as 12. Bounds are compared in metres, so
// "9.99" is 0.00999 and falls below a minimum of 0.01. A step never moves a typed value: with a
// step of 0.005, "12" stays 0.012. In the row with step 0.004, "10.5" is refused for exceeding
// 0.01, although rounding down to a step would have given 0.008.
INSTANTIATE_TEST_SUITE_P(
    Table, ZORCkeTypedValues,
    ::testing::Values(TypedCase{"number_alone_is_in_the_current_unit", 0, 0, 0, 0, 0, "12", true, 0.012},
                      TypedCase{"number_with_unit", 0, 0, 0, 0, 0, "1.5cm", true, 0.015},
                      TypedCase{"blank_before_unit", 0, 0, 0, 0, 0, " 2 m ", true, 2.0},
                      TypedCase{"unknown_unit_is_refused", 0, 0, 0, 0, 0, "2ft", false, 0},
                      TypedCase{"text_is_refused", 0, 0, 0, 0, 0, "abc", false, 0},
                      TypedCase{"partly_a_number_is_refused", 0, 0, 0, 0, 0, "12x", false, 0},
                      TypedCase{"comma_is_refused_where_the_decimal_is_a_point", 0, 0, 0, 0, 0, "1,5mm", false, 0},
                      TypedCase{"empty_is_refused", 0, 0, 0, 0, 0, "", false, 0},
                      TypedCase{"kind_0_ignores_the_bound_value", 1.0, 0, 0.0, 0, 0, "500", true, 0.5},
                      TypedCase{"kind_1_minimum_itself_allowed", 0.01, 1, 0, 0, 0, "10", true, 0.01},
                      TypedCase{"kind_1_below_minimum_refused", 0.01, 1, 0, 0, 0, "9.99", false, 0},
                      TypedCase{"kind_2_minimum_itself_refused", 0.01, 2, 0, 0, 0, "10", false, 0},
                      TypedCase{"kind_3_maximum_itself_allowed", 0, 0, 0.02, 3, 0, "20", true, 0.02},
                      TypedCase{"kind_3_above_maximum_refused", 0, 0, 0.02, 3, 0, "20.001", false, 0},
                      TypedCase{"kind_4_maximum_itself_refused", 0, 0, 0.02, 4, 0, "20", false, 0},
                      TypedCase{"kind_4_below_maximum_allowed", 0, 0, 0.02, 4, 0, "19.9", true, 0.0199},
                      TypedCase{"step_is_no_grid", 0, 0, 0, 0, 0.005, "12", true, 0.012},
                      TypedCase{"step_is_no_grid_from_the_minimum", 0.001, 1, 0, 0, 0.005, "12", true, 0.012},
                      TypedCase{"step_of_a_metre_keeps_millimetres", 0, 0, 0, 0, 1.0, "250mm", true, 0.25},
                      TypedCase{"step_of_a_metre_keeps_metres", 0, 0, 0, 0, 1.0, "1.7m", true, 1.7},
                      TypedCase{"bound_checked_on_the_typed_value", 0, 0, 0.01, 3, 0.004, "10.5", false, 0},
                      TypedCase{"nan_is_refused", 0, 0, 0, 0, 0, "nan", false, 0},
                      TypedCase{"infinity_is_refused", 0, 0, 0, 0, 0, "inf", false, 0}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

TEST(ZORCkeParm, typed_non_finite_numbers_are_refused_without_a_range_holder_too) {
  ZORICkeParm_var parm = NewLength(0.5);
  // The point of the test is a parameter without a holder, and GetManipulator does not create one
  // on the way.
  ASSERT_FALSE(parm->GetManipulator());
  EXPECT_EQ(parm->Valuate("inf"), E_INVALIDARG);
  // The unit is appended to show that a non-finite number is caught with a symbol behind it as
  // well as alone.
  EXPECT_EQ(parm->Valuate("nanmm"), E_INVALIDARG);
  EXPECT_DOUBLE_EQ(parm->GetRealValue(), 0.5);
  EXPECT_EQ(parm->Valuate("7"), S_OK);
  EXPECT_DOUBLE_EQ(parm->GetRealValue(), 0.007);
}

TEST(ZORCkeParm, typed_value_must_be_an_authorized_one_when_there_are_some) {
  ZORICkeParm_var parm = NewLength(0.5);
  ZORIParmManipulator_var manipulator = parm->GetOrCreateManipulator();
  // The holder returned by GetOrCreateManipulator is already attached, so these values, in metres,
  // bind the parameter with no call to SetManipulator.
  manipulator->SetAuthorizedValues({0.01, 0.02});
  // 15 is 0.015 m, between the two authorized values, and is refused rather than moved to a
  // neighbour.
  EXPECT_EQ(parm->Valuate("15"), E_INVALIDARG);
  EXPECT_DOUBLE_EQ(parm->GetRealValue(), 0.5);
  EXPECT_EQ(parm->Valuate("20mm"), S_OK);
  EXPECT_DOUBLE_EQ(parm->GetRealValue(), 0.02);
}

TEST(ZORCkeParm, typed_decimal_comma_is_read_where_the_locale_writes_one) {
  // Holds for this scope only and has to be in place before Valuate reads the text.
  ZORSysScopedDecimalChar comma(',');
  ZORICkeParm_var parm = NewLength(0.5);
  EXPECT_EQ(parm->Valuate("1,5mm"), S_OK);
  EXPECT_DOUBLE_EQ(parm->GetRealValue(), 0.0015);
  // The point is not accepted beside the comma. The text is refused as a whole, so the 1.5 mm set
  // before remains.
  EXPECT_EQ(parm->Valuate("2.5mm"), E_INVALIDARG);
  EXPECT_DOUBLE_EQ(parm->GetRealValue(), 0.0015);
}

TEST(ZORCkeParm, parameters_set_with_one_range_holder_share_it) {
  ZORICkeParm_var first = NewLength(0.5);
  ZORICkeParm_var second = NewLength(0.5);
  ZORIParmManipulator_var shared = first->GetOrCreateManipulator();
  // Both parameters now refer to one holder, not to copies, so a range set through either handle
  // binds both.
  second->SetManipulator(shared);
  // Given / When: the range changes after both took the holder.
  shared->SetRange(0.0, 1, 0.1, 1);
  // Then: both enforce it.
  EXPECT_EQ(second->GetManipulator().get(), shared.get());
  // 500 is 0.5 m, above the shared maximum of 0.1 m. It is also the value both parameters already
  // hold: a range set later does not alter a value, it only judges new texts.
  EXPECT_EQ(first->Valuate("500"), E_INVALIDARG);
  EXPECT_EQ(second->Valuate("500"), E_INVALIDARG);
  EXPECT_EQ(second->Valuate("50"), S_OK);
  // Null detaches the holder from this parameter alone; the first one keeps it and goes on
  // refusing 500.
  second->SetManipulator(nullptr);
  EXPECT_EQ(second->Valuate("500"), S_OK);
  EXPECT_EQ(first->Valuate("500"), E_INVALIDARG);
}

// ---- change notification ---------------------------------------------------------

class ChangeSpy : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ChangeSpy)
 public:
  // Writes one entry for each call, with the event name, whether the sender is the expected one
  // and whether a notification came along. Comparing the whole log therefore checks the number of
  // calls and their contents at once.
  void OnChange(const char* i_event, void* i_sender, ZORNotification* i_notification, void*, int) {
    log += std::string(i_event) + (i_sender == expectedSender ? "(parm" : "(?") +
           (i_notification ? ",notif);" : ",null);");
    // Values the parameter with the value it holds, as an editor that
    // reads its parameter back does.
    if (echo) echo->SetRealValue(echo->GetRealValue());
  }
  std::string log;
  // Compared as a bare address, so it has to be the pointer of the parameter handle itself.
  void* expectedSender = nullptr;
  // A plain pointer that keeps nothing alive. When set, OnChange calls the setter from inside the
  // notification, which would recurse without end if setting an equal value counted as a change.
  ZORICkeParm* echo = nullptr;
};
ZOR_IMPLEMENT_CLASS(ChangeSpy, ZORBaseUnknown, "ZORNull")

TEST(ZORCkeParmEvents, every_change_reaches_the_callbacks_while_events_are_active) {
  ZORICkeParm_var parm = NewLength(0.5);
  ZORIParmEvents_var events = parm;
  ASSERT_TRUE(events);
  EXPECT_EQ(events->GetEventsActive(), 0);
  ZORVar<ChangeSpy> spy = ZORNew<ChangeSpy>();
  spy->expectedSender = parm.get();
  const std::string name = events->GetChangeNotification();
  // The callback is registered while events are still inactive. Registering alone brings no calls,
  // and the change to 0.1 made before activation is not delivered afterwards.
  GetDefaultCallbackManager(parm)->AddCallback(spy.get(), &ChangeSpy::OnChange, name.c_str());

  parm->SetRealValue(0.1);  // inactive: nothing
  events->SetEventsActive(1);
  parm->SetRealValue(0.2);
  parm->SetRealValue(0.2);  // the same value: no change
  parm->Valuate("3mm");
  parm->Unset();
  parm->Unset();  // already unset: no change
  // Setting a holder counts as a change even though no value moves, and this line as a whole gives
  // one notification.
  parm->SetManipulator(parm->GetOrCreateManipulator());
  parm->Valuate("junk");  // refused: no change
  const std::string one = name + "(parm,notif);";
  // The four entries are 0.2, "3mm", the first Unset and the holder.
  EXPECT_EQ(spy->log, one + one + one + one);
  // Converting the parameter again gives the same events object, so the active flag is found
  // through whichever handle is used.
  EXPECT_EQ(ZORIParmEvents_var(parm).get(), events.get());
}

TEST(ZORCkeParmEvents, a_value_set_again_from_a_callback_is_no_change) {
  ZORICkeParm_var parm = NewLength(0.5);
  ZORIParmEvents_var events = parm;
  events->SetEventsActive(1);
  ZORVar<ChangeSpy> spy = ZORNew<ChangeSpy>();
  spy->expectedSender = parm.get();
  spy->echo = parm.get();
  GetDefaultCallbackManager(parm)->AddCallback(spy.get(), &ChangeSpy::OnChange, events->GetChangeNotification());
  // The callback sets 0.25 once more while this call is still running. The new value has to be
  // stored before the callbacks run, or the echo would write something else.
  parm->SetRealValue(0.25);
  EXPECT_EQ(spy->log, std::string(events->GetChangeNotification()) + "(parm,notif);");
  // An unset parameter valued 0 does change: it becomes set.
  spy->echo = nullptr;
  parm->Unset();
  // Unset has just notified as well, so its entry must go before the next change is counted.
  spy->log.clear();
  parm->SetRealValue(0.0);
  EXPECT_EQ(spy->log, std::string(events->GetChangeNotification()) + "(parm,notif);");
  EXPECT_EQ(parm->IsSet(), ZORCke::True);
}

TEST(ZORCkeParmEvents, callbacks_added_through_the_events_handle_reach_the_parameters_changes) {
  ZORICkeParm_var parm = NewLength(0.5);
  ZORIParmEvents_var events = parm;
  events->SetEventsActive(1);
  ZORVar<ChangeSpy> spy = ZORNew<ChangeSpy>();
  spy->expectedSender = parm.get();
  // The manager belongs to the parameter, not to the interface through which it is reached, so a
  // callback added by one handle hears changes made by the other.
  EXPECT_EQ(GetDefaultCallbackManager(events), GetDefaultCallbackManager(parm));
  GetDefaultCallbackManager(events)->AddCallback(spy.get(), &ChangeSpy::OnChange, events->GetChangeNotification());
  parm->SetRealValue(0.25);
  // The sender is the parameter's own pointer even though the callback was added through the
  // events handle.
  EXPECT_EQ(spy->log, std::string(events->GetChangeNotification()) + "(parm,notif);");
}

}  // namespace
