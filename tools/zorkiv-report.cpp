// zorkiv-report: writes CSV/TSV files (or a built-in sample) as a
// SpreadsheetML workbook through ZORKivXMLReporter.
#include <unistd.h>

#include <csignal>
#include <iostream>

#include "ZORKivDesktopOpener.h"
#include "ZORKivReportTool.h"

namespace {

// Interrupted: nothing half-written stays, and the status says which
// signal it was (128 + its number, as shells report it).
void OnInterrupt(int i_signal) {
  ZORKivRemoveUnfinishedOutputs();
  ::_exit(128 + i_signal);
}

void HandleInterruptions() {
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  sigaddset(&action.sa_mask, SIGINT);
  sigaddset(&action.sa_mask, SIGTERM);
  ::sigaction(SIGINT, &action, nullptr);
  ::sigaction(SIGTERM, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  HandleInterruptions();
  ZORKivInstallDesktopOpener();
  ZORKivReportToolStreams streams{std::cin, std::cout, std::cerr, ::isatty(STDERR_FILENO) == 1};
  return ZORKivRunReportTool(std::vector<std::string>(argv + 1, argv + argc), streams);
}
