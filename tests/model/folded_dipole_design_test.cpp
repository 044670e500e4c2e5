/*
 * Checks computeFoldedDipole by printing its results through the folded-dipole pictures, so both
 * the values and their rounding are tested.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "model/feed/folded_dipole_design.h"
#include "model/number_format.h"

namespace {

struct FoldedDipoleCase {
  float centreFrequencyMhz;
  const char* wavelengthMm;
  const char* wavelengthIn;
  // A null pointer here, or in any later field, skips that value's check.
  const char* overallLengthMm;  // nullptr: not checked
  const char* overallLengthIn;
  const char* smallestSpacingMm;
  const char* largestSpacingMm;
  const char* smallestSpacingIn;
  const char* largestSpacingIn;
};

TEST(FoldedDipoleCompute, PrintsTheWorkedExamples) {
  // At 1296 MHz the wavelength is 299792.458 / 1296 = 231.32 mm and the overall length 0.473 of
  // it, 109.41 mm. The spacings are 0.02 and 0.1 of it, 4.63 and 23.13 mm.
  const FoldedDipoleCase cases[] = {
      {1296, " 231.32", "   9.107", " 109.41", "   4.308", "  4.63", " 23.13", "   0.182", "   0.911"},
      {50, "5995.85", " 236.057", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
      {2310, " 129.78", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
  };
  using model::formatPicture;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.centreFrequencyMhz);
    const feed::FoldedDipoleResult r = feed::computeFoldedDipole(c.centreFrequencyMhz);
    const std::pair<const char*, std::string> checks[] = {
        {c.wavelengthMm, formatPicture(feed::foldedDipoleLengthMmPicture, r.wavelengthMm)},
        {c.wavelengthIn, formatPicture(feed::foldedDipoleInchPicture, r.wavelengthIn)},
        {c.overallLengthMm, formatPicture(feed::foldedDipoleLengthMmPicture, r.overallLengthMm)},
        {c.overallLengthIn, formatPicture(feed::foldedDipoleInchPicture, r.overallLengthIn)},
        {c.smallestSpacingMm, formatPicture(feed::foldedDipoleSpacingMmPicture, r.smallestSpacingMm)},
        {c.largestSpacingMm, formatPicture(feed::foldedDipoleSpacingMmPicture, r.largestSpacingMm)},
        {c.smallestSpacingIn, formatPicture(feed::foldedDipoleInchPicture, r.smallestSpacingIn)},
        {c.largestSpacingIn, formatPicture(feed::foldedDipoleInchPicture, r.largestSpacingIn)},
    };
    for (const auto& [expected, printed] : checks) {
      // Only fields given an expected text are compared.
      if (expected) {
        EXPECT_EQ(printed, expected);
      }
    }
  }
  // The wavelength in metres, 0.2313213, prints in free format with a leading blank and no zero
  // before the point.
  EXPECT_EQ(model::formatFreeNumber(feed::computeFoldedDipole(1296).wavelengthM), " .2313213");
}

}  // namespace
