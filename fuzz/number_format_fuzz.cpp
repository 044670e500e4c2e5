// Picture and free formats over arbitrary floats: the field keeps the picture's width unless it
// overflows, and the text reads back as the value rounded by the format's rule.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "console/number_format.h"

namespace {

constexpr const char* pictures[] = {"####", "###.##", "####.##", "##.##", "##.#", ".###", "#####.##",
                                    "####.###", "#.##", "###.###"};

void checkPicture(std::string_view picture, float value) {
  const std::string text = console::formatPicture(picture, value);
  const auto point = picture.find('.');
  const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(picture.size() - point - 1);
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
  // Half away from zero on the exact value: exact in long double for every float.
  const long double scaled = std::fabs(static_cast<long double>(value)) * std::pow(10.0L, decimals);
  const long double rounded = std::floor(scaled + 0.5L);
  char expected[64];
  std::snprintf(expected, sizeof expected, "%.0Lf", rounded);
  std::string got = digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
  std::string want = std::strcmp(expected, "0") == 0 ? "" : expected;
  if (got != want) std::abort();
}

void checkFree(float value) {
  const std::string text = console::formatFreeNumber(value);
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
