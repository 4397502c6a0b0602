// ZORCheckLogCapture: empties the check log on entry and exit of a test
// scope, and tells what was reported inside it.
#pragma once

#include <string>

#include "ZORCheck.h"

class ZORCheckLogCapture {
 public:
  ZORCheckLogCapture() { ZORCheckLog::Clear(); }
  ~ZORCheckLogCapture() { ZORCheckLog::Clear(); }
  ZORCheckLogCapture(const ZORCheckLogCapture&) = delete;
  ZORCheckLogCapture& operator=(const ZORCheckLogCapture&) = delete;

  // The reported expressions joined by ";", empty when nothing was reported.
  std::string Reported() const { return ZORCheckLog::Expressions(); }
  // "file:expression" of the last report, or empty.
  std::string Last() const {
    const auto& entries = ZORCheckLog::Entries();
    return entries.empty() ? std::string() : entries.back().file + ":" + entries.back().expression;
  }
};
