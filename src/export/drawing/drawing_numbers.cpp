/*
 * Writes numbers through model's picture formats and trims the padding spaces the pictures leave,
 * so each text is as short as its value.
 */
#include "export/drawing/drawing_numbers.h"

#include <cmath>

#include "model/number_format.h"
#include "model/units.h"
#include "text/trim.h"

namespace exports {

namespace {
std::string trimmed(const std::string& text) { return std::string(text::trimSpaces(text)); }
}  // namespace

std::string mmText(float millimetres) { return trimmed(model::formatPicture("########.##", millimetres)); }
std::string inchText(float millimetres) {
  return trimmed(model::formatPicture("######.###", model::inchesOf(millimetres)));
}
std::string inchValueText(float inches) { return trimmed(model::formatPicture("######.###", inches)); }
std::string megahertzText(float megahertz) { return trimmed(model::formatPicture("####.##", megahertz)); }
std::string freeText(float value) { return model::formatPlainNumber(value); }
// A free-format text that starts with its decimal point gets a zero in front: ".66" becomes
// "0.66", while "33" stays as it is.
std::string fractionText(float value) {
  const std::string text = freeText(value);
  return text.starts_with('.') ? "0" + text : text;
}
// Rounded half away from zero, so 19.5 gives "20".
std::string wholeText(double value) { return std::to_string(std::lround(value)); }

}  // namespace exports
