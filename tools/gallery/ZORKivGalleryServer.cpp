/*
 * Puts an HTTP front on the gallery's service: a GET or POST is copied into a plain request
 * struct, answered by the service and copied back into the library's response, and a hook then
 * adds the fixed headers. Bind must come before Run, since it opens the listening socket and tells
 * the service which port the Host header has to name. ZORKivGalleryServe drives the whole life: it
 * blocks the signals, binds, starts a waiting thread, and serves on the calling thread until that
 * waiter calls Stop.
 */
#include "ZORKivGalleryServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "ZORKivGalleryService.h"

namespace {

const char* const kPolicy =
    "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self'; connect-src 'self'; "
    "base-uri 'none'; form-action 'none'; frame-ancestors 'none'";

// Whether another socket holds the port: a bind of our own tells it apart
// from the other reasons a bind fails.
std::string WhyNotBindable(int i_port) {
  const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
  if (probe < 0) return std::strerror(errno);
  // With SO_REUSEADDR, connections left closing by an earlier run do not make the port look taken.
  const int yes = 1;
  ::setsockopt(probe, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(i_port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const int bound = ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
  // Saved before close, which may overwrite errno.
  const int error = errno;
  ::close(probe);
  // Empty means that the bind worked. The probe has let go of the port by now, so Bind still
  // checks the result of its own bind.
  if (bound == 0) return std::string();
  if (error == EADDRINUSE)
    return "port " + std::to_string(i_port) +
           " on 127.0.0.1 is taken by another program; choose another one with "
           "--port N (or --port 0 for any free port)";
  if (error == EACCES) return "port " + std::to_string(i_port) + " needs privileges; choose one above 1023";
  return std::strerror(error);
}

ZORKivGalleryRequest RequestOf(const httplib::Request& i_request) {
  ZORKivGalleryRequest request{
      i_request.method, i_request.path, i_request.get_header_value("Host"), i_request.get_header_value("Origin"), {}};
  // The library may hold a name several times, and emplace leaves an existing key alone: of
  // scene=a&scene=b only a reaches the service.
  for (const auto& [name, value] : i_request.params) request.params.emplace(name, value);
  return request;
}

}  // namespace

struct ZORKivGalleryServer::Http {
  httplib::Server server;
};

ZORKivGalleryServer::ZORKivGalleryServer()
    : _http(std::make_unique<Http>()), _service(std::make_unique<ZORKivGalleryService>()) {
  httplib::Server& server = _http->server;
  server.new_task_queue = [] { return new httplib::ThreadPool(4); };
  server.set_payload_max_length(kMaxBodyBytes);
  server.set_keep_alive_timeout(1);
  server.set_keep_alive_max_count(200);
  server.set_read_timeout(5, 0);
  server.set_write_timeout(5, 0);
  const auto handle = [this](const httplib::Request& i_request, httplib::Response& o_response) {
    const ZORKivGalleryResponse answer = _service->Handle(RequestOf(i_request));
    o_response.status = answer.status;
    o_response.set_content(answer.body, answer.type.c_str());
  };
  // Both patterns match every path, so the choice between a page and a 404 is the service's. The
  // library also sends HEAD requests to the Get handlers.
  server.Get(".*", handle);
  server.Post(".*", handle);
  // Runs after routing, so the headers are also on answers that the library makes without calling
  // the handler.
  server.set_post_routing_handler([](const httplib::Request&, httplib::Response& o_response) {
    o_response.set_header("Content-Security-Policy", kPolicy);
    o_response.set_header("X-Content-Type-Options", "nosniff");
    o_response.set_header("Referrer-Policy", "no-referrer");
    o_response.set_header("Cache-Control", "no-store");
  });
}

ZORKivGalleryServer::~ZORKivGalleryServer() {
  Stop();
  _service->Close();
}

bool ZORKivGalleryServer::Bind(int i_port, std::string& o_error) {
  if (i_port < 0 || i_port > 65535) {
    o_error = "no such port: " + std::to_string(i_port);
    return false;
  }
  if (i_port != 0)
    if (o_error = WhyNotBindable(i_port); !o_error.empty()) return false;
  // Both ways of binding end in one value: the port now held, or -1.
  const int port = i_port == 0 ? _http->server.bind_to_any_port("127.0.0.1")
                               : (_http->server.bind_to_port("127.0.0.1", i_port) ? i_port : -1);
  if (port <= 0) {
    o_error = "cannot listen on 127.0.0.1:" + std::to_string(i_port);
    return false;
  }
  _port = port;
  // The service starts with port 0, so without this it would refuse every request that names the
  // real port.
  _service->SetPort(port);
  return true;
}

void ZORKivGalleryServer::Run() { _http->server.listen_after_bind(); }

void ZORKivGalleryServer::Stop() {
  if (_http->server.is_running()) _http->server.stop();
}

int ZORKivGalleryServe(int i_port, std::ostream& io_out, std::ostream& io_err) {
  // The signals wait in a thread of their own, so that they stop the server
  // from outside a signal handler; every other thread has them blocked.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // SIGUSR1 wakes the waiting thread once the server has stopped by itself.
  sigaddset(&signals, SIGUSR1);
  // Must come before any thread starts: threads inherit the mask, so the library's workers leave
  // these signals to sigwait as well.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  ZORKivGalleryServer server;
  std::string error;
  if (!server.Bind(i_port, error)) {
    io_err << "zorkiv-gallery: " << error << "\n";
    return 2;
  }
  io_out << "zorkiv-gallery: serving the live gallery on http://127.0.0.1:" << server.Port() << "/ (Ctrl-C ends it)"
         << std::endl;
  std::thread waiter([&] {
    int received = 0;
    sigwait(&signals, &received);
    server.Stop();
  });
  server.Run();
  // Without this wake-up, join would hang whenever Run returns although neither SIGINT nor SIGTERM
  // came.
  pthread_kill(waiter.native_handle(), SIGUSR1);
  waiter.join();
  return 0;
}
