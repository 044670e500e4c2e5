#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "model/units.h"
#include "model/yagi/stacking.h"

namespace {

yagi::StackInputs array(int count, yagi::StackLayout layout, int lineOhm) {
  yagi::StackInputs in;
  in.count = count;
  in.layout = layout;
  in.distanceHorizontalMm = 1500;
  in.distanceVerticalMm = 1400;
  in.lineImpedanceOhm = lineOhm;
  return in;
}

// The divider: Z / sqrt(n) ohms, a quarter wave long in air, its outer conductor from
// Z = 59.96 ln(D/d) (round) and the square one's side D / 1.0787.
TEST(StackHarness, DividerForBothLinesAndBothCounts) {
  struct Case {
    int count;
    yagi::StackLayout layout;
    int lineOhm;
    double dividerOhm;
    double roundOuterMm;
    double squareOuterMm;
  };
  const Case cases[] = {
      {2, yagi::StackLayout::horizontal, 50, 35.355339, 21.6406, 20.0617},
      {2, yagi::StackLayout::vertical, 75, 53.033009, 29.0611, 26.9409},
      {4, yagi::StackLayout::square, 50, 25.0, 18.2080, 16.8796},
      {4, yagi::StackLayout::square, 75, 37.5, 22.4287, 20.7923},
  };
  for (const Case& c : cases) {
    const yagi::Harness h = yagi::computeHarness(array(c.count, c.layout, c.lineOhm), 432);
    EXPECT_NEAR(h.dividerImpedanceOhm, c.dividerOhm, 1e-4) << c.count << " " << c.lineOhm;
    EXPECT_NEAR(h.dividerRoundOuterMm, c.roundOuterMm, 1e-3);
    EXPECT_NEAR(h.dividerSquareOuterMm, c.squareOuterMm, 1e-3);
    EXPECT_FLOAT_EQ(h.dividerLengthMm, model::wavelengthMmOf(432) / 4.0f);
    EXPECT_FLOAT_EQ(h.dividerInnerMm, 12);
  }
}

// The lines: the shortest odd number of quarter waves in the cable at least 5 % longer than the
// straight reach to the centre.
TEST(StackHarness, LinesReachTheCentreInOddQuarterWaves) {
  const double cableQuarterMm = double(model::wavelengthMmOf(432)) / 4 * double(0.66f);  // 114.50 mm
  const struct {
    yagi::StackLayout layout;
    int count;
    double reachMm;
    int quarterWaves;
  } cases[] = {
      {yagi::StackLayout::horizontal, 2, 750, 7},                    // 6.88 quarter waves with the slack
      {yagi::StackLayout::vertical, 2, 700, 7},                      // 6.42
      {yagi::StackLayout::square, 4, std::hypot(750.0, 700.0), 11},  // 9.41, 8.96 without the slack
  };
  for (const auto& c : cases) {
    const yagi::Harness h = yagi::computeHarness(array(c.count, c.layout, 50), 432);
    EXPECT_NEAR(h.reachMm, c.reachMm, 1e-3);
    EXPECT_EQ(h.lineQuarterWaves, c.quarterWaves);
    EXPECT_NEAR(h.lineLengthMm, c.quarterWaves * cableQuarterMm, 1e-3);
    EXPECT_GE(h.lineLengthMm, 1.05 * h.reachMm);
    EXPECT_LT((c.quarterWaves - 2) * cableQuarterMm, 1.05 * c.reachMm);
  }
}

TEST(StackHarness, OddQuarterWavesByArithmetic) {
  const struct {
    double quarterWaves;
    int odd;
  } cases[] = {{0, 1}, {0.2, 1}, {1, 1}, {1.01, 3}, {3, 3}, {3.5, 5}, {4, 5}, {8.96, 9}, {9.41, 11}, {2999.2, 3001}};
  for (const auto& c : cases) EXPECT_EQ(yagi::oddQuarterWavesFor(c.quarterWaves), c.odd) << c.quarterWaves;
}

// The array's input through its lines and divider: perfect 50-ohm antennas give 50 ohms for both
// lines and both counts; 100-ohm ones are 100 again (each line inverts, the divider inverts back).
TEST(StackHarness, InputImpedanceThroughTheLines) {
  const struct {
    int count;
    yagi::StackLayout layout;
    int lineOhm;
    std::complex<double> antennaOhm;
    std::complex<double> inputOhm;
  } cases[] = {
      {2, yagi::StackLayout::horizontal, 50, 50, 50},   {2, yagi::StackLayout::vertical, 75, 50, 50},
      {4, yagi::StackLayout::square, 50, 50, 50},       {4, yagi::StackLayout::square, 75, 50, 50},
      {2, yagi::StackLayout::horizontal, 75, 100, 100}, {4, yagi::StackLayout::square, 50, {50, 10}, {50, 10}},
  };
  for (const auto& c : cases) {
    const yagi::StackInputs in = array(c.count, c.layout, c.lineOhm);
    const std::complex<double> z = yagi::arrayInputImpedanceOhm(yagi::computeHarness(in, 432), in, 432, c.antennaOhm);
    EXPECT_NEAR(z.real(), c.inputOhm.real(), 1e-3) << c.count << " " << c.lineOhm << " " << c.antennaOhm;
    EXPECT_NEAR(z.imag(), c.inputOhm.imag(), 1e-3) << c.count << " " << c.lineOhm << " " << c.antennaOhm;
  }
}

TEST(StackHarness, PositionsAroundTheCentre) {
  const auto square = yagi::stackPositionsOf(array(4, yagi::StackLayout::square, 50));
  ASSERT_EQ(square.size(), 4u);
  EXPECT_FLOAT_EQ(square[0].yMm, -750);
  EXPECT_FLOAT_EQ(square[3].zMm, 700);
  const auto sideBySide = yagi::stackPositionsOf(array(2, yagi::StackLayout::horizontal, 50));
  ASSERT_EQ(sideBySide.size(), 2u);
  EXPECT_FLOAT_EQ(sideBySide[1].yMm, 750);
  EXPECT_FLOAT_EQ(sideBySide[1].zMm, 0);
}

}  // namespace
