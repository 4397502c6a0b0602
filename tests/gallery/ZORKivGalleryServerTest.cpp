// The live gallery's server, through real HTTP on 127.0.0.1: what it
// refuses (an oversized request, a foreign Host or Origin, any path outside
// its pages and assets, an act of no session) and what a page's session does.
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "ZORKivGalleryRun.h"
#include "ZORKivGalleryServer.h"
#include "ZORScopedEnvironment.h"
#include "ZORTestEnvironment.h"

namespace {

// Each test gets a server of its own, running on a second thread, and a client that talks to it
// over a real socket. The ASSERT in SetUp leaves before the thread starts, so TearDown must cope
// with a thread that never ran.
class GalleryServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZORKivGalleryPrepare();
    std::string error;
    // Port 0 lets the system choose a free port, so tests running side by side don't collide.
    // Binding comes before the thread and the client because both the client and Host() need the
    // chosen port.
    ASSERT_TRUE(server.Bind(0, error)) << error;
    serving = std::thread([this] { server.Run(); });
    local = std::make_unique<httplib::Client>("127.0.0.1", server.Port());
    // With these limits a server that stays silent gives an empty Result, which the tests'
    // ASSERT_TRUE reports, instead of a hang.
    local->set_connection_timeout(5, 0);
    local->set_read_timeout(5, 0);
  }
  void TearDown() override {
    // Stop comes before join, since join waits for Run to return. A std::thread destroyed while
    // still joinable would end the whole program.
    server.Stop();
    if (serving.joinable()) serving.join();
  }
  std::string Host() const { return "127.0.0.1:" + std::to_string(server.Port()); }
  // Sends the server's own address as Origin, as one of its pages would; a foreign Origin gets 403
  // before the form matters.
  httplib::Result Post(const std::string& i_path, const httplib::Params& i_form) {
    return local->Post(i_path.c_str(), {{"Origin", "http://" + Host()}}, i_form);
  }
  // Opens a session and cuts its id out of the JSON text. The searched mark is 11 characters long,
  // hence at + 11, and the id is the 32 characters after it. Any failure gives an empty string,
  // which the caller's size check catches.
  std::string Session(const char* i_scene) {
    const httplib::Result answer = Post("/api/session", {{"scene", i_scene}});
    if (!answer || answer->status != 200) return std::string();
    const std::size_t at = answer->body.find("\"session\":\"");
    return at == std::string::npos ? std::string() : answer->body.substr(at + 11, 32);
  }

  // The bar's toggles go to a configuration folder of the test's own.
  ZORTemporaryFolder config;
  // Initialised from config, so it must be declared after it. Members are destroyed in reverse
  // order, so the server goes before the environment and the folder.
  ZORScopedEnvironment home{"XDG_CONFIG_HOME", config.Path().c_str()};
  ZORKivGalleryServer server;
  std::thread serving;
  std::unique_ptr<httplib::Client> local;
};

TEST_F(GalleryServerTest, an_oversized_request_is_refused) {
  // One byte past the bound, the smallest body that must be refused.
  const std::string body(ZORKivGalleryServer::kMaxBodyBytes + 1, 'x');
  const httplib::Result answer =
      local->Post("/api/act", {{"Origin", "http://" + Host()}}, body, "application/x-www-form-urlencoded");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 413);
  // A request within the bound is read and answered.
  const httplib::Result small = local->Post("/api/act", {{"Origin", "http://" + Host()}}, "session=none&kind=press",
                                            "application/x-www-form-urlencoded");
  ASSERT_TRUE(small);
  // 410 is the answer for an unknown session, so the body was read and its session looked up, not
  // turned away for its size.
  EXPECT_EQ(small->status, 410);
}

TEST_F(GalleryServerTest, a_host_other_than_the_loopback_address_is_refused) {
  const std::string port = std::to_string(server.Port());
  const struct {
    std::string host;
    int status;
  } cases[] = {{"127.0.0.1:" + port, 200},
               {"localhost:" + port, 200},
               {"evil.example", 403},
               {"evil.example:" + port, 403},
               {"127.0.0.1:" + std::to_string(server.Port() + 1), 403},
               {"127.0.0.1.evil.example:" + port, 403},
               {"", 403}};
  for (const auto& c : cases) {
    // Only the header changes; the connection still goes to 127.0.0.1.
    const httplib::Result answer = local->Get("/", {{"Host", c.host}});
    ASSERT_TRUE(answer) << c.host;
    EXPECT_EQ(answer->status, c.status) << c.host;
  }
  // A page of another site cannot post acts either.
  const httplib::Result foreign = local->Post("/api/session", {{"Origin", "http://evil.example"}}, "scene=chooser",
                                              "application/x-www-form-urlencoded");
  ASSERT_TRUE(foreign);
  EXPECT_EQ(foreign->status, 403);
}

