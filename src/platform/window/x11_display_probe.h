// Whether the X server a DISPLAY value names answers, found without Xlib and within a time
// limit: Xlib waits for ever on a server that accepts the connection but never replies.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::x11 {

// Where a DISPLAY value points: a local socket (by display number, or a socket path) or a TCP
// host. Nothing for a form the probe does not know (DECnet "host::0"), left to Xlib.
struct DisplayAddress {
  bool local = true;
  std::string host;  // TCP only
  int displayNumber = 0;
  std::string socketPath;  // a DISPLAY that is itself a socket path ("/tmp/launch-x/org.x:0")
};
std::optional<DisplayAddress> parseDisplay(std::string_view display);

enum class DisplayAnswer {
  answers,  // a server replied to the connection setup (even to refuse it)
  absent,   // nothing listens there
  silent,   // connected, but no reply within the time limit
  unknown,  // a form the probe does not handle: Xlib decides
};
DisplayAnswer probeDisplay(std::string_view display, int timeoutMilliseconds);

}  // namespace platform::x11
