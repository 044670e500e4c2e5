/*
 * Implements the file-system functions on POSIX with open, write and close. errno values become
 * run-time errors through the mappings of report_file.cpp.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "console/report_file.h"
#include "console/report_file_system.h"

namespace console::fileSystem {

OpenResult openForOutput(const std::string& name) {
  // Non-blocking so that a FIFO with no reader fails instead of hanging the program.
  const int descriptor = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0666);
  if (descriptor < 0) return {-1, runtimeErrorForOpen(errno)};
  const int flags = ::fcntl(descriptor, F_GETFL);
  // Clearing the flag makes later writes block normally. If F_GETFL fails, the descriptor stays
  // non-blocking.
  if (flags >= 0) ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK);
  return {descriptor, std::nullopt};
}

WriteResult writeSome(FileHandle handle, const char* bytes, std::size_t size) {
  for (;;) {
    const ssize_t result = ::write(static_cast<int>(handle), bytes, size);
    if (result >= 0) return {static_cast<std::size_t>(result), std::nullopt};
    // A write interrupted by a signal is retried. Any other failure is mapped and returned with
    // nothing counted as written.
    if (errno != EINTR) return {0, runtimeErrorForWrite(errno)};
  }
}

void closeHandle(FileHandle handle) { ::close(static_cast<int>(handle)); }

}  // namespace console::fileSystem
