/*
 * Converts a length in any of the four units to inches, splits it into whole feet and the inches
 * left, and joins the parts back in double before one rounding to float.
 */
#include "model/yagi/criteria.h"

#include <cmath>

namespace yagi {

float FeetAndInches::wholeInches() const {
  return static_cast<float>(double(wholeFeet) * 12.0 + double(remainingInches));
}

FeetAndInches lengthToFeetAndInches(float length, model::LengthUnit unit) {
  const double inchPerMm = double(model::inchPerMm);
  double inches = 0;
  switch (unit) {
    case model::LengthUnit::millimetres: inches = double(length) * inchPerMm; break;
    case model::LengthUnit::centimetres: inches = double(length) * 10.0 * inchPerMm; break;
    case model::LengthUnit::metres: inches = double(length) * 1000.0 * inchPerMm; break;
    case model::LengthUnit::inches: inches = double(length); break;
  }
  FeetAndInches result{};
  result.totalInches = static_cast<float>(inches);
  // Floor, not truncation: 30 inches gives 2 feet and 6 left, and −6 inches gives −1 foot and 6
  // left, so the inches left always lie in [0, 12).
  result.wholeFeet = static_cast<float>(std::floor(double(result.totalInches) / 12.0));
  result.remainingInches = static_cast<float>(double(result.totalInches) - double(result.wholeFeet) * 12.0);
  return result;
}

}  // namespace yagi
