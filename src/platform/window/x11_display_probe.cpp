/*
 * Tells whether the X server named by a DISPLAY value answers, using plain sockets and one
 * deadline. parseDisplay splits the value into a socket path, a local display number or a TCP
 * host. probeDisplay then tries the matching sockets in turn, moving to the next only while the
 * answer is still absent. Each attempt does a non-blocking connect in connectBy, then askServer
 * sends a setup request and waits for one reply byte. A silent or answering server stops the
 * search. Every wait counts against the same deadline, so the timeout bounds the whole probe, not
 * each attempt.
 */
#include "platform/window/x11_display_probe.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <string>

namespace platform::x11 {

namespace {

// Display N listens on TCP port firstTcpPort + N; for example ":1" gives port 6001.
constexpr int firstTcpPort = 6000;

using Clock = std::chrono::steady_clock;

// The result is clamped at 0 because poll treats a negative timeout as waiting for ever. Once the
// deadline has passed, poll returns at once.
int millisecondsLeft(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

// Waits for `events` on the socket until the deadline; false on time-out or error.
bool waitFor(int socket, short events, Clock::time_point deadline) {
  for (;;) {
    struct pollfd wait {};
    wait.fd = socket;
    wait.events = events;
    const int ready = poll(&wait, 1, millisecondsLeft(deadline));
    // After a signal, the loop polls again with the time still left before the same deadline, so
    // the limit does not restart.
    if (ready < 0 && errno == EINTR) continue;
    // Zero means time-out and a negative value means error; both give false.
    return ready > 0;
  }
}

// Owns one descriptor and closes it when it goes out of scope, including on every early return. A
// failed socket() call (negative descriptor) is not closed. Copying is deleted so the descriptor
// is never closed twice.
class Socket {
 public:
  explicit Socket(int descriptor) : descriptor_(descriptor) {}
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  ~Socket() {
    if (descriptor_ >= 0) close(descriptor_);
  }
  int get() const { return descriptor_; }

 private:
  int descriptor_;
};

enum class Connected { yes, refused, timedOut };

// A non-blocking connect that gives up at the deadline.
Connected connectBy(int socket, const sockaddr* address, socklen_t length, Clock::time_point deadline) {
  // A Unix socket can connect at once, with nothing to wait for.
  if (connect(socket, address, length) == 0) return Connected::yes;
  // EINPROGRESS, EAGAIN and EINTR mean the connection is still under way. Any other error, such as
  // nothing listening, counts as refused.
  if (errno != EINPROGRESS && errno != EAGAIN && errno != EINTR) return Connected::refused;
  if (!waitFor(socket, POLLOUT, deadline)) return Connected::timedOut;
  int error = 0;
  socklen_t size = sizeof error;
  // Once the socket becomes writable, SO_ERROR holds the outcome of the connect. Any nonzero value
  // means refused.
  if (getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) return Connected::refused;
  return Connected::yes;
}

// Sends the X11 connection setup (no authorisation) and waits for the first byte of a reply.
DisplayAnswer askServer(int socket, Clock::time_point deadline) {
  // Byte order 'l', protocol 11.0, no authorisation name or data.
  const unsigned char setup[12] = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  // MSG_NOSIGNAL keeps a peer that has already closed from raising SIGPIPE. A short or failed send
  // counts as nothing there.
  if (send(socket, setup, sizeof setup, MSG_NOSIGNAL) != static_cast<ssize_t>(sizeof setup))
    return DisplayAnswer::absent;
  // This uses the deadline the connect already used, so connecting and waiting together stay
  // within the one limit.
  if (!waitFor(socket, POLLIN, deadline)) return DisplayAnswer::silent;
  unsigned char reply = 0;
  // One byte is enough to show a server replied; its content is not examined. A closed peer (0) or
  // an error counts as absent.
  return recv(socket, &reply, 1, 0) == 1 ? DisplayAnswer::answers : DisplayAnswer::absent;
}

// `abstract` selects the Linux abstract namespace: the name follows a leading zero byte that the
// zero-initialised address already holds.
DisplayAnswer probeUnix(const std::string& path, bool abstract, Clock::time_point deadline) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::size_t offset = abstract ? 1 : 0;  // an abstract name starts with a 0 byte
  // For a file path, the >= leaves room for the terminating zero byte, which the zero-initialised
  // address supplies.
  if (path.size() + offset >= sizeof address.sun_path) return DisplayAnswer::absent;
  std::memcpy(address.sun_path + offset, path.data(), path.size());
  // An abstract name is counted exactly with no terminator; a file path's length includes its zero
  // byte.
  const auto length =
      static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
  const Socket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  // If no socket can be made, nothing is known about the server, so Xlib is left to decide.
  if (socket.get() < 0) return DisplayAnswer::unknown;
  switch (connectBy(socket.get(), reinterpret_cast<const sockaddr*>(&address), length, deadline)) {
    case Connected::yes: return askServer(socket.get(), deadline);
    case Connected::refused: return DisplayAnswer::absent;
    case Connected::timedOut: return DisplayAnswer::silent;
  }
  // Reached only for a value outside the three enumerators.
  return DisplayAnswer::unknown;
}

DisplayAnswer probeTcp(const std::string& host, int port, Clock::time_point deadline) {
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  // The port goes to getaddrinfo as a decimal service string. A host that does not resolve counts
  // as absent.
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return DisplayAnswer::absent;
  DisplayAnswer answer = DisplayAnswer::absent;
  // Each resolved address, for example an IPv6 one and then an IPv4 one, is tried until one
  // connects or times out. Every try shares the same deadline.
  for (const addrinfo* address = found; address != nullptr && answer == DisplayAnswer::absent;
       address = address->ai_next) {
    const Socket socket(::socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (socket.get() < 0) continue;
    switch (connectBy(socket.get(), address->ai_addr, address->ai_addrlen, deadline)) {
      case Connected::yes: answer = askServer(socket.get(), deadline); break;
      case Connected::refused: break;
      case Connected::timedOut: answer = DisplayAnswer::silent; break;
    }
  }
  // Each Socket closes at the end of its own iteration; only the address list is left to free
  // here.
  freeaddrinfo(found);
  return answer;
}

}  // namespace

// Examples: ":0" is local, number 0. "unix:1" is local, number 1. "localhost:10.0" is TCP to
// localhost, number 10. "[::1]:0" is TCP to host "::1". "tcp/:0" is TCP to localhost. "host::0"
// (DECnet) gives nothing.
std::optional<DisplayAddress> parseDisplay(std::string_view display) {
  DisplayAddress address;
  // If the path has no colon, rfind gives npos and substr keeps the whole value as the path.
  if (!display.empty() && display.front() == '/') {
    // A socket path, with ":N" after it (as launchd gives it).
    const auto colon = display.rfind(':');
    address.socketPath = std::string(display.substr(0, colon));
    return address;
  }
  // [protocol/][host]:number[.screen]
  const auto slash = display.find('/');
  std::string_view protocol;
  if (slash != std::string_view::npos) {
    protocol = display.substr(0, slash);
    display.remove_prefix(slash + 1);
  }
  // The last colon is used, so the colons inside an IPv6 host stay in the host part.
  const auto colon = display.rfind(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::string_view host = display.substr(0, colon);
  if (!host.empty() && host.back() == ':') return std::nullopt;  // DECnet
  std::string_view number = display.substr(colon + 1);
  // A screen number after the dot is dropped: "host:2.1" keeps "2".
  number = number.substr(0, number.find('.'));
  // At most five digits, all decimal, so the value stays well within int.
  if (number.empty() || number.size() > 5) return std::nullopt;
  for (char c : number) {
    if (c < '0' || c > '9') return std::nullopt;
    address.displayNumber = address.displayNumber * 10 + (c - '0');
  }
  const bool unixProtocol = protocol.empty() || protocol == "unix" || protocol == "local";
  // Only a display with an empty host (or "unix") under a Unix-style protocol is local.
  // "tcp/unix:0", for example, goes to TCP.
  address.local = (host.empty() || host == "unix") && unixProtocol;
  if (!address.local) {
    // Anything other than the Unix and TCP protocol names is left to Xlib.
    if (!protocol.empty() && protocol != "tcp" && protocol != "inet" && protocol != "inet6") return std::nullopt;
    // With no host, or host "unix" under a TCP protocol, the probe goes to this machine.
    address.host = host.empty() || host == "unix" ? "localhost" : std::string(host);
    if (address.host.size() > 2 && address.host.front() == '[' && address.host.back() == ']')
      address.host = address.host.substr(1, address.host.size() - 2);
  }
  return address;
}

// timeoutMilliseconds bounds all attempts together: one deadline is set here and passed to every
// one.
DisplayAnswer probeDisplay(std::string_view display, int timeoutMilliseconds) {
  const auto address = parseDisplay(display);
  // Forms the parser rejects are reported as unknown, so Xlib decides.
  if (!address) return DisplayAnswer::unknown;
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
  if (!address->socketPath.empty()) return probeUnix(address->socketPath, false, deadline);
  if (!address->local) return probeTcp(address->host, firstTcpPort + address->displayNumber, deadline);
  // Xlib (through xcb) tries the abstract socket first on Linux, then the file.
  const std::string path = "/tmp/.X11-unix/X" + std::to_string(address->displayNumber);
  DisplayAnswer answer = DisplayAnswer::absent;
#ifdef __linux__
  // On other systems answer is still absent here, so only the file socket is tried.
  answer = probeUnix(path, true, deadline);
#endif
  if (answer == DisplayAnswer::absent) answer = probeUnix(path, false, deadline);
  // Then, as xcb does for a display without a host, TCP on this machine.
  if (answer == DisplayAnswer::absent) answer = probeTcp("localhost", firstTcpPort + address->displayNumber, deadline);
  return answer;
}

}  // namespace platform::x11
