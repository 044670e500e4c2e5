// The X11 display probe: DISPLAY values read as Xlib reads them, and a server that never
// answers told apart from one that answers, within the time limit.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "platform/window/x11_display_probe.h"
#include "support/headless_run.h"

namespace {

using platform::x11::DisplayAnswer;
using platform::x11::parseDisplay;
using platform::x11::probeDisplay;

TEST(X11DisplayProbe, ReadsDisplayValues) {
  struct Case {
    const char* display;
    bool parsed;
    bool local;
    const char* host;
    int number;
    const char* socketPath;
  };
  for (const Case& c :
       {Case{":0", true, true, "", 0, ""}, Case{":12.1", true, true, "", 12, ""}, Case{"unix:3", true, true, "", 3, ""},
        Case{"localhost:10.0", true, false, "localhost", 10, ""},
        Case{"tcp/radio.example:2", true, false, "radio.example", 2, ""}, Case{"[::1]:1", true, false, "::1", 1, ""},
        Case{"/tmp/launch-x/org.xquartz:0", true, true, "", 0, "/tmp/launch-x/org.xquartz"},
        Case{"decnet::0", false, false, "", 0, ""}, Case{"noscreen", false, false, "", 0, ""},
        Case{":x", false, false, "", 0, ""}, Case{":", false, false, "", 0, ""}}) {
    const auto address = parseDisplay(c.display);
    ASSERT_EQ(address.has_value(), c.parsed) << c.display;
    if (!address) continue;
    EXPECT_EQ(address->local, c.local) << c.display;
    EXPECT_EQ(address->host, c.host) << c.display;
    EXPECT_EQ(address->displayNumber, c.number) << c.display;
    EXPECT_EQ(address->socketPath, c.socketPath) << c.display;
  }
}

// A listening socket at a path of the test's folder; `reply` bytes are sent to each client
// once it has sent its 12-byte connection setup.
class FakeServer {
 public:
  FakeServer(const std::string& path, bool reply) : path_(path) {
    listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(listen(listener_, 4), 0);
    if (reply)
      server_ = std::thread([this] {
        const int client = accept(listener_, nullptr, nullptr);
        char setup[12];
        if (client >= 0 && recv(client, setup, sizeof setup, MSG_WAITALL) == 12) {
          const char failed[8] = {0, 10, 11, 0, 0, 0, 3, 0};  // "Failed", as without authorisation
          send(client, failed, sizeof failed, MSG_NOSIGNAL);
        }
        if (client >= 0) close(client);
      });
  }
  ~FakeServer() {
    if (server_.joinable()) server_.join();
    close(listener_);
    unlink(path_.c_str());
  }

 private:
  std::string path_;
  int listener_ = -1;
  std::thread server_;
};

TEST(X11DisplayProbe, TellsAnAnsweringServerFromASilentOne) {
  testsupport::TempDir dir;
  const std::string folder = dir.path().string();
  EXPECT_EQ(probeDisplay(folder + "/nothing:0", 500), DisplayAnswer::absent);
  {
    FakeServer server(folder + "/answers", true);
    EXPECT_EQ(probeDisplay(folder + "/answers:0", 2000), DisplayAnswer::answers);
  }
  {
    // Accepted by the kernel, never answered (a stopped server): given up at the time limit.
    FakeServer server(folder + "/silent", false);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(probeDisplay(folder + "/silent:0", 300), DisplayAnswer::silent);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_GE(took, std::chrono::milliseconds(250));
    EXPECT_LT(took, std::chrono::milliseconds(2000));
  }
  EXPECT_EQ(probeDisplay("decnet::0", 100), DisplayAnswer::unknown);
}

}  // namespace
