// ZORKivGallerySessions: the live gallery's sessions, one per page load:
// each holds its own scene, made anew, so that two pages never act on the
// same widgets.
//
// A session is named by 32 random hexadecimal digits. The store holds at
// most its capacity: opening one more drops the session used least
// recently, so that reloading a page again and again costs no memory.
// Everything runs under the caller's lock (the stand-in is single-threaded).
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>

#include "ZORKivGalleryScene.h"

class ZORKivGallerySessions {
 public:
  explicit ZORKivGallerySessions(std::size_t i_capacity) : _capacity(i_capacity ? i_capacity : 1) {}
  ~ZORKivGallerySessions();
  ZORKivGallerySessions(const ZORKivGallerySessions&) = delete;
  ZORKivGallerySessions& operator=(const ZORKivGallerySessions&) = delete;

  // A new session of the named scene; its id, empty for an unknown scene.
  std::string Open(std::string_view i_scene, const std::string& i_assetBase);
  // The scene of a session (now the most recently used), or null.
  ZORKivGalleryScene* Find(std::string_view i_id);
  std::size_t Count() const { return _sessions.size(); }
  void Clear();

 private:
  struct Session {
    std::string id;
    std::unique_ptr<ZORKivGalleryScene> scene;
  };
  std::size_t _capacity;
  std::list<Session> _sessions;  // most recently used first
};

// 32 hexadecimal digits from the system's random source.
std::string ZORKivGalleryNewSessionId();
