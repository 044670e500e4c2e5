#include <windows.h>

#include "console/report_file.h"
#include "console/report_file_system.h"
#include "text/cp437.h"

namespace console {

namespace {

// True when `path` names a drive letter that has no volume behind it ("Q:\..." or "Q:...").
bool namesMissingDrive(const std::wstring& path) {
  if (path.size() < 2 || path[1] != L':') return false;
  const wchar_t letter = path[0];
  if (!((letter >= L'A' && letter <= L'Z') || (letter >= L'a' && letter <= L'z'))) return false;
  const wchar_t root[] = {letter, L':', L'\\', L'\0'};
  return ::GetDriveTypeW(root) == DRIVE_NO_ROOT_DIR;
}

bool namesDirectory(const std::wstring& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// CP437 text to UTF-16: the bytes below 128 stay themselves, the others become their letters
// ("r\x82gl\x82.txt" is réglé.txt on the disk).
std::wstring wideNameOf(const std::string& name) {
  std::wstring wide;
  wide.reserve(name.size());
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    wide.push_back(static_cast<wchar_t>(byte < 0x80 ? byte : cp437::unicodeOf[byte]));
  }
  return wide;
}

}  // namespace

RuntimeError runtimeErrorForWindowsOpen(unsigned long errorCode, const std::wstring& path) {
  switch (errorCode) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_DIRECTORY: return namesMissingDrive(path) ? RuntimeError::deviceUnavailable : RuntimeError::pathNotFound;
    case ERROR_INVALID_DRIVE:
    case ERROR_NOT_READY:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_NO_MEDIA_IN_DRIVE:
    case ERROR_UNRECOGNIZED_VOLUME: return RuntimeError::deviceUnavailable;
    case ERROR_ACCESS_DENIED:
      // A folder is a name the file system refuses as a file, as on other systems.
      return namesDirectory(path) ? RuntimeError::fileNotFound : RuntimeError::permissionDenied;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
    case ERROR_NETWORK_ACCESS_DENIED: return RuntimeError::permissionDenied;
    default: return RuntimeError::fileNotFound;
  }
}

RuntimeError runtimeErrorForWindowsWrite(unsigned long errorCode) {
  switch (errorCode) {
    case ERROR_ACCESS_DENIED:
    case ERROR_LOCK_VIOLATION: return RuntimeError::permissionDenied;
    default: return RuntimeError::pathFileAccessError;
  }
}

namespace fileSystem {

OpenResult openForOutput(const std::string& name) {
  const std::wstring path = wideNameOf(name);
  // Opened, then emptied, rather than recreated: a hidden or system file keeps its attributes.
  const HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return {-1, runtimeErrorForWindowsOpen(::GetLastError(), path)};
  if (!::SetEndOfFile(handle)) {
    const DWORD error = ::GetLastError();
    ::CloseHandle(handle);
    return {-1, runtimeErrorForWindowsOpen(error, path)};
  }
  return {reinterpret_cast<FileHandle>(handle), std::nullopt};
}

WriteResult writeSome(FileHandle handle, const char* bytes, std::size_t size) {
  constexpr std::size_t largestWrite = 1u << 30;
  DWORD written = 0;
  if (!::WriteFile(reinterpret_cast<HANDLE>(handle), bytes,
                   static_cast<DWORD>(size < largestWrite ? size : largestWrite), &written, nullptr)) {
    return {0, runtimeErrorForWindowsWrite(::GetLastError())};
  }
  if (written == 0 && size != 0) return {0, RuntimeError::pathFileAccessError};
  return {written, std::nullopt};
}

void closeHandle(FileHandle handle) { ::CloseHandle(reinterpret_cast<HANDLE>(handle)); }

}  // namespace fileSystem

}  // namespace console
