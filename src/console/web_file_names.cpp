/*
 * Checks a CP437 results-file name against the page's rules and turns it into a path in the page's
 * file system.
 */
#include "console/web_file_names.h"

#include "text/cp437.h"

namespace console {

namespace {

constexpr std::string_view charactersWindowsForbids = "<>:\"|?*";

bool startsWithDrive(std::string_view name) {
  if (name.size() < 2 || name[1] != ':') return false;
  const char letter = name[0];
  return (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
}

}  // namespace

ErrorResult runtimeErrorForWebFileName(std::string_view cp437Name) {
  // The drive test runs before the character test, so "C:x" gives 68 even though ':' is also a
  // forbidden character.
  if (startsWithDrive(cp437Name)) return RuntimeError::deviceUnavailable;
  for (const char c : cp437Name) {
    if (static_cast<unsigned char>(c) < 0x20 || charactersWindowsForbids.find(c) != std::string_view::npos)
      return RuntimeError::fileNotFound;
  }
  return std::nullopt;
}

std::string webFilePath(std::string_view cp437Name) {
  std::string path = cp437::toUtf8(cp437Name);
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

}  // namespace console
