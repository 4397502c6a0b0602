/*
 * Turns the argument list into an options record, then settles which folder the run writes to. The
 * parser only records what was asked and touches no file; the folder step creates directories and
 * hands back an absolute path. Both report failure by returning false with a message in o_error,
 * which has neither program name nor line end because ZORKivRunDemo adds them.
 */
#include "ZORKivDemoOptions.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

#include "ZORProcess.h"
#include "ZORStringViews.h"

// The exit statuses told here are the ones ZORKivRunDemo returns, so the two must change together.
const char* const ZORKivDemoUsage =
    "Usage: zorkiv-demo [--quiet] [--out DIR]\n"
    "Plays a short cable-design session through every road of ZORKivCommonUI,\n"
    "headless against the host stand-in, and tells it: a column filter, a report,\n"
    "a parameter tweaker, a point dragged along a cable route, the two-list\n"
    "chooser and the visualisation bar. The session's files go to a new folder,\n"
    "named at the start.\n"
    "\n"
    "Options:\n"
    "  -q, --quiet           print only the paths of the files written\n"
    "  -o, --out DIR         write the files into DIR (made when missing; no file\n"
    "                        there is replaced); by default into a new folder\n"
    "                        under the temporary folder\n"
    "      --restore-bar CONFIG\n"
    "                        only build the visualisation bar from the preferences\n"
    "                        of the configuration folder CONFIG and print the\n"
    "                        states restored (the demo's own second process)\n"
    "  -h, --help            print this help and exit\n"
    "      --version         print the version and exit\n"
    "\n"
    "Themes: the report road writes the filtered rows with the alternate,\n"
    "selected and blue themes of zorkiv-report.\n"
    "\n"
    "Environment: TMPDIR (where the default folder is made); ZOR_RESOURCE_PATH\n"
    "(folders of style files and catalogues). The demo sets XDG_CONFIG_HOME for\n"
    "itself, to a folder inside its own. Each failed internal check is printed\n"
    "on standard error as it happens.\n"
    "\n"
    "Exit status: 0 every road ended as expected; 1 a road did not, or the folder\n"
    "could not be made; 2 a usage error.\n"
    "\n"
    "Example:\n"
    "  zorkiv-demo --quiet --out /tmp/tour\n";

bool ZORKivParseDemoOptions(const std::vector<std::string>& i_arguments, ZORKivDemoOptions& o_options,
                            std::string& o_error) {
  // Starting from the defaults keeps values of an earlier parse out of the record. The loop reads
  // on to the end, so a later --out replaces an earlier one and an unknown argument fails even
  // after --help.
  o_options = ZORKivDemoOptions();
  for (std::size_t at = 0; at < i_arguments.size(); ++at) {
    const std::string& argument = i_arguments[at];
    if (argument == "--quiet" || argument == "-q") {
      o_options.quiet = true;
    } else if (argument == "--restore-bar") {
      if (at + 1 >= i_arguments.size() || i_arguments[at + 1].empty())
        return o_error = "option '--restore-bar' needs a configuration folder", false;
      o_options.restoreFrom = i_arguments[++at];
    } else if (argument == "--help" || argument == "-h") {
      o_options.help = true;
    } else if (argument == "--version") {
      o_options.version = true;
    } else if (argument == "--out" || argument == "-o") {
      // The bound is tested first, so the next argument is read only when it exists. An empty
      // value counts as missing, because an empty out asks for a new temporary folder.
      if (at + 1 >= i_arguments.size() || i_arguments[at + 1].empty())
        return o_error = "option '" + argument + "' needs a folder", false;
      // Stepping over the value here keeps the loop from reading it as an option.
      o_options.out = i_arguments[++at];
    } else if (argument.rfind("--out=", 0) == 0) {
      // The prefix "--out=" has 6 characters, so "--out=/tmp/tour" gives "/tmp/tour".
      o_options.out = argument.substr(6);
      if (o_options.out.empty()) return o_error = "option '--out' needs a folder", false;
    } else {
      return o_error = "unknown argument '" + argument + "'", false;
    }
  }
  return true;
}

bool ZORKivPrepareDemoFolder(const std::string& i_requested, std::string& o_folder, std::string& o_error) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (i_requested.empty()) {
    std::string pattern = ZORStr(ZORGetTempDirectory());
    pattern += (pattern.back() == '/' ? "" : "/") + std::string("zorkiv-demo-XXXXXX");
    // mkdtemp creates the folder and overwrites the six X in the string itself, so pattern holds
    // the real name afterwards.
    if (!::mkdtemp(pattern.data()))
      return o_error = "cannot make a folder under " + ZORStr(ZORGetTempDirectory()), false;
    o_folder = fs::absolute(pattern, error).lexically_normal().string();
    return true;
  }
  fs::create_directories(i_requested, error);
  // Whether creation failed or a plain file has that name, this one test catches it; a folder that
  // already existed passes.
  if (!fs::is_directory(i_requested, error)) return o_error = "'" + i_requested + "' is not a folder", false;
  // Normalising keeps a trailing slash, so "/tmp/tour/" is cut to "/tmp/tour" below, as callers
  // append "/" and a name. The length test leaves the root "/" whole.
  o_folder = fs::absolute(i_requested, error).lexically_normal().string();
  while (o_folder.size() > 1 && o_folder.back() == '/') o_folder.pop_back();
  if (error) return o_error = "cannot use '" + i_requested + "': " + error.message(), false;
  return true;
}
