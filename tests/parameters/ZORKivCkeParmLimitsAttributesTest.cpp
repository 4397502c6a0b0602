/*
 * Checks how a set of limits (minimum, maximum, step and two reachable flags) is read from a text
 * such as "min=0 max=10" and written back to it. Splitting into names and values is tested first,
 * then the factory that builds a boxed value or an error, then the serializer, largely through
 * tables of one-line outcomes. Round trips combine factory and serializer under a decimal point or
 * comma, which has to be set before either runs. The last tests reach the same functions through
 * the dynamic library and through the lookup by type name.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "ZORBoxingOfZORKivCkeParmLimits.h"
#include "ZORKivCkeParmLimitsTestSupport.h"
#include "ZORSYPAttributeString.h"
#include "ZORSYPBoxing.h"
#include "ZORSYPValueFactory.h"
#include "ZORStringViews.h"
#include "ZORSysLocale.h"
#include "ZORSysLocaleSeam.h"

namespace {

// Expected when min occurs twice: a name is accepted once, and a further occurrence is reported
// like an unknown one.
const std::string UnsupportedMin =
    "Unsuported attribute to initialize a ZORKivCkeParmLimits : min. Accepted values are min, max, step, "
    "minReachable, maxReachable.";

// The outcome of the factory in one line: the value's fields or the failure.
std::string FactoryOutcome(const char* i_text) {
  // A const char* becomes a ZORUnicodeString on the way in, so the table can hold plain literals.
  ZORSYPFactoryResult result = ZORSYPZORKivCkeParmLimitsFactory(i_text);
  if (!result.IsSuccess())
    return "error " + std::to_string(result.GetErrorCode()) + ": " + ZORUtf8(result.GetMessage());
  ZORKivCkeParmLimits limits;
  // Tells a factory that succeeds with a value of another type apart from one that reports an
  // error.
  if (FAILED(ZORBoxingOfZORKivCkeParmLimits::Unbox(result.GetValue(), limits))) return "not a limits value";
  return Describe(limits);
}

std::string Serialized(const ZORKivCkeParmLimits& i_limits) {
  // The preset text would appear in the comparison if the serializer reported success without
  // writing anything.
  ZORUnicodeString text("untouched");
  if (FAILED(ZORSYPZORKivCkeParmLimitsSerializer(ZORBoxingOfZORKivCkeParmLimits::Box(i_limits), text))) return "failed";
  return ZORUtf8(text);
}

// ---- attribute strings ------------------------------------------------------------

struct SplitCase {
  const char* name;
  const char* text;
  const char* names;   // joined by "|"
  const char* values;  // joined by "|"
};
void PrintTo(const SplitCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

// The bar is added once some text has been gathered, so an empty item at the front leaves no trace
// in the result.
std::string Joined(const ZORListValZORUnicodeString& i_list) {
  std::string text;
  for (const ZORUnicodeString& item : i_list) text += (text.empty() ? "" : "|") + ZORUtf8(item);
  return text;
}

class ParseAttributeStringCases : public ::testing::TestWithParam<SplitCase> {};

TEST_P(ParseAttributeStringCases, splits_names_and_values) {
  // Both lists start with an old entry, which must be gone afterwards: the parser replaces their
  // content and does not append.
  ZORListValZORUnicodeString names{"stale"}, values{"stale"};
  ASSERT_EQ(ParseAttributeString(GetParam().text, " ", names, values), S_OK);
  EXPECT_EQ(Joined(names), GetParam().names);
  EXPECT_EQ(Joined(values), GetParam().values);
}

// A piece is cut at its first equal sign, so "a=b=c" gives the value "b=c". A piece without one
// adds a name but no value: "a=1 b" yields two names and one value, a difference in size that the
// factory later reports as an error.
INSTANTIATE_TEST_SUITE_P(Table, ParseAttributeStringCases,
                         ::testing::Values(SplitCase{"pairs", "min=0 max=10", "min|max", "0|10"},
                                           SplitCase{"blanks_repeated_and_around", "  a=1   b=2 ", "a|b", "1|2"},
                                           SplitCase{"empty_value", "a=", "a", ""},
                                           SplitCase{"later_equal_signs_belong_to_the_value", "a=b=c", "a", "b=c"},
                                           SplitCase{"piece_without_equal_is_a_name_alone", "a=1 b", "a|b", "1"},
                                           SplitCase{"empty_text", "", "", ""}),
                         [](const auto& i_info) { return std::string(i_info.param.name); });

TEST(ParseAttributeString, refuses_an_empty_separator) {
  ZORListValZORUnicodeString names, values;
  EXPECT_EQ(ParseAttributeString("a=1", "", names, values), E_INVALIDARG);
  EXPECT_TRUE(names.IsEmpty());
}

// ---- the factory -----------------------------------------------------------------

struct FactoryCase {
  const char* name;
  // Decimal character in force while the text is read.
  char decimal;
  const char* text;
  // A std::string and not a pointer like its neighbours, because one row builds its text by
  // concatenation.
  std::string expected;
};
void PrintTo(const FactoryCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class ZORKivCkeParmLimitsFactoryCases : public ::testing::TestWithParam<FactoryCase> {};

TEST_P(ZORKivCkeParmLimitsFactoryCases, reads_attribute_strings) {
  // Has to be constructed before the factory is called and to live until it returns, since the
  // reading of numbers depends on it.
  ZORSysScopedDecimalChar decimal(GetParam().decimal);
  EXPECT_EQ(FactoryOutcome(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ZORKivCkeParmLimitsFactoryCases,
    ::testing::Values(
        FactoryCase{"empty_string_is_no_limit", '.', "", "min=- minR=1 max=- maxR=1 step=-"},
        FactoryCase{"every_attribute", '.', "min=0 max=10 maxReachable=FALSE step=0.5",
                    "min=0 minR=1 max=10 maxR=0 step=0.5"},
        FactoryCase{"order_does_not_matter", '.', "minReachable=FALSE step=2 min=-1",
                    "min=-1 minR=0 max=- maxR=1 step=2"},
        FactoryCase{"flag_without_bound", '.', "maxReachable=FALSE", "min=- minR=1 max=- maxR=0 step=-"},
        FactoryCase{"true_flag", '.', "minReachable=TRUE", "min=- minR=1 max=- maxR=1 step=-"},
        FactoryCase{"exponent", '.', "max=1.5e3", "min=- minR=1 max=1500 maxR=1 step=-"},
        FactoryCase{"decimal_comma_takes_a_point", ',', "min=0.25 max=1,5", "min=0.25 minR=1 max=1.5 maxR=1 step=-"},
        FactoryCase{"name_without_value", '.', "min=1 max", "error 3: Input lists do not have the same size"},
        FactoryCase{"text_is_not_a_number", '.', "min=abc", "error 3: Input min is not valid"},
        FactoryCase{"partly_a_number", '.', "min=1abc", "error 3: Input min is not valid"},
        FactoryCase{"cut_exponent", '.', "min=1e", "error 3: Input min is not valid"},
        FactoryCase{"cut_signed_exponent", '.', "max=2.5E-", "error 3: Input max is not valid"},
        FactoryCase{"exponent_with_trailing_text", '.', "step=1e2x", "error 3: Input step is not valid"},
        FactoryCase{"comma_where_the_decimal_is_a_point", '.', "min=1,5", "error 3: Input min is not valid"},
        FactoryCase{"empty_number", '.', "max=", "error 3: Input max is not valid"},
        FactoryCase{"bad_step", '.', "step=0.5.5", "error 3: Input step is not valid"},
        FactoryCase{"flag_is_not_true_or_false", '.', "minReachable=yes",
                    "error 3: Input minReachable is not valid. Accepted values are TRUE or FALSE"},
        FactoryCase{"flag_is_case_sensitive", '.', "maxReachable=false",
                    "error 3: Input maxReachable is not valid. Accepted values are TRUE or FALSE"},
        FactoryCase{"repeated_name", '.', "min=1 min=2", "error 3: " + UnsupportedMin},
        FactoryCase{"unknown_name", '.', "min=1 mini=2",
                    "error 3: Unsuported attribute to initialize a ZORKivCkeParmLimits : mini. Accepted values are "
                    "min, max, step, minReachable, maxReachable."},
        FactoryCase{"failure_message_stands_before_later_names", '.', "min=abc max=1 maxReachable=FALSE",
                    "error 3: Input min is not valid"},
        FactoryCase{"failure_message_stands_before_unknown_names", '.', "step=x other=1",
                    "error 3: Input step is not valid"},
        FactoryCase{"first_failure_in_handling_order_wins", '.', "maxReachable=no max=z",
                    "error 3: Input max is not valid"},
        // Inputs the fuzzer went through, kept because they sit on the edges of the rules.
        FactoryCase{"second_equal_sign_belongs_to_the_value", '.', "min==1", "error 3: Input min is not valid"},
        FactoryCase{"tab_alone_is_no_number", '.', "max=\t", "error 3: Input max is not valid"},
        FactoryCase{"empty_name_is_unsupported", '.', "=1",
                    "error 3: Unsuported attribute to initialize a ZORKivCkeParmLimits : . Accepted values are min, "
                    "max, step, minReachable, maxReachable."},
        FactoryCase{"non_ascii_name_is_reported_whole", '.', "m\xc3\xadn=1",
                    "error 3: Unsuported attribute to initialize a ZORKivCkeParmLimits : m\xc3\xadn. Accepted values "
                    "are min, max, step, minReachable, maxReachable."},
        FactoryCase{"point_in_a_name_becomes_the_decimal_comma", ',', "a.b=1",
                    "error 3: Unsuported attribute to initialize a ZORKivCkeParmLimits : a,b. Accepted values are min, "
                    "max, step, minReachable, maxReachable."},
        FactoryCase{"infinite_maximum", '.', "max=inf", "min=- minR=1 max=inf maxR=1 step=-"},
        FactoryCase{"infinite_minimum", '.', "min=-inf", "min=-inf minR=1 max=- maxR=1 step=-"},
        // A NaN bound never holds and an infinite step rounds every value to the minimum.
        FactoryCase{"nan_minimum", '.', "min=nan", "error 3: Input min is not valid"},
        FactoryCase{"nan_maximum_in_capitals", '.', "max=NaN", "error 3: Input max is not valid"},
        FactoryCase{"signed_nan_maximum", '.', "max=-nan", "error 3: Input max is not valid"},
        FactoryCase{"nan_step", '.', "step=NaN", "error 3: Input step is not valid"},
        FactoryCase{"infinite_step", '.', "step=inf", "error 3: Input step is not valid"},
        FactoryCase{"negative_infinite_step", '.', "step=-infinity", "error 3: Input step is not valid"}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

// ---- the serializer ---------------------------------------------------------------

struct SerializerCase {
  const char* name;
  // A plain function pointer is enough because the lambdas in the table capture nothing.
  void (*fill)(ZORKivCkeParmLimits&);
  const char* expected;
};
void PrintTo(const SerializerCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class ZORKivCkeParmLimitsSerializerCases : public ::testing::TestWithParam<SerializerCase> {};

TEST_P(ZORKivCkeParmLimitsSerializerCases, writes_attribute_strings) {
  ZORKivCkeParmLimits limits;
  GetParam().fill(limits);
  EXPECT_EQ(Serialized(limits), GetParam().expected);
}

// The text has a fixed order: min, its flag, max, its flag, step. A flag is written when it is
// FALSE and its bound is set, TRUE being what the factory assumes for a missing flag. Numbers use
// the shortest digits that still read back to the same double: 0.1 stays "0.1", while a third
// needs sixteen decimals.
INSTANTIATE_TEST_SUITE_P(
    Table, ZORKivCkeParmLimitsSerializerCases,
    ::testing::Values(
        SerializerCase{"no_limit_is_empty", [](ZORKivCkeParmLimits&) {}, ""},
        SerializerCase{"reachable_flags_without_bounds_are_not_written",
                       [](ZORKivCkeParmLimits& l) {
                         // A flag without its bound is lost on writing, although the factory
                         // accepts one: reading "maxReachable=FALSE" gives a cleared flag that the
                         // serializer then leaves out.
                         l.SetMinReachableFlag(0);
                         l.SetMaxReachableFlag(0);
                       },
                       ""},
        SerializerCase{"every_attribute",
                       [](ZORKivCkeParmLimits& l) {
                         // The setters run in the reverse of the written order, to show that the
                         // text does not depend on the order of the calls.
                         l.SetStepValue(0.5);
                         l.SetMaxValue(10);
                         l.SetMaxReachableFlag(0);
                         l.SetMinValue(0);
                       },
                       "min=0 max=10 maxReachable=FALSE step=0.5"},
        SerializerCase{"unreachable_minimum",
                       [](ZORKivCkeParmLimits& l) {
                         // The flag follows its bound directly, and the maximum's flag, still at
                         // its default, is left out.
                         l.SetMinValue(-1);
                         l.SetMinReachableFlag(0);
                       },
                       "min=-1 minReachable=FALSE"},
        SerializerCase{"step_alone", [](ZORKivCkeParmLimits& l) { l.SetStepValue(0.25); }, "step=0.25"},
        SerializerCase{"seven_digits_are_kept", [](ZORKivCkeParmLimits& l) { l.SetMinValue(0.1234567); },
                       "min=0.1234567"},
        SerializerCase{"large_maximum_is_kept", [](ZORKivCkeParmLimits& l) { l.SetMaxValue(1234567); }, "max=1234567"},
        SerializerCase{"usual_texts_of_exact_values",
                       [](ZORKivCkeParmLimits& l) {
                         // The minimum lies above the maximum here and is written all the same:
                         // the serializer does not compare the bounds. 100000 stays in plain
                         // digits, whereas 1e-05 and 1e+20 take an exponent.
                         l.SetMinValue(100000);
                         l.SetMaxValue(1e-05);
                         l.SetStepValue(1e20);
                       },
                       "min=100000 max=1e-05 step=1e+20"},
        SerializerCase{"tenth_is_short", [](ZORKivCkeParmLimits& l) { l.SetStepValue(0.1); }, "step=0.1"},
        SerializerCase{"third_needs_seventeen_digits", [](ZORKivCkeParmLimits& l) { l.SetStepValue(1.0 / 3.0); },
                       "step=0.3333333333333333"}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

TEST(ZORKivCkeParmLimitsSerializer, refuses_another_value_and_leaves_the_text) {
  // Neither a boxed double nor a null may alter the caller's text, so one check after both calls
  // covers the two failures.
  ZORUnicodeString text("kept");
  EXPECT_EQ(ZORSYPZORKivCkeParmLimitsSerializer(ZORBoxingOfdouble::Box(1.0), text), E_FAIL);
  EXPECT_EQ(ZORSYPZORKivCkeParmLimitsSerializer(nullptr, text), E_FAIL);
  EXPECT_EQ(ZORUtf8(text), "kept");
}

// ---- round trips ------------------------------------------------------------------

struct RoundTripCase {
  const char* name;
  char decimal;
  // Used as the minimum, negated as the maximum and, when finite, divided by 7 as the step, so one
  // number yields three different values to read back.
  double number;
};
void PrintTo(const RoundTripCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class ZORKivCkeParmLimitsRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(ZORKivCkeParmLimitsRoundTrip, factory_gives_back_what_the_serializer_wrote) {
  // Stays in force for the writing and the reading, so both work with the same decimal character.
  ZORSysScopedDecimalChar decimal(GetParam().decimal);
  ZORKivCkeParmLimits limits;
  limits.SetMinValue(GetParam().number);
  // Clearing this flag and leaving the other at its default makes the two differ, so a mix-up
  // between them would fail the comparison.
  limits.SetMinReachableFlag(0);
  // For a positive number this puts the maximum below the minimum; the bounds must come back as
  // given, without being ordered or refused.
  limits.SetMaxValue(-GetParam().number);
  // Infinite bounds read back; an infinite step is refused by the factory.
  limits.SetStepValue(std::isinf(GetParam().number) ? 0.5 : GetParam().number / 7.0);
  ZORUnicodeString text;
  ASSERT_EQ(ZORSYPZORKivCkeParmLimitsSerializer(ZORBoxingOfZORKivCkeParmLimits::Box(limits), text), S_OK);
  ZORSYPFactoryResult result = ZORSYPZORKivCkeParmLimitsFactory(text);
  ASSERT_TRUE(result.IsSuccess()) << ZORUtf8(text) << ": " << ZORUtf8(result.GetMessage());
  // Compares the boxed values, not the texts, so a digit lost in writing shows up as a different
  // double.
  EXPECT_EQ(ZORISYPValues_var(result.GetValue())->Equals(ZORBoxingOfZORKivCkeParmLimits::Box(limits)), 1)
      << ZORUtf8(text);
}

// The tiny and huge rows are the smallest and largest positive finite doubles. Dividing the tiny
// one by 7 underflows to zero, so that row also covers a step of 0 which is set and must not be
// confused with a missing one.
INSTANTIATE_TEST_SUITE_P(Table, ZORKivCkeParmLimitsRoundTrip,
                         ::testing::Values(RoundTripCase{"seven_digits", '.', 0.1234567},
                                           RoundTripCase{"seven_digits_decimal_comma", ',', 0.1234567},
                                           RoundTripCase{"large", '.', 1234567.0},
                                           RoundTripCase{"tiny", ',', 4.9406564584124654e-324},
                                           RoundTripCase{"huge", '.', 1.7976931348623157e308},
                                           RoundTripCase{"pi", ',', 3.141592653589793},
                                           RoundTripCase{"infinity", ',', std::numeric_limits<double>::infinity()},
                                           RoundTripCase{"negative_zero", '.', -0.0}),
                         [](const auto& i_info) { return std::string(i_info.param.name); });

// The opposite direction to the round trips above: a text in free order goes in, and the same
// limits come out in the serializer's own order.
TEST(ZORKivCkeParmLimitsFactory, step_then_min_reads_back_in_fixed_order) {
  ZORSYPFactoryResult result = ZORSYPZORKivCkeParmLimitsFactory("step=0.25 min=-1");
  ZORUnicodeString text;
  ASSERT_EQ(ZORSYPZORKivCkeParmLimitsSerializer(result.GetValue(), text), S_OK);
  EXPECT_EQ(ZORUtf8(text), "min=-1 step=0.25");
}

// ---- found by name in the built library --------------------------------------------

TEST(ZORKivCkeParmLimitsExports, value_functions_are_found_by_their_plain_names) {
  // RTLD_NOW resolves the library's undefined functions at load time, so a missing one fails here
  // with the text of dlerror and not later in the middle of a call.
  void* library = dlopen(ZOR_KIV_LIBRARY_PATH, RTLD_NOW);
  ASSERT_NE(library, nullptr) << dlerror();
  using Factory = ZORSYPFactoryResult (*)(const ZORUnicodeString&);
  using Serializer = HRESULT (*)(const ZORBaseUnknown_var&, ZORUnicodeString&);
  using Unstreamer = ZORBaseUnknown* (*)();
  // The lookup uses the bare name, so it fails if the function is exported under a C++ mangled
  // name. The compiler cannot check the cast: the alias above has to be kept in step with the real
  // signature by hand.
  auto factory = reinterpret_cast<Factory>(dlsym(library, "ZORSYPZORKivCkeParmLimitsFactory"));
  auto serializer = reinterpret_cast<Serializer>(dlsym(library, "ZORSYPZORKivCkeParmLimitsSerializer"));
  auto unstreamer = reinterpret_cast<Unstreamer>(dlsym(library, "ZORSYPZORKivCkeParmLimitsBinaryUnstreamer"));
  ASSERT_NE(factory, nullptr);
  ASSERT_NE(serializer, nullptr);
  ASSERT_NE(unstreamer, nullptr);
  ZORUnicodeString text;
  // The factory's result is a temporary that lives to the end of this expression, long enough for
  // the serializer to use the value inside it.
  EXPECT_EQ(serializer(factory("max=2 maxReachable=FALSE").GetValue(), text), S_OK);
  EXPECT_EQ(ZORUtf8(text), "max=2 maxReachable=FALSE");
  // The symbol has to exist although the function gives back no object.
  EXPECT_EQ(unstreamer(), nullptr);
  // Comes after the last call through the three pointers, which may be invalid once the library is
  // closed.
  dlclose(library);
}

TEST(ZORKivCkeParmLimitsExports, introspection_finds_the_functions_of_the_type_name) {
  // Lookup takes the name of the type, not that of the function: "ZORKivCkeParmLimits" leads to
  // the factory and serializer tested above. Unknown names give null, so callers have to test the
  // pointer before calling it.
  ZORSYPValueFactory::Factory factory = ZORSYPValueFactory::FindFactory("ZORKivCkeParmLimits");
  ZORSYPValueFactory::Serializer serializer = ZORSYPValueFactory::FindSerializer("ZORKivCkeParmLimits");
  ASSERT_NE(factory, nullptr);
  ASSERT_NE(serializer, nullptr);
  ZORUnicodeString text;
  EXPECT_EQ(serializer(factory("step=0.5").GetValue(), text), S_OK);
  EXPECT_EQ(ZORUtf8(text), "step=0.5");
  EXPECT_EQ(ZORSYPValueFactory::FindFactory("ZORKivNoSuchType"), nullptr);
  EXPECT_EQ(ZORSYPValueFactory::FindSerializer(""), nullptr);
}

}  // namespace
