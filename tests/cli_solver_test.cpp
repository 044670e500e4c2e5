// The solver's verdict: the NEC-2 deck's sweep cards and frequencies, nec2c's output read back
// (patterns, feed impedance, sweep), the standing-wave ratio, and the JSON's solver object.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

#include "export/design_writers.h"
#include "export/solver/nec2c_output.h"
#include "export/solver/nec_deck.h"
#include "export/solver/noise_figures.h"
#include "support/yagi_design_setup.h"

namespace {

using testsupport::acceptedDesign;

// ---- nec2c's output, written as nec2c writes it ----

struct FakeFrequency {
  // One frequency block of the output: the frequency, the feed's resistance and reactance in ohms,
  // and one radiation pattern table for each entry of patterns, in the order the deck's RP cards
  // ask for them.
  double mhz;
  double resistance;
  double reactance;
  std::vector<std::vector<std::array<double, 3>>> patterns;  // rows of theta, phi, total gain
};

// Fills a 256-byte buffer with snprintf, which cuts longer text. The format may use up to three
// double conversions; values it does not use are ignored.
std::string line(const char* format, double a = 0, double b = 0, double c = 0) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, format, a, b, c);
  return buffer;
}

// Writes the blocks the reader looks for, in nec2c's column layout: a FREQUENCY line in %.4E, the
// input parameters with the impedance as the seventh and eighth numbers, then one RADIATION
// PATTERNS table per cut. Only the frequency, the impedance and each row's theta, phi and total
// gain vary; every other column is fixed text.
std::string nec2cOutput(const std::vector<FakeFrequency>& frequencies) {
  std::string out = "                               NUMERICAL ELECTROMAGNETICS CODE (nec2c)\n\n";
  for (const FakeFrequency& f : frequencies) {
    out += "\n                               --------- FREQUENCY --------\n";
    out += line("                                FREQUENCY : %.4E MHz\n", f.mhz);
    out += "                                WAVELENGTH: 2.0819E+00 Mtr\n\n";
    out += "                        --------- ANTENNA INPUT PARAMETERS ---------\n";
    out +=
        "  TAG   SEG       VOLTAGE (VOLTS)         CURRENT (AMPS)         IMPEDANCE (OHMS)        ADMITTANCE (MHOS)    "
        " POWER\n";
    out +=
        "  No:   No:     REAL      IMAGINARY     REAL      IMAGINARY     REAL      IMAGINARY    REAL       IMAGINARY   "
        "(WATTS)\n";
    // The "% .4E" format puts a space before positive numbers, so they take the same width as
    // negative ones and the columns stay aligned.
    out += line("    2     7  1.0000E+00  0.0000E+00  2.4411E-02  4.2705E-04 % .4E % .4E", f.resistance, f.reactance) +
           "  2.4411E-02  4.2705E-04  1.2205E-02\n\n";
    for (const auto& pattern : f.patterns) {
      out += "\n                             ---------- RADIATION PATTERNS -----------\n\n";
      out +=
          " ---- ANGLES -----     ----- POWER GAINS -----       ---- POLARIZATION ----   ---- E(THETA) ----    ----- "
          "E(PHI) ------\n";
      out +=
          "  THETA      PHI       VERTC    HORIZ    TOTAL       AXIAL      TILT  SENSE   MAGNITUDE    PHASE    "
          "MAGNITUDE     PHASE\n";
      out +=
          " DEGREES   DEGREES        DB       DB       DB       RATIO   DEGREES            VOLTS/M   DEGREES     "
          "VOLTS/M   DEGREES\n";
      for (const auto& row : pattern)
        out += line(" %7.2f %9.2f   -999.99", row[0], row[1]) + line(" %8.2f %8.2f", row[2], row[2]) +
               "      0.0000    -90.00 LINEAR  0.0000E+00    180.00  3.4810E+00    -70.79\n";
      out += "\n";
    }
  }
  return out;
}

