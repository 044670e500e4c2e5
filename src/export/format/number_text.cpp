#include "export/format/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

namespace exports {

namespace {

// printf and strtod: the program keeps LC_NUMERIC at "C", so their decimal mark is a point. The
// search works in a buffer: in WebAssembly each call that may throw past a std::string costs
// a trip through JavaScript (C++ streams cost twenty times more again), and the design form
// writes these numbers after each key.
std::string printed(const char* format, int precision, double value) {
  std::array<char, 512> buffer{};
  const int size = std::snprintf(buffer.data(), buffer.size(), format, precision, value);
  return std::string(buffer.data(), static_cast<std::size_t>(std::clamp(size, 0, int(buffer.size()) - 1)));
}

// printf's digits by integer arithmetic where they are certain: the value scaled to whole units
// of the last decimal stays far below 2^31 (an error under 1e-6 units) and is not within 1e-6 of
// a half, where only the exact binary value decides. The drawing writes thousands of these, and
// printf's floating-point path is slow in WebAssembly.
std::optional<std::string> decimalText(double value, int decimals) {
  constexpr std::array<double, 7> unitsPerOne = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
  if (decimals < 0 || decimals >= int(unitsPerOne.size()) || !std::isfinite(value)) return std::nullopt;
  const double scaled = std::fabs(value) * unitsPerOne[std::size_t(decimals)];
  if (!(scaled < 1e9)) return std::nullopt;
  const double whole = std::floor(scaled);
  const double fraction = scaled - whole;
  if (std::fabs(fraction - 0.5) < 1e-6) return std::nullopt;
  std::string digits = std::to_string(static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0));
  if (digits.size() <= std::size_t(decimals)) digits.insert(0, std::size_t(decimals) + 1 - digits.size(), '0');
  if (decimals > 0) digits.insert(digits.size() - std::size_t(decimals), ".");
  if (std::signbit(value)) digits.insert(0, "-");
  return digits;
}

}  // namespace

std::string shortestText(float value) {
  if (!std::isfinite(value)) return value != value ? "nan" : (value < 0 ? "-inf" : "inf");
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  // The fewest significant digits that read back to the same float (nine always do).
  std::array<char, 32> buffer{};
  int digits = 1;
  for (; digits <= 9; ++digits) {
    std::snprintf(buffer.data(), buffer.size(), "%.*e", digits - 1, double(value));
    if (static_cast<float>(std::strtod(buffer.data(), nullptr)) == value) break;
  }
  const std::string scientific(buffer.data());
  // The same value in fixed notation; the shorter of the two forms, fixed on a tie.
  const bool negative = scientific.front() == '-';
  const std::size_t mark = scientific.find('e');
  std::string mantissa = scientific.substr(negative ? 1 : 0, mark - (negative ? 1 : 0));
  std::string significant;
  for (char c : mantissa)
    if (c != '.') significant.push_back(c);
  const int exponent = std::atoi(scientific.c_str() + mark + 1);
  std::string fixed;
  if (exponent >= digits - 1) {
    // A whole number: its exact digits, as close to the value as a text can be.
    fixed = printed("%.*f", 0, std::fabs(double(value)));
  } else if (exponent < 0) {
    fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + significant;
  } else {
    fixed = significant.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
            significant.substr(static_cast<std::size_t>(exponent + 1));
  }
  if (negative) fixed.insert(0, "-");
  return fixed.size() <= scientific.size() ? fixed : scientific;
}

std::string fixedText(double value, int decimals) {
  std::optional<std::string> certain = decimalText(value, decimals);
  std::string text = certain ? std::move(*certain) : printed("%.*f", decimals, value);
  if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);  // no "-0.0"
  if (text.find('.') == std::string::npos) text += ".0";
  return text;
}

}  // namespace exports
