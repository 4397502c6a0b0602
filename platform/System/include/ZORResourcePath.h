// ZORResourcePath: where the stand-in finds its resources (style files,
// message catalogues).
//
// The search path is, in this order: the folders of the environment
// variable ZOR_RESOURCE_PATH (separated by ':'; empty entries are skipped),
// the build tree's resources folder, the installed resources folder of the
// configured prefix, then, for a tree installed under another prefix
// (cmake --install --prefix), the resources folder beside the loaded
// library, when it exists.
// The environment is read at each call, so a change takes effect at once.
// A name is looked up relative to each folder in turn; the first folder
// holding a regular file of that name wins.
//
// Not supported: absolute names are taken as they are (no search), and
// names that climb out of the folder ("..") are refused.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class ZORResourcePath {
 public:
  // The folders searched, in order.
  static std::vector<std::string> GetSearchDirectories();
  // The full path of the first file found under that relative name, or
  // empty when no folder holds it.
  static std::string Find(std::string_view i_relativeName);
  // The installed resources folder of the prefix that holds the library
  // file i_libraryFile (".../<libdir>/libZORPlatform.so"), or empty when
  // the file does not lie in the installed library folder.
  static std::string InstalledFolderBeside(std::string_view i_libraryFile);
};
