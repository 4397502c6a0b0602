// zorkiv-report: writes CSV/TSV files (or a built-in sample) as a
// SpreadsheetML workbook through ZORKivXMLReporter.
#include <unistd.h>

#include <iostream>

#include "ZORKivReportTool.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  ZORKivReportToolStreams streams{std::cin, std::cout, std::cerr, ::isatty(STDERR_FILENO) == 1};
  return ZORKivRunReportTool(std::vector<std::string>(argv + 1, argv + argc), streams);
}
