#include "model/answer_checks.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace model {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The size limits of a number answer, from the single-precision range: at most eight digits
// when decimals count; the largest value has 39 digits before the point and starts 3402823,
// the smallest is 44 places after it and starts 1401298 (at most 43 zeros typed).
constexpr std::size_t mostDigitsWithDecimals = 8;
constexpr long mostZerosAfterPoint = 43;
constexpr long largestMagnitude = 39;
constexpr std::string_view largestSignificantDigits = "3402823";
constexpr long smallestMagnitude = -44;
constexpr std::string_view smallestSignificantDigits = "1401298";
// Exponent digits past this value change nothing but are still read.
constexpr long exponentReadLimit = 100000;

// Compares the significant digits with a 7-digit limit, digit by digit: <0, 0 or >0.
int compareDigits(std::string_view significant, std::string_view limit) {
  const std::size_t count = std::min(significant.size(), limit.size());
  for (std::size_t i = 0; i < count; ++i)
    if (significant[i] != limit[i]) return significant[i] < limit[i] ? -1 : 1;
  return 0;
}

}  // namespace

std::optional<float> checkNumberAnswer(std::string_view answer) {
  std::size_t i = 0;
  const std::size_t n = answer.size();
  if (i < n && answer[i] == '-') ++i;

  std::string integerDigits;  // without a lone leading zero
  std::string decimalDigits;
  if (i < n && answer[i] == '0') {
    ++i;
    if (i < n && answer[i] != '.') return std::nullopt;  // "05", "00", "0e"
  } else {
    while (i < n && isDigit(answer[i])) integerDigits.push_back(answer[i++]);
  }
  bool hasPoint = false;
  if (i < n && answer[i] == '.') {
    hasPoint = true;
    ++i;
    while (i < n && isDigit(answer[i])) decimalDigits.push_back(answer[i++]);
  }

  // Significant digits: integer digits, then decimals, leading zeros removed.
  const std::string allDigits = integerDigits + decimalDigits;
  const auto firstSignificant = allDigits.find_first_not_of('0');
  const bool hasSignificant = firstSignificant != std::string::npos;

  long exponent = 0;
  if (i < n && (answer[i] == 'E' || answer[i] == 'e')) {
    if (!hasSignificant) return std::nullopt;
    if (hasPoint && decimalDigits.empty()) return std::nullopt;  // directly after the point
    // The mantissa is typed first and must have been acceptable alone; this also keeps every
    // shortened form of an accepted answer acceptable.
    if (!checkNumberAnswer(answer.substr(0, i))) return std::nullopt;
    ++i;
    bool negativeExponent = false;
    if (i < n && (answer[i] == '-' || answer[i] == '+')) negativeExponent = answer[i++] == '-';
    const std::size_t exponentStart = i;
    while (i < n && isDigit(answer[i])) {
      if (exponent < exponentReadLimit) exponent = exponent * 10 + (answer[i] - '0');
      ++i;
    }
    const std::size_t exponentLength = i - exponentStart;
    if (exponentLength > 1 && answer[exponentStart] == '0') return std::nullopt;
    if (negativeExponent) exponent = -exponent;
  }
  if (i != n) return std::nullopt;

  // Size limits.
  const bool countsDecimals = !decimalDigits.empty() && decimalDigits != "0";
  if (countsDecimals) {
    if (!integerDigits.empty()) {
      if (integerDigits.size() + decimalDigits.size() > mostDigitsWithDecimals) return std::nullopt;
    } else {
      const auto firstNonZero = decimalDigits.find_first_not_of('0');
      const std::size_t afterZeros = firstNonZero == std::string::npos ? 0 : decimalDigits.size() - firstNonZero;
      if (afterZeros > mostDigitsWithDecimals) return std::nullopt;
    }
  }
  long zerosAfterPoint = 0;
  if (integerDigits.empty()) {
    const auto firstNonZero = decimalDigits.find_first_not_of('0');
    zerosAfterPoint = static_cast<long>(firstNonZero == std::string::npos ? decimalDigits.size() : firstNonZero);
    if (zerosAfterPoint > mostZerosAfterPoint) return std::nullopt;
  }
  if (hasSignificant) {
    const long magnitude =
        (integerDigits.empty() ? -zerosAfterPoint : static_cast<long>(integerDigits.size())) + exponent;
    const std::string_view significant = std::string_view(allDigits).substr(firstSignificant);
    if (magnitude > largestMagnitude || magnitude < smallestMagnitude) return std::nullopt;
    if (magnitude == largestMagnitude && compareDigits(significant, largestSignificantDigits) > 0) return std::nullopt;
    if (magnitude == smallestMagnitude && compareDigits(significant, smallestSignificantDigits) < 0)
      return std::nullopt;
  }

  // The value of the completed form: an unfinished exponent or a final point is ignored.
  std::string complete(answer);
  while (!complete.empty() && (complete.back() == 'E' || complete.back() == 'e' || complete.back() == '-' ||
                               complete.back() == '+' || complete.back() == '.'))
    complete.pop_back();
  if (complete.empty()) return answer.starts_with('-') ? -0.0f : 0.0f;
  const float value = std::strtof(complete.c_str(), nullptr);
  // The digit limits leave a sliver above the largest single value (3.4028236E+38 and up):
  // refuse it rather than let it become infinite.
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<std::string> checkTextAnswer(std::string_view answer) {
  if (!answer.empty() && answer.front() == '"') {
    const auto close = answer.find('"', 1);
    if (close == std::string_view::npos) return std::string(answer.substr(1));
    if (close + 1 != answer.size()) return std::nullopt;
    return std::string(answer.substr(1, close - 1));
  }
  if (answer.find(',') != std::string_view::npos) return std::nullopt;
  return std::string(answer);
}

}  // namespace model
