// The stand-in's own, not the host's: where the stand-in finds resources
// (style files, message catalogues, toolkit definitions). The host finds
// them itself; a library makes no call to say where its own lie.
//
// The search path is, in this order: the folders of the environment
// variable ZOR_RESOURCE_PATH (separated by ':'), then the folders that the
// stand-in's users registered (a tool's or a test's own resources), then the
// shipped folder (GetShippedFolder). Only absolute folders are searched: a
// relative entry would depend on the current folder, where anyone may have
// planted a file, so it is ignored and noted in the check log. The
// environment is read at each call, so a change takes effect at once. A
// name is looked up relative to each folder in turn; the first folder
// holding a regular file of that name wins.
//
// The shipped folder holds the resources installed with the libraries, found
// beside the stand-in's own library: "<prefix>/share/ZORKivCommonUI/resources"
// for "<prefix>/lib/libZORPlatform.so" (the build chooses both names). In
// the build tree the build writes, beside the built library, the file
// "ZORPlatform.resources" whose first line names the source tree's folder;
// that file is never installed, so an installed library never reads the
// source or the build tree.
//
// Not supported: absolute names are taken as they are (no search), and
// names that climb out of the folder ("..") are refused.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class ZORResourcePath {
 public:
  // The name of the file that the build writes beside the built library.
  static constexpr const char* kBuildTreeFile = "ZORPlatform.resources";

  // The folders searched, in order.
  static std::vector<std::string> GetSearchDirectories();
  // The full path of the first file found under that relative name, or
  // empty when no folder holds it.
  static std::string Find(std::string_view i_relativeName);
  // Adds a folder after those registered before; a relative or empty
  // folder, or one already registered, is not added. Returns whether it was.
  static bool RegisterFolder(std::string_view i_folder);
  // Removes a registered folder.
  static void UnregisterFolder(std::string_view i_folder);

  // The shipped folder of the loaded stand-in (see above), or empty when
  // none is known.
  static std::string GetShippedFolder();
  // The shipped folder of the stand-in library file i_libraryFile: the
  // absolute folder named by the build tree's file beside it, else the
  // installed folder beside it (InstalledFolderBeside), else empty.
  static std::string ShippedFolderBeside(std::string_view i_libraryFile, std::string_view i_libSubdir,
                                         std::string_view i_resourceSubdir);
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
