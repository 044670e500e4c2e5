/*
 * Turns the boom diameter into wavelengths, picks the element-length correction from a step table,
 * and splits metric lengths into feet and inches. computeBoomCorrection reads wavelengthM,
 * boomDiameterMm and mountingCode, which must already be on the design, and writes boomDiameterWl
 * and boomCorrectionWl; it writes boomCorrectionMm only for mounting codes 1 and 2.
 */
#include "yagi/criteria.h"

#include <cmath>

namespace yagi {

namespace {

struct CorrectionRow {
  float boomBelowWl;
  float correctionWl;
};

constexpr std::array<CorrectionRow, 14> correctionTable = {{
    {0.005f, 0.0018f},
    {0.010f, 0.003f},
    {0.015f, 0.005f},
    {0.020f, 0.0075f},
    {0.025f, 0.012f},
    {0.030f, 0.014f},
    {0.035f, 0.018f},
    {0.040f, 0.0225f},
    {0.045f, 0.027f},
    {0.050f, 0.032f},
    {0.055f, 0.037f},
    {0.060f, 0.043f},
    {0.065f, 0.049f},
    {0.070f, 0.055f},
}};

}  // namespace

void computeBoomCorrection(YagiDesign& design) {
  design.boomDiameterWl =
      static_cast<float>(double(design.boomDiameterMm) / 1000.0 / double(design.wavelengthM));
  for (const CorrectionRow& row : correctionTable) {
    // The rows rise, so the first bound above the diameter wins. A 10 mm boom at 432 MHz (0.694 m)
    // is 0.0144 wavelength, takes 0.005 and gives about 3.47 mm on code 1. From 0.07 up no row
    // matches, and boomCorrectionWl keeps its earlier value.
    if (design.boomDiameterWl < row.boomBelowWl) {
      design.boomCorrectionWl = row.correctionWl;
      break;
    }
  }
  if (design.mountingCode == 1) {
    design.boomCorrectionMm =
        static_cast<float>(double(design.boomCorrectionWl) * double(design.wavelengthM) * 1000.0);
  }
  if (design.mountingCode == 2) {
    // Elements through the boom get half the correction.
    design.boomCorrectionMm = static_cast<float>(double(design.boomCorrectionWl) * double(0.5f) *
                                                 double(design.wavelengthM) * 1000.0);
  }
}

FeetAndInches lengthToFeetAndInches(float length, LengthUnit unit) {
  const double inchPerMm = double(shell::inchPerMm);
  double inches = 0;
  switch (unit) {
    case LengthUnit::millimetres: inches = double(length) * inchPerMm; break;
    case LengthUnit::centimetres: inches = double(length) * 10.0 * inchPerMm; break;
    case LengthUnit::metres: inches = double(length) * 1000.0 * inchPerMm; break;
  }
  FeetAndInches result{};
  result.totalInches = static_cast<float>(inches);
  // Whole feet by floor, then the remainder: 1000 mm is 39.37 inches, so 3 feet and 3.37 inches.
  result.wholeFeet = static_cast<float>(std::floor(double(result.totalInches) / 12.0));
  result.remainingInches = static_cast<float>(double(result.totalInches) - double(result.wholeFeet) * 12.0);
  return result;
}

}  // namespace yagi
