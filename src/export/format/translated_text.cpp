/*
 * Wraps the translation catalogue, whose keys are CP437 French text. Patterns are looked up,
 * filled with values, and, where an output needs it, converted to UTF-8. translatedItemText
 * translates one padded item of a result table while keeping its position and width, and
 * translatedLines applies it to every line of a result list.
 */
#include "export/format/translated_text.h"

#include <algorithm>

#include "text/cp437.h"
#include "text/translation.h"

namespace exports {

std::string utf8Message(std::string_view cp437French) { return cp437::textToUtf8(text::translated(cp437French)); }

// The pattern is converted to UTF-8 before filling, so the values must already be UTF-8;
// translatedMessage instead keeps everything in CP437.
std::string utf8Message(std::string_view cp437Pattern, std::initializer_list<std::string_view> utf8Values) {
  return text::filledMessage(utf8Message(cp437Pattern), utf8Values);
}

std::string utf8Line(std::string_view cp437Pattern, std::initializer_list<std::string_view> utf8Values) {
  return utf8Message(cp437Pattern, utf8Values) + "\n";
}

std::string translatedMessage(std::string_view cp437Pattern, std::initializer_list<std::string_view> cp437Values) {
  return text::filledMessage(text::translated(cp437Pattern), cp437Values);
}

std::string translatedWarning(const yagi::DesignWarning& warning) {
  return yagi::filledWarning(text::translated(warning.pattern), warning);
}

std::string translatedItemText(std::string_view item) {
  const std::size_t first = item.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::string(item);
  const std::size_t end = item.find_last_not_of(' ') + 1;
  const std::string_view core = item.substr(first, end - first);
  // The whole item, then without its leading spaces, then without the spaces around.
  std::string translation;
  // Keys are tried in order: the exact item, the item without its leading spaces, then the item
  // trimmed. The first key whose translation differs wins, and if none does the item is returned
  // unchanged.
  for (const std::string_view key : {item, item.substr(first), core}) {
    translation = text::translated(key);
    if (translation != key) break;
    if (key == core) return std::string(item);
  }
  const std::size_t from = std::min(translation.find_first_not_of(' '), translation.size());
  const std::size_t to = translation.find_last_not_of(' ') + 1;
  // The translation is trimmed, then the item's leading spaces are put back in front of it.
  std::string text = std::string(first, ' ') + translation.substr(from, to > from ? to - from : 0);
  // Trailing spaces keep the item's width and at least one space. "  Gain  " translated as
  // "Gewinne" becomes 10 characters: 2 spaces, the word, then 1 space.
  if (end < item.size()) text.resize(std::max(item.size(), text.size() + 1), ' ');
  return text;
}

model::ResultLines translatedLines(const model::ResultLines& lines) {
  model::ResultLines translated;
  translated.reserve(lines.size());
  // Each line is rebuilt with translatedItemText applied to its texts.
  for (const model::ResultLine& line : lines) translated.push_back(line.withTextsChanged(translatedItemText));
  return translated;
}

}  // namespace exports
