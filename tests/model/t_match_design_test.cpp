/*
 * Checks the T-match calculator. computeTMatch turns a frequency in MHz into wavelength, dipole
 * and arm lengths, each in both mm and inches, plus an optional index into the tMatchDiameters
 * table. formatPicture then prints each length through the mm or the inch picture, so the expected
 * strings hold the printed rounding and padding.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "model/feed/t_match_design.h"
#include "model/number_format.h"

namespace {

TEST(TMatchCompute, PrintsTheWorkedExamples) {
  using feed::tMatchInchPicture;
  using feed::tMatchMmPicture;
  using model::formatPicture;
  const feed::TMatchResult r = feed::computeTMatch(432);
  EXPECT_EQ(formatPicture(tMatchMmPicture, r.wavelengthMm), "  693.96");
  EXPECT_EQ(formatPicture(tMatchInchPicture, r.wavelengthIn), "  27.321");
  EXPECT_EQ(formatPicture(tMatchMmPicture, r.dipoleLengthMm), "  328.24");
  EXPECT_EQ(formatPicture(tMatchInchPicture, r.dipoleLengthIn), "  12.923");
  EXPECT_EQ(formatPicture(tMatchMmPicture, r.armLengthMm), "   82.06");
  EXPECT_EQ(formatPicture(tMatchInchPicture, r.armLengthIn), "   3.231");
  // bandIndex is empty for a frequency between bands, so this assertion stops the test before the
  // dereferences below.
  ASSERT_TRUE(r.bandIndex);
  EXPECT_EQ(feed::tMatchDiameters[*r.bandIndex].dipoleText, "    4.765 mm  soit   0.188 pouce");
  EXPECT_EQ(feed::tMatchDiameters[*r.bandIndex].armText, "    4.765 mm  soit   0.188 pouce");

  const feed::TMatchResult at144 = feed::computeTMatch(144);
  EXPECT_EQ(formatPicture(tMatchMmPicture, at144.armLengthMm), "  246.18");
  EXPECT_EQ(formatPicture(tMatchInchPicture, at144.armLengthIn), "   9.692");
}

TEST(TMatchCompute, BandLimitsAreInclusive) {
  // Each frequency is paired with the band it must fall in. 50 and 54 both give band 0, and 1400
  // and 1440 both give band 6, so both ends of a band are inclusive. 54.01, 1301 and 2299 fall
  // between bands.
  const std::pair<float, std::optional<std::size_t>> cases[] = {
      {49.99f, std::nullopt},
      {50, 0},
      {54, 0},
      {54.01f, std::nullopt},
      {100, std::nullopt},
      {148, 1},
      {222, 2},
      {450, 3},
      {902, 4},
      {1300, 5},
      {1301, std::nullopt},
      {1399, std::nullopt},
      {1400, 6},
      {1440, 6},
      {2299, std::nullopt},
      {2310, 7},
  };
  for (const auto& [frequencyMhz, band] : cases)
    EXPECT_EQ(feed::computeTMatch(frequencyMhz).bandIndex, band) << frequencyMhz;
  EXPECT_EQ(feed::tMatchDiameters[0].dipoleText, "   12.7   mm  soit   0.5   pouce");
  EXPECT_EQ(feed::tMatchDiameters[0].armText, "    6.3   mm  soit   0.25  pouce");
  EXPECT_EQ(feed::tMatchDiameters[5].dipoleText, "    3.175 mm  soit   0.125 pouce");
}

}  // namespace
