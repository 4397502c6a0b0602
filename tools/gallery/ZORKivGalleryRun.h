// ZORKivGalleryRun: the zorkiv-gallery program without its main.
//
//   zorkiv-gallery --out DIR            the static gallery into DIR
//   zorkiv-gallery --serve [--port N]   the live gallery on 127.0.0.1:N (8765)
//
// Gives 0 on success, 1 when the site could not be written whole, 2 for a
// bad command line or a port that cannot be had.
#pragma once

#include <ostream>
#include <string>
#include <vector>

struct ZORKivGalleryOptions {
  bool help = false;
  bool version = false;
  bool serve = false;
  int port = 8765;
  std::string out;
};

extern const char* const ZORKivGalleryUsage;

// False with o_error set for an unknown option, a missing or bad value, or
// neither or both of --out and --serve.
bool ZORKivParseGalleryOptions(const std::vector<std::string>& i_arguments, ZORKivGalleryOptions& o_options,
                               std::string& o_error);

// What every run does first: the application's resources on the search
// path (the demo's bar, the gallery's grid style sheet) and its length unit.
void ZORKivGalleryPrepare();

int ZORKivRunGallery(const std::vector<std::string>& i_arguments, std::ostream& io_out, std::ostream& io_err);
