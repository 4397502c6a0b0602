/*
 * Keeps the scenes in a list ordered by last use: Open puts a new one in front, Find moves its hit
 * there, and a full store drops from the back. Removals are followed by a flush of the delayed
 * destructions, so that dropped widgets do not pile up.
 */
#include "ZORKivGallerySessions.h"

#include <random>

#include "ZORDelayedDestruction.h"

ZORKivGallerySessions::~ZORKivGallerySessions() { Clear(); }

std::string ZORKivGalleryNewSessionId() {
  static const char digits[] = "0123456789abcdef";
  std::random_device source;
  std::string id;
  // Four random words of eight hexadecimal digits each, lowest four bits first, give 32 digits.
  for (int word = 0; word < 4; ++word)
    for (unsigned value = source(), k = 0; k < 8; ++k, value >>= 4) id += digits[value & 15u];
  return id;
}

std::string ZORKivGallerySessions::Open(std::string_view i_scene, const std::string& i_assetBase) {
  const ZORKivGallerySceneInfo* info = ZORKivGalleryFindScene(i_scene);
  if (!info) return std::string();
  while (_sessions.size() >= _capacity) {
    _sessions.pop_back();
    ZORDelayedDestruction::Flush();
  }
  _sessions.push_front({ZORKivGalleryNewSessionId(), info->make(i_assetBase)});
  ZORDelayedDestruction::Flush();
  return _sessions.front().id;
}

ZORKivGalleryScene* ZORKivGallerySessions::Find(std::string_view i_id) {
  for (auto it = _sessions.begin(); it != _sessions.end(); ++it)
    if (it->id == i_id) {
      // splice relinks the node without copying it, so the scene stays where it is.
      _sessions.splice(_sessions.begin(), _sessions, it);
      return _sessions.front().scene.get();
    }
  return nullptr;
}

void ZORKivGallerySessions::Clear() {
  _sessions.clear();
  ZORDelayedDestruction::Flush();
}
