// The number-answer check: accepted answers are finite, stay accepted when shortened, and have
// the value strtof gives their complete form.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "console/line_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > console::maxAnswerLength) return 0;
  const std::string answer(reinterpret_cast<const char*>(data), size);
  const auto value = model::checkNumberAnswer(answer);
  if (!value) return 0;
  if (!std::isfinite(*value)) std::abort();
  if (!answer.empty() && !model::checkNumberAnswer(answer.substr(0, answer.size() - 1))) std::abort();
  std::string complete = answer;
  while (!complete.empty() && std::string("Ee+-.").find(complete.back()) != std::string::npos) complete.pop_back();
  const float expected = complete.empty() ? 0.0f : std::strtof(complete.c_str(), nullptr);
  if (*value != expected) std::abort();
  return 0;
}
