// The attribute-string forms of ZORKivCkeParmLimits: the value factory and
// the serializer that the introspection platform finds by name.
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "ZORBoxingOfZORKivCkeParmLimits.h"
#include "ZORLists.h"
#include "ZORSYPAttributeString.h"
#include "ZORSysLocale.h"

namespace {
constexpr const char* SizeMismatchMessage = "Input lists do not have the same size";
constexpr const char* UnsupportedPrefix = "Unsuported attribute to initialize a ZORKivCkeParmLimits : ";
constexpr const char* UnsupportedSuffix = ". Accepted values are min, max, step, minReachable, maxReachable.";

ZORSYPFactoryResult Failure(const ZORUnicodeString& i_message) {
  return ZORSYPFactoryResult(0, ZORKivCkeParmLimitsInvalidInput, i_message);
}

// One known attribute: its name, and how its value text lands in the limits.
struct KnownAttribute {
  const char* name;
  bool (*apply)(const ZORUnicodeString& i_text, ZORKivCkeParmLimits& io_limits);
  const char* failure;
};

// Whether the text is one whole decimal number, spaces around it aside:
// a sign, digits with the locale's decimal character, and an exponent
// with its digits; or "inf", "infinity", "nan". The host's conversion
// takes "1e" for 1, dropping the cut exponent; such a text is malformed.
bool IsNumberText(std::string_view i_text, char i_decimal) {
  const auto digits = [&](std::size_t& io_at) {
    const std::size_t from = io_at;
    while (io_at < i_text.size() && i_text[io_at] >= '0' && i_text[io_at] <= '9') ++io_at;
    return io_at - from;
  };
  const std::size_t first = i_text.find_first_not_of(" \t"), last = i_text.find_last_not_of(" \t");
  if (first == std::string_view::npos) return false;
  std::string_view number = i_text.substr(first, last - first + 1);
  if (number.front() == '+' || number.front() == '-') number.remove_prefix(1);
  std::string lower(number);
  for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (lower == "inf" || lower == "infinity" || lower == "nan") return true;
  i_text = number;
  std::size_t at = 0;
  std::size_t count = digits(at);
  if (at < i_text.size() && i_text[at] == i_decimal) count += digits(++at);
  if (count == 0) return false;
  if (at < i_text.size() && (i_text[at] == 'e' || i_text[at] == 'E')) {
    if (++at < i_text.size() && (i_text[at] == '+' || i_text[at] == '-')) ++at;
    if (digits(at) == 0) return false;
  }
  return at == i_text.size();
}

bool ReadNumber(const ZORUnicodeString& i_text, double& o_value) {
  return IsNumberText(i_text.ConvertToChar(), ZORSysGetLocalDecimalChar()) && i_text.ConvertToNum(&o_value, "%le") == 1;
}

bool ReadFlag(const ZORUnicodeString& i_text, unsigned char& o_flag) {
  if (i_text == ZORUnicodeString("TRUE"))
    o_flag = 1;
  else if (i_text == ZORUnicodeString("FALSE"))
    o_flag = 0;
  else
    return false;
  return true;
}

// "%le" also reads "nan" and "inf". A NaN bound never holds (every
// comparison with it is false) and an infinite step rounds every value to
// the minimum, so both are refused; an infinite bound is a bound that is
// never reached, which the serializer writes and must read back.
enum class Infinity { Accepted, Refused };

template <void (ZORKivCkeParmLimits::*Set)(const double&), Infinity Infinite>
bool ApplyNumber(const ZORUnicodeString& i_text, ZORKivCkeParmLimits& io_limits) {
  double value = 0.0;
  if (!ReadNumber(i_text, value) || std::isnan(value)) return false;
  if (Infinite == Infinity::Refused && std::isinf(value)) return false;
  (io_limits.*Set)(value);
  return true;
}

template <void (ZORKivCkeParmLimits::*Set)(const unsigned char&)>
bool ApplyFlag(const ZORUnicodeString& i_text, ZORKivCkeParmLimits& io_limits) {
  unsigned char flag = 0;
  if (!ReadFlag(i_text, flag)) return false;
  (io_limits.*Set)(flag);
  return true;
}

// Handled in this order; only the first occurrence of each name is read.
constexpr KnownAttribute KnownAttributes[] = {
    {"min", &ApplyNumber<&ZORKivCkeParmLimits::SetMinValue, Infinity::Accepted>, "Input min is not valid"},
    {"max", &ApplyNumber<&ZORKivCkeParmLimits::SetMaxValue, Infinity::Accepted>, "Input max is not valid"},
    {"step", &ApplyNumber<&ZORKivCkeParmLimits::SetStepValue, Infinity::Refused>, "Input step is not valid"},
    {"minReachable", &ApplyFlag<&ZORKivCkeParmLimits::SetMinReachableFlag>,
     "Input minReachable is not valid. Accepted values are TRUE or FALSE"},
    {"maxReachable", &ApplyFlag<&ZORKivCkeParmLimits::SetMaxReachableFlag>,
     "Input maxReachable is not valid. Accepted values are TRUE or FALSE"},
};

// "%g" where "%g" is exact (so "0.5", "10", "1e-05" keep their usual text),
// otherwise the shortest text that reads back to the same double.
ZORUnicodeString NumberText(double i_value) {
  char buffer[64];
  char* const end = buffer + sizeof buffer - 1;  // room for the terminating zero
  auto written = std::to_chars(buffer, end, i_value, std::chars_format::general, 6);
  double readBack = 0.0;
  const auto read = std::from_chars(buffer, written.ptr, readBack);
  // -0 must read back as -0: the sign is compared too.
  const bool exact = read.ec == std::errc() && read.ptr == written.ptr && readBack == i_value &&
                     std::signbit(readBack) == std::signbit(i_value);
  if (!exact) written = std::to_chars(buffer, end, i_value);
  *written.ptr = '\0';
  return ZORUnicodeString(buffer);
}

void AppendPair(ZORUnicodeString& io_text, const char* i_name, const ZORUnicodeString& i_value) {
  if (!io_text.IsEmpty()) io_text += " ";
  io_text += i_name;
  io_text += "=";
  io_text += i_value;
}
}  // namespace

