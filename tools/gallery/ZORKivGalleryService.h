// ZORKivGalleryService: what the live gallery answers, apart from HTTP
// itself (ZORKivGalleryServer carries the requests to it).
//
//   GET  /                   the index of the components
//   GET  /c/<component>      the live page of a component
//   GET  /assets/<name>      the style sheet, the script and the icons
//   POST /api/session        scene=<component>: a new session; its id and state
//   POST /api/act            session, kind, path, text, index, fromX, fromY,
//                            toX, toY: plays the act; the new state, whether
//                            the act was taken and what the application heard
//
// Nothing else is served (404), and no request reaches a file of the
// machine: assets come from the program itself. A request whose Host is not
// the loopback address with the server's port is refused (403), so that a
// page of another site cannot reach the gallery under a name of its own
// (DNS rebinding); so is a POST whose Origin is another. Form values are
// bounded (path, text), and acts of an unknown kind are refused (400).
// Requests are handled one at a time, under the service's lock, since the
// stand-in runs on one thread.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "ZORKivGallerySessions.h"

struct ZORKivGalleryRequest {
  std::string method;
  std::string path;
  std::string host;
  std::string origin;
  std::map<std::string, std::string> params;
};

struct ZORKivGalleryResponse {
  int status = 200;
  std::string type = "text/plain; charset=utf-8";
  std::string body;
};

class ZORKivGalleryService {
 public:
  static constexpr std::size_t kMaxSessions = 16;
  static constexpr std::size_t kMaxTextLength = 1000;
  static constexpr std::size_t kMaxPathLength = 300;

  explicit ZORKivGalleryService(std::size_t i_sessions = kMaxSessions) : _sessions(i_sessions) {}
  // The port that the Host header must name.
  void SetPort(int i_port) { _port = i_port; }

  ZORKivGalleryResponse Handle(const ZORKivGalleryRequest& i_request);
  // "127.0.0.1:<port>" or "localhost:<port>" (without the port for port 80).
  bool IsAllowedHost(std::string_view i_host) const;
  bool IsAllowedOrigin(std::string_view i_origin) const;
  // Ends every session (the stand-in's objects go before the process ends).
  void Close();

 private:
  ZORKivGalleryResponse _Get(const std::string& i_path);
  ZORKivGalleryResponse _OpenSession(const ZORKivGalleryRequest& i_request);
  ZORKivGalleryResponse _Act(const ZORKivGalleryRequest& i_request);

  std::mutex _lock;
  ZORKivGallerySessions _sessions;
  int _port = 0;
};
