// The measurement's advice and the predicted S11's frequencies.
#include <gtest/gtest.h>

#include <vector>

#include "export/solver/measured_fit.h"
#include "text/cp437.h"

namespace {

TEST(MeasuredAdvice, OppositeOfTheErrorToTheTenthOfAMillimetre) {
  struct Case {
    double correctionMm;
    const char* advice;
  };
  const Case cases[] = {
      {-4.0, "raccourcir l'élément rayonnant de 4.0 mm (2.0 mm de chaque côté)"},
      {2.46, "allonger l'élément rayonnant de 2.5 mm (1.2 mm de chaque côté)"},
      {-0.3, "raccourcir l'élément rayonnant de 0.3 mm (0.1 mm de chaque côté)"},
      {0.04, "garder l'élément rayonnant à sa longueur"},
  };
  // The advice comes back in cp437 and is compared as UTF-8.
  for (const Case& c : cases)
    EXPECT_EQ(cp437::textToUtf8(exports::drivenCorrectionAdvice(c.correctionMm)), c.advice) << c.correctionMm;
}

// At least 21 even steps over the band, the centre among them; the sweep's band without one.
TEST(PredictedTouchstone, FrequenciesHoldTheCentre) {
  // With no measured band the range is ±2 % of 432 MHz: 423.36 to 440.64 MHz in 21 steps of 0.864
  // MHz, with 432 at index 10. With 143 to 147 MHz the steps are 0.2 MHz and 144 falls at index 5.
  const std::vector<double> swept = exports::predictionFrequenciesMhz(432, 0, 0);
  ASSERT_EQ(swept.size(), 21u);
  EXPECT_DOUBLE_EQ(swept.front(), 423.36);
  EXPECT_DOUBLE_EQ(swept[10], 432);
  EXPECT_DOUBLE_EQ(swept.back(), 440.64);
  const std::vector<double> measured = exports::predictionFrequenciesMhz(144, 143, 147);
  ASSERT_EQ(measured.size(), 21u);
  EXPECT_DOUBLE_EQ(measured.front(), 143);
  EXPECT_DOUBLE_EQ(measured[5], 144);
  EXPECT_DOUBLE_EQ(measured.back(), 147);
}

}  // namespace
