/*
 * Tests ReportFiles, numbered output slots backed by files, and how the console turns failures
 * into numbered run-time errors. ReportFiles calls return an ErrorResult that is empty on success,
 * and errorNumberOf gives the number the error box would show. Tests use slot 1 and relative
 * names, relying on TempDir for an empty current directory. Opening truncates and writes through,
 * and writes to a slot that is not open give 52. Through HeadlessRun, each failing console call
 * shows a box: Yes lets the program continue, while No ends it and closes files. The POSIX-only
 * tests map errno values and fork to open a file without root's privileges.
 */
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "console/report_file.h"
#include "shell/colour_roles.h"
#include "support/headless_run.h"

using console::ReportFiles;
using testsupport::HeadlessRun;
using testsupport::readFileBytes;
using testsupport::TempDir;

namespace {

// The number the error box would show, 0 for success.
int errorNumberOf(console::ErrorResult result) { return result ? console::errorNumber(*result) : 0; }

TEST(ReportFile, AnExistingFileIsEmptied) {
  TempDir dir;
  // 1000 bytes exist beforehand. Seeing exactly "new" proves the open truncated the file and the
  // write reached disk without a close.
  std::ofstream("old.txt") << std::string(1000, 'o');
  ReportFiles files;
  ASSERT_EQ(errorNumberOf(files.openOutputFile("old.txt", 1)), 0);
  files.writeText(1, "new");
  EXPECT_EQ(readFileBytes("old.txt"), "new");  // written through, before any close
}

// Escape, Ctrl+A, Ctrl+U, Ctrl+W or a split escape sequence typed into a name: refused as a name
// the file system rejects (53), on every system, and nothing is created.
TEST(ReportFile, ControlCharactersInANameAreRefused) {
  TempDir dir;
  ReportFiles files;
  // Adjacent literals join into one name. The NUL name is built with an explicit length of 3 so it
  // is not cut short, and the empty name is refused too.
  for (const std::string& name : std::vector<std::string>{"a\x01"
                                                          "b\x15"
                                                          "c\x17"
                                                          "de\x1b"
                                                          "f.txt",
                                                          "ab\x1b[Acd.txt", std::string("x\0y", 3), "tab\there.txt",
                                                          "del\x7f.txt", "\x1f.txt", "line\r\n.txt", ""}) {
    EXPECT_EQ(errorNumberOf(files.openOutputFile(name, 1)), 53) << testing::PrintToString(name);
    EXPECT_FALSE(files.isOpen(1));
  }
  // A refused name must create nothing in the temporary directory.
  EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::current_path()));
  // Characters from 128 up are letters and signs of code page 437, never controls.
  ASSERT_EQ(errorNumberOf(files.openOutputFile("r\x82gl\x82 \xff~.txt", 1)), 0);
}

#ifndef _WIN32
TEST(ReportFile, Failures) {
  TempDir dir;
  ReportFiles files;
  // A missing directory gives 76, which the box names "Path not found" below. The failed slot
  // stays closed, so writes and line ends give 52.
  EXPECT_EQ(errorNumberOf(files.openOutputFile("missing/dir/r.txt", 1)), 76);
  EXPECT_FALSE(files.isOpen(1));
  EXPECT_EQ(errorNumberOf(files.writeText(1, "x")), 52);
  EXPECT_EQ(errorNumberOf(files.endLine(1)), 52);
  ::mkdir("adir", 0755);
  EXPECT_EQ(errorNumberOf(files.openOutputFile("adir", 1)), 53);  // a directory: the name is refused
  // /dev/full opens, but every write fails, giving 75. Opening again on the occupied slot gives
  // 55.
  ASSERT_EQ(errorNumberOf(files.openOutputFile("/dev/full", 1)), 0);
  EXPECT_EQ(errorNumberOf(files.openOutputFile("other.txt", 1)), 55);
  EXPECT_EQ(errorNumberOf(files.writeText(1, "x")), 75);
  files.closeFile(1);
  files.closeFile(1);  // closing a closed slot does nothing
  files.closeAllFiles();
}

