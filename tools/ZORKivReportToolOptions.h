// The command line of zorkiv-report, parsed.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct ZORKivReportToolOptions {
  std::optional<std::string> outputPath;  // -o; never empty when given; "-" for standard output
  std::optional<unsigned int> flags;
  std::string selectedColumn;
  std::vector<std::string> hidden;
  std::optional<char> separator;  // --separator; unset: found for each file
  bool open = false;
  bool help = false;
  bool version = false;
  std::vector<std::string> files;
};

// False with o_error (a message without the program name) on a bad
// command line: a usage error, whatever the files hold.
bool ZORKivParseReportToolOptions(const std::vector<std::string>& i_arguments, ZORKivReportToolOptions& o_options,
                                  std::string& o_error);

// Splits "a,b,,c" into its non-empty parts.
std::vector<std::string> ZORKivSplitList(const std::string& i_list);

// The short usage shown after a usage error, and the whole --help.
extern const char* const ZORKivReportToolUsage;
extern const char* const ZORKivReportToolHelp;
