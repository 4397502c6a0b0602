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
  // A failure without message.
  ZORSYPFactoryResult() = default;
  // A success carrying the boxed value (a null value is a failure).
  explicit ZORSYPFactoryResult(const ZORBaseUnknown_var& i_value) : _value(i_value) {}
  // A failure: the first argument is the (absent) value slot, written 0.
  ZORSYPFactoryResult(int /*i_noValue*/, int i_errorCode, const ZORUnicodeString& i_message)
      : _errorCode(i_errorCode), _message(i_message) {}

  // Whether the result carries a value.
  bool IsSuccess() const { return _value.get() != nullptr; }
  // The boxed value built; null for a failure.
  const ZORBaseUnknown_var& GetValue() const { return _value; }
  // 0 for a success; a failure's code is its factory's.
  int GetErrorCode() const { return IsSuccess() ? 0 : _errorCode; }
  // The message for the user; empty for a success.
  const ZORUnicodeString& GetMessage() const { return _message; }

 private:
  ZORBaseUnknown_var _value;
  int _errorCode = 3;  // a failure made without a code: the text describes no value
  ZORUnicodeString _message;
};
