/*
 * Keeps the checks that fail in one list for the whole process and passes each of them on to the
 * check sink. The three reporting functions differ only in the kind they give and share one path
 * through Record, which appends the entry before it calls the sink. Readers get the list itself or
 * its expressions joined into one text.
 */
#include "ZORCheck.h"

#include <string_view>

#include "ZORCheckLog.h"
#include "ZORCheckSinkCall.h"

namespace {
std::vector<ZORCheckEntry>& Log() {
  static std::vector<ZORCheckEntry> log;
  return log;
}

// The cut is at the first dot after the last slash of either kind: "a/b\Part.inl.h" gives "Part".
std::string BaseNameWithoutExtension(std::string_view i_path) {
  const auto slash = i_path.find_last_of("/\\");
  if (slash != std::string_view::npos) i_path.remove_prefix(slash + 1);
  const auto dot = i_path.find('.');
  if (dot != std::string_view::npos) i_path = i_path.substr(0, dot);
  return std::string(i_path);
}
}  // namespace

const std::vector<ZORCheckEntry>& ZORCheckLog::Entries() { return Log(); }

void ZORCheckLog::Clear() { Log().clear(); }

std::string ZORCheckLog::Expressions() {
  std::string text;
  for (const auto& entry : Log()) {
    if (!text.empty()) text += ';';
    text += entry.expression;
  }
  return text;
}

void ZORCheckLog::Record(ZORCheckKind i_kind, const char* i_expression, const char* i_file, int i_line) {
  // A null expression or file is stored as empty text, since a std::string cannot be built from a
  // null pointer.
  Log().push_back({i_kind, i_expression ? i_expression : "", BaseNameWithoutExtension(i_file ? i_file : ""), i_line});
  // A copy: a sink that fails a check itself grows the log.
  const ZORCheckEntry entry = Log().back();
  ZORCallCheckSink(entry);
}

void Check_Pointer_Failed__(const char* i_expression, const char* i_file, int i_line) {
  ZORCheckLog::Record(ZORCheckKind::Pointer, i_expression, i_file, i_line);
}

void Check_TRUE_Failed__(const char* i_expression, const char* i_file, int i_line) {
  ZORCheckLog::Record(ZORCheckKind::True, i_expression, i_file, i_line);
}

void CheckFailure__(const char* i_expression, const char* i_file, int i_line) {
  ZORCheckLog::Record(ZORCheckKind::Failure, i_expression, i_file, i_line);
}
