// ZORKivDemoOptions: the command line of zorkiv-demo and the folder where
// the demo writes its files.
//
//   zorkiv-demo [--quiet] [--out DIR]
//   zorkiv-demo --help | --version
//   zorkiv-demo --restore-bar CONFIG   (the demo's own second process)
//
// Without --out the files go to a new folder made under the temporary
// directory (never one that exists), so two runs never meet; with --out
// they go to DIR, made when missing, under names that no earlier run has
// taken.
#pragma once

#include <string>
#include <vector>

struct ZORKivDemoOptions {
  bool quiet = false;
  bool help = false;
  bool version = false;
  // The second process of the visualisation bar's road: the configuration
  // folder whose preferences it restores; empty for a whole session.
  std::string restoreFrom;
  std::string out;  // empty: a new folder under the temporary directory
};

// The whole --help.
extern const char* const ZORKivDemoUsage;

// False with o_error set for an unknown option or a missing value.
bool ZORKivParseDemoOptions(const std::vector<std::string>& i_arguments, ZORKivDemoOptions& o_options,
                            std::string& o_error);

// The folder for the files, absolute: i_requested (made with its parents
// when missing; it must be a folder), or for an empty i_requested a new
// folder "zorkiv-demo-XXXXXX" made exclusively under the temporary directory.
bool ZORKivPrepareDemoFolder(const std::string& i_requested, std::string& o_folder, std::string& o_error);
