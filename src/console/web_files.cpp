/*
 * Keeps the page's open results files in memory, keyed by handles counted up from 1. open checks
 * the name and creates an empty file under the next handle, write appends bytes, and close removes
 * the file and returns its name and content.
 */
#include "console/web_files.h"

#include <vector>

#include "text/cp437.h"

namespace console {

namespace {

constexpr std::string_view charactersWindowsForbids = "<>:\"|?*";

bool startsWithDrive(std::string_view name) {
  if (name.size() < 2 || name[1] != ':') return false;
  const char letter = name[0];
  return (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
}

bool isSeparator(char c) { return c == '/' || c == '\\'; }

}  // namespace

fileSystem::OpenResult WebFiles::open(std::string_view cp437Name) {
  if (startsWithDrive(cp437Name)) return {-1, RuntimeError::deviceUnavailable};
  for (const char c : cp437Name)
    if (static_cast<unsigned char>(c) < 0x20 || charactersWindowsForbids.find(c) != std::string_view::npos)
      return {-1, RuntimeError::fileNotFound};

  // The folders of the name, resolved as Windows resolves them: by their text alone.
  std::vector<std::string_view> folders;
  std::size_t start = 0;
  // Only text ending at a separator counts as a folder, and what follows the last separator is the
  // file name. For "a\..\r.txt", "a" is pushed and then popped by "..", so no folder is left and
  // the file opens. "a\r.txt" keeps "a" and fails with 76.
  for (std::size_t end = 0; end < cp437Name.size(); ++end) {
    if (!isSeparator(cp437Name[end])) continue;
    const std::string_view folder = cp437Name.substr(start, end - start);
    if (folder == "..") {
      if (!folders.empty()) folders.pop_back();
    } else if (!folder.empty() && folder != ".") {
      folders.push_back(folder);
    }
    start = end + 1;
  }
  if (!folders.empty()) return {-1, RuntimeError::pathNotFound};
  const std::string_view fileName = cp437Name.substr(start);
  if (fileName.empty() || fileName == "." || fileName == "..") return {-1, RuntimeError::fileNotFound};

  const fileSystem::FileHandle handle = nextHandle_++;
  // Opening the same name twice makes two separate files under two handles.
  open_[handle] = WebFile{cp437::textToUtf8(fileName), {}};
  return {handle, std::nullopt};
}

fileSystem::WriteResult WebFiles::write(fileSystem::FileHandle handle, const char* bytes, std::size_t size) {
  const auto file = open_.find(handle);
  if (file == open_.end()) return {0, RuntimeError::pathFileAccessError};
  file->second.bytes.append(bytes, size);
  return {size, std::nullopt};
}

std::optional<WebFile> WebFiles::close(fileSystem::FileHandle handle) {
  const auto file = open_.find(handle);
  if (file == open_.end()) return std::nullopt;
  WebFile closed = std::move(file->second);
  open_.erase(file);
  return closed;
}

}  // namespace console
