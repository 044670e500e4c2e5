// A Yagi design set up in one call, as the dialogue or the command line would give it.
#pragma once

#include <gtest/gtest.h>

#include <variant>

#include "model/yagi/design_checks.h"

namespace testsupport {

// Inputs with the dialogue's mounting choice (1 through the boom, 2 insulated on it, 3 not
// insulated) and the diameters in `units`.
inline yagi::YagiInputs yagiInputs(float frequencyMhz, int elements, float element, float boom, int mountingChoice,
                                   model::LengthUnit units = model::LengthUnit::millimetres) {
  yagi::YagiInputs in;
  in.centreFrequencyMhz = frequencyMhz;
  in.elementCount = elements;
  in.elementDiameter = element;
  in.boomDiameter = boom;
  in.mounting = static_cast<yagi::Mounting>(mountingChoice);
  in.units = units;
  return in;
}

// The design of inputs every check accepts; a refusal fails the test with its message.
inline yagi::YagiDesign acceptedDesign(const yagi::YagiInputs& in) {
  auto result = yagi::designYagi(in);
  if (auto* refused = std::get_if<yagi::DesignRefusal>(&result)) {
    ADD_FAILURE() << yagi::refusalMessage(*refused);
    return yagi::YagiDesign{};
  }
  return std::get<yagi::YagiDesign>(std::move(result));
}

inline yagi::YagiDesign acceptedDesign(float frequencyMhz, int elements, float element, float boom, int mountingChoice,
                                       model::LengthUnit units = model::LengthUnit::millimetres) {
  return acceptedDesign(yagiInputs(frequencyMhz, elements, element, boom, mountingChoice, units));
}

}  // namespace testsupport
