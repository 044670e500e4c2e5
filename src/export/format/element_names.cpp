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

}  // namespace exports
