// The header line every screen and results file starts with: the program's name, then the date
// and the time of day.
#pragma once

#include <string_view>

namespace model {

// The label up to the date ("       Programme - YAGOPLAN     Date : ").
inline constexpr std::string_view headerLabel = "       Programme - YAGOPLAN     Date : ";
// The program's name alone, as the label begins ("       Programme - YAGOPLAN").
inline constexpr std::string_view programNameLabel = headerLabel.substr(0, headerLabel.find("     Date"));

}  // namespace model
