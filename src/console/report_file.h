// The results-file service: numbered file slots written through to the OS, with a column
// counter, and the failure numbers of each operation.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace console {

// Run-time error numbers of the file service.
namespace fileError {
inline constexpr int badFileNameOrNumber = 52;
inline constexpr int fileNotFound = 53;
inline constexpr int fileAlreadyOpen = 55;
inline constexpr int deviceUnavailable = 68;
inline constexpr int permissionDenied = 70;
inline constexpr int pathFileAccessError = 75;
inline constexpr int pathNotFound = 76;
}  // namespace fileError

// Sorts an errno of open() or write() into the error numbers above.
int errorNumberForOpen(int errnoValue);
int errorNumberForWrite(int errnoValue);

// Each operation returns 0 or the run-time error number; a failed operation writes nothing.
class ReportFiles {
 public:
  ReportFiles() = default;
  ReportFiles(const ReportFiles&) = delete;
  ReportFiles& operator=(const ReportFiles&) = delete;
  ~ReportFiles() { closeAllFiles(); }

  int openOutputFile(std::string_view name, int fileNumber);
  void closeFile(int fileNumber);
  void closeAllFiles();
  bool isOpen(int fileNumber) const { return slots_.count(fileNumber) != 0; }
  long column(int fileNumber) const;

  int writeText(int fileNumber, std::string_view text);
  int writeFreeNumber(int fileNumber, float value);
  int nextZone(int fileNumber);
  int tabTo(int fileNumber, long column);
  int endLine(int fileNumber);

 private:
  struct Slot {
    int descriptor;
    long column;
  };
  std::map<int, Slot> slots_;
};

}  // namespace console
