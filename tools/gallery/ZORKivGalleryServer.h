// ZORKivGalleryServer: the live gallery on 127.0.0.1, served with
// cpp-httplib: it carries each request to the gallery's service
// (ZORKivGalleryService) and adds the headers every answer carries (a
// Content-Security-Policy that allows only the gallery's own script, style
// sheet and pictures).
//
// Bounds: a request body is at most 16 KiB (413 beyond), header lines and
// the address are bounded by cpp-httplib (8 KiB each), a connection is
// kept alive a second between requests, and a few threads take the connections while
// the service handles one request at a time.
#pragma once

#include <memory>
#include <ostream>
#include <string>

class ZORKivGalleryService;

class ZORKivGalleryServer {
 public:
  static constexpr std::size_t kMaxBodyBytes = std::size_t{16} * 1024;

  ZORKivGalleryServer();
  ~ZORKivGalleryServer();
  ZORKivGalleryServer(const ZORKivGalleryServer&) = delete;
  ZORKivGalleryServer& operator=(const ZORKivGalleryServer&) = delete;

  // Listens on 127.0.0.1:i_port (0: a free port); false with the reason
  // (a port that another program holds is told as taken).
  bool Bind(int i_port, std::string& o_error);
  int Port() const { return _port; }
  // Serves until Stop (from another thread or a signal's waiter).
  void Run();
  void Stop();

 private:
  struct Http;
  std::unique_ptr<Http> _http;
  std::unique_ptr<ZORKivGalleryService> _service;
  int _port = 0;
};

// The whole --serve mode: binds, tells the address on io_out, serves until
// SIGINT or SIGTERM; 0, or 2 when the port cannot be had.
int ZORKivGalleryServe(int i_port, std::ostream& io_out, std::ostream& io_err);
