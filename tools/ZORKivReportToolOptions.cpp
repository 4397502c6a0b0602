#include "ZORKivReportToolOptions.h"

#include <charconv>

#include "ZORKivXMLReporter.h"

const char* const ZORKivReportToolUsage =
    "usage: zorkiv-report [-o PATH] [--theme LIST | --flags N] [--selected-column NAME]\n"
    "                     [--hidden NAMES] [--open] [FILE...]\n";

std::vector<std::string> ZORKivSplitList(const std::string& i_list) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = i_list.find(',', start);
    std::string part = i_list.substr(start, comma - start);
    if (!part.empty()) parts.push_back(std::move(part));
    if (comma == std::string::npos) return parts;
    start = comma + 1;
  }
}

namespace {

bool ParseTheme(const std::string& i_list, unsigned int& o_flags, std::string& o_error) {
  o_flags = 0;
  for (const std::string& word : ZORKivSplitList(i_list)) {
    if (word == "alternate")
      o_flags |= ZORKivXMLReporter::ThemeAlternateRows;
    else if (word == "selected")
      o_flags |= ZORKivXMLReporter::ThemeSelectedRows;
    else if (word == "blue")
      o_flags |= ZORKivXMLReporter::ThemeBlue;
    else {
      o_error = "unknown theme '" + word + "' (alternate, selected or blue)";
      return false;
    }
  }
  return true;
}

bool ParseFlags(const std::string& i_text, unsigned int& o_flags, std::string& o_error) {
  const char* end = i_text.data() + i_text.size();
  const auto [stop, failure] = std::from_chars(i_text.data(), end, o_flags);
  if (i_text.empty() || failure != std::errc() || stop != end) {
    o_error = "--flags takes a number, not '" + i_text + "'";
    return false;
  }
  return true;
}

// "--name=value" or "--name value"; false when the value is missing.
bool TakeValue(const std::vector<std::string>& i_arguments, std::size_t& io_at, const std::string& i_inlineValue,
               bool i_hasInline, std::string& o_value) {
  if (i_hasInline) {
    o_value = i_inlineValue;
    return true;
  }
  if (io_at + 1 >= i_arguments.size()) return false;
  o_value = i_arguments[++io_at];
  return true;
}

bool ParseOption(const std::vector<std::string>& i_arguments, std::size_t& io_at, ZORKivReportToolOptions& o_options,
                 bool& io_themeGiven, std::string& o_error) {
  std::string name = i_arguments[io_at], inlineValue;
  const std::size_t equals = name.find('=');
  const bool hasInline = name.rfind("--", 0) == 0 && equals != std::string::npos;
  if (hasInline) {
    inlineValue = name.substr(equals + 1);
    name.resize(equals);
  }
  if (name == "--open" || name == "--help" || name == "-h") {
    if (hasInline) return o_error = name + " takes no value", false;
    (name == "--open" ? o_options.open : o_options.help) = true;
    return true;
  }
  std::string value;
  if (name != "-o" && name != "--theme" && name != "--flags" && name != "--selected-column" && name != "--hidden")
    return o_error = "unknown option '" + name + "'", false;
  if (!TakeValue(i_arguments, io_at, inlineValue, hasInline, value)) return o_error = name + " needs a value", false;
  if (name == "-o" && value.empty()) return o_error = "-o needs a path, not an empty text", false;
  if (name == "-o")
    o_options.outputPath = value;
  else if (name == "--selected-column")
    o_options.selectedColumn = value;
  else if (name == "--hidden")
    o_options.hidden = ZORKivSplitList(value);
  else {
    if (io_themeGiven) return o_error = "give --theme or --flags, once", false;
    io_themeGiven = true;
    unsigned int flags = 0;
    if (!(name == "--theme" ? ParseTheme(value, flags, o_error) : ParseFlags(value, flags, o_error))) return false;
    o_options.flags = flags;
  }
  return true;
}

}  // namespace

bool ZORKivParseReportToolOptions(const std::vector<std::string>& i_arguments, ZORKivReportToolOptions& o_options,
                                  std::string& o_error) {
  o_options = ZORKivReportToolOptions();
  bool themeGiven = false, onlyFiles = false;
  for (std::size_t at = 0; at < i_arguments.size(); ++at) {
    const std::string& argument = i_arguments[at];
    if (onlyFiles || argument == "-" || argument.empty() || argument[0] != '-') {
      o_options.files.push_back(argument);
    } else if (argument == "--") {
      onlyFiles = true;
    } else if (!ParseOption(i_arguments, at, o_options, themeGiven, o_error)) {
      return false;
    }
  }
  return true;
}
