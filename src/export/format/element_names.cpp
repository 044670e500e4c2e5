/*
 * Names elements by index: 0 is the reflector, 1 the driven element, and each later index a
 * director numbered from 1. Index 3 therefore gives "director2" and "D2".
 */
#include "export/format/element_names.h"

namespace exports {

std::string elementKeyOf(int i) {
  if (i == 0) return "reflector";
  if (i == 1) return "driven";
  return "director" + std::to_string(i - 1);
}

std::string elementShortNameOf(int i) {
  if (i == 0) return "R";
  if (i == 1) return "DR";
  return "D" + std::to_string(i - 1);
}

// The separator goes only between names, so an empty list gives "".
std::string elementShortNamesOf(const std::vector<std::size_t>& elements, std::string_view separator) {
  std::string text;
  for (const std::size_t i : elements) {
    if (!text.empty()) text += separator;
    text += elementShortNameOf(static_cast<int>(i));
  }
  return text;
}

}  // namespace exports
