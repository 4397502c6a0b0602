// Fuzzes the attribute-string factory and the serializer of
// ZORKivCkeParmLimits. Checked for every input:
// - a failure carries one of the factory's messages (the unsupported-
//   attribute message names a name that the input holds);
// - whatever the factory accepts, the serializer writes, and the factory
//   reads that text back to exactly the same value (NaN bounds and steps
//   and infinite steps are written, and refused on reading);
// - any limits value (numbers taken from raw bytes) survives the same trip.
// The first byte chooses the locale's decimal character and the mode.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "ZORBoxingOfZORKivCkeParmLimits.h"
#include "ZORStringViews.h"
#include "ZORSysLocale.h"
#include "ZORSysLocaleSeam.h"

namespace {

const char* const FixedMessages[] = {
    "Input lists do not have the same size",
    "Input min is not valid",
    "Input max is not valid",
    "Input step is not valid",
    "Input minReachable is not valid. Accepted values are TRUE or FALSE",
    "Input maxReachable is not valid. Accepted values are TRUE or FALSE",
};
constexpr std::string_view UnsupportedPrefix = "Unsuported attribute to initialize a ZORKivCkeParmLimits : ";
constexpr std::string_view UnsupportedSuffix = ". Accepted values are min, max, step, minReachable, maxReachable.";

void Require(bool i_condition) {
  if (!i_condition) std::abort();
}

bool IsListedMessage(std::string_view i_message, std::string_view i_input) {
  for (const char* message : FixedMessages)
    if (i_message == message) return true;
  if (i_message.size() < UnsupportedPrefix.size() + UnsupportedSuffix.size()) return false;
  if (!i_message.starts_with(UnsupportedPrefix) || !i_message.ends_with(UnsupportedSuffix)) return false;
  const std::string_view name = i_message.substr(
      UnsupportedPrefix.size(), i_message.size() - UnsupportedPrefix.size() - UnsupportedSuffix.size());
  // The name comes from the input, where "." may stand for the decimal character.
  std::string pattern(name);
  for (char& c : pattern)
    if (c == ',') c = '.';
  std::string input(i_input);
  for (char& c : input)
    if (c == ',') c = '.';
  return input.find(pattern) != std::string::npos;
}

bool SameNumber(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b) && std::signbit(a) == std::signbit(b);
  return a == b && std::signbit(a) == std::signbit(b);
}

bool SameLimits(const ZORKivCkeParmLimits& a, const ZORKivCkeParmLimits& b) {
  return a.HasMinValue() == b.HasMinValue() && a.HasMaxValue() == b.HasMaxValue() &&
         a.HasStepValue() == b.HasStepValue() && a.GetMinReachableFlag() == b.GetMinReachableFlag() &&
         a.GetMaxReachableFlag() == b.GetMaxReachableFlag() && SameNumber(a.GetMinValue(), b.GetMinValue()) &&
         SameNumber(a.GetMaxValue(), b.GetMaxValue()) && SameNumber(a.GetStepValue(), b.GetStepValue());
}

// The serializer does not write a reachable flag without its bound: the
// trip gives it back reachable.
ZORKivCkeParmLimits AsWritten(ZORKivCkeParmLimits i_limits) {
  if (!i_limits.HasMinValue()) i_limits.SetMinReachableFlag(1);
  if (!i_limits.HasMaxValue()) i_limits.SetMaxReachableFlag(1);
  return i_limits;
}

// NaN bounds and steps, and infinite steps, are written but refused when
// read, each with its attribute's message.
const char* RefusedMessage(const ZORKivCkeParmLimits& i_limits) {
  if (i_limits.HasMinValue() && std::isnan(i_limits.GetMinValue())) return "Input min is not valid";
  if (i_limits.HasMaxValue() && std::isnan(i_limits.GetMaxValue())) return "Input max is not valid";
  if (i_limits.HasStepValue() && !std::isfinite(i_limits.GetStepValue())) return "Input step is not valid";
  return nullptr;
}

void CheckRoundTrip(const ZORKivCkeParmLimits& i_limits) {
  ZORUnicodeString text;
  Require(ZORSYPZORKivCkeParmLimitsSerializer(ZORBoxingOfZORKivCkeParmLimits::Box(i_limits), text) == S_OK);
  ZORSYPFactoryResult again = ZORSYPZORKivCkeParmLimitsFactory(text);
  if (const char* refused = RefusedMessage(i_limits)) {
    Require(!again.IsSuccess() && ZORView(again.GetMessage()) == refused);
    return;
  }
  Require(again.IsSuccess());
  ZORKivCkeParmLimits readBack;
  Require(ZORBoxingOfZORKivCkeParmLimits::Unbox(again.GetValue(), readBack) == S_OK);
  Require(SameLimits(readBack, AsWritten(i_limits)));
}

void FuzzText(std::string_view i_input) {
  ZORSYPFactoryResult result = ZORSYPZORKivCkeParmLimitsFactory(ZORFromUtf8(i_input));
  if (!result.IsSuccess()) {
    Require(result.GetErrorCode() == ZORKivCkeParmLimitsInvalidInput);
    Require(IsListedMessage(ZORView(result.GetMessage()), i_input));
    return;
  }
  ZORKivCkeParmLimits limits;
  Require(ZORBoxingOfZORKivCkeParmLimits::Unbox(result.GetValue(), limits) == S_OK);
  CheckRoundTrip(limits);
}

void FuzzValue(const std::uint8_t* i_data, std::size_t i_size) {
  double numbers[3] = {};
  std::memcpy(numbers, i_data, std::min(i_size, sizeof numbers));
  const std::uint8_t flags = i_size > sizeof numbers ? i_data[sizeof numbers] : 0;
  ZORKivCkeParmLimits limits;
  if (flags & 1) limits.SetMinValue(numbers[0]);
  if (flags & 2) limits.SetMaxValue(numbers[1]);
  if (flags & 4) limits.SetStepValue(numbers[2]);
  limits.SetMinReachableFlag((flags & 8) ? 0 : 1);
  limits.SetMaxReachableFlag((flags & 16) ? 0 : 1);
  CheckRoundTrip(limits);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* i_data, std::size_t i_size) {
  if (i_size == 0) return 0;
  const std::uint8_t mode = i_data[0];
  ZORSysScopedDecimalChar decimal((mode & 1) ? ',' : '.');
  if (mode & 2)
    FuzzValue(i_data + 1, i_size - 1);
  else
    FuzzText(std::string_view(reinterpret_cast<const char*>(i_data + 1), i_size - 1));
  return 0;
}
