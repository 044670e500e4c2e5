/*
 * Sorts system errors into run-time errors and keeps the numbered output files. ReportFiles opens,
 * writes and closes through the fileSystem functions and returns the error it met. The Console
 * wrappers check for a stop, pass any error to raiseRuntimeError, and return success as a bool.
 */
#include "console/report_file.h"

#include "console/console.h"
#include "console/report_file_system.h"

#include <algorithm>
#include <cerrno>

namespace console {

RuntimeError runtimeErrorForOpen(int errnoValue) {
  switch (errnoValue) {
    case ENOENT:
    case ENOTDIR: return RuntimeError::pathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
    case EBUSY: return RuntimeError::permissionDenied;
    case ENXIO:
    case ENODEV: return RuntimeError::deviceUnavailable;
    // Any open errno not listed above is reported as file not found.
    default: return RuntimeError::fileNotFound;
  }
}

RuntimeError runtimeErrorForWrite(int errnoValue) {
  switch (errnoValue) {
    case EACCES:
    case EPERM: return RuntimeError::permissionDenied;
    // Every write errno except the two permission codes becomes the path/file access error.
    default: return RuntimeError::pathFileAccessError;
  }
}

bool isAcceptableFileName(std::string_view name) {
  // Bytes are tested one by one, so bytes of 0x80 and above, such as multibyte UTF-8, pass.
  return !name.empty() && std::none_of(name.begin(), name.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
  });
}

ErrorResult ReportFiles::openOutputFile(std::string_view name, int fileNumber) {
  // This is checked first, so reusing a number fails without touching the named file.
  if (isOpen(fileNumber)) return RuntimeError::fileAlreadyOpen;
  // Refused as a name the file system rejects, on every system alike.
  if (!isAcceptableFileName(name)) return RuntimeError::fileNotFound;
  const std::string path(name);
  const auto opened = fileSystem::openForOutput(path);
  if (opened.error) return opened.error;
  // The slot is filled only after a successful open.
  slots_[fileNumber] = opened.handle;
  return std::nullopt;
}

void ReportFiles::closeFile(int fileNumber) {
  const auto slot = slots_.find(fileNumber);
  // Closing a number that is not open does nothing.
  if (slot == slots_.end()) return;
  fileSystem::closeHandle(slot->second);
  slots_.erase(slot);
}

void ReportFiles::closeAllFiles() {
  for (const auto& [number, handle] : slots_) fileSystem::closeHandle(handle);
  slots_.clear();
}

ErrorResult ReportFiles::writeText(int fileNumber, std::string_view text) {
  const auto found = slots_.find(fileNumber);
  if (found == slots_.end()) return RuntimeError::badFileNameOrNumber;
  std::size_t written = 0;
  // writeSome may write only part of the bytes, so the loop carries on from where it stopped. It
  // returns at the first error.
  while (written < text.size()) {
    const auto result = fileSystem::writeSome(found->second, text.data() + written, text.size() - written);
    if (result.error) return result.error;
    written += result.written;
  }
  return std::nullopt;
}

// Each line ends with CR LF.
ErrorResult ReportFiles::endLine(int fileNumber) { return writeText(fileNumber, "\r\n"); }

// ---- The console's file operations ----

bool Console::reportFileResult(ErrorResult result, const Location& location) {
  if (!result) return true;
  // raiseRuntimeError returns after a Yes, and false then tells the caller that the write failed.
  raiseRuntimeError(*result, location);
  return false;
}

void Console::openOutputFile(std::string_view name, int fileNumber, Location location) {
  checkStop();
  // A name the locale's charset cannot spell is refused as one the file system rejects.
  const std::optional<std::string> systemName = platform_.fileSystemName(name);
  // A name the platform cannot convert is reported as file not found, without calling the file
  // service.
  reportFileResult(
      systemName ? files_.openOutputFile(*systemName, fileNumber) : ErrorResult{RuntimeError::fileNotFound}, location);
}

bool Console::fileWriteText(int fileNumber, std::string_view text, Location location) {
  checkStop();
  return reportFileResult(files_.writeText(fileNumber, text), location);
}

bool Console::fileEndLine(int fileNumber, Location location) {
  checkStop();
  return reportFileResult(files_.endLine(fileNumber), location);
}

}  // namespace console
