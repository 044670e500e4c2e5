// The page's side of the results-file service: files live in the page's memory file system
// (Emscripten's), named by Windows' rules, and each is handed to the page's script when it is
// closed, which offers it as a download.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <map>

#include "console/report_file.h"
#include "console/report_file_system.h"
#include "console/web_file_names.h"

namespace console::fileSystem {

namespace {

// The path of each open file, for the hand-over at its close.
std::map<FileHandle, std::string>& openPaths() {
  static std::map<FileHandle, std::string> paths;
  return paths;
}

// The page's script (Module.onResultsFileClosed) receives the file's name and bytes.
EM_JS(void, handClosedFileToPage, (const char* path), {
  const name = UTF8ToString(path);
  if (Module['onResultsFileClosed']) Module['onResultsFileClosed'](name.split('/').pop(), FS.readFile(name));
});

}  // namespace

OpenResult openForOutput(const std::string& name) {
  if (const ErrorResult refused = runtimeErrorForWebFileName(name)) return {-1, refused};
  const std::string path = webFilePath(name);
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (descriptor < 0) return {-1, runtimeErrorForOpen(errno)};
  openPaths()[descriptor] = path;
  return {descriptor, std::nullopt};
}

WriteResult writeSome(FileHandle handle, const char* bytes, std::size_t size) {
  for (;;) {
    const ssize_t result = ::write(static_cast<int>(handle), bytes, size);
    if (result >= 0) return {static_cast<std::size_t>(result), std::nullopt};
    if (errno != EINTR) return {0, runtimeErrorForWrite(errno)};
  }
}

void closeHandle(FileHandle handle) {
  ::close(static_cast<int>(handle));
  const auto open = openPaths().find(handle);
  if (open == openPaths().end()) return;
  handClosedFileToPage(open->second.c_str());
  openPaths().erase(open);
}

}  // namespace console::fileSystem
#endif
