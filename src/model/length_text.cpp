#include "model/length_text.h"

#include "model/number_format.h"
#include "text/trim.h"

namespace model {

std::string_view lengthUnitText(LengthUnit unit) { return unit == LengthUnit::inches ? " pouce(s)" : " mm"; }

std::string lengthFigureText(float millimetres, LengthUnit unit) {
  if (unit == LengthUnit::inches)
    return std::string(text::trimSpaces(formatPicture("######.###", inchesOf(millimetres))));
  return std::string(text::trimSpaces(formatPicture("##########.##", millimetres)));
}

std::string lengthText(float millimetres, LengthUnit unit) {
  return lengthFigureText(millimetres, unit) + std::string(lengthUnitText(unit));
}

}  // namespace model
