/*
 * Checks the half-wave balun length, printed through the section's own pictures, and which
 * velocity factors are accepted.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "model/feed/coax_balun_design.h"
#include "model/number_format.h"

namespace {

TEST(CoaxBalunCompute, PrintsTheWorkedExamples) {
  struct Case {
    float centreFrequencyMhz;
    float velocityFactor;
    const char* lengthMm;
    const char* lengthIn;
  };
  // At 432 MHz the half wavelength is 299792.458 / 432 / 2 = 346.98 mm, and 0.66 of it is 229.01
  // mm, or 9.016 in.
  const Case cases[] = {
      {432, 0.66f, " 229.01", "  9.016"},
      {1296, 0.7f, "  80.96", "  3.187"},
      {2310, 0.99f, "  64.24", "  2.529"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.centreFrequencyMhz);
    const feed::BalunResult r = feed::computeBalunLength(c.centreFrequencyMhz, c.velocityFactor);
    EXPECT_EQ(model::formatPicture(feed::balunLengthMmPicture, r.halfWaveLengthMm), c.lengthMm);
    EXPECT_EQ(model::formatPicture(feed::balunLengthInchPicture, r.halfWaveLengthIn), c.lengthIn);
  }
}

TEST(CoaxBalunCompute, VelocityFactorMustLieStrictlyBetween0And1) {
  // Both 0 and 1 are refused, while 0.01 and 0.99 are accepted.
  const std::pair<float, bool> cases[] = {{0, false},    {-0.5f, false}, {1, false},
                                          {1.5f, false}, {0.99f, true},  {0.01f, true}};
  for (const auto& [factor, accepted] : cases) EXPECT_EQ(feed::isAcceptedVelocityFactor(factor), accepted) << factor;
}

}  // namespace
