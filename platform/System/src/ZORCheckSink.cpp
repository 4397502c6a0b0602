/*
 * Decides where a recorded check failure is reported. An installed sink comes first; without one,
 * the environment can choose standard error, and otherwise nothing is reported here. The
 * ready-made standard error sink and the environment choice print the same line.
 */
#include "ZORCheckSink.h"

#include <errno.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "ZORCheckSinkCall.h"

namespace {

ZORCheckSink& InstalledSink() {
  static ZORCheckSink sink;
  return sink;
}

const char* KindText(ZORCheckKind i_kind) {
  switch (i_kind) {
    case ZORCheckKind::Pointer:
      return "null pointer";
    case ZORCheckKind::True:
      return "false";
    case ZORCheckKind::Failure:
      break;
  }
  return "failure";
}

void Print(const std::string& i_program, const ZORCheckEntry& i_entry) {
  // The newline joins the text first, so the whole line goes out in a single write.
  const std::string line = ZORCheckLine(i_program, i_entry) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

}  // namespace

// The previous sink is handed back so that a caller can restore it; installing an empty one brings
// the environment choice back.
ZORCheckSink ZORSetCheckSink(ZORCheckSink i_sink) { return std::exchange(InstalledSink(), std::move(i_sink)); }

ZORCheckSink ZORCheckSinkToStandardError(std::string i_program) {
  // The closure owns the program name, so it stays valid for as long as the sink is kept.
  return [program = std::move(i_program)](const ZORCheckEntry& i_entry) { Print(program, i_entry); };
}

std::string ZORCheckLine(const std::string& i_program, const ZORCheckEntry& i_entry) {
  return i_program + ": internal check failed: " + KindText(i_entry.kind) + " " + i_entry.expression + " (" +
         i_entry.file + ":" + std::to_string(i_entry.line) + ")";
}

void ZORCallCheckSink(const ZORCheckEntry& i_entry) {
  // A check failed by the sink itself is kept in the log, not sent again.
  static bool inSink = false;
  if (inSink) return;
  inSink = true;
  if (const ZORCheckSink& sink = InstalledSink()) {
    sink(i_entry);
  } else if (const char* choice = std::getenv("ZOR_CHECK_LOG"); choice && std::strcmp(choice, "stderr") == 0) {
    Print(program_invocation_short_name, i_entry);
  }
  inSink = false;
}
