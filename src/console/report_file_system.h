// The operating-system side of the results-file service: open for output, write, close.
// One implementation per system (report_file_posix.cpp, report_file_windows.cpp); each
// failure comes back as the run-time error of the file service.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "console/runtime_error.h"

namespace console::fileSystem {

// A POSIX descriptor or a Windows handle.
using FileHandle = std::intptr_t;

struct OpenResult {
  FileHandle handle = -1;
  ErrorResult error;
};

struct WriteResult {
  std::size_t written = 0;
  ErrorResult error;
};

// Creates the file, or opens and empties it; `name` is CP437 text, passed on unchanged.
OpenResult openForOutput(const std::string& name);
// Writes part or all of the bytes.
WriteResult writeSome(FileHandle handle, const char* bytes, std::size_t size);
void closeHandle(FileHandle handle);

}  // namespace console::fileSystem