ZORSYPFactoryResult ZORSYPZORKivCkeParmLimitsFactory(const ZORUnicodeString& i_attributes) {
  ZORSYPFactoryResult result = Failure(SizeMismatchMessage);
  // The numbers are read in the user's locale; a "." typed (or written by
  // the serializer) stands for its decimal character.
  ZORUnicodeString text = i_attributes;
  const char decimal[2] = {ZORSysGetLocalDecimalChar(), '\0'};
  text.ReplaceAll(".", decimal);

  ZORListValZORUnicodeString names, values;
  ParseAttributeString(text, " ", names, values);
  if (names.Size() != values.Size()) return result;

  ZORKivCkeParmLimits limits;
  bool failed = false;
  for (const KnownAttribute& attribute : KnownAttributes) {
    const int position = names.Locate(ZORUnicodeString(attribute.name));
    if (!position || failed) continue;
    if (!attribute.apply(values[position], limits)) {
      result = Failure(attribute.failure);
      failed = true;
    }
    names.RemovePosition(position);
    values.RemovePosition(position);
  }
  // After a failed attribute its own message stands: the names left behind
  // it are not the user's mistake.
  if (failed) return result;
  if (!names.IsEmpty()) return Failure(ZORUnicodeString(UnsupportedPrefix) + names[1] + UnsupportedSuffix);
  return ZORSYPFactoryResult(ZORBoxingOfZORKivCkeParmLimits::Box(limits));
}

HRESULT ZORSYPZORKivCkeParmLimitsSerializer(const ZORBaseUnknown_var& i_value, ZORUnicodeString& o_attributes) {
  ZORKivCkeParmLimits limits;
  const HRESULT unboxed = ZORBoxingOfZORKivCkeParmLimits::Unbox(i_value, limits);
  if (FAILED(unboxed)) return unboxed;
  ZORUnicodeString text;
  if (limits.HasMinValue()) {
    AppendPair(text, "min", NumberText(limits.GetMinValue()));
    if (!limits.GetMinReachableFlag()) text += " minReachable=FALSE";
  }
  if (limits.HasMaxValue()) {
    AppendPair(text, "max", NumberText(limits.GetMaxValue()));
    if (!limits.GetMaxReachableFlag()) text += " maxReachable=FALSE";
  }
  if (limits.HasStepValue()) AppendPair(text, "step", NumberText(limits.GetStepValue()));
  o_attributes = text;
  return S_OK;
}
