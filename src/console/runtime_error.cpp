/*
 * Maps each run-time error to its message and reports an error through a Yes/No box. The screen is
 * presented first; the box then shows the error number, a location number derived from the calling
 * source file and line, and the message. Answering No closes every open file and ends the program
 * by throwing ProgramEnded, while Yes returns to the caller.
 */
#include "console/runtime_error.h"

#include <cstring>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/program_end.h"

namespace console {

namespace {

struct ErrorMessage {
  RuntimeError error;
  std::string_view message;
};

// runtimeErrorMessage searches this table linearly, and an error missing from it gets the fallback
// text.
constexpr ErrorMessage errorMessages[] = {
    {RuntimeError::illegalFunctionCall, "Illegal function call"},
    {RuntimeError::subscriptOutOfRange, "Subscript out of range"},
    {RuntimeError::badFileNameOrNumber, "Bad file name or number"},
    {RuntimeError::fileNotFound, "File not found"},
    {RuntimeError::badFileMode, "Bad file mode"},
    {RuntimeError::fileAlreadyOpen, "File already open"},
    {RuntimeError::deviceUnavailable, "Device unavailable"},
    {RuntimeError::permissionDenied, "Permission denied"},
    {RuntimeError::pathFileAccessError, "Path/File access error"},
    {RuntimeError::pathNotFound, "Path not found"},
};

}  // namespace

std::string_view runtimeErrorMessage(RuntimeError error) {
  for (const ErrorMessage& entry : errorMessages)
    if (entry.error == error) return entry.message;
  return "Unprintable error";
}

int locationNumber(const Location& location) {
  // The source file picks a block of 10000 numbers, the line a number inside it.
  const char* path = location.file;
  const char* slash = std::strrchr(path, '/');
  const char* name = slash ? slash + 1 : path;
  unsigned hash = 2166136261u;
  for (const char* c = name; *c; ++c) hash = (hash ^ static_cast<unsigned char>(*c)) * 16777619u;
  return static_cast<int>(hash % 90 + 10) * 10000 + static_cast<int>(location.line % 10000);
}

void Console::raiseRuntimeError(RuntimeError error, Location location) {
  checkStop();
  platform_.present(screen_.frame());
  const std::string title = "Unhandled Error #" + std::to_string(errorNumber(error));
  const std::vector<std::string> lines = {"Line: " + std::to_string(locationNumber(location)),
                                          std::string(runtimeErrorMessage(error)), "Continue?"};
  if (!platform_.askYesNo(title, lines)) {
    files_.closeAllFiles();
    throw ProgramEnded{EndReason::errorBoxNo};
  }
}

}  // namespace console