TEST_F(GalleryServerTest, nothing_outside_the_pages_and_assets_is_served) {
  // Keeps the client from rewriting the paths, so dots and %2e reach the server as written here.
  local->set_url_encode(false);
  // Some of these would resolve to something real: /c/../assets/gallery.css names the stylesheet
  // fetched below, yet is refused in this form. /api/act takes posts, so a GET of it is 404 too.
  for (const char* path : {"/assets/../CMakeLists.txt", "/assets/%2e%2e/%2e%2e/etc/passwd", "/etc/passwd",
                           "/assets/layouts/ZORKivDoubleListWidget.layout", "/assets/", "/c/../assets/gallery.css",
                           "/c/nothing", "/api/act", "/assets/icons/../../../../etc/passwd"}) {
    const httplib::Result answer = local->Get(path);
    ASSERT_TRUE(answer) << path;
    EXPECT_EQ(answer->status, 404) << path;
  }
  const httplib::Result css = local->Get("/assets/gallery.css");
  ASSERT_TRUE(css);
  EXPECT_EQ(css->status, 200);
  EXPECT_EQ(css->get_header_value("Content-Type"), "text/css; charset=utf-8");
  EXPECT_NE(css->get_header_value("Content-Security-Policy").find("script-src 'self'"), std::string::npos);
  const httplib::Result page = local->Get("/c/chooser");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  EXPECT_EQ(page->body.find("<script>"), std::string::npos) << "pages run no inline script";
}

TEST_F(GalleryServerTest, each_page_load_acts_on_a_session_of_its_own) {
  // Two loads of the same scene must give different ids, or the acts below would reach both pages.
  const std::string first = Session("chooser"), second = Session("chooser");
  ASSERT_EQ(first.size(), 32u);
  ASSERT_NE(first, second);
  // The row has to be picked first: the button takes a press only once something is picked, as the
  // second session shows.
  const httplib::Result pick =
      Post("/api/act", {{"session", first}, {"kind", "clickRow"}, {"path", "Chooser/LeftList"}, {"index", "2"}});
  ASSERT_TRUE(pick);
  EXPECT_EQ(pick->status, 200);
  const httplib::Result press =
      Post("/api/act", {{"session", first}, {"kind", "press"}, {"path", "Chooser/ExchangeButton"}});
  ASSERT_TRUE(press);
  EXPECT_NE(press->body.find("\"taken\":true"), std::string::npos);
  EXPECT_NE(press->body.find("\"heard\":\"ListUpdated\""), std::string::npos);
  // The second page still shows the lists as they were built: nothing is
  // picked there, so its button cannot be pressed.
  const httplib::Result other =
      Post("/api/act", {{"session", second}, {"kind", "press"}, {"path", "Chooser/ExchangeButton"}});
  ASSERT_TRUE(other);
  // A press the widget won't take is still an answered request; the refusal is in the body.
  EXPECT_NE(other->body.find("\"taken\":false"), std::string::npos);
  // The first form fails on its session, hence 410. The others name a live session and fail on
  // their content, hence 400: a kind not accepted, a text of 2000 characters, a coordinate that is
  // not a number.
  const struct {
    httplib::Params form;
    int status;
  } refused[] = {{{{"session", "0123"}, {"kind", "press"}}, 410},
                 {{{"session", first}, {"kind", "format"}, {"path", "Chooser"}}, 400},
                 {{{"session", first}, {"kind", "type"}, {"text", std::string(2000, 'a')}}, 400},
                 {{{"session", first}, {"kind", "drag"}, {"fromX", "nan"}}, 400}};
  for (const auto& r : refused) {
    const httplib::Result answer = Post("/api/act", r.form);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, r.status) << answer->body;
  }
}

// Needs no fixture, since the server is never run: Bind alone must fail and explain why.
TEST(GalleryServerPortTest, a_port_held_by_another_program_is_told_as_taken) {
  const int holder = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(holder, 1), 0);
  // The address was bound with port 0, so the real port is known only by asking the socket. It
  // comes back in network byte order, hence ntohs.
  socklen_t size = sizeof address;
  ::getsockname(holder, reinterpret_cast<sockaddr*>(&address), &size);
  const int port = ntohs(address.sin_port);
  ZORKivGalleryServer server;
  std::string error;
  EXPECT_FALSE(server.Bind(port, error));
  EXPECT_NE(error.find("port " + std::to_string(port) + " on 127.0.0.1 is taken"), std::string::npos) << error;
  ::close(holder);
}

}  // namespace