// Gains falling 0.15 dB a degree away from forward in the XY cut (-3 dB at 20 degrees) but for a
// rear lobe of 5 dBi at phi 200, 0.1 dB a degree in the XZ cut (-3 dB at 30 degrees).
constexpr double peakDbi = 13.28;
// Theta 90 and phi 0 to 359, so the row index equals phi and rows[200] is phi 200. At phi 180 the
// gain is 13.28 - 27 = -13.72 dBi, and the lobe is 5 dBi; the test reads these as 27 and 8.28 dB.
std::vector<std::array<double, 3>> xyCut() {
  std::vector<std::array<double, 3>> rows;
  for (int phi = 0; phi < 360; ++phi) rows.push_back({90, double(phi), peakDbi - 0.15 * std::min(phi, 360 - phi)});
  rows[200][2] = 5;
  return rows;
}
// Phi 0 and theta 0 to 359, falling away from theta 90 with the distance measured around the
// circle: theta 270 is 180 degrees away and 18 dB down.
std::vector<std::array<double, 3>> xzCut() {
  std::vector<std::array<double, 3>> rows;
  for (int theta = 0; theta < 360; ++theta)
    rows.push_back({double(theta), 0, peakDbi - 0.1 * std::min(std::abs(theta - 90), 360 - std::abs(theta - 90))});
  return rows;
}
// Two rows, straight ahead and straight back, as the deck's first RP card at each sweep frequency
// asks.
std::vector<std::array<double, 3>> forwardAndBack(double forward, double back) {
  return {{90, 0, forward}, {90, 180, back}};
}
// The deck's rear halves at a sweep frequency: the XY cut from phi 90 to 270, `back` but for a lobe
// of `lobe` at phi 150, and the XZ cut from theta 180 to 360, 1 dB under `back`.
std::vector<std::array<double, 3>> xyRearHalf(double back, double lobe) {
  // 181 rows, phi 90 to 270 inclusive, matching the deck's RP 0 1 181 card; rows[60] is phi 150.
  std::vector<std::array<double, 3>> rows;
  for (int phi = 90; phi <= 270; ++phi) rows.push_back({90, double(phi), phi == 150 ? lobe : back});
  return rows;
}
std::vector<std::array<double, 3>> xzRearHalf(double back) {
  std::vector<std::array<double, 3>> rows;
  // 181 rows, theta 180 to 360 inclusive, matching RP 0 181 1.
  for (int theta = 180; theta <= 360; ++theta) rows.push_back({double(theta), 0, back - 1});
  return rows;
}
// The three tables come in the order of the deck's RP cards at a sweep frequency.
FakeFrequency sweepFrequency(double mhz, double resistance, double reactance, double forward, double back,
                             double lobe) {
  return {mhz, resistance, reactance, {forwardAndBack(forward, back), xyRearHalf(back, lobe), xzRearHalf(back)}};
}

// The centre first, then -2 %, -1 %, +1 % and +2 %: 144 × 0.98 = 141.12, × 0.99 = 142.56, × 1.01 =
// 145.44, × 1.02 = 146.88, in the order of the deck's FR cards.
const std::vector<double> requested = {144, 141.12, 142.56, 145.44, 146.88};

// The centre has both full cuts and an impedance near 50 ohms. Each sweep frequency has a plain
// impedance chosen for a known SWR: 25 and 100 ohms give 2, 50 + j50 gives 2.62, and 50 gives 1.
std::vector<FakeFrequency> completeRun() {
  return {{144, 40.953, -0.71645, {xyCut(), xzCut()}},
          sweepFrequency(141.12, 25, 0, 12.5, 2.4, 4.5),
          sweepFrequency(142.56, 100, 0, 13.0, -1.2, 1.0),
          sweepFrequency(145.44, 50, 50, 13.6, -6.8, -8.0),
          sweepFrequency(146.88, 50, 0, 13.1, 1.1, 3.1)};
}

