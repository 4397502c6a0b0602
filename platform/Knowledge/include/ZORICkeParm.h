// ZORICkeParm: a knowledge parameter: a named value of a type (Real, Length,
// List). Numeric values are held in the magnitude's base unit (metres for a
// length) and shown by GetValueText in the current unit ("12.5mm").
//
// A parameter is set or unset; an unset parameter has no value object and
// shows an empty text. Its range holder (manipulator) is made on demand by
// GetOrCreateManipulator; SetManipulator takes the one given (parameters
// given the same one share it, as a copy and its original do when the
// application sets one from the other) and makes the change known. A range
// holder changed in place is enforced at once and reported at the next
// SetManipulator.
// Valuate is the way a user's text comes in: the text is read in the
// magnitude's units and becomes the value as read, when the range holder
// accepts it (see ZORIParmManipulator); a refused text changes nothing.
//
// Every change (value, unset, range holder) is sent to the callbacks of
// the parameter's change notification while its events are active
// (ZORIParmEvents). A value set to what the parameter already holds is no
// change and is not sent. The stored form is ZORIParmAsStored.
//
// Not supported: formulas, tolerances, list contents (a list parameter has
// no numeric value and no range holder).
#pragma once

#include "ZORBaseUnknown.h"
#include "ZORCke.h"
#include "ZORICkeType.h"
#include "ZORICkeValue.h"
#include "ZORIParmManipulator.h"
#include "ZORUnicodeString.h"
#include "ZORVar.h"

class ZORICkeParm : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORICkeParm)
 public:
  // The parameter's name, as made.
  virtual ZORUnicodeString GetName() const = 0;
  // The parameter's type: one of the dictionary's objects, compared by
  // identity.
  virtual ZORICkeType_var GetParmType() const = 0;
  // The value in the current unit of its magnitude; empty while unset.
  virtual ZORUnicodeString GetValueText() const = 0;

  // Null while unset, and for a list.
  virtual ZORICkeValue_var GetValueObject() const = 0;
  // Takes the value of i_value; E_INVALIDARG for null or on a list.
  virtual HRESULT SetValueObject(const ZORICkeValue_var& i_value) = 0;
  // i_value in the magnitude's base unit; E_INVALIDARG on a list.
  virtual HRESULT SetRealValue(double i_value) = 0;
  // The value in the base unit; 0.0 while unset.
  virtual double GetRealValue() const = 0;
  // ZORCke::True while the parameter has a value.
  virtual ZORCke::Boolean IsSet() const = 0;
  // Drops the value (the real value reads 0.0) and sends a change; a
  // parameter already unset stays as it is and sends nothing.
  virtual void Unset() = 0;

  // Null for a list.
  virtual ZORIParmManipulator_var GetOrCreateManipulator() = 0;
  // Null while the parameter has none.
  virtual ZORIParmManipulator_var GetManipulator() const = 0;
  // Takes i_manipulator as the range holder (shared, not copied; null removes
  // it) and sends a change; nothing on a list.
  virtual void SetManipulator(const ZORIParmManipulator_var& i_manipulator) = 0;

  // A user's text: S_OK when it became the value, E_INVALIDARG otherwise.
  virtual HRESULT Valuate(const ZORUnicodeString& i_text) = 0;
};
ZOR_DECLARE_IID(ZORICkeParm);
using ZORICkeParm_var = ZORVar<ZORICkeParm>;
