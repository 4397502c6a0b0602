// The services' types, magnitudes and units (private to the services).
#pragma once

#include <vector>

#include "ZORICkeType.h"

// A unit: symbol and worth in base units.
class ZORCkeUnit : public ZORICkeUnit {
  ZOR_DECLARE_CLASS(ZORCkeUnit)
 public:
  ZORCkeUnit(const char* i_symbol, double i_factor) : _symbol(i_symbol), _factor(i_factor) {}
  ZORUnicodeString GetSymbol() const override { return _symbol; }
  double GetFactor() const override { return _factor; }
  ZORUnicodeString FormatValue(double i_baseValue, int i_decimals) const override;

 private:
  ZORUnicodeString _symbol;
  double _factor;
};

// A type without units ("List"), deriving from an optional parent type.
class ZORCkeType : public ZORICkeType {
  ZOR_DECLARE_CLASS(ZORCkeType)
 public:
  ZORCkeType(const char* i_name, const ZORICkeType* i_parent) : _name(i_name), _parent(i_parent) {}
  ZORUnicodeString GetName() const override { return _name; }
  ZORCke::Boolean IsaKindOf(const ZORICkeType* i_type) const override;

 private:
  ZORUnicodeString _name;
  const ZORICkeType* _parent;
};

// A numeric type with its units; the first unit given is the current one.
class ZORCkeMagnitude : public ZORICkeMagnitude {
  ZOR_DECLARE_CLASS(ZORCkeMagnitude)
 public:
  ZORCkeMagnitude(const char* i_name, const ZORICkeType* i_parent, std::vector<ZORICkeUnit_var> i_units);
  ZORUnicodeString GetName() const override { return _name; }
  ZORCke::Boolean IsaKindOf(const ZORICkeType* i_type) const override;
  ZORICkeUnit_var GetCurrentUnit() const override { return _current; }
  HRESULT SetCurrentUnit(const ZORUnicodeString& i_symbol) override;
  ZORICkeUnit_var FindUnit(const ZORUnicodeString& i_symbol) const override;
  int ReadValue(const ZORUnicodeString& i_text, double& o_baseValue) const override;

 private:
  ZORUnicodeString _name;
  const ZORICkeType* _parent;
  std::vector<ZORICkeUnit_var> _units;
  ZORICkeUnit_var _current;
};