TEST(CliSolverOutput, PatternsImpedanceAndSweepOfOneRun) {
  // The frequencies read back must match the requested ones. The sweep comes back in ascending
  // frequency, so the centre, written first, sits at index 2.
  const auto result = exports::solverResultOf(exports::readNec2cFrequencies(nec2cOutput(completeRun())), requested);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->centreFrequencyMhz, 144);
  EXPECT_FLOAT_EQ(result->pattern.forwardGainDbi, 13.28f);
  // The E-plane width comes from the XY cut (3 dB down at 20 degrees each side), and the H-plane
  // width from the XZ cut (30 degrees each side).
  EXPECT_FLOAT_EQ(result->pattern.ePlaneWidthDeg, 40.0f);
  EXPECT_FLOAT_EQ(result->pattern.hPlaneWidthDeg, 60.0f);
  EXPECT_FLOAT_EQ(result->pattern.frontToBackDb, 27.0f);  // 0.15 dB x 180 degrees
  EXPECT_FLOAT_EQ(result->pattern.frontToRearDb, 8.28f);  // the lobe at phi 200
  EXPECT_FLOAT_EQ(result->feed.realOhm, 40.953f);
  EXPECT_FLOAT_EQ(result->feed.imaginaryOhm, -0.71645f);
  EXPECT_FLOAT_EQ(result->swr, 1.22f);
  ASSERT_EQ(result->sweep.size(), 5u);
  const double frequencies[] = {141.12, 142.56, 144, 145.44, 146.88};
  const float gains[] = {12.5f, 13.0f, 13.28f, 13.6f, 13.1f};
  // Front to back is the forward gain less the gain at phi 180: 12.5 - 2.4 = 10.1, 13.0 + 1.2 =
  // 14.2, 13.6 + 6.8 = 20.4, 13.1 - 1.1 = 12.0. Front to rear takes the stronger of the back and
  // the lobe: 12.5 - 4.5 = 8.0 and 13.1 - 3.1 = 10.0 where the lobe wins, and 20.4 at 145.44 MHz,
  // where -6.8 beats the lobe at -8.
  const float ratios[] = {10.1f, 14.2f, 27.0f, 20.4f, 12.0f};
  // The lobe at phi 150, straight back when it is stronger, the XZ cut's 1 dB less never.
  const float rearRatios[] = {8.0f, 12.0f, 8.28f, 20.4f, 10.0f};
  // The SWRs of the impedances written by completeRun, rounded to hundredths.
  const float swrs[] = {2.0f, 2.0f, 1.22f, 2.62f, 1.0f};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(result->sweep[i].frequencyMhz, frequencies[i]);
    EXPECT_FLOAT_EQ(result->sweep[i].gainDbi, gains[i]) << i;
    EXPECT_FLOAT_EQ(result->sweep[i].frontToBackDb, ratios[i]) << i;
    EXPECT_FLOAT_EQ(result->sweep[i].frontToRearDb, rearRatios[i]) << i;
    EXPECT_FLOAT_EQ(result->sweep[i].swr, swrs[i]) << i;
  }
}

TEST(CliSolverOutput, AnIncompleteRunGivesNothing) {
  struct Case {
    const char* label;
    std::vector<FakeFrequency> run;
  };
  // Each case starts from a complete run and breaks one thing; any gap must give no result rather
  // than partial figures.
  std::vector<Case> cases;
  auto run = completeRun();
  run.pop_back();
  cases.push_back({"a frequency missing", run});
  run = completeRun();
  // The centre's XZ cut loses theta 359.
  run[0].patterns[1].pop_back();
  cases.push_back({"a cut of 359 degrees", run});
  run = completeRun();
  // 142.7 is not among the requested frequencies.
  run[2].mhz = 142.7;
  cases.push_back({"another frequency", run});
  run = completeRun();
  // Removing phi 180 from both the two-row table and the rear half, where row 90 is phi 180,
  // leaves no gain straight back at 145.44 MHz.
  run[3].patterns[0].pop_back();
  run[3].patterns[1].erase(run[3].patterns[1].begin() + 90);  // phi 180 in the rear half
  cases.push_back({"no gain backwards", run});
  run = completeRun();
  // The centre keeps only its XY cut.
  run[0].patterns.pop_back();
  cases.push_back({"one cut at the centre", run});
  run = completeRun();
  // 141.12 MHz loses its XZ rear half.
  run[1].patterns.pop_back();
  cases.push_back({"no rear half of the XZ cut", run});
  run = completeRun();
  // Row 60 of the XZ rear half is theta 240.
  run[4].patterns[2].erase(run[4].patterns[2].begin() + 60);
  cases.push_back({"a degree missing from a rear half", run});
  for (const Case& c : cases)
    EXPECT_FALSE(exports::solverResultOf(exports::readNec2cFrequencies(nec2cOutput(c.run)), requested)) << c.label;
  // Empty output, and output cut in the middle, give no result either.
  EXPECT_FALSE(exports::solverResultOf(exports::readNec2cFrequencies(""), requested));
  std::string truncated = nec2cOutput(completeRun());
  truncated.resize(truncated.size() / 2);
  EXPECT_FALSE(exports::solverResultOf(exports::readNec2cFrequencies(truncated), requested));
}

