#include "export/number_text.h"

#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

namespace exports {

namespace {

// Streams in the classic locale: a point for decimals whatever the user's locale is.
std::ostringstream classicStream() {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  return out;
}

float readBack(const std::string& text) {
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  double value = 0;
  in >> value;
  return static_cast<float>(value);
}

}  // namespace

std::string shortestText(float value) {
  if (!std::isfinite(value)) return value != value ? "nan" : (value < 0 ? "-inf" : "inf");
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  // The fewest significant digits that read back to the same float (nine always do).
  std::string scientific;
  int digits = 1;
  for (; digits <= 9; ++digits) {
    std::ostringstream out = classicStream();
    out << std::scientific << std::setprecision(digits - 1) << double(value);
    scientific = out.str();
    if (readBack(scientific) == value) break;
  }
  // The same value in fixed notation; the shorter of the two forms, fixed on a tie.
  const bool negative = scientific.front() == '-';
  const std::size_t mark = scientific.find('e');
  std::string mantissa = scientific.substr(negative ? 1 : 0, mark - (negative ? 1 : 0));
  std::string significant;
  for (char c : mantissa)
    if (c != '.') significant.push_back(c);
  const int exponent = std::stoi(scientific.substr(mark + 1));
  std::string fixed;
  if (exponent >= digits - 1) {
    // A whole number: its exact digits, as close to the value as a text can be.
    std::ostringstream out = classicStream();
    out << std::fixed << std::setprecision(0) << std::fabs(double(value));
    fixed = out.str();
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
  std::ostringstream out = classicStream();
  out << std::fixed << std::setprecision(decimals) << value;
  std::string text = out.str();
  if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);  // no "-0.0"
  if (text.find('.') == std::string::npos) text += ".0";
  return text;
}

}  // namespace exports
