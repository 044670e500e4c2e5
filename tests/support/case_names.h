// Readable names for the cases of a parametrised test: the case's own text spelled with the
// characters test names allow, after its position in the table (which keeps names unique).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace testsupport {

inline std::string spellForTestName(std::string_view text) {
  std::string name;
  for (const char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      name += c;
      continue;
    }
    switch (c) {
      case '-': name += "Minus"; break;
      case '+': name += "Plus"; break;
      case '.': name += "Point"; break;
      case ',': name += "Comma"; break;
      case '#': name += "H"; break;
      case '%': name += "Overflow"; break;
      case '"': name += "Quote"; break;
      case ' ': name += "_"; break;
      default: name += "X"; break;
    }
  }
  // Very long answers keep a short name.
  if (name.size() > 40) name = name.substr(0, 40) + "Etc";
  return name.empty() ? "Empty" : name;
}

// "_3_MinusPoint5" for the fourth case, whose text is "-.5".
template <typename Case>
std::string caseName(const testing::TestParamInfo<Case>& info, std::string_view text) {
  return "_" + std::to_string(info.index) + "_" + spellForTestName(text);
}

// For cases that carry a `label` naming them.
struct LabelName {
  template <typename Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    return std::string(info.param.label);
  }
};

}  // namespace testsupport
