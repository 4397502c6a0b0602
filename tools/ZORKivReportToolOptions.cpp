/*
 * Turns the argument list into a filled options record or one error message, without touching any
 * file. The parser walks the arguments once with an index that option handling may move forward,
 * so a separate value is consumed together with its option. Words that are not options collect as
 * files in the order given. Each helper reports failure by storing its text in the error string
 * and returning false, and the first failure ends the parse. Themes given as words or as a number
 * end in the same bit set.
 */
#include "ZORKivReportToolOptions.h"

#include <algorithm>
#include <charconv>

#include "ZORKivXMLReporter.h"

const char* const ZORKivReportToolUsage =
    "usage: zorkiv-report [-o PATH] [--theme LIST | --flags N] [--selected-column NAME]\n"
    "                     [--hidden NAMES] [--separator SEP] [--open] [FILE...]\n";

const char* const ZORKivReportToolHelp =
    "Usage: zorkiv-report [OPTION...] [FILE...]\n"
    "Writes each CSV or TSV FILE as one worksheet of a SpreadsheetML workbook and\n"
    "prints the workbook's path. FILE '-' is standard input; with no FILE, the\n"
    "workbook is a sample cable list.\n"
    "\n"
    "Options:\n"
    "  -o, --output PATH   write the workbook to PATH; '-' writes it to standard\n"
    "                      output (and prints no path); by default a new name in\n"
    "                      the temporary folder: FIRSTFILE_YYYYMMDD_HHMMSS.xml\n"
    "      --theme LIST    row themes, separated by commas: alternate, selected,\n"
    "                      blue\n"
    "      --flags N       the themes as a number, added up: 2 alternate,\n"
    "                      4 selected, 8 blue\n"
    "      --selected-column NAME\n"
    "                      the column whose 1, true, yes or x selects its row\n"
    "                      (the column is not written)\n"
    "      --hidden NAMES  columns written hidden, separated by commas\n"
    "      --separator SEP comma, semicolon or tab, for every FILE; by default\n"
    "                      found from each file's first lines (a name ending in\n"
    "                      .tsv, or in .txt when UTF-16 or holding tabs, means tab)\n"
    "      --open          open the workbook with the desktop's program for it\n"
    "  -h, --help          print this help and exit\n"
    "      --version       print the version and exit\n"
    "\n"
    "Themes: alternate fills odd and even rows differently; selected gives the\n"
    "rows that --selected-column marks a style of their own; blue uses blue\n"
    "colours and alternates the rows. Without --theme or --flags rows are plain.\n"
    "An empty first cell of a row shows the row's number.\n"
    "\n"
    "Input: UTF-8, or UTF-16 with its byte-order mark; LF, CRLF or CR line ends.\n"
    "Fields of comma- and semicolon-separated files may be quoted; tab-separated\n"
    "files are read without quoting unless a field in their first 64 KiB is\n"
    "quoted. A record longer than the header widens the sheet, with a warning.\n"
    "\n"
    "Environment: TMPDIR (the folder of default names); WEV_TOJ_OUT and\n"
    "TOJ_LOG_NAME (unattended mode: numbered names in that folder, nothing\n"
    "opened); ZOR_RESOURCE_PATH (folders of style files and catalogues).\n"
    "Each failed internal check of the library is printed on standard error.\n"
    "\n"
    "Exit status: 0 the workbook is written (also when --open could not open it);\n"
    "1 a failure: an input that cannot be read, a column that no file has, an\n"
    "output that cannot be written; 2 a usage error; 130, 143 and 129\n"
    "interrupted by SIGINT, SIGTERM or SIGHUP (nothing half-written stays).\n"
    "\n"
    "Example:\n"
    "  zorkiv-report -o cables.xml --theme alternate,selected \\\n"
    "      --selected-column Picked cables.csv\n";

// Used for both theme words and hidden column names. Spaces are kept, so "a, b" gives "a" and "
// b", and an empty list gives no parts.
std::vector<std::string> ZORKivSplitList(const std::string& i_list) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = i_list.find(',', start);
    // Without a further comma, comma is npos and the count wraps to a huge number, which substr
    // cuts at the end of the text. A trailing comma leaves start equal to the size, which substr
    // still accepts and returns as empty.
    std::string part = i_list.substr(start, comma - start);
    if (!part.empty()) parts.push_back(std::move(part));
    if (comma == std::string::npos) return parts;
    start = comma + 1;
  }
}

namespace {

// Joins the bits of the words, so order and repeats do not matter: with the numbers of the help
// text, "alternate,selected" gives 2 + 4 = 6. A list with no words succeeds with 0.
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
  // from_chars stops at the first character that is no decimal digit, so "6x" leaves stop before
  // end and is refused. A sign or leading space fails at once, and a number too large for unsigned
  // int comes back as a failure.
  if (i_text.empty() || failure != std::errc() || stop != end) {
    o_error = "--flags takes a number, not '" + i_text + "'";
    return false;
  }
  return true;
}

