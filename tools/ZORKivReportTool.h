// ZORKivReportTool: the logic of the zorkiv-report command, apart from
// the process, so that tests run it with their own streams.
//
//   zorkiv-report [-o PATH] [--theme LIST | --flags N] [--selected-column NAME]
//                 [--hidden NAMES] [--open] [FILE...]
//
// Each FILE (CSV; TSV when it ends in .tsv; "-" for standard input)
// becomes one worksheet named after the file without its extension. The
// path of the workbook is printed alone on its line. Any fault (a file
// that cannot be read, malformed CSV, an unknown option or column, an
// output that cannot be written) gives one line on the error stream, a
// non-zero status and no output file. Without FILE, a built-in cable list
// is written.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

struct ZORKivReportToolStreams {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  bool errIsTerminal = false;  // draws a progress bar for long reports
};

// i_arguments excludes the program name. Gives the exit status.
int ZORKivRunReportTool(const std::vector<std::string>& i_arguments, ZORKivReportToolStreams& io_streams);
