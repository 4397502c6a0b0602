// ZORKivReportTool: the logic of the zorkiv-report command, apart from
// the process, so that tests run it with their own streams.
//
//   zorkiv-report [-o PATH] [--theme LIST | --flags N] [--selected-column NAME]
//                 [--hidden NAMES] [--open] [FILE...]
//
// Each FILE (CSV; TSV when it ends in .tsv; "-" for standard input)
// becomes one worksheet named after the file without its extension. Files
// are UTF-8 (with or without its mark) or UTF-16 LE/BE with its mark; LF,
// CRLF and CR alone end lines. They are streamed: read once to index
// their rows, then row by row while the report is written, so memory
// stays flat whatever their size. The path of the workbook is printed
// alone on its line. Any fault (a file that cannot be read, malformed CSV
// or text that is not UTF-8, an unknown option or column, an output that
// cannot be written, with the system's cause) gives one line on the error
// stream, a non-zero status and no output file. Cells over 32,767
// characters are written whole, with a warning. Without FILE, a built-in
// cable list is written.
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

// Removes what a run interrupted now would leave: the temporary file of
// the report being written and an empty reservation of its default name.
// Async-signal-safe, for the SIGINT and SIGTERM handlers of the command.
void ZORKivRemoveUnfinishedOutputs();
