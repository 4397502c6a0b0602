// Types of knowledge parameters, their magnitudes and units.
//
// ZORICkeType: a parameter type, known by name ("Real", "Length", "List")
// and compared by identity: the dictionary holds one object per type.
// IsaKindOf answers ZORCke::True for the type itself and for the types it
// derives from ("Length" is a kind of "Real").
// ZORICkeMagnitude: a numeric type with units; values are held in its base
// unit (metres for lengths) and shown in its current unit (millimetres by
// default for lengths).
// ZORICkeUnit: a unit of a magnitude: its symbol and how many base units it
// is worth. FormatValue gives a base-unit value as text in the unit, with at
// most the given number of decimals, trailing zeros dropped, and the symbol
// ("12.5mm").
//
// Not supported: compound units, user-defined types.
#pragma once

#include "ZORBaseUnknown.h"
#include "ZORCke.h"
#include "ZORUnicodeString.h"
#include "ZORVar.h"

class ZORICkeType : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORICkeType)
 public:
  // The type's name ("Real", "Length", "List").
  virtual ZORUnicodeString GetName() const = 0;
  // ZORCke::True when this type is i_type or derives from it; False for null.
  virtual ZORCke::Boolean IsaKindOf(const ZORICkeType* i_type) const = 0;
};
ZOR_DECLARE_IID(ZORICkeType);
using ZORICkeType_var = ZORVar<ZORICkeType>;

// A unit of a magnitude (above).
class ZORICkeUnit : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORICkeUnit)
 public:
  // The unit's symbol ("mm"; empty for the unit of "Real").
  virtual ZORUnicodeString GetSymbol() const = 0;
  // Base units in one of this unit (0.001 for the millimetre).
  virtual double GetFactor() const = 0;
  // i_baseValue as text in this unit, as above ("12.5mm").
  virtual ZORUnicodeString FormatValue(double i_baseValue, int i_decimals) const = 0;
};
ZOR_DECLARE_IID(ZORICkeUnit);
using ZORICkeUnit_var = ZORVar<ZORICkeUnit>;

// A numeric type with units (above).
class ZORICkeMagnitude : public ZORICkeType {
  ZOR_DECLARE_CLASS(ZORICkeMagnitude)
 public:
  // The unit that values are shown in, and read in when the text names none:
  // one per magnitude, for the whole process.
  virtual ZORICkeUnit_var GetCurrentUnit() const = 0;
  // E_INVALIDARG when the magnitude has no unit of that symbol.
  virtual HRESULT SetCurrentUnit(const ZORUnicodeString& i_symbol) = 0;
  // Null when the magnitude has no unit of that symbol.
  virtual ZORICkeUnit_var FindUnit(const ZORUnicodeString& i_symbol) const = 0;
  // Reads a typed value: a number, optionally followed by a unit symbol of
  // this magnitude (the current unit when there is none), into base units.
  // 0 when the text is not such a value; o_baseValue is then unchanged.
  virtual int ReadValue(const ZORUnicodeString& i_text, double& o_baseValue) const = 0;
};
ZOR_DECLARE_IID(ZORICkeMagnitude);
using ZORICkeMagnitude_var = ZORVar<ZORICkeMagnitude>;
