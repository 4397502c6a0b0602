/*
 * Turns base-unit numbers into text with a unit symbol and back, and answers type ancestry through
 * parent pointers. FormatValue divides by the unit's factor and ReadValue multiplies by it, so
 * they undo each other up to the decimals shown. SetCurrentUnit changes how a bare number is read
 * as well as the unit offered for display.
 */
#include "ZORCkeTypes.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "ZORStringViews.h"

ZOR_IMPLEMENT_INTERFACE(ZORICkeType, ZORBaseUnknown, "{3B1E7A20-6C4D-4F1A-9E52-0D7C8B2A4F11}")
ZOR_IMPLEMENT_INTERFACE(ZORICkeUnit, ZORBaseUnknown, "{3B1E7A20-6C4D-4F1A-9E52-0D7C8B2A4F12}")
ZOR_IMPLEMENT_INTERFACE(ZORICkeMagnitude, ZORICkeType, "{3B1E7A20-6C4D-4F1A-9E52-0D7C8B2A4F13}")
ZOR_IMPLEMENT_CLASS(ZORCkeUnit, ZORICkeUnit, "ZORNull")
ZOR_IMPLEMENT_CLASS(ZORCkeType, ZORICkeType, "ZORNull")
ZOR_IMPLEMENT_CLASS(ZORCkeMagnitude, ZORICkeMagnitude, "ZORNull")

namespace {
// Climbs one level per call through the parent's own IsaKindOf until the pointers match or no
// parent is left. Parents are raw pointers that hold no reference, so a parent type must outlive
// its children.
ZORCke::Boolean KindOf(const ZORICkeType* i_self, const ZORICkeType* i_parent, const ZORICkeType* i_type) {
  if (!i_type) return ZORCke::False;
  if (i_self == i_type) return ZORCke::True;
  return i_parent ? i_parent->IsaKindOf(i_type) : ZORCke::False;
}

// Fixed decimals, then trailing zeros (and a bare ".") dropped: "12.500" -> "12.5".
std::string TrimmedFixed(double i_value, int i_decimals) {
  if (i_decimals < 0) i_decimals = 0;
  if (i_decimals > 15) i_decimals = 15;
  // Large enough for the longest result: a double has up to 309 digits before the point, plus a
  // sign, the point and 15 decimals.
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.*f", i_decimals, i_value);
  std::string text(buffer);
  // Without this test, a text made with 0 decimals such as "100" would be cut to "1".
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  // A small negative value rounds to zero but keeps its sign: -0.0001 with 3 decimals gives
  // "-0.000", trimmed to "-0".
  if (text == "-0") text = "0";
  return text;
}
}  // namespace

ZORUnicodeString ZORCkeUnit::FormatValue(double i_baseValue, int i_decimals) const {
  if (!std::isfinite(i_baseValue))
    return ZORUnicodeString(std::isnan(i_baseValue) ? "nan" : i_baseValue > 0 ? "inf" : "-inf");
  // For a factor of 0.001 and 3 decimals, 0.0125 becomes 12.5, then "12.500", then "12.5" followed
  // by the symbol.
  return ZORUnicodeString(TrimmedFixed(i_baseValue / _factor, i_decimals)) + _symbol;
}

ZORCke::Boolean ZORCkeType::IsaKindOf(const ZORICkeType* i_type) const { return KindOf(this, _parent, i_type); }

ZORCkeMagnitude::ZORCkeMagnitude(const char* i_name, const ZORICkeType* i_parent, std::vector<ZORICkeUnit_var> i_units)
    : _name(i_name), _parent(i_parent), _units(std::move(i_units)) {
  // With no units _current stays null, and ReadValue then returns 0.
  if (!_units.empty()) _current = _units.front();
}

ZORCke::Boolean ZORCkeMagnitude::IsaKindOf(const ZORICkeType* i_type) const { return KindOf(this, _parent, i_type); }

HRESULT ZORCkeMagnitude::SetCurrentUnit(const ZORUnicodeString& i_symbol) {
  ZORICkeUnit_var unit = FindUnit(i_symbol);
  if (!unit) return E_INVALIDARG;
  _current = unit;
  return S_OK;
}

ZORICkeUnit_var ZORCkeMagnitude::FindUnit(const ZORUnicodeString& i_symbol) const {
  for (const ZORICkeUnit_var& unit : _units)
    if (unit->GetSymbol() == i_symbol) return unit;
  return nullptr;
}

// The longest unit symbol that ends the text names the unit; what is left
// must be one whole number. A unitless magnitude reads the number alone.
int ZORCkeMagnitude::ReadValue(const ZORUnicodeString& i_text, double& o_baseValue) const {
  const std::string text = ZORUtf8(i_text.Strip());
  ZORICkeUnit_var unit = _current;
  std::size_t numberLength = text.size();
  std::size_t bestSymbol = 0;
  for (const ZORICkeUnit_var& candidate : _units) {
    const std::string symbol = ZORUtf8(candidate->GetSymbol());
    // Only a symbol longer than the best so far is tried, so "12mm" matches "mm" rather than "m"
    // whatever the order of the units.
    if (symbol.empty() || symbol.size() <= bestSymbol || symbol.size() > text.size()) continue;
    if (text.compare(text.size() - symbol.size(), symbol.size(), symbol) != 0) continue;
    bestSymbol = symbol.size();
    unit = candidate;
    numberLength = text.size() - symbol.size();
  }
  if (!unit) return 0;
  double number = 0.0;
  if (!ZORUnicodeString(text.substr(0, numberLength)).ConvertToNum(&number, "%lf")) return 0;
  // Written only once the number has been read, so a failed call leaves the caller's value alone.
  // "12.5mm" gives 12.5 * 0.001 = 0.0125.
  o_baseValue = number * unit->GetFactor();
  return 1;
}
