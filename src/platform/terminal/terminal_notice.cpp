#include "platform/terminal/terminal_notice.h"

#include <cwchar>

namespace platform {

// The notice shown while the terminal is smaller than the screen, split into lines of at
// most `width` characters at spaces.
std::vector<std::wstring> noticeLines(int width, int columnCount, int lineCount) {
  wchar_t text[160];
  std::swprintf(text, sizeof text / sizeof text[0],
                L"Agrandissez le terminal \u00E0 80 colonnes sur 25 lignes (actuellement %dx%d).", columnCount,
                lineCount);
  std::vector<std::wstring> lines;
  std::wstring line;
  std::wstring word;
  const auto flushWord = [&] {
    if (word.empty()) return;
    if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
      lines.push_back(line);
      line.clear();
    }
    if (!line.empty()) line += L' ';
    line += word;
    word.clear();
    while (static_cast<int>(line.size()) > width) {
      lines.push_back(line.substr(0, static_cast<std::size_t>(width)));
      line.erase(0, static_cast<std::size_t>(width));
    }
  };
  for (const wchar_t* c = text; *c != 0; ++c) {
    if (*c == L' ') flushWord();
    else word += *c;
  }
  flushWord();
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace platform
