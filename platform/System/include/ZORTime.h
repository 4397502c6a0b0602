// ZORTime: a date and time of the local clock, formatted with strftime.
//
// A default-constructed ZORTime holds the current time as the clock seam
// gives it: the system clock by default, a fixed or stepping clock in
// tests (ZORTime::SetClock). ConvertToString formats it in local time with
// the strftime directives of the format.
//
// Not supported: time zones other than the process's local one, and
// sub-second precision.
#pragma once

#include <ctime>
#include <functional>

#include "ZORUnicodeString.h"

class ZORTime {
 public:
  using Clock = std::function<std::time_t()>;

  ZORTime();
  explicit ZORTime(std::time_t i_seconds) : _seconds(i_seconds) {}

  std::time_t GetSeconds() const { return _seconds; }

  // The time formatted with i_format in local time; i_flag is kept for
  // the host's signature (0: local time; any other value: UTC). An empty
  // text when the result would not fit 256 bytes.
  ZORUnicodeString ConvertToString(const char* i_format, int i_flag = 0) const;

  // Replaces the clock that new ZORTime objects read; an empty function
  // restores the system clock. Gives the previous clock (empty: system).
  static Clock SetClock(Clock i_clock);

 private:
  std::time_t _seconds;
};
