/*
 * Formats a millimetre length for messages, either in mm or converted through inchesOf. The figure
 * goes through a wide picture, so it never overflows in practice, and then the padding is trimmed
 * and a minus on a zero result is removed.
 */
#include "model/length_text.h"

#include "model/number_format.h"
#include "text/translation.h"
#include "text/trim.h"

using namespace cp437::literals;

namespace model {

std::string_view lengthUnitText(LengthUnit unit) { return unit == LengthUnit::inches ? N_(" pouce(s)") : " mm"; }

namespace {

// "-0.00" is 0.00: a length that rounds to nothing has no sign.
std::string unsignedZero(std::string text) {
  // For example, -0.001 mm comes out of the picture as "-0.00". Only zeros and points follow the
  // sign, so the sign is erased.
  if (text.starts_with('-') && text.find_first_not_of("0.", 1) == std::string::npos) text.erase(0, 1);
  return text;
}

}  // namespace

std::string lengthFigureText(float millimetres, LengthUnit unit) {
  if (unit == LengthUnit::inches)
    return unsignedZero(std::string(text::trimSpaces(formatPicture("######.###", inchesOf(millimetres)))));
  return unsignedZero(std::string(text::trimSpaces(formatPicture("##########.##", millimetres))));
}

std::string lengthText(float millimetres, LengthUnit unit) {
  return lengthFigureText(millimetres, unit) + std::string(lengthUnitText(unit));
}

}  // namespace model
