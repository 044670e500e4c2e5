// The results-file service: numbered file slots written through to the OS, with a column
// counter, and the failure numbers of each operation.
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

// The column rules of a file line: where the text written leaves the column, and what a move to
// the next print zone or to a column writes from there.
class FileColumns {
 public:
  long column() const { return column_; }
  // '\r' returns to column 1, '\n' keeps the column, any other byte advances it.
  void advance(std::string_view written);
  // Spaces up to the next print zone (at least one).
  std::string zoneText() const;
  // Spaces up to `column`, or a line end and spaces when the line is already past it.
  std::string tabText(long column) const;

 private:
  long column_ = 1;
};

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
  long column(int fileNumber) const;

  ErrorResult writeText(int fileNumber, std::string_view text);
  ErrorResult writeFreeNumber(int fileNumber, float value);
  ErrorResult nextZone(int fileNumber);
  ErrorResult tabTo(int fileNumber, long column);
  ErrorResult endLine(int fileNumber);

 private:
  struct Slot {
    std::intptr_t handle;  // a POSIX descriptor or a Windows handle
    FileColumns columns;
  };
  std::map<int, Slot> slots_;
};

}  // namespace console
