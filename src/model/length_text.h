// A length in the unit a design was typed in, for messages: two decimals in mm, three in inches.
#pragma once

#include <string>
#include <string_view>

#include "model/units.h"

namespace model {

// " pouce(s)" for inches, " mm" otherwise.
std::string_view lengthUnitText(LengthUnit unit);

// The figure alone: "1026.37", "40.408".
std::string lengthFigureText(float millimetres, LengthUnit unit);

// The figure and its unit: "1026.37 mm", "40.408 pouce(s)".
std::string lengthText(float millimetres, LengthUnit unit);

}  // namespace model
