// The two renderings of a single-precision number: free format and picture format.
#pragma once

#include <string>
#include <string_view>

namespace model {

// Free format: sign position (space or "-"), up to 7 significant digits, plain or exponent form.
std::string formatFreeNumber(float value);

// The free format without its sign position: "12", "-3.5", "1E-08" (for messages and titles).
std::string formatPlainNumber(float value);

// The plain text with a zero before a leading point: "0.1", "-0.5", "12" (for sentences).
std::string formatNumberForText(float value);

// Picture format such as "####.##": fixed width, "%" prefix on overflow.
std::string formatPicture(std::string_view picture, float value);

}  // namespace model
