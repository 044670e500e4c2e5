/*
 * Writes a command's output file on Windows. A device such as NUL or CON is written directly. Any
 * other target is first written to a new file named after it, flushed to disk, and then moved over
 * the target. Failures carry an errno-style code from errnoOf and the system's own reason for the
 * last error code. checkOutputFile creates nothing: it only checks that the target's folder exists
 * and is a folder. No stop signals are held on this side.
 */
#include <windows.h>

#include <cerrno>
#include <string>

#include "cli/output_file.h"
#include "export/solver/windows_reason.h"

namespace cli {

namespace {

// Maps Windows error codes onto the few errno values the callers know. Any code not listed here
// becomes EIO.
int errnoOf(DWORD code) {
  switch (code) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_WRITE_PROTECT: return EACCES;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_NOT_READY: return ENOENT;
    default: return EIO;
  }
}

// Must be called right after the failing call, before any other system call can change the
// thread's last error.
std::optional<OutputFileFailure> failedNow() {
  const DWORD code = ::GetLastError();
  return OutputFileFailure{errnoOf(code), exports::windowsReason(code)};
}

bool writeAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    // WriteFile takes a DWORD count, so a large buffer goes in pieces of at most 2^30 bytes. A
    // short write just loops with the rest.
    const DWORD chunk = bytes.size() > 0x40000000 ? 0x40000000 : static_cast<DWORD>(bytes.size());
    if (!::WriteFile(file, bytes.data(), chunk, &written, nullptr)) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

// A device (NUL, CON) takes the bytes as they come.
bool isDevice(const std::string& path) {
  // Opens with no access rights, only to ask the file type. A target that does not exist yet fails
  // to open and so counts as a file, not a device.
  const HANDLE file = ::CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const bool device = ::GetFileType(file) != FILE_TYPE_DISK;
  ::CloseHandle(file);
  return device;
}

}  // namespace

std::optional<OutputFileFailure> checkOutputFile(const std::string& path) {
  if (isDevice(path)) return std::nullopt;
  const auto slash = path.find_last_of("/\\");
  // The folder keeps its trailing separator, so "out\plan.svg" checks "out\". A bare name checks
  // ".".
  const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
  const DWORD attributes = ::GetFileAttributesA(folder.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return failedNow();
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return OutputFileFailure{ENOTDIR};
  return std::nullopt;
}

std::optional<OutputFileFailure> writeOutputFile(const std::string& path, std::string_view bytes) {
  if (isDevice(path)) {
    const HANDLE file =
        ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return failedNow();
    const bool written = writeAll(file, bytes);
    const auto failure = written ? std::nullopt : failedNow();
    ::CloseHandle(file);
    return failure;
  }
  std::string temporary;
  HANDLE file = INVALID_HANDLE_VALUE;
  // The new file is named from the target, the process id and the attempt number. CREATE_NEW fails
  // with ERROR_FILE_EXISTS on a leftover name, so up to 100 names are tried. Any other error stops
  // at once.
  for (unsigned attempt = 0; file == INVALID_HANDLE_VALUE && attempt < 100; ++attempt) {
    temporary = path + "." + std::to_string(::GetCurrentProcessId()) + "-" + std::to_string(attempt) + ".tmp";
    file = ::CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS) return failedNow();
  }
  if (file == INVALID_HANDLE_VALUE) return failedNow();
  std::optional<OutputFileFailure> failure;
  // The short-circuit keeps the first failure. FlushFileBuffers puts the bytes on disk before the
  // move can replace the target.
  if (!writeAll(file, bytes) || !::FlushFileBuffers(file)) failure = failedNow();
  ::CloseHandle(file);
  // The move is tried only after a good write. With MOVEFILE_WRITE_THROUGH it returns once the
  // move is on disk. On any failure the new file is deleted and the target keeps its old bytes.
  if (!failure && !::MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    failure = failedNow();
  if (failure) ::DeleteFileA(temporary.c_str());
  return failure;
}

}  // namespace cli
