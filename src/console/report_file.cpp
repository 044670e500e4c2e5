#include "console/report_file.h"

#include "console/console.h"
#include "console/number_format.h"
#include "console/print_zones.h"
#include "console/report_file_system.h"

#include <algorithm>
#include <cerrno>

namespace console {

RuntimeError runtimeErrorForOpen(int errnoValue) {
  switch (errnoValue) {
    case ENOENT:
    case ENOTDIR:
      return RuntimeError::pathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
    case EBUSY:
      return RuntimeError::permissionDenied;
    case ENXIO:
    case ENODEV:
      return RuntimeError::deviceUnavailable;
    default:
      return RuntimeError::fileNotFound;
  }
}

RuntimeError runtimeErrorForWrite(int errnoValue) {
  switch (errnoValue) {
    case EACCES:
    case EPERM:
      return RuntimeError::permissionDenied;
    default:
      return RuntimeError::pathFileAccessError;
  }
}

void FileColumns::advance(std::string_view written) {
  for (char c : written) {
    if (c == '\r') column_ = 1;
    else if (c != '\n') ++column_;
  }
}

std::string FileColumns::zoneText() const {
  long column = column_ + 1;
  std::string spaces(" ");
  for (; !startsPrintZone(column); ++column) spaces.push_back(' ');
  return spaces;
}

std::string FileColumns::tabText(long column) const {
  if (column < 1) column = 1;
  if (column >= column_) return std::string(static_cast<std::size_t>(column - column_), ' ');
  return "\r\n" + std::string(static_cast<std::size_t>(column - 1), ' ');
}

bool isAcceptableFileName(std::string_view name) {
  return !name.empty() && std::none_of(name.begin(), name.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
  });
}

ErrorResult ReportFiles::openOutputFile(std::string_view name, int fileNumber) {
  if (isOpen(fileNumber)) return RuntimeError::fileAlreadyOpen;
  // Refused as a name the file system rejects, on every system alike.
  if (!isAcceptableFileName(name)) return RuntimeError::fileNotFound;
  const std::string path(name);
  const auto opened = fileSystem::openForOutput(path);
  if (opened.error) return opened.error;
  slots_[fileNumber] = Slot{opened.handle, {}};
  return std::nullopt;
}

void ReportFiles::closeFile(int fileNumber) {
  const auto slot = slots_.find(fileNumber);
  if (slot == slots_.end()) return;
  fileSystem::closeHandle(slot->second.handle);
  slots_.erase(slot);
}

void ReportFiles::closeAllFiles() {
  for (const auto& [number, slot] : slots_) fileSystem::closeHandle(slot.handle);
  slots_.clear();
}

long ReportFiles::column(int fileNumber) const {
  const auto slot = slots_.find(fileNumber);
  return slot == slots_.end() ? 0 : slot->second.columns.column();
}

ErrorResult ReportFiles::writeText(int fileNumber, std::string_view text) {
  const auto found = slots_.find(fileNumber);
  if (found == slots_.end()) return RuntimeError::badFileNameOrNumber;
  Slot& slot = found->second;
  std::size_t written = 0;
  while (written < text.size()) {
    const auto result = fileSystem::writeSome(slot.handle, text.data() + written, text.size() - written);
    if (result.error) return result.error;
    slot.columns.advance(text.substr(written, result.written));
    written += result.written;
  }
  return std::nullopt;
}

ErrorResult ReportFiles::writeFreeNumber(int fileNumber, float value) {
  return writeText(fileNumber, formatFreeNumber(value) + " ");
}

ErrorResult ReportFiles::nextZone(int fileNumber) {
  if (!isOpen(fileNumber)) return RuntimeError::badFileNameOrNumber;
  return writeText(fileNumber, slots_[fileNumber].columns.zoneText());
}

ErrorResult ReportFiles::tabTo(int fileNumber, long column) {
  if (!isOpen(fileNumber)) return RuntimeError::badFileNameOrNumber;
  return writeText(fileNumber, slots_[fileNumber].columns.tabText(column));
}

ErrorResult ReportFiles::endLine(int fileNumber) { return writeText(fileNumber, "\r\n"); }

// ---- The console's file operations ----

bool Console::reportFileResult(ErrorResult result, const Location& location) {
  if (!result) return true;
  raiseRuntimeError(*result, location);
  return false;
}

void Console::openOutputFile(std::string_view name, int fileNumber, Location location) {
  checkStop();
  // A name the locale's charset cannot spell is refused as one the file system rejects.
  const std::optional<std::string> systemName = platform_.fileSystemName(name);
  reportFileResult(systemName ? files_.openOutputFile(*systemName, fileNumber) : ErrorResult{RuntimeError::fileNotFound},
                   location);
}

bool Console::fileWriteText(int fileNumber, std::string_view text, Location location) {
  checkStop();
  return reportFileResult(files_.writeText(fileNumber, text), location);
}

bool Console::fileWriteFreeNumber(int fileNumber, float value, Location location) {
  checkStop();
  return reportFileResult(files_.writeFreeNumber(fileNumber, value), location);
}

bool Console::fileNextZone(int fileNumber, Location location) {
  checkStop();
  return reportFileResult(files_.nextZone(fileNumber), location);
}

bool Console::fileTabTo(int fileNumber, long column, Location location) {
  checkStop();
  return reportFileResult(files_.tabTo(fileNumber, column), location);
}

bool Console::fileEndLine(int fileNumber, Location location) {
  checkStop();
  return reportFileResult(files_.endLine(fileNumber), location);
}

}  // namespace console
