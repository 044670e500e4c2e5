// The page's file system: one folder in the page's memory, where results files are created,
// emptied and written as on disk, and from which each is handed over whole when it is closed
// (the page offers it as a download). Every file ends up on the user's disk, so names follow the
// rules Windows applies to them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "console/report_file_system.h"

namespace console {

struct WebFile {
  std::string name;   // UTF-8, without folders: the download's name
  std::string bytes;  // as written, code page 437
};

class WebFiles {
 public:
  // Creates the file (`cp437Name`), or empties it. Refused as Windows refuses it: a drive
  // ("Q:essai") is a device the page does not have (68); a character Windows forbids in names
  // (< > : " | ? * and the control characters) is a name the file system rejects (53); a folder
  // does not exist (76), the page having only one (\ and / separate folders; "." and ".." are
  // resolved first, ".." of the page's folder being itself).
  fileSystem::OpenResult open(std::string_view cp437Name);
  fileSystem::WriteResult write(fileSystem::FileHandle handle, const char* bytes, std::size_t size);
  // The file's name and bytes; nothing for a handle that is not open.
  std::optional<WebFile> close(fileSystem::FileHandle handle);

 private:
  std::map<fileSystem::FileHandle, WebFile> open_;
  fileSystem::FileHandle nextHandle_ = 1;
};

}  // namespace console