// The open happens in a child process without root's privileges, which write read-only files.
int openAsUnprivileged(const char* name) {
  // The child gives up root by switching to ids 65534, and exits with 99 if it cannot. Its exit
  // status carries the error number back to the parent.
  const pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(99);
    ReportFiles files;
    ::_exit(errorNumberOf(files.openOutputFile(name, 1)));
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child killed by a signal has no exit status, so -1 is returned.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ReportFile, ReadOnlyFileGivesPermissionDenied) {
  TempDir dir;
  // The directory stays writable, so only the file's own mode can refuse the open.
  std::ofstream("ro.txt") << "x";
  ::chmod("ro.txt", 0444);
  ::chmod(".", 0755);
  EXPECT_EQ(openAsUnprivileged("ro.txt"), 70);
  // The refused open must not truncate the read-only file.
  EXPECT_EQ(readFileBytes("ro.txt"), "x");
}

TEST(ReportFile, ErrnoMapping) {
  struct Case {
    int errnoValue;
    int forOpen;
  };
  for (const Case& c :
       {Case{ENOENT, 76}, Case{ENOTDIR, 76}, Case{EACCES, 70}, Case{EROFS, 70}, Case{EPERM, 70}, Case{ENXIO, 68},
        Case{ENODEV, 68}, Case{ENAMETOOLONG, 53}, Case{EISDIR, 53}, Case{EMFILE, 53}}) {
    EXPECT_EQ(console::errorNumber(console::runtimeErrorForOpen(c.errnoValue)), c.forOpen) << c.errnoValue;
  }
  // For writes, both a full disk and an I/O error give 75, but EACCES stays 70, as it does for
  // opens.
  EXPECT_EQ(console::errorNumber(console::runtimeErrorForWrite(ENOSPC)), 75);
  EXPECT_EQ(console::errorNumber(console::runtimeErrorForWrite(EIO)), 75);
  EXPECT_EQ(console::errorNumber(console::runtimeErrorForWrite(EACCES)), 70);
}
#endif

TEST(RuntimeError, FailedOpenShowsTheBoxAndLaterWritesGive52) {
  TempDir dir;
  HeadlessRun run;
  // No box answers are scripted, and every box is answered Yes, so all three calls run.
  run.run([&] {
    run.con.openOutputFile("nowhere/essai.txt", 1);
    run.con.fileWriteText(1, "a");
    run.con.fileEndLine(1);
  });
  EXPECT_FALSE(run.endReason.has_value());  // Yes each time: the program went on
  const auto& boxes = run.platform.boxes();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].title, "Unhandled Error #76");
  ASSERT_EQ(boxes[0].lines.size(), 3u);
  // Box lines: a location, the error message, then the question.
  EXPECT_TRUE(boxes[0].lines[0].starts_with("Line: "));
  EXPECT_EQ(boxes[0].lines[1], "Path not found");
  EXPECT_EQ(boxes[0].lines[2], "Continue?");
  EXPECT_EQ(boxes[1].title, "Unhandled Error #52");
  EXPECT_EQ(boxes[1].lines[1], "Bad file name or number");
  // Each failing step has its own location number.
  EXPECT_NE(boxes[1].lines[0], boxes[2].lines[0]);
}

TEST(RuntimeError, NoEndsTheProgramAndClosesTheFiles) {
  TempDir dir;
  HeadlessRun run;
  // The first box is answered No.
  run.platform.answerBoxes({false});
  bool continued = false;
  run.run([&] {
    run.con.openOutputFile("kept.txt", 1);
    run.con.fileWriteText(1, "kept");
    // Opening and writing succeed, and only this colour call fails, raising error 5.
    run.con.setColours(40, 1);
    continued = true;
  });
  EXPECT_FALSE(continued);
  EXPECT_EQ(run.endReason, console::EndReason::errorBoxNo);
  EXPECT_EQ(run.platform.boxes().at(0).title, "Unhandled Error #5");
  EXPECT_EQ(run.platform.boxes().at(0).lines.at(1), "Illegal function call");
  EXPECT_FALSE(run.con.files().isOpen(1));
  // The file closed by No keeps what was written before the failure.
  EXPECT_EQ(readFileBytes("kept.txt"), "kept");
}

