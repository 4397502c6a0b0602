// The command line of zorkiv-report, parsed.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct ZORKivReportToolOptions {
  std::optional<std::string> outputPath;  // -o; never empty when given
  std::optional<unsigned int> flags;
  std::string selectedColumn;
  std::vector<std::string> hidden;
  bool open = false;
  bool help = false;
  std::vector<std::string> files;
};

// False with o_error (a message without the program name) on a bad command line.
bool ZORKivParseReportToolOptions(const std::vector<std::string>& i_arguments, ZORKivReportToolOptions& o_options,
                                  std::string& o_error);

// Splits "a,b,,c" into its non-empty parts.
std::vector<std::string> ZORKivSplitList(const std::string& i_list);

extern const char* const ZORKivReportToolUsage;
