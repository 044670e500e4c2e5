/*
 * Formats numbers for the drawing through console number pictures and trims the spaces those
 * pictures leave. Lengths arrive in millimetres; inchText converts them to inches first, while
 * inchValueText takes inches directly.
 */
#include "export/drawing_numbers.h"

#include <cmath>

#include "console/number_format.h"
#include "shell/units.h"
#include "text/trim.h"

namespace exports {

namespace {
std::string trimmed(const std::string& text) { return std::string(text::trimSpaces(text)); }
}  // namespace

std::string mmText(float millimetres) { return trimmed(console::formatPicture("########.##", millimetres)); }
std::string inchText(float millimetres) {
  return trimmed(console::formatPicture("######.###", shell::inchesOf(millimetres)));
}
std::string inchValueText(float inches) { return trimmed(console::formatPicture("######.###", inches)); }
std::string megahertzText(float megahertz) { return trimmed(console::formatPicture("####.##", megahertz)); }
std::string freeText(float value) { return console::formatPlainNumber(value); }
// std::lround rounds halves away from zero, so 2.5 gives "3" and -2.5 gives "-3".
std::string wholeText(double value) { return std::to_string(std::lround(value)); }

}  // namespace exports
