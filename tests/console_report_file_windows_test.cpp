// The results file on Windows: names as UTF-16 and Windows error codes sorted into the
// run-time errors, through the real file system (run under Wine on the build machine).
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "console/report_file.h"
#include "support/headless_run.h"

using console::ReportFiles;
using testsupport::readFileBytes;
using testsupport::TempDir;

namespace {

// Returns 0 when the open or write succeeded.
int errorNumberOf(console::ErrorResult result) { return result ? console::errorNumber(*result) : 0; }

TEST(WindowsReportFile, NamesReachTheDiskAsUnicode) {
  TempDir dir;
  ReportFiles files;
  ASSERT_EQ(errorNumberOf(files.openOutputFile("r\x82gl\x82.txt", 1)), 0);  // réglé.txt in CP437
  EXPECT_EQ(errorNumberOf(files.writeText(1, "\x90t\x82\r\n")), 0);         // the contents stay CP437 bytes
  files.closeFile(1);
  // Names are read back as UTF-16, so the CP437 name must have been converted to Unicode when the
  // file was created.
  std::vector<std::wstring> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    names.push_back(entry.path().filename().wstring());
  EXPECT_EQ(names, std::vector<std::wstring>{L"r\u00e9gl\u00e9.txt"});
  EXPECT_EQ(readFileBytes(dir.path() / L"r\u00e9gl\u00e9.txt"), "\x90t\x82\r\n");
}

TEST(WindowsReportFile, AnExistingFileIsEmptiedAndKeepsItsAttributes) {
  TempDir dir;
  std::ofstream("cache.txt") << std::string(1000, 'o');
  // The hidden attribute must survive the truncation done by the open.
  ASSERT_TRUE(::SetFileAttributesW(L"cache.txt", FILE_ATTRIBUTE_HIDDEN));
  ReportFiles files;
  ASSERT_EQ(errorNumberOf(files.openOutputFile("cache.txt", 1)), 0);
  EXPECT_EQ(errorNumberOf(files.writeText(1, "new")), 0);
  EXPECT_EQ(readFileBytes("cache.txt"), "new");  // written through, before any close
  files.closeFile(1);
  EXPECT_NE(::GetFileAttributesW(L"cache.txt") & FILE_ATTRIBUTE_HIDDEN, 0u);
}

// A drive letter with no volume behind it.
std::string unusedDrive() {
  // Bit 0 of the mask is drive A. Letters are tried from Y down to D, and an empty string means
  // every one is in use.
  const DWORD drives = ::GetLogicalDrives();
  for (int letter = 'Y'; letter >= 'D'; --letter)
    if ((drives & (1u << (letter - 'A'))) == 0) return std::string(1, static_cast<char>(letter)) + ":";
  return "";
}

// A read-only file; under Wine run by root, which writes read-only files, a name under the
// build machine's /sys (drive Z:) instead.
std::string refusedByPermission() {
  std::ofstream("lecture.txt") << "x";
  ::SetFileAttributesW(L"lecture.txt", FILE_ATTRIBUTE_READONLY);
  // An open for writing that fails means the read-only attribute is honoured. If it succeeds, the
  // handle is closed and the path under Z: is used instead.
  const HANDLE handle =
      ::CreateFileW(L"lecture.txt", GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return "lecture.txt";
  ::CloseHandle(handle);
  return "Z:\\sys\\yagoplan-essai.txt";
}

TEST(WindowsReportFile, FailuresOfTheFileSystem) {
  TempDir dir;
  std::filesystem::create_directory("dossier.txt");
  const std::string readOnly = refusedByPermission();
  std::ofstream("occupe.txt") << "y";
  // Held open with no sharing, so the report file's open is refused.
  const HANDLE heldWithoutSharing =
      ::CreateFileW(L"occupe.txt", GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(heldWithoutSharing, INVALID_HANDLE_VALUE);

  struct Case {
    std::string name;
    int error;
  };
  const std::string drive = unusedDrive();
  ASSERT_FALSE(drive.empty());
  // Both path separators give 76. An absent drive gives 68 with or without a backslash. The busy
  // file and the read-only file give 70, while a directory or a name with < and > gives 53.
  for (const Case& c : {Case{"absent\\essai.txt", 76}, Case{"absent/essai.txt", 76}, Case{drive + "\\essai.txt", 68},
                        Case{drive + "essai.txt", 68}, Case{readOnly, 70}, Case{"occupe.txt", 70},
                        Case{"dossier.txt", 53}, Case{"bad<name>.txt", 53}}) {
    // A fresh ReportFiles for each case, so no failure leaves a slot behind. Each failed open
    // leaves slot 1 closed.
    ReportFiles files;
    EXPECT_EQ(errorNumberOf(files.openOutputFile(c.name, 1)), c.error) << c.name;
    EXPECT_FALSE(files.isOpen(1)) << c.name;
    EXPECT_EQ(errorNumberOf(files.writeText(1, "z")), 52) << c.name;
  }
  ::CloseHandle(heldWithoutSharing);
  // Neither refused open may truncate the file it names.
  EXPECT_EQ(readFileBytes("lecture.txt"), "x");
  EXPECT_EQ(readFileBytes("occupe.txt"), "y");
  ::SetFileAttributesW(L"lecture.txt", FILE_ATTRIBUTE_NORMAL);
}

TEST(WindowsReportFile, ErrorCodeMapping) {
  struct Case {
    DWORD code;
    int forOpen;
    int forWrite;
  };
  // Each Windows code with the number for a failed open and for a failed write. Only access and
  // lock violations give 70 for writes; every other code here gives 75.
  for (const Case& c :
       {Case{ERROR_PATH_NOT_FOUND, 76, 75}, Case{ERROR_BAD_NETPATH, 76, 75}, Case{ERROR_NOT_READY, 68, 75},
        Case{ERROR_INVALID_DRIVE, 68, 75}, Case{ERROR_DEV_NOT_EXIST, 68, 75}, Case{ERROR_ACCESS_DENIED, 70, 70},
        Case{ERROR_SHARING_VIOLATION, 70, 75}, Case{ERROR_LOCK_VIOLATION, 70, 70}, Case{ERROR_WRITE_PROTECT, 70, 75},
        Case{ERROR_DISK_FULL, 53, 75}, Case{ERROR_HANDLE_DISK_FULL, 53, 75}, Case{ERROR_INVALID_NAME, 53, 75},
        Case{ERROR_FILENAME_EXCED_RANGE, 53, 75}, Case{ERROR_TOO_MANY_OPEN_FILES, 53, 75}}) {
    EXPECT_EQ(console::errorNumber(console::runtimeErrorForWindowsOpen(c.code, L"essai.txt")), c.forOpen) << c.code;
    EXPECT_EQ(console::errorNumber(console::runtimeErrorForWindowsWrite(c.code)), c.forWrite) << c.code;
  }
}

}  // namespace
