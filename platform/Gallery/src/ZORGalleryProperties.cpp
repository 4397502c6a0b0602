/*
 * Reads an object's properties by name and converts the boxed values to text, integers, colours or
 * object pointers. The readers share one introspection pointer, and when it is null they answer
 * with a default or an empty result instead of failing. Text goes through one conversion that
 * tries the common box types before a serializer registered for the value's type. A separate
 * function turns an attribute string of limits into a readable interval.
 */
#include "ZORGalleryProperties.h"

#include <cmath>

#include "ZORGalleryHtml.h"
#include "ZORISYPValues.h"
#include "ZORSYPAttributeString.h"
#include "ZORSYPBoxing.h"
#include "ZORSYPValueFactory.h"
#include "ZORStringViews.h"

namespace {

// False means the value did not unbox as this type, so callers can try one box after another.
template <class Box>
bool Read(const ZORBaseUnknown_var& i_value, typename Box::Value& o_value) {
  return SUCCEEDED(Box::Unbox(i_value, o_value));
}

// Fallback for types without a branch of their own: the value must be boxed, and its type must
// have a serializer that succeeds.
std::optional<std::string> SerializedText(const ZORBaseUnknown_var& i_value) {
  ZORISYPValues_var boxed(i_value.get());
  if (!boxed) return std::nullopt;
  const ZORSYPValueFactory::Serializer serializer = ZORSYPValueFactory::FindSerializer(boxed->GetType());
  ZORUnicodeString text;
  if (!serializer || FAILED(serializer(i_value, text))) return std::nullopt;
  return ZORUtf8(text);
}

}  // namespace

std::optional<std::string> ZORGalleryValueText(const ZORBaseUnknown_var& i_value) {
  if (!i_value) return std::nullopt;
  ZORUnicodeString unicode;
  ZORString narrow;
  int number = 0;
  double real = 0.0;
  bool flag = false;
  unsigned char byte = 0;
  // The first box that accepts the value decides the form: a bool becomes 1 or 0, and an unsigned
  // char its number, so 65 gives "65" and not "A".
  if (Read<ZORBoxingOfZORUnicodeString>(i_value, unicode)) return ZORUtf8(unicode);
  if (Read<ZORBoxingOfZORString>(i_value, narrow)) return std::string(narrow.CastToCharPtr());
  if (Read<ZORBoxingOfint>(i_value, number)) return std::to_string(number);
  if (Read<ZORBoxingOfbool>(i_value, flag)) return flag ? "1" : "0";
  if (Read<ZORBoxingOfunsignedchar>(i_value, byte)) return std::to_string(byte);
  if (Read<ZORBoxingOfdouble>(i_value, real)) return ZORGalleryNumber(real);
  return SerializedText(i_value);
}

ZORGalleryProperties::ZORGalleryProperties(ZORBaseUnknown* i_object) : _introspectable(i_object) {}

bool ZORGalleryProperties::Has(std::string_view i_name) const {
  // A property whose value is null counts as absent.
  return _introspectable && _introspectable->GetProperty(i_name);
}

std::optional<std::string> ZORGalleryProperties::FindText(std::string_view i_name) const {
  return _introspectable ? ZORGalleryValueText(_introspectable->GetProperty(i_name)) : std::nullopt;
}

std::string ZORGalleryProperties::Text(std::string_view i_name, std::string_view i_default) const {
  // The default replaces a missing text, not an empty one.
  return FindText(i_name).value_or(std::string(i_default));
}

// Empty texts are passed over, so a later name can still supply the result.
std::string ZORGalleryProperties::FirstText(std::initializer_list<std::string_view> i_names) const {
  for (std::string_view name : i_names)
    if (auto text = FindText(name); text && !text->empty()) return *text;
  return std::string();
}

int ZORGalleryProperties::Int(std::string_view i_name, int i_default) const {
  if (!_introspectable) return i_default;
  const ZORBaseUnknown_var value = _introspectable->GetProperty(i_name);
  int number = 0;
  bool flag = false;
  unsigned char byte = 0;
  double real = 0.0;
  if (Read<ZORBoxingOfint>(value, number)) return number;
  if (Read<ZORBoxingOfbool>(value, flag)) return flag ? 1 : 0;
  if (Read<ZORBoxingOfunsignedchar>(value, byte)) return byte;
  // The cast drops the fraction, so 2.9 gives 2 and -2.9 gives -2. NaN and infinities have no int
  // value and fall through to the default.
  if (Read<ZORBoxingOfdouble>(value, real) && std::isfinite(real)) return static_cast<int>(real);
  return i_default;
}

ZORBaseUnknown_var ZORGalleryProperties::Object(std::string_view i_name) const {
  if (!_introspectable) return nullptr;
  ZORBaseUnknown_var value = _introspectable->GetProperty(i_name);
  // A boxed value is a value, not an object of the widget's.
  if (ZORISYPValues_var(value.get())) return nullptr;
  return value;
}

std::optional<ZORVidColor> ZORGalleryProperties::Color(std::string_view i_name) const {
  ZORVidColor color;
  if (!_introspectable || FAILED(ZORBoxingOfZORVidColor::Unbox(_introspectable->GetProperty(i_name), color)))
    return std::nullopt;
  return color;
}

namespace {

struct Bound {
  std::string value;
  bool reachable = true;
};

bool IsFalse(const std::string& i_text) { return i_text == "FALSE" || i_text == "false" || i_text == "0"; }

// A reachable minimum 0 and an unreachable maximum 10 give "0 ≤ value < 10"; an absent bound
// leaves its side out.
std::string Interval(const std::optional<Bound>& i_min, const std::optional<Bound>& i_max) {
  std::string text;
  if (i_min) text = i_min->value + (i_min->reachable ? " \u2264 " : " < ");
  text += "value";
  if (i_max) text += (i_max->reachable ? " \u2264 " : " < ") + i_max->value;
  return text;
}

}  // namespace

std::string ZORGalleryDescribeLimits(std::string_view i_attributes) {
  ZORListValZORUnicodeString names, values;
  if (FAILED(ParseAttributeString(ZORUnicodeString(std::string(i_attributes)), ZORUnicodeString(" "), names, values)) ||
      names.Size() != values.Size())
    return std::string(i_attributes);
  std::optional<Bound> min, max;
  bool minReachable = true, maxReachable = true;
  std::string others;
  // These lists count from 1, so the last index is Size() itself.
  for (int k = 1; k <= names.Size(); ++k) {
    const std::string name = ZORUtf8(names[k]), value = ZORUtf8(values[k]);
    if (name == "min")
      min = Bound{value};
    else if (name == "max")
      max = Bound{value};
    else if (name == "minReachable")
      minReachable = !IsFalse(value);
    else if (name == "maxReachable")
      maxReachable = !IsFalse(value);
    else
      others.append(", ").append(name).append(" ").append(value);
  }
  // The flags are applied after the loop because minReachable may come before min; a flag without
  // its bound has no effect.
  if (min) min->reachable = minReachable;
  if (max) max->reachable = maxReachable;
  // The pairs min 0, max 10 and step 2 give "0 ≤ value ≤ 10, step 2"; step 2 alone gives "any
  // value, step 2".
  return (min || max ? Interval(min, max) : std::string("any value")) + others;
}
