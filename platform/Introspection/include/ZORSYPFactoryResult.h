// ZORSYPFactoryResult: what a value factory gives for an attribute string:
// either the boxed value it built or a failure with an error code and a
// message for the user (the text that a style file's author reads).
//
// The value factories of value types are found by name in the loaded
// libraries ("ZORSYP" + type name + "Factory"); this is their result.
#pragma once

#include "ZORUnicodeString.h"
#include "ZORVar.h"

class ZORSYPFactoryResult {
 public:
  // Error codes of a failure.
  static constexpr int NoError = 0;
  static constexpr int InvalidInput = 3;  // the attribute string does not describe a value

  // A failure without message.
  ZORSYPFactoryResult() = default;
  // A success carrying the boxed value (a null value is a failure).
  explicit ZORSYPFactoryResult(const ZORBaseUnknown_var& i_value) : _value(i_value) {}
  // A failure: the first argument is the (absent) value slot, written 0.
  ZORSYPFactoryResult(int /*i_noValue*/, int i_errorCode, const ZORUnicodeString& i_message)
      : _errorCode(i_errorCode), _message(i_message) {}

  bool IsSuccess() const { return _value.get() != nullptr; }
  const ZORBaseUnknown_var& GetValue() const { return _value; }
  int GetErrorCode() const { return IsSuccess() ? NoError : _errorCode; }
  const ZORUnicodeString& GetMessage() const { return _message; }

 private:
  ZORBaseUnknown_var _value;
  int _errorCode = InvalidInput;
  ZORUnicodeString _message;
};
