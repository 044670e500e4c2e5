// The array's deck with NEC-2's symmetry (one Yagi mirrored by the GX card) against the deck with
// every Yagi written out, both run by nec2c: the same gain and cuts to 0.01 dB, the same feed
// impedances to 0.01 ohm, the same antenna temperature.
#ifndef _WIN32
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "export/solver/nec2c_output.h"
#include "export/solver/nec_deck.h"
#include "export/solver/noise_figures.h"
#include "export/solver/solver_process.h"
#include "support/yagi_design_setup.h"

namespace {

// Every feed's impedance of the output's first frequency, by increasing resistance.
std::vector<exports::FeedImpedance> feedsOf(const std::string& output) {
  // Reads the rows of the first ANTENNA INPUT PARAMETERS block: the heading's own line and the two
  // lines after it are skipped. Each following line of eight numbers then gives one feed, with its
  // seventh and eighth columns taken as resistance and reactance.
  std::vector<exports::FeedImpedance> feeds;
  std::size_t at = output.find("ANTENNA INPUT PARAMETERS");
  if (at == std::string::npos) return feeds;
  for (int skip = 0; skip < 3; ++skip) at = output.find('\n', at) + 1;
  // Reading stops at the first empty line, or at the first line that does not parse as eight
  // numbers, either of which ends the table.
  while (at < output.size() && output[at] != '\n') {
    const std::size_t end = output.find('\n', at);
    double column[8] = {};
    if (std::sscanf(output.c_str() + at, "%lf %lf %lf %lf %lf %lf %lf %lf", &column[0], &column[1], &column[2],
                    &column[3], &column[4], &column[5], &column[6], &column[7]) != 8)
      break;
    feeds.push_back({float(column[6]), float(column[7])});
    at = end + 1;
  }
  // Sorting by resistance pairs the feeds of the two decks by value rather than by the order in
  // which each output lists them.
  std::sort(feeds.begin(), feeds.end(), [](auto a, auto b) { return a.realOhm < b.realOhm; });
  return feeds;
}

TEST(CliArraySymmetry, MirroredDeckGivesTheFullDecksFigures) {
  const auto nec2c = exports::findNec2c();
  ASSERT_TRUE(nec2c) << "nec2c is not installed (scripts/deps.sh installs it)";
  const yagi::YagiDesign d = testsupport::acceptedDesign(testsupport::yagiInputs(144, 6, 6, 20, 3));
  struct Case {
    yagi::StackLayout layout;
    int count;
    float horizontalMm;
    float verticalMm;
    const char* gx;
  };
  // The two square cases share one GX card but use different spacings, the second with the
  // vertical distance the larger, so the mirror is checked for more than one shape.
  const Case cases[] = {{yagi::StackLayout::horizontal, 2, 2600, 0, "GX 6 010\n"},
                        {yagi::StackLayout::vertical, 2, 0, 2300, "GX 6 001\n"},
                        {yagi::StackLayout::square, 4, 2600, 2300, "GX 6 011\n"},
                        {yagi::StackLayout::square, 4, 1300, 3100, "GX 6 011\n"}};
  exports::ProcessRunner runner(*nec2c, 2);
  for (const Case& c : cases) {
    yagi::StackInputs in;
    in.count = c.count;
    in.layout = c.layout;
    in.distanceHorizontalMm = c.horizontalMm;
    in.distanceVerticalMm = c.verticalMm;
    const auto positions = yagi::stackPositionsOf(in);
    const std::string mirrored = exports::necArrayDeck(d, positions, true, exports::ArrayDeck::symmetric);
    EXPECT_NE(mirrored.find(c.gx), std::string::npos) << mirrored;
    // The test takes the outputs in the order the decks are passed: the full deck first, then the
    // mirrored one.
    const std::vector<std::string> outputs = runner.run({exports::necArrayDeck(d, positions), mirrored});
    const auto full = exports::centrePatternOf(exports::readNec2cFrequencies(outputs[0]).at(0));
    const auto half = exports::centrePatternOf(exports::readNec2cFrequencies(outputs[1]).at(0));
    ASSERT_TRUE(full && half) << c.gx;
    for (const auto& [a, b] : {std::pair{full->ePlane, half->ePlane}, std::pair{full->hPlane, half->hPlane}})
      for (std::size_t i = 0; i < a.gainDbi.size(); ++i)
        if (a.gainDbi[i] > -100) {
          // A tolerance of 0.0101 rather than 0.01 accepts a difference of exactly 0.01 despite
          // float rounding.
          EXPECT_NEAR(a.gainDbi[i], b.gainDbi[i], 0.0101) << c.gx << " degree " << i;
        }
    const auto fullFeeds = feedsOf(outputs[0]);
    const auto halfFeeds = feedsOf(outputs[1]);
    // Each deck must give one feed per Yagi, so count is the number of input rows expected in both
    // outputs.
    ASSERT_EQ(fullFeeds.size(), std::size_t(c.count));
    ASSERT_EQ(halfFeeds.size(), std::size_t(c.count));
    for (std::size_t i = 0; i < fullFeeds.size(); ++i) {
      EXPECT_NEAR(fullFeeds[i].realOhm, halfFeeds[i].realOhm, 0.0101) << c.gx;
      EXPECT_NEAR(fullFeeds[i].imaginaryOhm, halfFeeds[i].imaginaryOhm, 0.0101) << c.gx;
    }
    // Each deck's noise figures are taken from its own pattern's sphere and forward gain, with the
    // same remaining arguments, so only the pattern differs between the two.
    const auto fullNoise = exports::noiseFiguresOf(full->sphere, full->forwardGainDbi, 144, {});
    const auto halfNoise = exports::noiseFiguresOf(half->sphere, half->forwardGainDbi, 144, {});
    ASSERT_TRUE(fullNoise && halfNoise);
    EXPECT_NEAR(fullNoise->chosen.antennaTemperatureK, halfNoise->chosen.antennaTemperatureK, 0.1001) << c.gx;
  }
}

}  // namespace
#endif
