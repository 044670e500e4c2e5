#include "cli/output_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace cli {

namespace {

constexpr int stopSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Holds the stop signals back while the new file exists; gives them back on the way out.
class StopSignalsHeld {
 public:
  StopSignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (int signalNumber : stopSignals) sigaddset(&held, signalNumber);
    sigprocmask(SIG_BLOCK, &held, &previous_);
  }
  ~StopSignalsHeld() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
  StopSignalsHeld(const StopSignalsHeld&) = delete;
  StopSignalsHeld& operator=(const StopSignalsHeld&) = delete;

  // A stop signal came meanwhile (it is delivered when the mask is given back).
  bool stopPending() const {
    sigset_t pending;
    sigpending(&pending);
    for (int signalNumber : stopSignals)
      if (sigismember(&pending, signalNumber) == 1 && sigismember(&previous_, signalNumber) == 0) return true;
    return false;
  }

 private:
  sigset_t previous_;
};

std::optional<OutputFileFailure> failed(int error) { return OutputFileFailure{error}; }

bool writeAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Devices and pipes take the bytes as they come, as before.
std::optional<OutputFileFailure> writeInPlace(const std::string& path, std::string_view bytes) {
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (descriptor < 0) return failed(errno);
  const bool written = writeAll(descriptor, bytes);
  const int error = errno;
  if (::close(descriptor) != 0 && written) return failed(errno);
  if (!written) return failed(error);
  return std::nullopt;
}

// The mode a new file of that name gets: the target's own, else what the umask leaves of 0666.
mode_t modeFor(const struct stat* existing) {
  if (existing) return existing->st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Through a symbolic link, the file it names is the one replaced.
std::string resolvedPath(const std::string& requestedPath) {
  std::string path = requestedPath;
  if (char* resolved = ::realpath(requestedPath.c_str(), nullptr)) {
    path = resolved;
    std::free(resolved);
  }
  return path;
}

std::string folderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A new file beside `path` (its name in `temporary`), or -1 and errno.
int makeNewFileBeside(const std::string& path, std::string& temporary) {
  const std::string folder = folderOf(path);
  temporary = folder + "." + path.substr(folder.size()) + ".XXXXXX";
  std::vector<char> pattern(temporary.begin(), temporary.end());
  pattern.push_back('\0');
  const int descriptor = ::mkstemp(pattern.data());
  temporary = pattern.data();
  return descriptor;
}

}  // namespace

std::optional<OutputFileFailure> checkOutputFile(const std::string& requestedPath) {
  const std::string path = resolvedPath(requestedPath);
  struct stat existing {};
  if (::stat(path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode))
    return S_ISDIR(existing.st_mode) ? failed(EISDIR) : std::nullopt;
  const StopSignalsHeld held;
  std::string temporary;
  const int descriptor = makeNewFileBeside(path, temporary);
  if (descriptor < 0) return failed(errno);
  ::close(descriptor);
  ::unlink(temporary.c_str());
  return std::nullopt;
}

std::optional<OutputFileFailure> writeOutputFile(const std::string& requestedPath, std::string_view bytes) {
  const std::string path = resolvedPath(requestedPath);
  struct stat existing {};
  const bool exists = ::stat(path.c_str(), &existing) == 0;
  if (exists && !S_ISREG(existing.st_mode)) return writeInPlace(path, bytes);

  const StopSignalsHeld held;
  const std::string folder = folderOf(path);
  std::string temporary;
  const int descriptor = makeNewFileBeside(path, temporary);
  if (descriptor < 0) return failed(errno);

  int error = 0;
  if (::fchmod(descriptor, modeFor(exists ? &existing : nullptr)) != 0 || !writeAll(descriptor, bytes) ||
      ::fsync(descriptor) != 0)
    error = errno;
  if (::close(descriptor) != 0 && error == 0) error = errno;
  if (error == 0 && held.stopPending()) {
    ::unlink(temporary.c_str());
    return std::nullopt;  // the signal ends the program when the mask is given back
  }
  if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    return failed(error);
  }
  // The new name itself reaches the disk with its folder.
  const int folderDescriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderDescriptor >= 0) {
    ::fsync(folderDescriptor);
    ::close(folderDescriptor);
  }
  return std::nullopt;
}

}  // namespace cli