// The sphere at 5 degrees as nec2c writes it, theta swept within each phi, whole or the quarter
// the decks ask for: a cardioid 1 + x, whose sky share is 1/2 + sin(elevation)/4.
std::vector<std::array<double, 3>> cardioidSphere(int lastThetaDeg = 180, int lastPhiDeg = 355) {
  // Rows run theta 0 to lastThetaDeg inside each phi from 0 to lastPhiDeg, 5 degrees apart. The
  // gain is 10 log10(1 + x), and it is -999.99 where 1 + x is zero (theta 90, phi 180), since
  // there is no logarithm of zero. The defaults give the whole sphere, 37 × 72 rows; (90, 180)
  // gives the quarter of the deck's 19 × 37 card.
  std::vector<std::array<double, 3>> rows;
  for (int phi = 0; phi <= lastPhiDeg; phi += 5)
    for (int theta = 0; theta <= lastThetaDeg; theta += 5) {
      const double x = std::sin(theta * std::numbers::pi / 180) * std::cos(phi * std::numbers::pi / 180);
      rows.push_back({double(theta), double(phi), x > -1 + 1e-12 ? 10 * std::log10(1 + x) : -999.99});
    }
  return rows;
}

TEST(CliSolverNoise, AntennaTemperatureFromTheWholeSphere) {
  auto run = completeRun();
  // The sphere is the centre's third table, after the two cuts, as the deck's third RP card orders
  // it.
  run[0].patterns.push_back(cardioidSphere());
  const auto result = exports::solverResultOf(exports::readNec2cFrequencies(nec2cOutput(run)), requested);
  ASSERT_TRUE(result);
  // With no temperatures given, the figures use 200 K for the sky and 1000 K for the earth.
  const auto noise = exports::noiseFiguresOf(result->pattern.sphere, 13.28f, 144, {});
  ASSERT_TRUE(noise);
  EXPECT_EQ(noise->skyTemperatureK, 200);
  EXPECT_EQ(noise->earthTemperatureK, 1000);
  EXPECT_EQ(noise->chosen.elevationDeg, 30);
  EXPECT_NEAR(noise->chosen.antennaTemperatureK, 500, 1);  // 0.625 x 200 + 0.375 x 1000
  // 19 elevations, from 0 to 90 in 5 degree steps.
  ASSERT_EQ(noise->elevations.size(), 19u);
  // Along the horizon, half of each: 13.28 - 10 log10(600).
  EXPECT_EQ(exports::noiseJson({noise->skyTemperatureK, noise->earthTemperatureK, noise->elevations[0], {}}, 0),
            "{\n  \"skyTemperatureK\": 200,\n  \"earthTemperatureK\": 1000,\n  \"elevationDeg\": 0,\n"
            "  \"antennaTemperatureK\": 600,\n  \"gOverTDb\": -14.5,\n  \"elevations\": []\n}");
  EXPECT_NEAR(noise->elevations[18].antennaTemperatureK, 400, 1);  // 0.75 x 200 + 0.25 x 1000
  // The temperatures given, and an elevation between the rows.
  const auto given = exports::noiseFiguresOf(result->pattern.sphere, 13.28f, 144, {10, 290, 12.5f});
  ASSERT_TRUE(given);
  EXPECT_EQ(given->elevations[0].antennaTemperatureK, 150);
  EXPECT_NEAR(given->chosen.antennaTemperatureK, 150 - 140 * std::sin(12.5 * std::numbers::pi / 180) / 2, 0.5);
  // The quarter, mirrored: the same figures.
  auto quarterRun = completeRun();
  quarterRun[0].patterns.push_back(cardioidSphere(90, 180));
  const auto quarter = exports::solverResultOf(exports::readNec2cFrequencies(nec2cOutput(quarterRun)), requested);
  ASSERT_TRUE(quarter);
  // The quarter, once mirrored, must give exactly the same gain table as the whole sphere.
  EXPECT_EQ(quarter->pattern.sphere.gain, result->pattern.sphere.gain);
  // A direction missing: no sphere, no noise.
  run[0].patterns[2].pop_back();
  const auto partial = exports::solverResultOf(exports::readNec2cFrequencies(nec2cOutput(run)), requested);
  ASSERT_TRUE(partial);
  EXPECT_FALSE(exports::noiseFiguresOf(partial->pattern.sphere, 13.28f, 144, {}));
}

