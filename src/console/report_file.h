// The results-file service: numbered file slots written through to the OS, and the failure
// numbers of each operation.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "console/runtime_error.h"

namespace console {

// Sorts an errno of open() or write() into the run-time errors.
RuntimeError runtimeErrorForOpen(int errnoValue);
RuntimeError runtimeErrorForWrite(int errnoValue);

// A name every file system accepts for a file: not empty, and no control character (codes 0-31
// and 127), which Windows refuses and which would hide in a listing elsewhere.
bool isAcceptableFileName(std::string_view name);

#ifdef _WIN32
// Sorts a Windows error code (GetLastError) of CreateFileW or WriteFile into the run-time
// errors; `path` (UTF-16) tells a missing drive from a missing folder.
RuntimeError runtimeErrorForWindowsOpen(unsigned long errorCode, const std::wstring& path);
RuntimeError runtimeErrorForWindowsWrite(unsigned long errorCode);
#endif

// Each operation returns nothing or the run-time error it met; a failed operation writes nothing.
class ReportFiles {
 public:
  ReportFiles() = default;
  ReportFiles(const ReportFiles&) = delete;
  ReportFiles& operator=(const ReportFiles&) = delete;
  ~ReportFiles() { closeAllFiles(); }

  ErrorResult openOutputFile(std::string_view name, int fileNumber);
  void closeFile(int fileNumber);
  void closeAllFiles();
  bool isOpen(int fileNumber) const { return slots_.count(fileNumber) != 0; }

  // Writes the text whole, through to the system (a line's columns are the model's, FileColumns).
  ErrorResult writeText(int fileNumber, std::string_view text);
  ErrorResult endLine(int fileNumber);

 private:
  std::map<int, std::intptr_t> slots_;  // a POSIX descriptor or a Windows handle by file number
};

}  // namespace console
