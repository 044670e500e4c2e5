// The values each option accepts, in French, from the model's own limits: the help and the design
// form show the same ranges.
#pragma once

#include <string>

#include "cli/option_table.h"

namespace cli {

// "de 0.1 à 2310 MHz" (CP437); empty for an option whose values are not a range of numbers.
std::string rangeTextOf(OptionId id);
// The number an option stands for when it is not given ("0.66"); empty for none.
std::string defaultTextOf(OptionId id);

}  // namespace cli