// The SWR is (1 + |G|) / (1 - |G|) with G = (Z - 50) / (Z + 50), rounded to hundredths. For 50 +
// j50, |G| = 50 / 111.8 = 0.447, which gives 2.618, read as 2.62. For 40.953 - j0.716, |G| =
// 0.0998, which gives 1.22. A pure reactance has |G| = 1, so the ratio is infinite.
TEST(CliSolverOutput, StandingWaveRatioOnFiftyOhms) {
  struct Case {
    exports::FeedImpedance z;
    float swr;
  };
  for (const Case& c : {Case{{50, 0}, 1.0f}, Case{{100, 0}, 2.0f}, Case{{25, 0}, 2.0f}, Case{{50, 50}, 2.62f},
                        Case{{40.953f, -0.71645f}, 1.22f}, Case{{0, 50}, std::numeric_limits<float>::infinity()}})
    EXPECT_FLOAT_EQ(exports::standingWaveRatioOf(c.z), c.swr) << c.z.realOhm << " " << c.z.imaginaryOhm;
}

// ---- The deck's sweep ----

TEST(CliSolverDeck, OneRunOfFiveFrequenciesOverFourPercent) {
  // The same design as the command line's yagi tests.
  const yagi::YagiDesign d = acceptedDesign(144, 10, 6, 20, 3);
  EXPECT_EQ(exports::necDeckFrequenciesMhz(d), requested);
  const std::string deck = exports::writeNecDeck(d);
  const std::string tail = deck.substr(deck.find("FR 0 1 "));
  // At the centre: the XY cut at theta 90 and the XZ cut at phi 0, each in 360 one-degree steps,
  // then the quarter sphere of 19 thetas by 37 phis, 5 degrees apart. At each sweep frequency:
  // straight ahead and back, then the two rear halves of 181 steps that the tests above write.
  EXPECT_EQ(tail,
            "FR 0 1 0 0 144.000000 0.0\n"
            "RP 0 1 360 1000 90.0 0.0 0.0 1.0\n"
            "RP 0 360 1 1000 0.0 0.0 1.0 0.0\n"
            "RP 0 19 37 1000 0.0 0.0 5.0 5.0\n"
            "FR 0 1 0 0 141.120000 0.0\n"
            "RP 0 1 2 1000 90.0 0.0 0.0 180.0\n"
            "RP 0 1 181 1000 90.0 90.0 0.0 1.0\n"
            "RP 0 181 1 1000 180.0 0.0 1.0 0.0\n"
            "FR 0 1 0 0 142.560000 0.0\n"
            "RP 0 1 2 1000 90.0 0.0 0.0 180.0\n"
            "RP 0 1 181 1000 90.0 90.0 0.0 1.0\n"
            "RP 0 181 1 1000 180.0 0.0 1.0 0.0\n"
            "FR 0 1 0 0 145.440000 0.0\n"
            "RP 0 1 2 1000 90.0 0.0 0.0 180.0\n"
            "RP 0 1 181 1000 90.0 90.0 0.0 1.0\n"
            "RP 0 181 1 1000 180.0 0.0 1.0 0.0\n"
            "FR 0 1 0 0 146.880000 0.0\n"
            "RP 0 1 2 1000 90.0 0.0 0.0 180.0\n"
            "RP 0 1 181 1000 90.0 90.0 0.0 1.0\n"
            "RP 0 181 1 1000 180.0 0.0 1.0 0.0\n"
            "EN\n");
  // A comment card states the sweep in words; the deck must contain it.
  EXPECT_NE(deck.find("CM Sweep from -2 % to +2 % of the centre in steps of 1 %: gains forward\n"), std::string::npos);
}

