/*
 * Runs the program from its arguments to its exit status. The arguments are parsed into options
 * first, and a bad command line ends the run there with its message on the error stream. Help and
 * version answer next, before any resource is registered. The remaining runs prepare the
 * application once and then either serve the live gallery or write the static site.
 */
#include "ZORKivGalleryRun.h"

#include <charconv>

#include "ZORICkeType.h"
#include "ZORIParmDictionary.h"
#include "ZORKivGalleryServer.h"
#include "ZORKivGallerySite.h"
#include "ZORResourcePath.h"

// The default port in this text repeats the one in ZORKivGalleryOptions; change them together.
const char* const ZORKivGalleryUsage =
    "Usage: zorkiv-gallery --out DIR\n"
    "       zorkiv-gallery --serve [--port N]\n"
    "Shows every component of ZORKivCommonUI, built on the host stand-in and drawn\n"
    "from its widgets' own state: the column filter, the parameter tweakers, the\n"
    "point on a cable route, the two-list chooser and the visualisation bar.\n"
    "\n"
    "Options:\n"
    "  -o, --out DIR         write the static gallery into DIR (made when missing; no\n"
    "                        file there is replaced): one page per component, with\n"
    "                        the states of the demo's road before and after each act\n"
    "      --serve           serve the live gallery on 127.0.0.1, to use in a\n"
    "                        browser: every act is played on the stand-in\n"
    "      --port N          the port of --serve (default 8765; 0: any free port)\n"
    "  -h, --help            print this help and exit\n"
    "      --version         print the version and exit\n"
    "\n"
    "Environment: XDG_CONFIG_HOME (the user's configuration folder, where the live\n"
    "gallery keeps the visualisation bar's toggles; --out keeps them in a\n"
    "temporary folder of its own); TMPDIR.\n"
    "\n"
    "Exit status: 0 done; 1 the site could not be written whole; 2 a usage error,\n"
    "or a port that cannot be had.\n"
    "\n"
    "Example: zorkiv-gallery --serve --port 8765, then open http://127.0.0.1:8765/\n";

namespace {

// The whole text must be the number: "80x" stops early and fails on end, "70000" parses but fails
// the range, and a number too large for int fails on error. o_port may already hold the refused
// value, so it means nothing after false.
bool ReadPort(const std::string& i_text, int& o_port) {
  const auto [end, error] = std::from_chars(i_text.data(), i_text.data() + i_text.size(), o_port);
  return error == std::errc() && end == i_text.data() + i_text.size() && o_port >= 0 && o_port <= 65535;
}

}  // namespace

bool ZORKivParseGalleryOptions(const std::vector<std::string>& i_arguments, ZORKivGalleryOptions& o_options,
                               std::string& o_error) {
  // Starts from the defaults, so options left from an earlier call do not carry over.
  o_options = ZORKivGalleryOptions();
  bool portGiven = false;
  for (std::size_t at = 0; at < i_arguments.size(); ++at) {
    const std::string& argument = i_arguments[at];
    // An empty next argument counts as missing, so an empty folder name cannot pass for a given
    // one.
    const bool hasValue = at + 1 < i_arguments.size() && !i_arguments[at + 1].empty();
    if (argument == "--help" || argument == "-h") {
      o_options.help = true;
    } else if (argument == "--version") {
      o_options.version = true;
    } else if (argument == "--serve") {
      o_options.serve = true;
    } else if (argument == "--out" || argument == "-o") {
      if (!hasValue) return o_error = "option '" + argument + "' needs a folder", false;
      o_options.out = i_arguments[++at];
    } else if (argument == "--port") {
      if (!hasValue || !ReadPort(i_arguments[at + 1], o_options.port))
        return o_error = "option '--port' needs a port number from 0 to 65535", false;
      portGiven = true;
      ++at;
    } else {
      return o_error = "unknown argument '" + argument + "'", false;
    }
  }
  // Help and version skip the checks below, so "--help" alone is valid. An unknown argument has
  // already failed by now, even beside --help.
  if (o_options.help || o_options.version) return true;
  // Equal sides mean both were given (true and true) or neither was (false and false); just one of
  // the two passes.
  if (o_options.serve == !o_options.out.empty()) return o_error = "give either --out DIR or --serve", false;
  // The port has a default, so its value cannot tell whether the user gave one; portGiven can.
  if (portGiven && !o_options.serve) return o_error = "option '--port' goes with --serve", false;
  return true;
}

void ZORKivGalleryPrepare() {
  // A static local is initialised once per process, so repeated calls register the folders and set
  // the unit a single time.
  static const bool prepared = [] {
    ZORResourcePath::RegisterFolder(ZOR_DEMO_RESOURCE_DIR);
    ZORResourcePath::RegisterFolder(ZOR_GALLERY_RESOURCE_DIR);
    // The application shows lengths in metres, as the demo's does.
    ZORICkeMagnitude_var(ZORParmDictionary::LengthType())->SetCurrentUnit(ZORUnicodeString("m"));
    return true;
  }();
  (void)prepared;
}

int ZORKivRunGallery(const std::vector<std::string>& i_arguments, std::ostream& io_out, std::ostream& io_err) {
  ZORKivGalleryOptions options;
  std::string error;
  if (!ZORKivParseGalleryOptions(i_arguments, options, error)) {
    io_err << "zorkiv-gallery: " << error << " (try --help)\n";
    return 2;
  }
  // With both options given, help is printed and version is not.
  if (options.help) {
    io_out << ZORKivGalleryUsage;
    return 0;
  }
  if (options.version) {
    io_out << "zorkiv-gallery (ZORKivCommonUI) " ZORKIV_VERSION "\n"
           << "Licensed under the Apache License, Version 2.0.\n";
    return 0;
  }
  // Has to come before both branches below, since the scenes they show rely on the registered
  // resources and the length unit.
  ZORKivGalleryPrepare();
  if (options.serve) return ZORKivGalleryServe(options.port, io_out, io_err);
  if (ZORKivGalleryWriteSite(options.out, io_out, error) != 0) {
    io_err << "zorkiv-gallery: " << error << "\n";
    return 1;
  }
  return 0;
}
