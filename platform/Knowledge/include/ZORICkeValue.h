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

// A real number as a value object.
class ZORCkeValue : public ZORICkeValue {
  ZOR_DECLARE_CLASS(ZORCkeValue)
 public:
  // A value of i_value (in the base unit of the magnitude it is given to).
  explicit ZORCkeValue(double i_value = 0.0) : _value(i_value) {}
  // A new value of i_value; the handle holds its only reference.
  static ZORICkeValue_var Create(double i_value);
  // The value given.
  double AsReal() const override { return _value; }

 private:
  double _value;
};
