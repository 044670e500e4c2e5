// Text for files and terminals other programs read: numbers the same in every locale, and
// CP437 program texts in UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace app {

// The shortest text that reads back to the same single-precision value ("144", "0.5", "1e+20").
std::string shortestText(float value);

// A fixed number of decimals, always with a point ("0.500000").
std::string fixedText(double value, int decimals);

// CP437 text to UTF-8 for a file or a terminal: ASCII bytes, line ends included, stay as they
// are; the others become their Unicode characters.
std::string utf8Of(std::string_view cp437Text);

}  // namespace app
