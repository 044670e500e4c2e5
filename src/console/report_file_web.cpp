// The page's side of the results-file service: files live in the page's memory (web_files.h)
// and each is handed to the page's script when it is closed, which offers it as a download.
#include <emscripten.h>

#include "console/report_file_system.h"
#include "console/web_files.h"

namespace console::fileSystem {

namespace {

WebFiles& pageFiles() {
  static WebFiles files;
  return files;
}

// The page's script (Module.onResultsFileClosed) receives the file's name and a copy of its bytes.
EM_JS(void, handClosedFileToPage, (const char* name, const char* bytes, int size), {
  if (Module['onResultsFileClosed'])
    Module['onResultsFileClosed'](UTF8ToString(name), HEAPU8.slice(bytes, bytes + size));
});

}  // namespace

OpenResult openForOutput(const std::string& name) { return pageFiles().open(name); }

WriteResult writeSome(FileHandle handle, const char* bytes, std::size_t size) {
  return pageFiles().write(handle, bytes, size);
}

void closeHandle(FileHandle handle) {
  if (const auto file = pageFiles().close(handle))
    handClosedFileToPage(file->name.c_str(), file->bytes.data(), static_cast<int>(file->bytes.size()));
}

}  // namespace console::fileSystem
