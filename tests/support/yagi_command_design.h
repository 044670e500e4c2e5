// The command line's design inputs in one call, and a design that a test expects to be accepted.
#pragma once

#include <gtest/gtest.h>

#include <variant>

#include "cli/yagi_command.h"

namespace testsupport {

inline app::YagiCommandInputs yagiInputs(float frequencyMhz, float elements, float element, float boom,
                                         int mounting, app::LengthUnits units = app::LengthUnits::millimetres) {
  app::YagiCommandInputs in;
  in.frequencyMhz = frequencyMhz;
  in.elementCount = elements;
  in.elementDiameter = element;
  in.boomDiameter = boom;
  in.mounting = mounting;
  in.units = units;
  return in;
}

// The accepted design; a refusal fails the test with its message.
inline app::YagiSummary acceptedDesign(const app::YagiCommandInputs& in) {
  auto result = app::designYagi(in);
  if (auto* refused = std::get_if<app::InputRefusal>(&result)) ADD_FAILURE() << refused->message;
  return std::get<app::YagiSummary>(result);
}

}  // namespace testsupport
