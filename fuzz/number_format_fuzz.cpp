// Picture and free formats over arbitrary floats: the field keeps the picture's width unless it
// overflows, and the text reads back as the value rounded by the format's rule.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "model/number_format.h"

namespace {

constexpr const char* pictures[] = {"####", "###.##",   "####.##",  "##.##", "##.#",
                                    ".###", "#####.##", "####.###", "#.##",  "###.###"};

void checkPicture(std::string_view picture, float value) {
  const std::string text = model::formatPicture(picture, value);
  const auto pointInPicture = picture.find('.');
  const int decimals =
      pointInPicture == std::string_view::npos ? 0 : static_cast<int>(picture.size() - pointInPicture - 1);
  if (text.empty()) std::abort();
  if (text[0] != '%' && text.size() != picture.size()) std::abort();
  // Digits of the field, read as a whole number of units of the last decimal.
  std::string digits;
  bool negative = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') digits.push_back(c);
    else if (c == '-') negative = true;
    else if (c != ' ' && c != '.' && c != '%') std::abort();
  }
  if (negative != (value < 0)) std::abort();
  // Half away from zero, judged on the full decimal expansion of the float.
  char expansion[256];
  std::snprintf(expansion, sizeof expansion, "%.150f", std::fabs(static_cast<double>(value)));
  const std::string_view exact(expansion);
  const auto point = exact.find('.');
  std::string want(exact.substr(0, point));
  want += exact.substr(point + 1, static_cast<std::size_t>(decimals));
  if (exact[point + 1 + static_cast<std::size_t>(decimals)] >= '5') {
    std::size_t i = want.size();
    while (i > 0 && want[i - 1] == '9') want[--i] = '0';
    if (i == 0) want.insert(want.begin(), '1');
    else ++want[i - 1];
  }
  want = want.substr(std::min(want.find_first_not_of('0'), want.size()));
  const std::string got = digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
  if (got != want) std::abort();
}

void checkFree(float value) {
  const std::string text = model::formatFreeNumber(value);
  if (value == 0) {
    if (text != " 0") std::abort();
    return;
  }
  if (text[0] != (value < 0 ? '-' : ' ')) std::abort();
  char rounded[32];
  std::snprintf(rounded, sizeof rounded, "%.6e", static_cast<double>(value));
  if (std::strtod(text.c_str(), nullptr) != std::strtod(rounded, nullptr)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  float value;
  std::memcpy(&value, data, sizeof value);
  if (!std::isfinite(value)) return 0;
  for (const char* picture : pictures) checkPicture(picture, value);
  checkFree(value);
  return 0;
}
