// The stand-in's own, not the host's: the clock that new ZORTime objects
// read (ZORTime.h), the system clock unless a test gives a fixed or
// stepping one.
#pragma once

#include <ctime>
#include <functional>

class ZORTimeSeam {
 public:
  using Clock = std::function<std::time_t()>;

  // Replaces the clock that new ZORTime objects read; an empty function
  // restores the system clock. Gives the previous clock (empty: system).
  static Clock SetClock(Clock i_clock);
};
