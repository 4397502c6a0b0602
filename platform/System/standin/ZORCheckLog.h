// The stand-in's own, not the host's: the log of failed internal checks.
//
// Every report of the check functions (ZORCheck.h) is kept here, in order,
// for tests to read and clear; the file is kept as its base name without
// folder and extension ("ZORKivTreeSortFilterProxy").
#pragma once

#include <string>
#include <vector>

enum class ZORCheckKind { Pointer, True, Failure };

struct ZORCheckEntry {
  ZORCheckKind kind;
  std::string expression;
  std::string file;
  int line;
};

class ZORCheckLog {
 public:
  static const std::vector<ZORCheckEntry>& Entries();
  static void Clear();
  // The expressions of all entries, joined by ";" (for compact assertions).
  static std::string Expressions();
  static void Record(ZORCheckKind i_kind, const char* i_expression, const char* i_file, int i_line);
};
