/*
 * Checks the Yagi design model against worked examples. computeDesign, fed through
 * testsupport::yagiInputs with the dialogue's mounting choice, gives the spacings, element
 * lengths, boom length, beam widths and gain. formatPicture prints these through '#' pictures, so
 * the expected strings hold the printed rounding and padding. The other tests pin single lookups:
 * beam widths by boom length, gain, the boom correction by boom diameter in wavelengths, the band
 * table's boom limits and the feet-and-inches conversion. Mounting choice 2 takes no boom
 * correction, and choice 1 takes half of choice 3's.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "model/bands.h"
#include "model/number_format.h"
#include "model/yagi/criteria.h"
#include "model/yagi/design.h"
#include "support/yagi_design_setup.h"

using model::formatPicture;

namespace {

// The picture has five integer places and two decimals, padded on the left, so 4461.48 prints as "
// 4461.48".
constexpr const char* mm = "#####.##";

// The computation of inputs in mm with the dialogue's mounting choice (whether the checks accept them
// or not).
yagi::YagiDesign designFor(float frequencyMhz, int elementCount, float elementMm, float boomMm, int mountingChoice) {
  // The optional result is dereferenced without a check, so each call here expects a design back.
  return *yagi::computeDesign(testsupport::yagiInputs(frequencyMhz, elementCount, elementMm, boomMm, mountingChoice));
}

// Formats table[first] through table[last], both ends included, so a run of values can be compared
// at once.
template <std::size_t N>
std::vector<std::string> pictures(const char* picture, const std::array<float, N>& table, std::size_t first,
                                  std::size_t last) {
  std::vector<std::string> texts;
  for (std::size_t i = first; i <= last; ++i) texts.push_back(formatPicture(picture, table[i]));
  return texts;
}

TEST(YagiDesign, WorkedExampleAt144MhzWithTenElements) {
  const yagi::YagiDesign d = designFor(144, 10, 6, 20, 3);

  // The correction is 0.003 wavelength of 2081.892 mm, which is 6.245676 mm.
  EXPECT_EQ(formatPicture("#####.######", d.boomCorrection.correctionMm), "    6.245676");
  EXPECT_EQ(d.spacingScale, 9.0f);
  EXPECT_EQ(pictures(mm, d.spacingMm, 0, 8),
            (std::vector<std::string>{"  385.15", "  164.47", "  374.74", "  449.68", "  524.64", "  585.01",
                                      "  628.73", "  659.96", "  689.10"}));
  // Ten elements have nine spacings, so the entry for the last element stays zero.
  EXPECT_EQ(d.spacingMm[9], 0.0f);
  // The boom is the sum of the nine spacings, 4461.48 mm. 4461.48 / 2081.89 = 2.143 wavelengths,
  // shown below to two and to three places.
  EXPECT_EQ(formatPicture(mm, d.boomLengthMm), " 4461.48");
  EXPECT_EQ(formatPicture("####.##", d.boomLengthWl), "   2.14");
  EXPECT_EQ(formatPicture("####.###", d.boomLengthWl), "   2.143");
  EXPECT_EQ(d.beamWidthHorizontalDeg, 33.0f);
  EXPECT_EQ(d.beamWidthVerticalDeg, 38.0f);
  EXPECT_EQ(formatPicture("##.##", d.gainDbd), "11.77");
  // The stored float is exactly 11.77, not just printed that way.
  EXPECT_EQ(d.gainDbd, 11.77f);

  EXPECT_EQ(pictures(mm, d.elementLengthMm, 0, 9),
            (std::vector<std::string>{" 1026.37", "  984.73", "  936.23", "  925.74", "  912.58", "  902.03",
                                      "  896.75", "  891.46", "  886.12", "  886.12"}));
  // Director 1 before the boom correction.
  EXPECT_EQ(formatPicture("#.#####", d.directorLengthWl[0]), "0.44670");
  EXPECT_EQ(formatPicture(mm, d.wavelengthMm), " 2081.89");
}

TEST(YagiDesign, ReferenceRadiusKeepsTheReferenceLengths) {
  // 12 mm at 144 MHz is 0.0057638 wavelength: the radius of the director table.
  const yagi::YagiDesign d = designFor(144, 48, 12, 20, 2);
  // 12 mm over the 2081.89 mm wavelength is about 0.005764, and the radius is half that, 0.002882.
  // Each director must then match its reference length within 2e-6 wavelength.
  EXPECT_EQ(formatPicture("#.######", d.elementRadiusWl), "0.002882");
  for (std::size_t i = 0; i < 46; ++i)
    EXPECT_NEAR(d.directorLengthWl[i], yagi::referenceDirectorLengthWl[i], 2e-6f) << "director " << i + 1;
  // No boom correction for elements insulated on the boom: the directors are the reference lengths in mm.
  EXPECT_EQ(formatPicture(mm, d.elementLengthMm[2]), "  912.42");
  EXPECT_EQ(formatPicture(mm, d.elementLengthMm[0]), " 1020.13");
  EXPECT_EQ(formatPicture(mm, d.elementLengthMm[1]), "  984.73");
}

TEST(YagiDesign, TwoElements) {
  // With two elements the single spacing is the whole boom: 385.15 / 2081.89 = 0.185 wavelength.
  // That falls in the first beam-width row, 52 and 70 degrees.
  const yagi::YagiDesign d = designFor(144, 2, 6, 20, 3);
  EXPECT_EQ(formatPicture(mm, d.spacingMm[0]), "  385.15");
  EXPECT_EQ(d.spacingMm[1], 0.0f);
  EXPECT_EQ(d.boomLengthMm, d.spacingMm[0]);
  EXPECT_EQ(formatPicture("####.###", d.boomLengthWl), "   0.185");
  EXPECT_EQ(d.beamWidthHorizontalDeg, 52.0f);
  EXPECT_EQ(d.beamWidthVerticalDeg, 70.0f);
  EXPECT_EQ(formatPicture("##.##", d.gainDbd), " 3.50");
}

TEST(YagiDesign, FortyEightElementsAtEveryBandCentre) {
  // Spacings scale with the wavelength, so 48 elements give the same 17.254-wavelength boom and
  // 18.81 dBd at every band centre. Only the last element has no spacing.
  for (const model::Band& band : model::bands) {
    const float frequencyMhz = band.centreMhz;
    const yagi::YagiDesign d = designFor(frequencyMhz, 48, 4, 10, 3);
    EXPECT_GT(d.spacingMm[46], 0.0f) << frequencyMhz;
    EXPECT_EQ(d.spacingMm[47], 0.0f) << frequencyMhz;
    EXPECT_EQ(formatPicture("####.##", d.boomLengthWl), "  17.25") << frequencyMhz;
    EXPECT_EQ(formatPicture("####.###", d.boomLengthWl), "  17.254") << frequencyMhz;
    EXPECT_EQ(d.beamWidthHorizontalDeg, 16.0f);
    EXPECT_EQ(d.beamWidthVerticalDeg, 18.0f);
    EXPECT_EQ(formatPicture("##.##", d.gainDbd), "18.81") << frequencyMhz;
    EXPECT_GT(d.elementLengthMm[47], 0.0f);
    EXPECT_LT(d.elementLengthMm[47], d.elementLengthMm[46] + 1e-3f);
  }
}

// Choice 2 takes no correction, and choice 1 takes half of choice 3's 6.25 mm. Director 1 is
// 929.99 + 3.12 = 933.11, and the reflector is 1020.13 + 3.12 = 1023.25. The driven element stays
// 984.73.
TEST(YagiDesign, BoomCorrectionIsAddedToReflectorAndDirectorsOnly) {
  const yagi::YagiDesign onBoom = designFor(144, 10, 6, 20, 2);
  const yagi::YagiDesign through = designFor(144, 10, 6, 20, 1);
  EXPECT_EQ(onBoom.boomCorrection.correctionMm, 0.0f);
  EXPECT_EQ(onBoom.boomCorrection.boomDiameterWl, 0.0f);
  EXPECT_EQ(formatPicture(mm, onBoom.elementLengthMm[0]), " 1020.13");
  EXPECT_EQ(formatPicture(mm, onBoom.elementLengthMm[2]), "  929.99");
  EXPECT_EQ(through.elementLengthMm[0], 1023.25f);  // exactly: a protrusion of 491.625 from a 10 mm shoulder
  EXPECT_EQ(formatPicture(mm, through.elementLengthMm[1]), "  984.73");
  EXPECT_EQ(formatPicture(mm, through.elementLengthMm[2]), "  933.11");
  // The electrical lengths are the cut lengths without the correction; the driven element has none.
  EXPECT_EQ(through.electricalLengthMm[0], onBoom.elementLengthMm[0]);
  EXPECT_EQ(through.electricalLengthMm[2], onBoom.elementLengthMm[2]);
  EXPECT_EQ(through.electricalLengthMm[1], through.elementLengthMm[1]);
}

TEST(YagiDesign, BeamWidthRowsIncludeTheirUpperBound) {
  struct Case {
    float boomLengthWl;
    float verticalDeg;
    float horizontalDeg;
  };
  // A boom of 1.0 wavelength still gives the first row and 1.01 gives the second, so each row's
  // bound is inclusive. 18.0 is in the last row, and 18.01 matches no row at all.
  const Case cases[] = {{0.5f, 70, 52},  {1.0f, 70, 52},        {1.01f, 60, 46}, {1.33f, 60, 46},
                        {5.33f, 26, 23}, {12.5f, 18.5f, 16.5f}, {18.0f, 18, 16}};
  for (const Case& c : cases) {
    const auto widths = yagi::beamWidthsOf(c.boomLengthWl);
    ASSERT_TRUE(widths) << c.boomLengthWl;
    EXPECT_EQ(widths->verticalDeg, c.verticalDeg) << c.boomLengthWl;
    EXPECT_EQ(widths->horizontalDeg, c.horizontalDeg) << c.boomLengthWl;
  }
  EXPECT_FALSE(yagi::beamWidthsOf(18.01f));
}

TEST(YagiDesign, GainIsCutNotRounded) {
  // 2.143 wavelengths give 11.77 dBd, cut after two decimals.
  EXPECT_EQ(yagi::gainDbdOf(2.143f), 11.77f);
  EXPECT_EQ(yagi::gainDbdOf(0), 0.0f);  // one element: no boom, no gain
}

// The ten elements of 3 mm only fill the inputs; only the boom correction of the resulting basis
// is read.
yagi::BoomCorrection boomCorrected(float frequencyMhz, float boomDiameterMm, int mountingChoice) {
  return yagi::designBasisOf(testsupport::yagiInputs(frequencyMhz, 10, 3, boomDiameterMm, mountingChoice))
      .boomCorrection;
}

TEST(YagiBoomCorrection, Examples) {
  struct Case {
    float frequencyMhz;
    float boomDiameterMm;
    int mountingChoice;
    const char* boomDiameterWl;  // "#.#######"
    float correctionWl;
    const char* correctionMm;    // "#####.##"
    const char* correctionInch;  // "####.###" of mm / 25.4
  };
  // The diameter in wavelengths is the boom over the wavelength: 20 / 2081.892 = 0.0096066. The
  // millimetres are correctionWl times the wavelength, 0.003 x 2081.892 = 6.25, or half that for
  // choice 1. At 50 MHz, 0.0018 x 5995.849 = 10.79. At 2304 MHz, 10 / 130.118 = 0.0769 is past the
  // 0.07 where corrections end.
  const Case cases[] = {
      {144, 20, 3, "0.0096066", 0.003f, "    6.25", "   0.246"},
      {144, 20, 1, "0.0096066", 0.003f, "    3.12", "   0.123"},
      {50, 25, 3, "0.0041696", 0.0018f, "   10.79", "   0.425"},
      {2304, 10, 3, "0.0768532", 0.0f, "    0.00", "   0.000"},  // beyond the table
  };
  for (const Case& c : cases) {
    const yagi::BoomCorrection d = boomCorrected(c.frequencyMhz, c.boomDiameterMm, c.mountingChoice);
    EXPECT_EQ(formatPicture("#.#######", d.boomDiameterWl), c.boomDiameterWl) << c.frequencyMhz;
    EXPECT_EQ(d.correctionWl, c.correctionWl) << c.frequencyMhz;
    EXPECT_EQ(formatPicture("#####.##", d.correctionMm), c.correctionMm) << c.frequencyMhz;
    EXPECT_EQ(formatPicture("####.###", d.correctionInch), c.correctionInch) << c.frequencyMhz;
  }
  EXPECT_EQ(formatPicture("##.######", boomCorrected(144, 20, 3).correctionMm), " 6.245676");
  EXPECT_EQ(formatPicture("##.######", boomCorrected(144, 20, 1).correctionMm), " 3.122838");
  // Elements insulated on the boom take no correction.
  EXPECT_EQ(boomCorrected(144, 20, 2).boomDiameterWl, 0.0f);
  EXPECT_EQ(boomCorrected(144, 20, 2).correctionMm, 0.0f);
}

TEST(YagiBoomCorrection, FirstRowWhoseBoundIsAboveWins) {
  // Boom diameters chosen in wavelengths directly (wavelength 1 m).
  struct Case {
    float boomDiameterMm;
    float correctionWl;
  };
  // With a 1 m wavelength, millimetres over 1000 are wavelengths. 4.9 mm takes 0.0018, but 5.0 mm
  // already takes the next row's 0.003, so a row's bound is exclusive. From 0.07 wavelength on
  // there is no correction.
  const Case cases[] = {{4.9f, 0.0018f}, {5.0f, 0.003f},  {14.99f, 0.005f},
                        {49.0f, 0.032f}, {69.9f, 0.055f}, {70.0f, 0.0f}};
  for (const Case& c : cases) {
    yagi::DesignBasis d;
    d.wavelengthM = 1;
    d.boomDiameterMm = c.boomDiameterMm;
    d.inputs.mounting = yagi::Mounting::notInsulatedOnBoom;
    EXPECT_EQ(yagi::computeBoomCorrection(d).correctionWl, c.correctionWl) << c.boomDiameterMm;
  }
}

TEST(YagiBandTable, MaximumBoomColumns) {
  // Each maximum boom is 0.07 of that band's wavelength: 5995.849 x 0.07 = 419.71 mm, and 693.964
  // x 0.07 = 48.58 mm.
  const char* const mm[8] = {" 419.71", " 145.73", "  94.53", "  48.58", "  23.24", "  16.19", "  14.78", "   9.11"};
  const char* const inch[8] = {"  16.524", "   5.737", "   3.722", "   1.912",
                               "   0.915", "   0.637", "   0.582", "   0.359"};
  const char* const wavelength[8] = {"5995.849", "2081.892", "1350.417", " 693.964",
                                     " 331.996", " 231.321", " 211.121", " 130.118"};
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(formatPicture("####.##", yagi::BandTable::maxBoomMm[i]), mm[i]) << i;
    EXPECT_EQ(formatPicture("####.###", yagi::BandTable::maxBoomInch[i]), inch[i]) << i;
    EXPECT_EQ(formatPicture("####.###", yagi::BandTable::wavelengthMm[i]), wavelength[i]) << i;
  }
}

TEST(YagiLengthConversion, FeetAndInches) {
  struct Case {
    float length;
    model::LengthUnit unit;
    const char* totalInches;  // "####.###"
    float wholeFeet;
    const char* remainingInches;
  };
  // Inches are millimetres over 25.4, and whole feet are those inches divided by 12 and cut. 400
  // mm is 15.748 inches, or 1 foot 3.748. 304.8 mm in float falls just under 12 inches, so there
  // is no whole foot yet even though 12.000 prints. 446.148 cm and 4.46148 m both give 175.648
  // inches, or 14 feet 7.648.
  const Case cases[] = {
      {6, model::LengthUnit::millimetres, "   0.236", 0, "   0.236"},
      {20, model::LengthUnit::millimetres, "   0.787", 0, "   0.787"},
      {400, model::LengthUnit::millimetres, "  15.748", 1, "   3.748"},
      {304.8f, model::LengthUnit::millimetres, "  12.000", 0, "  12.000"},  // 11.999976 inches
      {446.148f, model::LengthUnit::centimetres, " 175.648", 14, "   7.648"},
      {4.46148f, model::LengthUnit::metres, " 175.648", 14, "   7.648"},
  };
  for (const Case& c : cases) {
    const yagi::FeetAndInches f = yagi::lengthToFeetAndInches(c.length, c.unit);
    EXPECT_EQ(formatPicture("####.###", f.totalInches), c.totalInches) << c.length;
    EXPECT_EQ(f.wholeFeet, c.wholeFeet) << c.length;
    EXPECT_EQ(formatPicture("####.###", f.remainingInches), c.remainingInches) << c.length;
  }
}

}  // namespace
