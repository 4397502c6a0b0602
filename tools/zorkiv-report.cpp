// zorkiv-report: writes CSV/TSV files (or a built-in sample) as a
// SpreadsheetML workbook through ZORKivXMLReporter.
#include <unistd.h>

#include <csignal>
#include <iostream>

#include "ZORCheckSink.h"
#include "ZORKivDesktopOpener.h"
#include "ZORKivReportTool.h"

namespace {

// Interrupted (Ctrl-C, a kill, the terminal closed): nothing half-written
// stays, and the status says which signal it was (128 + its number, as
// shells report it).
void OnInterrupt(int i_signal) {
  ZORKivRemoveUnfinishedOutputs();
  ::_exit(128 + i_signal);
}

void HandleSignals() {
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  for (const int interruption : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&action.sa_mask, interruption);
  for (const int interruption : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(interruption, &action, nullptr);
  // A file past the size limit and a reader that went away are write
  // errors, said with their cause ("File too large", "Broken pipe"), not
  // silent deaths.
  ::signal(SIGXFSZ, SIG_IGN);
  ::signal(SIGPIPE, SIG_IGN);
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  HandleSignals();
  ZORKivInstallDesktopOpener();
  // A failed internal check of the library is told, not only logged.
  ZORSetCheckSink(ZORCheckSinkToStandardError("zorkiv-report"));
  ZORKivReportToolStreams streams{std::cin, std::cout, std::cerr, ::isatty(STDERR_FILENO) == 1};
  return ZORKivRunReportTool(std::vector<std::string>(argv + 1, argv + argc), streams);
}
