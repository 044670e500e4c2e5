/*
 * Reports run-time errors by number and routes the console's file operations through that report.
 * Each file operation first checks for a stop request, then hands the file layer's error number to
 * reportFileResult. There 0 means success and any other number raises the Yes/No error box.
 * endProgram closes the files and waits for a key on row 25 before throwing ProgramEnded.
 */
#include "console/console.h"

#include <cstring>

namespace console {

// Numbers outside the listed cases, 0 included, give "Unprintable error".
std::string_view runtimeErrorMessage(int number) {
  switch (number) {
    case 5: return "Illegal function call";
    case 9: return "Subscript out of range";
    case 52: return "Bad file name or number";
    case 53: return "File not found";
    case 54: return "Bad file mode";
    case 55: return "File already open";
    case 68: return "Device unavailable";
    case 70: return "Permission denied";
    case 75: return "Path/File access error";
    case 76: return "Path not found";
    default: return "Unprintable error";
  }
}

int locationNumber(const Location& location) {
  // The source file picks a block of 10000 numbers, the line a number inside it.
  const char* path = location.file;
  const char* slash = std::strrchr(path, '/');
  const char* name = slash ? slash + 1 : path;
  unsigned hash = 2166136261u;
  for (const char* c = name; *c; ++c) hash = (hash ^ static_cast<unsigned char>(*c)) * 16777619u;
  // The block (10 to 99) times 10000, plus the line modulo 10000, always gives a six-digit number.
  return static_cast<int>(hash % 90 + 10) * 10000 + static_cast<int>(location.line % 10000);
}

void Console::checkStop() {
  if (platform_.stopRequested()) throw ProgramEnded{EndReason::stopRequest};
}

void Console::raiseRuntimeError(int number, Location location) {
  checkStop();
  platform_.present(screen_.frame());
  const std::string title = "Unhandled Error #" + std::to_string(number);
  const std::vector<std::string> lines = {"Line: " + std::to_string(locationNumber(location)),
                                          std::string(runtimeErrorMessage(number)), "Continue?"};
  if (!platform_.askYesNo(title, lines)) {
    files_.closeAllFiles();
    throw ProgramEnded{EndReason::errorBoxNo};
  }
}

// Returns true only for 0. Otherwise the box is shown and false is returned, because answering Yes
// lets the program continue past the failed operation.
bool Console::reportFileResult(int errorNumber, const Location& location) {
  if (errorNumber == 0) return true;
  raiseRuntimeError(errorNumber, location);
  return false;
}

void Console::openOutputFile(std::string_view name, int fileNumber, Location location) {
  checkStop();
  reportFileResult(files_.openOutputFile(name, fileNumber), location);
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

void Console::endProgram() {
  files_.closeAllFiles();
  // From here only row 25 scrolls, so the line end before the prompt clears row 25 instead of
  // scrolling the rest of the screen.
  screen_.scrollRow25Only();
  screen_.moveCursor(25, 1);
  screen_.lineEnd();
  screen_.printText("Press any key to continue", false);
  // Type-ahead is discarded so that only a key pressed after the prompt ends the program;
  // nextKey's result is ignored.
  discardTypeAhead();
  (void)nextKey(100);
  throw ProgramEnded{EndReason::confirmedQuit};
}

}  // namespace console
