/*
 * Takes the current time at construction, from the installed clock if there is one, else from
 * std::time, and writes it through strftime, as local time for flag 0 and as UTC for other flags.
 */
#include "ZORTime.h"

#include <utility>

#include "ZORStringViews.h"
#include "ZORTimeSeam.h"

namespace {
ZORTimeSeam::Clock& InstalledClock() {
  static ZORTimeSeam::Clock clock;
  return clock;
}
}  // namespace

ZORTime::ZORTime() {
  const ZORTimeSeam::Clock& clock = InstalledClock();
  _seconds = clock ? clock() : std::time(nullptr);
}

ZORUnicodeString ZORTime::ConvertToString(const char* i_format, int i_flag) const {
  if (!i_format) return ZORUnicodeString();
  std::tm parts{};
  const bool converted = i_flag == 0 ? localtime_r(&_seconds, &parts) : gmtime_r(&_seconds, &parts);
  if (!converted) return ZORUnicodeString();
  char text[256];
  // strftime answers 0 when the text does not fit the buffer, which gives an empty string.
  const std::size_t length = std::strftime(text, sizeof text, i_format, &parts);
  return ZORFromUtf8(std::string_view(text, length));
}

ZORTimeSeam::Clock ZORTimeSeam::SetClock(Clock i_clock) { return std::exchange(InstalledClock(), std::move(i_clock)); }
