#include <gtest/gtest.h>

#include <cmath>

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

// The divider: sqrt(50 x Z / n) ohms, a quarter wave long in air, its outer conductor from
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
      {2, yagi::StackLayout::vertical, 75, 43.301270, 24.7072, 22.9046},
      {4, yagi::StackLayout::square, 50, 25.0, 18.2080, 16.8796},
      {4, yagi::StackLayout::square, 75, 30.618622, 19.9968, 18.5378},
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

// The lines: the shortest odd number of quarter waves in the cable that reaches the centre.
TEST(StackHarness, LinesReachTheCentreInOddQuarterWaves) {
  const double cableQuarterMm = double(model::wavelengthMmOf(432)) / 4 * double(0.66f);  // 114.50 mm
  const struct {
    yagi::StackLayout layout;
    int count;
    double reachMm;
    int quarterWaves;
  } cases[] = {
      {yagi::StackLayout::horizontal, 2, 750, 7},                   // 6.55 quarter waves
      {yagi::StackLayout::vertical, 2, 700, 7},                     // 6.11
      {yagi::StackLayout::square, 4, std::hypot(750.0, 700.0), 9},  // 8.96
  };
  for (const auto& c : cases) {
    const yagi::Harness h = yagi::computeHarness(array(c.count, c.layout, 50), 432);
    EXPECT_NEAR(h.reachMm, c.reachMm, 1e-3);
    EXPECT_EQ(h.lineQuarterWaves, c.quarterWaves);
    EXPECT_NEAR(h.lineLengthMm, c.quarterWaves * cableQuarterMm, 1e-3);
    EXPECT_GE(h.lineLengthMm, h.reachMm);
    EXPECT_LT((c.quarterWaves - 2) * cableQuarterMm, c.reachMm);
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
