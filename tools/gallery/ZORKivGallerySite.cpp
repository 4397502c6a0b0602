/*
 * Writes the gallery as files: the index, then a page per scene, then the assets, stopping at the
 * first error. A scene's page comes from playing its road on a fresh scene and rendering it around
 * each step. The playing happens while XDG_CONFIG_HOME names a temporary folder, so the object
 * that sets the variable must outlive it. Files written before a failure stay in place.
 */
#include "ZORKivGallerySite.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

#include "ZORAtomicFile.h"
#include "ZORDelayedDestruction.h"
#include "ZORKivGalleryAssets.h"
#include "ZORKivGalleryPages.h"
#include "ZORSysConfigFolder.h"

namespace {

// XDG_CONFIG_HOME points at a new temporary folder for the object's life.
class ScopedConfigFolder {
 public:
  ScopedConfigFolder() {
    // Copied, because the later setenv may invalidate the pointer from getenv. The optional tells
    // an unset variable from an empty one, so that the destructor can restore either.
    if (const char* previous = ::getenv("XDG_CONFIG_HOME")) _previous = previous;
    const char* temporary = ::getenv("TMPDIR");
    // TMPDIR counts only when it is an absolute path; otherwise /tmp is used.
    std::string pattern = std::string(temporary && *temporary == '/' ? temporary : "/tmp") + "/zorkiv-gallery-XXXXXX";
    // mkdtemp replaces the six X in place, hence the writable string. On failure _folder stays
    // empty, the variable is not touched and IsMade is false.
    if (::mkdtemp(pattern.data())) _folder = pattern;
    if (!_folder.empty()) ::setenv("XDG_CONFIG_HOME", _folder.c_str(), 1);
  }
  ~ScopedConfigFolder() {
    if (_previous)
      ::setenv("XDG_CONFIG_HOME", _previous->c_str(), 1);
    else
      ::unsetenv("XDG_CONFIG_HOME");
    // An error in the removal is dropped: a destructor has no way to report it, and the throwing
    // form could end the program.
    std::error_code ignored;
    if (!_folder.empty()) std::filesystem::remove_all(_folder, ignored);
  }
  ScopedConfigFolder(const ScopedConfigFolder&) = delete;
  ScopedConfigFolder& operator=(const ScopedConfigFolder&) = delete;
  bool IsMade() const { return !_folder.empty(); }

 private:
  std::optional<std::string> _previous;
  std::string _folder;
};

int WriteNew(const std::string& i_path, std::string_view i_content, std::string& o_error) {
  ZORAtomicFile file;
  // Each step runs only if the one before gave 0, so the text names the first failure.
  int error = file.OpenNew(i_path, ZORAtomicFile::Durability::Plain, 0644);
  if (error == 0) error = file.Write(i_content.data(), i_content.size());
  if (error == 0) error = file.Commit();
  if (error != 0) o_error = i_path + ": " + std::strerror(error);
  return error;
}

// Plays the scene's road, recording the state around each step.
std::string PlayRoad(const ZORKivGallerySceneInfo& i_info) {
  std::unique_ptr<ZORKivGalleryScene> scene = i_info.make("assets/");
  const std::string initial = scene->Render();
  std::vector<ZORKivGalleryPlayedStep> steps;
  for (const ZORKivGalleryStep& step : scene->Road()) {
    // The first rendering is taken here, before any act of the step. All its acts then run before
    // the second one, so typing and pressing Return show as a single change.
    ZORKivGalleryPlayedStep played{step.told, scene->Render(), {}, {}};
    for (const ZORKivGalleryAct& act : step.acts) played.acts.emplace_back(act, scene->Play(act));
    played.after = scene->Render();
    steps.push_back(std::move(played));
  }
  // The scene goes before the flush, so its pending destructions are done before the next scene is
  // made.
  scene.reset();
  ZORDelayedDestruction::Flush();
  return ZORKivGalleryStaticPage(i_info, initial, steps);
}

int WriteAssets(const std::string& i_folder, std::string& o_error) {
  for (const ZORKivGalleryAsset& asset : ZORKivGalleryAssets()) {
    if (!ZORKivGalleryIsServedAsset(asset.name)) continue;
    const std::string path = i_folder + "/assets/" + asset.name;
    // Made for each file, since an asset's name may itself contain a folder.
    if (int error = ZORMakePrivateFolders(std::filesystem::path(path).parent_path().string()); error != 0) {
      o_error = path + ": " + std::strerror(error);
      return error;
    }
    if (int error = WriteNew(path, ZORKivGalleryAssetText(asset), o_error); error != 0) return error;
  }
  return 0;
}

}  // namespace

int ZORKivGalleryWriteSite(const std::string& i_folder, std::ostream& io_out, std::string& o_error) {
  if (i_folder.empty()) {
    o_error = "no folder given";
    return EINVAL;
  }
  std::error_code made;
  std::filesystem::create_directories(i_folder, made);
  if (made) {
    o_error = i_folder + ": " + made.message();
    return made.value();
  }
  // Lives until the function returns, by whichever path, and then puts the variable back and
  // removes the folder.
  ScopedConfigFolder config;
  if (!config.IsMade()) {
    o_error = "cannot make a temporary configuration folder";
    return EIO;
  }
  if (int error = WriteNew(i_folder + "/index.html", ZORKivGalleryIndexPage(false), o_error); error != 0) return error;
  for (const ZORKivGallerySceneInfo& scene : ZORKivGalleryScenes()) {
    const std::string path = i_folder + "/" + scene.name + ".html";
    if (int error = WriteNew(path, PlayRoad(scene), o_error); error != 0) return error;
    io_out << path << "\n";
  }
  if (int error = WriteAssets(i_folder, o_error); error != 0) return error;
  // Told last although written first, so this line appears only when the whole site is there.
  io_out << i_folder << "/index.html\n";
  return 0;
}
