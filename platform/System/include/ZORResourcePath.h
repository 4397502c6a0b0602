// ZORResourcePath: where the stand-in finds resources (style files,
// message catalogues).
//
// The search path is, in this order: the folders of the environment
// variable ZOR_RESOURCE_PATH (separated by ':'), then the folders that
// libraries registered when they loaded, in the order they registered.
// Only absolute folders are searched: a relative entry would depend on the
// current folder, where anyone may have planted a file, so it is ignored
// and noted in the check log. The environment is read at each call, so a
// change takes effect at once. A name is looked up relative to each folder
// in turn; the first folder holding a regular file of that name wins.
//
// The platform knows no resource of its own: each library registers its
// folder (see InstalledFolderBeside for the usual place of an installed
// one).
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
  // Adds a folder after those registered before; a relative or empty
  // folder, or one already registered, is not added. Returns whether it was.
  static bool RegisterFolder(std::string_view i_folder);
  // Removes a registered folder (for libraries that unload, and tests).
  static void UnregisterFolder(std::string_view i_folder);
  // The resources folder of an installed tree that holds the library file
  // i_libraryFile ("<prefix>/<i_libSubdir>/libX.so" gives
  // "<prefix>/<i_resourceSubdir>"), or empty when the file does not lie in
  // a folder named i_libSubdir.
  static std::string InstalledFolderBeside(std::string_view i_libraryFile, std::string_view i_libSubdir,
                                           std::string_view i_resourceSubdir);
  // The file of the loaded shared object that holds the code at i_address,
  // or empty.
  static std::string LoadedObjectFile(const void* i_address);
};
