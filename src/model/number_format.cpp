/*
 * Renders floats in the free format (a sign position, up to seven significant digits, plain or E
 * form) and in picture formats (fixed width, rounded half away from zero, "%" on overflow). The
 * plain and text variants are trimmed or patched versions of the free format. Non-finite values
 * get fixed texts in both forms.
 */
#include "model/number_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "text/trim.h"

namespace model {

namespace {

std::string formatNonFinite(float value) {
  // NaN has no sign, so it keeps the space in the sign position.
  if (std::isnan(value)) return " NAN";
  return value < 0 ? "-INF" : " INF";
}

}  // namespace

std::string formatFreeNumber(float value) {
  if (!std::isfinite(value)) return formatNonFinite(value);
  if (value == 0.0f) return " 0";
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.6e", std::fabs(static_cast<double>(value)));
  // buffer: d.dddddde[+-]XX
  std::string digits;
  digits.push_back(buffer[0]);
  // buffer[1] is the point and the exponent starts at index 9. For 0.125f, "1.250000e-01" gives
  // digits "125" after trimming and exponent -1.
  digits.append(buffer + 2, 6);
  const int exponent = std::atoi(buffer + 9);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int d = static_cast<int>(digits.size());

  std::string text(1, value < 0 ? '-' : ' ');
  // The plain form is used while there are at most seven integer digits and the last digit lies at
  // most eight places after the point. 0.125 gives " .125" with no leading zero, while 1e-8 (-8 -
  // 1 = -9) goes to exponent form, " 1E-08".
  if (exponent <= 6 && exponent - d >= -8) {
    std::string integerPart;
    std::string fraction;
    if (exponent >= 0) {
      for (int i = 0; i <= exponent; ++i) integerPart.push_back(i < d ? digits[static_cast<std::size_t>(i)] : '0');
      if (d > exponent + 1) fraction = digits.substr(static_cast<std::size_t>(exponent + 1));
    } else {
      fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    text += integerPart;
    if (!fraction.empty()) text += "." + fraction;
    return text;
  }
  text.push_back(digits[0]);
  if (d > 1) text += "." + digits.substr(1);
  text.push_back('E');
  text.push_back(exponent < 0 ? '-' : '+');
  const int magnitude = std::abs(exponent);
  // The exponent always has at least two digits: "E+07", "E-08".
  if (magnitude < 10) text.push_back('0');
  text += std::to_string(magnitude);
  return text;
}

std::string formatPlainNumber(float value) { return std::string(text::trimSpaces(formatFreeNumber(value))); }

std::string formatPicture(std::string_view picture, float value) {
  int integerPositions = 0;
  int decimals = 0;
  bool hasPoint = false;
  for (char c : picture) {
    if (c == '.') hasPoint = true;
    else if (c == '#') ++(hasPoint ? decimals : integerPositions);
  }
  // The sign position is dropped for positive values: "% INF" would otherwise carry a space, so
  // the result is "%INF" or "%-INF".
  if (!std::isfinite(value)) return "%" + formatNonFinite(value).substr(value < 0 ? 0 : 1);

  const bool negative = value < 0;
  // The minus takes one of the integer positions.
  if (negative) --integerPositions;

  // |value| x 10^decimals is exact in long double (24 significant bits times at most 10^3), so
  // the digit after the last shown one decides exactly: half away from zero.
  long double scaled = std::fabs(static_cast<long double>(value));
  for (int i = 0; i < decimals; ++i) scaled *= 10;
  long double units = std::floor(scaled);
  // Example: 0.125 through "#.##" scales to 12.5. The half rounds up to 13, the digits are padded
  // to "013", and the result is "0.13".
  if (scaled - units >= 0.5L) units += 1;
  // At least decimals + 1 digits, zeros in front; printf only beyond 64 bits (it is slow in
  // WebAssembly, where the drawing formats thousands of lengths).
  std::string digits;
  if (units < 1e19L) {
    digits = std::to_string(static_cast<unsigned long long>(units));
  } else {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.0Lf", units);
    digits = buffer;
  }
  if (digits.size() < static_cast<std::size_t>(decimals) + 1)
    digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
  const std::size_t integerLength = digits.size() - static_cast<std::size_t>(decimals);
  std::string integerDigits = digits.substr(0, integerLength);
  const std::string decimalDigits = digits.substr(integerLength);
  const auto firstNonZero = integerDigits.find_first_not_of('0');
  integerDigits = firstNonZero == std::string::npos ? "" : integerDigits.substr(firstNonZero);
  const int n = static_cast<int>(integerDigits.size());

  std::string text;
  // Overflow keeps every integer digit behind "%", so the field is wider than its picture: 12345
  // through "###.#" gives "%12345.0".
  if (n > integerPositions) {
    text = "%";
    if (negative) text += "-";
    text += integerDigits;
  } else {
    int spaces = integerPositions - n;
    // A value below 1 gets "0" only if a position is free. -0.5 through "#.##" has its one
    // position taken by the minus and gives "-.50".
    const bool leadingZero = n == 0 && spaces >= 1;
    if (leadingZero) --spaces;
    text.assign(static_cast<std::size_t>(spaces), ' ');
    if (negative) text += "-";
    if (leadingZero) text += "0";
    text += integerDigits;
  }
  if (hasPoint) text += "." + decimalDigits;
  return text;
}

std::string formatNumberForText(float value) {
  std::string text = formatPlainNumber(value);
  // Inserting at the point turns ".125" into "0.125" and "-.5" into "-0.5".
  if (text.starts_with('.') || text.starts_with("-.")) text.insert(text.find('.'), "0");
  return text;
}

}  // namespace model