TEST(RuntimeError, OutOfRangeToneAndCursorAreIllegalFunctionCalls) {
  HeadlessRun run;
  run.run([&] {
    // Three refused calls: a tone of 20, a duration of 70000 and row 0. Each one raises error 5.
    run.con.playTone(20, 3);
    run.con.playTone(1000, 70000);
    run.con.moveCursor(0, 1);
    run.con.playTone(0, 3);     // silence is allowed
    run.con.playTone(1000, 0);  // plays nothing
  });
  ASSERT_EQ(run.platform.boxes().size(), 3u);
  for (const auto& box : run.platform.boxes()) EXPECT_EQ(box.title, "Unhandled Error #5");
  // Only the silent tone is recorded; a zero duration records nothing.
  ASSERT_EQ(run.platform.tones().size(), 1u);
  EXPECT_EQ(run.platform.tones()[0], (platform::Tone{0, 3}));
}

TEST(ProgramEnd, PressAnyKeyAloneOnRow25AndTypeAheadDiscarded) {
  HeadlessRun run;
  run.con.setColours(shell::colours::screenText);
  run.con.clearScreen();
  run.con.printText("kept on row 1", false);
  run.con.setColours(shell::colours::plain);
  // typeAhead, unlike typeKeys, queues the key before endProgram runs.
  run.platform.typeAhead("x");  // typed before the message: discarded
  run.run([&] { run.con.endProgram(); });
  // The only key was discarded, so the wait ran out of script instead of ending on it.
  EXPECT_EQ(run.endReason, console::EndReason::stopRequest);
  EXPECT_EQ(run.rowTrimmed(25), "Press any key to continue");
  EXPECT_EQ(run.cell(25, 1).backgroundColour(), platform::Colour::black);
  EXPECT_EQ(run.rowTrimmed(1), "kept on row 1");

  HeadlessRun keyed;
  // typeKeys delivers the key after the message is shown, so it ends the wait.
  keyed.platform.typeKeys("k");
  keyed.run([&] { keyed.con.endProgram(); });
  EXPECT_EQ(keyed.endReason, console::EndReason::confirmedQuit);
}

TEST(ProgramEnd, StopRequestDuringAnInputEndsAtOnce) {
  TempDir dir;
  HeadlessRun run;
  run.platform.typeKeys("12");
  // The stop is placed after "12", so "3" and Enter are never read.
  run.platform.requestStopHere();
  run.platform.typeKeys("3\r");
  float value = -1;
  run.run([&] {
    run.con.openOutputFile("s.txt", 1);
    run.con.fileWriteText(1, "line");
    value = run.con.inputNumber();
  });
  EXPECT_EQ(run.endReason, console::EndReason::stopRequest);
  // inputNumber never returns, and value keeps -1.
  EXPECT_EQ(value, -1);
  // The file's contents were written through before the stop, so they are on disk.
  EXPECT_EQ(readFileBytes("s.txt"), "line");
}

TEST(Clock, DateAndTimeTexts) {
  HeadlessRun run;
  EXPECT_EQ(run.con.dayFirstDateText(), "24-12-2015");
  EXPECT_EQ(run.con.currentTimeText(), "09:05:03");
  // With no clock, the date text is empty and raising error 5 shows a box.
  run.platform.setClock(std::nullopt);
  EXPECT_EQ(run.con.dayFirstDateText(), "");
  EXPECT_EQ(run.platform.boxes().at(0).title, "Unhandled Error #5");
}

}  // namespace
