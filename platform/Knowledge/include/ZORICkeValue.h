// ZORICkeValue: the value of a knowledge parameter as an object of its own,
// taken out of one parameter (GetValueObject) and put into another
// (SetValueObject). ZORCkeValue is the real-number value the services make.
//
// Not supported: values of list or text parameters.
#pragma once

#include "ZORBaseUnknown.h"
#include "ZORVar.h"

class ZORICkeValue : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORICkeValue)
 public:
  // The value in its magnitude's base unit.
  virtual double AsReal() const = 0;
};
ZOR_DECLARE_IID(ZORICkeValue);
using ZORICkeValue_var = ZORVar<ZORICkeValue>;

class ZORCkeValue : public ZORICkeValue {
  ZOR_DECLARE_CLASS(ZORCkeValue)
 public:
  explicit ZORCkeValue(double i_value = 0.0) : _value(i_value) {}
  static ZORICkeValue_var Create(double i_value);
  double AsReal() const override { return _value; }

 private:
  double _value;
};
