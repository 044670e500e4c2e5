#include "console/report_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "console/number_format.h"

namespace console {

int errorNumberForOpen(int errnoValue) {
  switch (errnoValue) {
    case ENOENT:
    case ENOTDIR:
      return fileError::pathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
    case EBUSY:
      return fileError::permissionDenied;
    case ENXIO:
    case ENODEV:
      return fileError::deviceUnavailable;
    default:
      return fileError::fileNotFound;
  }
}

int errorNumberForWrite(int errnoValue) {
  switch (errnoValue) {
    case EACCES:
    case EPERM:
      return fileError::permissionDenied;
    default:
      return fileError::pathFileAccessError;
  }
}

int ReportFiles::openOutputFile(std::string_view name, int fileNumber) {
  if (isOpen(fileNumber)) return fileError::fileAlreadyOpen;
  const std::string path(name);
  if (path.empty() || path.find('\0') != std::string::npos) return fileError::fileNotFound;
  // Non-blocking so that a FIFO with no reader fails instead of hanging the program.
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0666);
  if (descriptor < 0) return errorNumberForOpen(errno);
  const int flags = ::fcntl(descriptor, F_GETFL);
  if (flags >= 0) ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK);
  slots_[fileNumber] = Slot{descriptor, 1};
  return 0;
}

void ReportFiles::closeFile(int fileNumber) {
  const auto slot = slots_.find(fileNumber);
  if (slot == slots_.end()) return;
  ::close(slot->second.descriptor);
  slots_.erase(slot);
}

void ReportFiles::closeAllFiles() {
  for (const auto& [number, slot] : slots_) ::close(slot.descriptor);
  slots_.clear();
}

long ReportFiles::column(int fileNumber) const {
  const auto slot = slots_.find(fileNumber);
  return slot == slots_.end() ? 0 : slot->second.column;
}

int ReportFiles::writeText(int fileNumber, std::string_view text) {
  const auto found = slots_.find(fileNumber);
  if (found == slots_.end()) return fileError::badFileNameOrNumber;
  Slot& slot = found->second;
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t result = ::write(slot.descriptor, text.data() + written, text.size() - written);
    if (result < 0) {
      if (errno == EINTR) continue;
      return errorNumberForWrite(errno);
    }
    for (std::size_t i = written; i < written + static_cast<std::size_t>(result); ++i) {
      if (text[i] == '\r') slot.column = 1;
      else if (text[i] != '\n') ++slot.column;
    }
    written += static_cast<std::size_t>(result);
  }
  return 0;
}

int ReportFiles::writeFreeNumber(int fileNumber, float value) {
  return writeText(fileNumber, formatFreeNumber(value) + " ");
}

int ReportFiles::nextZone(int fileNumber) {
  if (!isOpen(fileNumber)) return fileError::badFileNameOrNumber;
  long column = slots_[fileNumber].column + 1;
  std::string spaces(" ");
  while ((column - 1) % 14 != 0) {
    spaces.push_back(' ');
    ++column;
  }
  return writeText(fileNumber, spaces);
}

int ReportFiles::tabTo(int fileNumber, long column) {
  if (!isOpen(fileNumber)) return fileError::badFileNameOrNumber;
  if (column < 1) column = 1;
  const long current = slots_[fileNumber].column;
  if (column >= current) return writeText(fileNumber, std::string(static_cast<std::size_t>(column - current), ' '));
  return writeText(fileNumber, "\r\n" + std::string(static_cast<std::size_t>(column - 1), ' '));
}

int ReportFiles::endLine(int fileNumber) { return writeText(fileNumber, "\r\n"); }

}  // namespace console
