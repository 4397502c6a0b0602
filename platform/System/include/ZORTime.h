// ZORTime: a date and time of the local clock, formatted with strftime.
//
// A default-constructed ZORTime holds the current time of the system clock
// (the stand-in's tests may give another clock: ZORTimeSeam.h).
// ConvertToString formats it in local time with the strftime directives of
// the format.
//
// Not supported: time zones other than the process's local one, and
// sub-second precision.
#pragma once

#include <ctime>

#include "ZORUnicodeString.h"

class ZORTime {
 public:
  ZORTime();
  // The time i_seconds seconds after the epoch, as std::time counts.
  explicit ZORTime(std::time_t i_seconds) : _seconds(i_seconds) {}

  // The time in seconds since the epoch.
  std::time_t GetSeconds() const { return _seconds; }

  // The time formatted with i_format in local time; i_flag is kept for
  // the host's signature (0: local time; any other value: UTC). An empty
  // text when the result would not fit 256 bytes.
  ZORUnicodeString ConvertToString(const char* i_format, int i_flag = 0) const;

 private:
  std::time_t _seconds;
};
