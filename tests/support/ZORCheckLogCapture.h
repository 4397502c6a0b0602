// ZORCheckLogCapture: empties the check log on entry and exit of a test
// scope, tells what was reported inside it, and fails the test when a
// report was left that the test never looked at.
//
// A report counts as expected once the test has read it: through
// Expect(...), Reported(), Last() or Entries(), each of which marks every
// report so far as seen. Reports made after the last look fail the test
// when the capture ends, with their file, line and expression.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "ZORCheckLog.h"

class ZORCheckLogCapture {
 public:
  ZORCheckLogCapture() { ZORCheckLog::Clear(); }
  ~ZORCheckLogCapture() {
    const std::string unexpected = Describe(Unseen());
    if (!unexpected.empty()) ADD_FAILURE() << "check reports that the test did not expect:\n" << unexpected;
    ZORCheckLog::Clear();
  }
  ZORCheckLogCapture(const ZORCheckLogCapture&) = delete;
  ZORCheckLogCapture& operator=(const ZORCheckLogCapture&) = delete;

  // Expects the reports made since the last look to be exactly these
  // expressions, joined by ";" (empty: none), and marks them as seen.
  void Expect(const std::string& i_expressions, const char* i_file = __builtin_FILE(), int i_line = __builtin_LINE()) {
    std::string reported;
    for (const ZORCheckEntry& entry : Unseen()) reported += (reported.empty() ? "" : ";") + entry.expression;
    if (reported != i_expressions)
      ADD_FAILURE_AT(i_file, i_line) << "check reports\n  expected: \"" << i_expressions << "\"\n    actual: \""
                                     << reported << "\"";
    MarkSeen();
  }

  // The reported expressions joined by ";", empty when nothing was reported.
  std::string Reported() {
    MarkSeen();
    return ZORCheckLog::Expressions();
  }
  // "file:expression" of the last report, or empty.
  std::string Last() {
    MarkSeen();
    const auto& entries = ZORCheckLog::Entries();
    return entries.empty() ? std::string() : entries.back().file + ":" + entries.back().expression;
  }
  // Every report, with its kind, file and line.
  const std::vector<ZORCheckEntry>& Entries() {
    MarkSeen();
    return ZORCheckLog::Entries();
  }

 private:
  // The reports after the last look; a log cleared since then holds none.
  std::vector<ZORCheckEntry> Unseen() const {
    const auto& entries = ZORCheckLog::Entries();
    if (_seen >= entries.size()) return {};
    return {entries.begin() + static_cast<std::ptrdiff_t>(_seen), entries.end()};
  }
  void MarkSeen() { _seen = ZORCheckLog::Entries().size(); }
  static std::string Describe(const std::vector<ZORCheckEntry>& i_entries) {
    std::string text;
    for (const ZORCheckEntry& entry : i_entries)
      text += "  " + entry.file + ":" + std::to_string(entry.line) + ": " + entry.expression + "\n";
    return text;
  }

  std::size_t _seen = 0;
};