// The separator is assigned on a match and otherwise left as it was. The failing return uses the
// comma operator: it stores the message, then yields false.
bool ParseSeparator(const std::string& i_word, std::optional<char>& o_separator, std::string& o_error) {
  if (i_word == "comma")
    o_separator = ',';
  else if (i_word == "semicolon")
    o_separator = ';';
  else if (i_word == "tab")
    o_separator = '\t';
  else
    return o_error = "unknown separator '" + i_word + "' (comma, semicolon or tab)", false;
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
  // The next argument is taken whatever it looks like, which lets "-o -" name standard output. It
  // also means "--theme --open" reads "--open" as the theme list. Moving io_at here keeps the
  // caller's loop from seeing the value again.
  o_value = i_arguments[++io_at];
  return true;
}

// Handles the option at io_at and leaves io_at on the last argument it used; the caller's loop
// then steps past it.
bool ParseOption(const std::vector<std::string>& i_arguments, std::size_t& io_at, ZORKivReportToolOptions& o_options,
                 bool& io_themeGiven, std::string& o_error) {
  std::string name = i_arguments[io_at], inlineValue;
  const std::size_t equals = name.find('=');
  // Only long options are split at "=", so "-o=x.xml" stays whole and is refused as unknown. The
  // first "=" divides, so "--output=a=b" has the value "a=b".
  const bool hasInline = name.rfind("--", 0) == 0 && equals != std::string::npos;
  if (hasInline) {
    inlineValue = name.substr(equals + 1);
    name.resize(equals);
  }
  // Switches are settled before any value is looked for, so a file name after "--open" remains a
  // file.
  if (name == "--open" || name == "--help" || name == "-h" || name == "--version") {
    if (hasInline) return o_error = name + " takes no value", false;
    (name == "--open" ? o_options.open : name == "--version" ? o_options.version : o_options.help) = true;
    return true;
  }
  std::string value;
  // Names are checked before a value is taken, so a misspelt last option is called unknown, not
  // short of a value. A new option with a value must be listed here and given its own branch
  // below, since the last branch treats what is left as --theme or --flags.
  if (name != "-o" && name != "--output" && name != "--theme" && name != "--flags" && name != "--selected-column" &&
      name != "--hidden" && name != "--separator")
    return o_error = "unknown option '" + name + "'", false;
  if (!TakeValue(i_arguments, io_at, inlineValue, hasInline, value)) return o_error = name + " needs a value", false;
  // Catches "--output=" and an empty following argument, which keeps outputPath non-empty whenever
  // it is set.
  if ((name == "-o" || name == "--output") && value.empty())
    return o_error = name + " needs a path, not an empty text", false;
  if (name == "-o" || name == "--output")
    o_options.outputPath = value;
  else if (name == "--separator")
    return ParseSeparator(value, o_options.separator, o_error);
  else if (name == "--selected-column")
    o_options.selectedColumn = value;
  else if (name == "--hidden")
    o_options.hidden = ZORKivSplitList(value);
  else {
    // One marker serves both options, so a repeat of either is refused too. The other options may
    // be repeated, and the last value wins.
    if (io_themeGiven) return o_error = "give --theme or --flags, once", false;
    io_themeGiven = true;
    // Parsed into a local first, so a bad value leaves o_options.flags unset.
    unsigned int flags = 0;
    if (!(name == "--theme" ? ParseTheme(value, flags, o_error) : ParseFlags(value, flags, o_error))) return false;
    o_options.flags = flags;
  }
  return true;
}

}  // namespace

bool ZORKivParseReportToolOptions(const std::vector<std::string>& i_arguments, ZORKivReportToolOptions& o_options,
                                  std::string& o_error) {
  // Starts from defaults, so nothing from an earlier parse into the same record survives.
  o_options = ZORKivReportToolOptions();
  bool themeGiven = false, onlyFiles = false;
  // Parsing goes on after --help or --version, so a bad option later on the line still makes the
  // whole call fail.
  for (std::size_t at = 0; at < i_arguments.size(); ++at) {
    const std::string& argument = i_arguments[at];
    // An empty argument counts as a file, and testing for it first keeps argument[0] from reading
    // an empty string. After "--", names such as "-x.csv" are files too.
    if (onlyFiles || argument == "-" || argument.empty() || argument[0] != '-') {
      o_options.files.push_back(argument);
    } else if (argument == "--") {
      onlyFiles = true;
    } else if (!ParseOption(i_arguments, at, o_options, themeGiven, o_error)) {
      return false;
    }
  }
  // Counted once all files are known. A "-" that follows "--" is counted as well.
  if (std::count(o_options.files.begin(), o_options.files.end(), "-") > 1)
    return o_error = "standard input ('-') can be read only once", false;
  return true;
}