// ---- The JSON's solver object ----

TEST(CliSolverJson, SolverObjectBesideTheEstimatesKeys) {
  const yagi::YagiDesign d = acceptedDesign(144, 3, 6, 20, 3);
  const auto result = exports::solverResultOf(exports::readNec2cFrequencies(nec2cOutput(completeRun())), requested);
  ASSERT_TRUE(result);
  const std::string plain = exports::writeDesignJson(d);
  // Passing the result adds the solver object; without it, the JSON is the plain estimate.
  const std::string json = exports::writeDesignJson(d, &*result);
  // The estimate's object stays as it is; the solver's follows its elements.
  const std::string estimate = plain.substr(0, plain.size() - 3);  // without "\n}\n"
  // The estimate's keys come first, unchanged, and the solver object is appended as the last key
  // before the closing brace. gainDbd is gainDbi less 2.15: 13.28 - 2.15 = 11.13.
  ASSERT_TRUE(json.starts_with(estimate)) << json;
  // 2.081892 m x 51 / 40 and / 60 degrees.
  EXPECT_EQ(json.substr(estimate.size()),
            ",\n"
            "  \"solver\": {\n"
            "    \"frequencyMhz\": 144,\n"
            "    \"gainDbi\": 13.28,\n"
            "    \"gainDbd\": 11.13,\n"
            "    \"frontToBackDb\": 27,\n"
            "    \"frontToRearDb\": 8.28,\n"
            "    \"beamWidthHorizontalDeg\": 40,\n"
            "    \"beamWidthVerticalDeg\": 60,\n"
            "    \"stackingHorizontalMm\": 2654.4124,\n"
            "    \"stackingVerticalMm\": 1769.6083,\n"
            "    \"feedImpedanceOhm\": {\n"
            "      \"real\": 40.953,\n"
            "      \"imaginary\": -0.71645\n"
            "    },\n"
            "    \"swr\": 1.22,\n"
            "    \"sweep\": [\n"
            "      {\n"
            "        \"frequencyMhz\": 141.12,\n"
            "        \"gainDbi\": 12.5,\n"
            "        \"frontToBackDb\": 10.1,\n"
            "        \"frontToRearDb\": 8,\n"
            "        \"swr\": 2\n"
            "      },\n"
            "      {\n"
            "        \"frequencyMhz\": 142.56,\n"
            "        \"gainDbi\": 13,\n"
            "        \"frontToBackDb\": 14.2,\n"
            "        \"frontToRearDb\": 12,\n"
            "        \"swr\": 2\n"
            "      },\n"
            "      {\n"
            "        \"frequencyMhz\": 144,\n"
            "        \"gainDbi\": 13.28,\n"
            "        \"frontToBackDb\": 27,\n"
            "        \"frontToRearDb\": 8.28,\n"
            "        \"swr\": 1.22\n"
            "      },\n"
            "      {\n"
            "        \"frequencyMhz\": 145.44,\n"
            "        \"gainDbi\": 13.6,\n"
            "        \"frontToBackDb\": 20.4,\n"
            "        \"frontToRearDb\": 20.4,\n"
            "        \"swr\": 2.62\n"
            "      },\n"
            "      {\n"
            "        \"frequencyMhz\": 146.88,\n"
            "        \"gainDbi\": 13.1,\n"
            "        \"frontToBackDb\": 12,\n"
            "        \"frontToRearDb\": 10,\n"
            "        \"swr\": 1\n"
            "      }\n"
            "    ]\n"
            "  }\n"
            "}\n");
}

}  // namespace
