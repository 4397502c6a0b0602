// ZORKivReportTool: the logic of the zorkiv-report command, apart from
// the process, so that tests run it with their own streams.
//
//   zorkiv-report [-o PATH] [--theme LIST | --flags N] [--selected-column NAME]
//                 [--hidden NAMES] [--separator SEP] [--open] [FILE...]
//   zorkiv-report --help | --version
//
// Each FILE (delimited text, its separator and quoting found as
// ZORKivCsvDialect says unless --separator gives it; "-" for standard
// input) becomes one worksheet named after the file without its extension.
// "-o -" writes the workbook to standard output and prints no path. Files
// are UTF-8 (with or without its mark) or UTF-16 LE/BE with its mark; LF,
// CRLF and CR alone end lines. They are streamed: read once to index
// their rows, then row by row while the report is written, so memory
// stays flat whatever their size. The path of the workbook is printed
// alone on its line. Any fault gives one line on the error stream and no
// output file: status 2 for a usage error (an unknown option, a missing or
// malformed value), 1 for a failure (a file that cannot be read, a quote
// left open or text that is not UTF-8, an unknown column, an output that
// cannot be written, with the system's cause). Cells over 32,767
// characters are written whole, and records longer than the header widen
// the sheet, each with a warning. A failed --open is a warning; the status
// stays 0. Without FILE, a built-in cable list is written. An output that
// is one of the inputs (the same file, by name, link or "..") is refused
// before anything is written. Inputs read twice (standard input, pipes,
// devices) are kept in the temporary folder (TMPDIR).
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
