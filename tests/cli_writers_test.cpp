// The command line's pure parts: the Yagi command and its refusals, the JSON, CSV and NEC-2
// writers, and the text output against the results-file fixtures.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "export/design_writers.h"
#include "export/format/number_text.h"
#include "export/solver/nec_deck.h"
#include "support/command_line_run.h"
#include "support/yagi_design_setup.h"
#include "text/cp437.h"

namespace {

using testsupport::runCommandLine;

using testsupport::acceptedDesign;
using testsupport::yagiInputs;

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// ---- Numbers ----

TEST(CliNumberText, ShortestFormReadsBackAndFixedAlwaysHasAPoint) {
  EXPECT_EQ(exports::shortestText(144.0f), "144");
  EXPECT_EQ(exports::shortestText(20.0f), "20");
  EXPECT_EQ(exports::shortestText(0.1f), "0.1");
  EXPECT_EQ(exports::shortestText(1026.3728f), "1026.3728");
  EXPECT_EQ(exports::shortestText(1e20f), "1e+20");
  EXPECT_EQ(exports::shortestText(-0.00012f), "-0.00012");
  for (float value : {0.1f, 2081.892f, 6.245676f, 1.0e-7f, 3.4e38f, 0.2639964f})
    EXPECT_EQ(std::strtof(exports::shortestText(value).c_str(), nullptr), value) << exports::shortestText(value);
  EXPECT_EQ(exports::fixedText(0.5, 6), "0.500000");
  EXPECT_EQ(exports::fixedText(-0.0000001, 6), "0.000000");
  EXPECT_EQ(exports::fixedText(-0.51006357, 6), "-0.510064");
  EXPECT_EQ(exports::fixedText(12.0, 0), "12.0");
}

// Fixed decimals are printf's digits, halves and large values included.
TEST(CliNumberText, FixedDecimalsArePrintfsDigits) {
  std::mt19937 random(20261214);
  std::uniform_real_distribution<double> spread(-3.0, 12.0);
  std::vector<double> values = {0.125,  0.375,       2.5, 3.5,   -2.5, 1.005, 2.675,
                                0.0005, 999999.9995, 4e9, 1e300, -0.0, 0.0,   1e-320};
  for (int i = 0; i < 20000; ++i) {
    const double value = std::pow(10.0, spread(random)) * (i % 2 ? -1 : 1);
    values.push_back(i % 3 ? value : std::round(value * 8) / 8);  // every third a binary half or eighth
  }
  for (double value : values)
    for (int decimals : {0, 1, 2, 3, 6}) {
      char buffer[400];
      std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
      std::string expected = buffer;
      if (expected.starts_with('-') && expected.find_first_not_of("-0.") == std::string::npos) expected.erase(0, 1);
      if (expected.find('.') == std::string::npos) expected += ".0";
      ASSERT_EQ(exports::fixedText(value, decimals), expected) << value << " with " << decimals << " decimals";
    }
}

#if defined(__cpp_lib_to_chars) && !defined(_WIN32)
// The portable writer gives what the standard library's shortest form gives, on every kind of float.
TEST(CliNumberText, ShortestFormIsTheStandardShortestForm) {
  std::mt19937 random(20261214);
  std::uniform_int_distribution<std::uint32_t> bits;
  for (int i = 0; i < 20000; ++i) {
    std::uint32_t pattern = bits(random);
    float value = 0;
    std::memcpy(&value, &pattern, sizeof value);
    if (!std::isfinite(value)) continue;
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    ASSERT_EQ(exports::shortestText(value), std::string(buffer, end)) << pattern;
  }
}
#endif

// ---- Refusals: the design dialogue's checks, in its order ----

struct RefusalCase {
  const char* label;
  std::vector<std::string_view> args;  // after "yagi"
  const char* message;                 // empty: accepted
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.label; }

class CliYagiRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(CliYagiRefusal, SaysWhichValueAndWhy) {
  const RefusalCase& c = GetParam();
  std::vector<std::string_view> args = {"yagi", "--format", "json"};
  args.insert(args.end(), c.args.begin(), c.args.end());
  const cli::CommandResult result = runCommandLine(args);
  EXPECT_EQ(result.errorMessage, c.message);
  EXPECT_EQ(result.status, *c.message == '\0' ? 0 : 2);
}

// The design's options: frequency, elements, element and boom diameters, mounting.
std::vector<std::string_view> design(std::string_view frequency, std::string_view elements, std::string_view element,
                                     std::string_view boom, std::string_view mounting) {
  return {"--frequency", frequency,         "--elements", elements,     "--element-diameter",
          element,       "--boom-diameter", boom,         "--mounting", mounting};
}
std::vector<std::string_view> inches(std::vector<std::string_view> args) {
  args.insert(args.end(), {"--units", "inch"});
  return args;
}

INSTANTIATE_TEST_SUITE_P(
    Cli, CliYagiRefusal,
    testing::Values(
        RefusalCase{"FrequencyZero", design("0", "10", "6", "20", "3"),
                    "fréquence refusée (0 MHz) : elle doit être d'au moins 0.1 MHz et d'au plus 2310 MHz."},
        RefusalCase{"FrequencyAboveTheTop", design("2310.01", "10", "6", "20", "3"),
                    "fréquence refusée (2310.01 MHz) : elle doit être d'au moins 0.1 MHz et d'au plus 2310 MHz."},
        RefusalCase{"TopFrequency", design("2310", "10", "1", "5", "3"), ""},
        RefusalCase{"FortyNineElements", design("144", "49", "6", "20", "3"), "trop d'éléments (49) : 48 au plus."},
        RefusalCase{"OneElement", design("144", "1", "6", "20", "3"),
                    "nombre d'éléments refusé (1) : un nombre entier de 2 à 48 est demandé."},
        RefusalCase{"HalfAnElement", design("144", "2.5", "6", "20", "3"),
                    "nombre d'éléments refusé (2.5) : un nombre entier de 2 à 48 est demandé."},
        RefusalCase{"ElementDiameterZero", design("144", "10", "0", "20", "3"),
                    "diamètre des éléments refusé (0 mm) : il doit être supérieur à 0."},
        RefusalCase{"ElementsTooThick", design("144", "10", "750", "20", "3"),
                    "diamètre des éléments refusé (750 mm) : il doit rester sous 0.36 longueur d'onde, soit "
                    "749.48 mm à 144 MHz."},
        RefusalCase{"ElementsTooThickInInches", inches(design("144", "10", "30", "1", "3")),
                    "diamètre des éléments refusé (30 pouce(s)) : il doit rester sous 0.36 longueur d'onde, soit "
                    "29.507 pouce(s) à 144 MHz."},
        RefusalCase{"FrequencyAsTyped", design("0.0999", "10", "6", "20", "3"),
                    "fréquence refusée (0.0999 MHz) : elle doit être d'au moins 0.1 MHz et d'au plus 2310 MHz."},
        RefusalCase{"BoomNegativeInInches", inches(design("144", "10", "0.25", "-1", "3")),
                    "diamètre du boom refusé (-1 pouce(s)) : il doit être supérieur à 0."},
        RefusalCase{"BoomBeyondTheCorrection", design("144", "10", "6", "150", "1"),
                    "diamètre du boom trop grand pour la correction (150 mm) : il doit rester sous 0.07 "
                    "longueur d'onde, soit 145.73 mm à 144 MHz."},
        RefusalCase{"BoomBeyondTheCorrectionInInches", inches(design("144", "10", "0.25", "6", "1")),
                    "diamètre du boom trop grand pour la correction (6 pouce(s)) : il doit rester sous 0.07 "
                    "longueur d'onde, soit 5.737 pouce(s) à 144 MHz."},
        RefusalCase{"SameBoomInsulatedOnTheBoom", design("144", "10", "6", "150", "2"), ""}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.label); });

TEST(YagiModel, TooLongABoomIsRefusedWithItsLimit) {
  yagi::SpacingTable spacings = yagi::referenceSpacingMm;
  spacings[0] = 5000;  // more than 21 wavelengths at 1296 MHz
  const auto result = yagi::designYagi(yagiInputs(1296, 2, 3, 10, 2), spacings);
  ASSERT_TRUE(std::holds_alternative<yagi::DesignRefusal>(result));
  EXPECT_EQ(cp437::textToUtf8(yagi::refusalMessage(std::get<yagi::DesignRefusal>(result))),
            "boom de plus de 18 longueurs d'onde : trop d'éléments pour cette méthode.");
}

// ---- JSON and CSV ----

TEST(CliDesignJson, ThreeElementsWholeObject) {
  const std::string expected = R"({
  "frequencyMhz": 144,
  "elementCount": 3,
  "units": "mm",
  "elementDiameterMm": 6,
  "boomDiameterMm": 20,
  "mounting": 3,
  "wavelengthMm": 2081.892,
  "boomCorrectionMm": 6.245676,
  "gainDbd": 4.7,
  "beamWidthHorizontalDeg": 52,
  "beamWidthVerticalDeg": 70,
  "boomLengthMm": 549.612,
  "boomLengthWavelengths": 0.2639964,
  "boomToCutMm": 575.612,
  "stackingHorizontalMm": 2041.8556,
  "stackingVerticalMm": 1516.8071,
  "bandwidthMhz": 2.016,
  "toleranceMm": 6.245676,
  "band": "2 m",
  "shoulderMm": null,
  "velocityFactor": 0.66,
  "balunLengthMm": 687.0244,
  "warnings": [],
  "elements": [
    {
      "name": "reflector",
      "lengthMm": 1026.3728,
      "electricalLengthMm": 1020.12714,
      "positionMm": 0,
      "fromBoomEndMm": 13,
      "spacingMm": null,
      "protrusionMm": null
    },
    {
      "name": "driven",
      "lengthMm": 984.7349,
      "electricalLengthMm": 984.7349,
      "positionMm": 385.146,
      "fromBoomEndMm": 398.146,
      "spacingMm": 385.146,
      "protrusionMm": null
    },
    {
      "name": "director1",
      "lengthMm": 936.2313,
      "electricalLengthMm": 929.98566,
      "positionMm": 549.612,
      "fromBoomEndMm": 562.612,
      "spacingMm": 164.466,
      "protrusionMm": null
    }
  ],
  "workshop": {
    "stockLengthMm": 2000,
    "kerfMm": 2,
    "rods": [
      {
        "pieces": [
          "reflector",
          "director1"
        ],
        "offcutMm": 33.395874
      },
      {
        "pieces": [
          "driven"
        ],
        "offcutMm": 1013.2651
      }
    ],
    "joined": [],
    "rodCount": 2,
    "groups": [
      {
        "lengthMm": 1026.3728,
        "elements": [
          "reflector"
        ],
        "totalMm": 1026.3728
      },
      {
        "lengthMm": 984.7349,
        "elements": [
          "driven"
        ],
        "totalMm": 984.7349
      },
      {
        "lengthMm": 936.2313,
        "elements": [
          "director1"
        ],
        "totalMm": 936.2313
      }
    ],
    "totalElementLengthMm": 2947.339,
    "elementWallMm": null,
    "boomWallMm": 1.5,
    "boomShape": "round",
    "elementsMassKg": 0.22500193,
    "boomMassKg": 0.13548976,
    "massKg": 0.3604917,
    "balanceFromBoomEndMm": 305.57,
    "windAreaElementsM2": 0.017684035,
    "windAreaBoomM2": 0.01151224,
    "windLoadN": 16.949245,
    "windSpeedKmh": 130
  }
}
)";
  EXPECT_EQ(exports::writeDesignJson(acceptedDesign(144, 3, 6, 20, 3)), expected);
}

TEST(CliDesignJson, OutsideEveryBandTheBandIsNull) {
  const std::string json = exports::writeDesignJson(acceptedDesign(1000, 12, 3, 10, 2));
  EXPECT_NE(json.find("\n  \"band\": null,\n"), std::string::npos) << json;
  EXPECT_NE(json.find("\n  \"boomCorrectionMm\": 0,\n"), std::string::npos) << json;
}

TEST(CliDesignCsv, HeaderThenOneRowPerElement) {
  EXPECT_EQ(exports::writeDesignCsv(acceptedDesign(144, 3, 6, 20, 3)),
            "name,lengthMm,lengthInch,electricalLengthMm,positionMm,fromBoomEndMm,spacingMm,protrusionMm\n"
            "reflector,1026.3728,40.4083,1020.12714,0,13,,\n"
            "driven,984.7349,38.769012,984.7349,385.146,398.146,385.146,\n"
            "director1,936.2313,36.85943,929.98566,549.612,562.612,164.466,\n");
}

// ---- NEC-2 deck ----

TEST(CliNecDeck, WorkedExampleCarriesTheElectricalLengths) {
  const std::vector<std::string> lines = linesOf(exports::writeNecDeck(acceptedDesign(144, 10, 6, 20, 3)));
  std::vector<std::string> cards;
  for (const std::string& line : lines) {
    EXPECT_LE(line.size(), 80u) << line;
    for (char c : line) EXPECT_TRUE(static_cast<unsigned char>(c) < 0x80 && c >= ' ') << line;
    if (!line.starts_with("CM")) cards.push_back(line);
  }
  const std::vector<std::string> expected = {"CE",
                                             "GW 1 13 0.000000 -0.510064 0.0 0.000000 0.510064 0.0 0.0030000",
                                             "GW 2 13 0.385146 -0.492367 0.0 0.385146 0.492367 0.0 0.0030000",
                                             "GW 3 13 0.549612 -0.464993 0.0 0.549612 0.464993 0.0 0.0030000",
                                             "GW 4 13 0.924354 -0.459745 0.0 0.924354 0.459745 0.0 0.0030000",
                                             "GW 5 13 1.374039 -0.453168 0.0 1.374039 0.453168 0.0 0.0030000",
                                             "GW 6 13 1.898676 -0.447894 0.0 1.898676 0.447894 0.0 0.0030000",
                                             "GW 7 13 2.483685 -0.445252 0.0 2.483685 0.445252 0.0 0.0030000",
                                             "GW 8 13 3.112416 -0.442606 0.0 3.112416 0.442606 0.0 0.0030000",
                                             "GW 9 13 3.772377 -0.439939 0.0 3.772377 0.439939 0.0 0.0030000",
                                             "GW 10 13 4.461480 -0.439939 0.0 4.461480 0.439939 0.0 0.0030000",
                                             "GE 0",
                                             "EX 0 2 7 0 1.0 0.0",
                                             "FR 0 1 0 0 144.000000 0.0",
                                             "RP 0 1 360 1000 90.0 0.0 0.0 1.0",
                                             "RP 0 360 1 1000 0.0 0.0 1.0 0.0",
                                             "RP 0 19 37 1000 0.0 0.0 5.0 5.0",
                                             "FR 0 1 0 0 141.120000 0.0",
                                             "RP 0 1 2 1000 90.0 0.0 0.0 180.0",
                                             "RP 0 1 181 1000 90.0 90.0 0.0 1.0",
                                             "RP 0 181 1 1000 180.0 0.0 1.0 0.0",
                                             "FR 0 1 0 0 142.560000 0.0",
                                             "RP 0 1 2 1000 90.0 0.0 0.0 180.0",
                                             "RP 0 1 181 1000 90.0 90.0 0.0 1.0",
                                             "RP 0 181 1 1000 180.0 0.0 1.0 0.0",
                                             "FR 0 1 0 0 145.440000 0.0",
                                             "RP 0 1 2 1000 90.0 0.0 0.0 180.0",
                                             "RP 0 1 181 1000 90.0 90.0 0.0 1.0",
                                             "RP 0 181 1 1000 180.0 0.0 1.0 0.0",
                                             "FR 0 1 0 0 146.880000 0.0",
                                             "RP 0 1 2 1000 90.0 0.0 0.0 180.0",
                                             "RP 0 1 181 1000 90.0 90.0 0.0 1.0",
                                             "RP 0 181 1 1000 180.0 0.0 1.0 0.0",
                                             "EN"};
  EXPECT_EQ(cards, expected);
  // The reflector's wire is its cut length less the 6.25 mm boom correction; the cut length stays in a comment.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "CM   1  reflector     1026.37    1020.13         0.00"),
            lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "CM Estimated gain 11.77 dBd = 13.92 dBi"), lines.end());
}

struct SegmentCase {
  const char* label;
  yagi::YagiInputs in;
  bool warned;
};

void PrintTo(const SegmentCase& c, std::ostream* os) { *os << c.label; }

class CliNecSegments : public testing::TestWithParam<SegmentCase> {};

TEST_P(CliNecSegments, ShortSegmentsAgainstTheRadiusAreFlagged) {
  const std::string deck = exports::writeNecDeck(acceptedDesign(GetParam().in));
  EXPECT_EQ(deck.find("CM Warning: segments of ") != std::string::npos, GetParam().warned) << deck;
}

INSTANTIATE_TEST_SUITE_P(Cli, CliNecSegments,
                         testing::Values(SegmentCase{"ThinElementsAt144", yagiInputs(144, 10, 6, 20, 3), false},
                                         SegmentCase{"ThreeMillimetresAt1296", yagiInputs(1296, 25, 3, 15, 1), false},
                                         SegmentCase{"EightMillimetresAt1296", yagiInputs(1296, 25, 8, 15, 1), true}),
                         [](const testing::TestParamInfo<SegmentCase>& info) { return std::string(info.param.label); });

// ---- Text: the results file itself ----

std::string fixtureAsText(const std::string& name) {
  std::ifstream file(std::filesystem::path(YAGOPLAN_FIXTURE_DIR) / name, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  std::string text;
  for (char c : cp437::textToUtf8(bytes))
    if (c != '\r') text.push_back(c);
  // The header without its date, time and file name.
  std::size_t pos = 0;
  for (int line = 0; line < 5; ++line) pos = text.find('\n', pos) + 1;
  return "\n       Programme - YAGOPLAN\n\n" + text.substr(pos);
}

struct TextCase {
  const char* label;
  std::vector<std::string_view> args;  // after "yagi"
  const char* fixture;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.label; }

class CliYagiText : public testing::TestWithParam<TextCase> {};

TEST_P(CliYagiText, IsTheResultsFileInUtf8) {
  std::vector<std::string_view> args = {"yagi"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const cli::CommandResult result = runCommandLine(args);
  EXPECT_EQ(result.status, 0) << result.errorMessage;
  const std::string resultsFile = fixtureAsText(GetParam().fixture);
  EXPECT_EQ(result.output.substr(0, resultsFile.size()), resultsFile);
  EXPECT_TRUE(result.output.substr(resultsFile.size()).starts_with("\nATELIER\n\n")) << result.output;
}

// The drilling positions of the workshop section are the progressive list's, element by element.
TEST_P(CliYagiText, DrillingFromTheBoomEndAsTheProgressiveList) {
  std::vector<std::string_view> args = {"yagi"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const std::string text = runCommandLine(args).output;
  std::istringstream lines(text);
  std::vector<std::string> listed, drilled;
  bool inList = false, inDrilling = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("ESPACEMENT PROGRESSIF")) inList = true;
    if (line.starts_with("  Perçage depuis le bout du boom")) inDrilling = true;
    if (inList && (line.starts_with("   AU ") || line.starts_with("   A L'"))) {
      std::istringstream row(line.substr(40));
      listed.emplace_back();
      row >> listed.back();
    } else if (inList && !listed.empty()) {
      inList = false;
    }
    if (inDrilling && line.starts_with("    ")) {
      std::istringstream row(line);
      std::string name;
      drilled.emplace_back();
      row >> name >> drilled.back();
    } else if (inDrilling && !drilled.empty()) {
      inDrilling = false;
    }
  }
  ASSERT_EQ(listed.size(), static_cast<std::size_t>(std::stoi(std::string(GetParam().args[3]))));
  EXPECT_EQ(drilled, listed);
}

std::vector<std::string_view> withShoulder(std::vector<std::string_view> args, std::string_view shoulder) {
  args.insert(args.end(), {"--shoulder", shoulder});
  return args;
}

INSTANTIATE_TEST_SUITE_P(
    Cli, CliYagiText,
    testing::Values(TextCase{"WorkedExample", design("144", "10", "6", "20", "3"), "yagi_results_worked_example.txt"},
                    TextCase{"ShoulderInMillimetres", withShoulder(design("144", "10", "6", "20", "1"), "10"),
                             "yagi_results_shoulder_mm.txt"},
                    TextCase{"FortyEightElements", withShoulder(design("432", "48", "4", "15", "1"), "5"),
                             "yagi_results_48_elements.txt"}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.label); });

// ---- The drawing's formats and their options ----

TEST(CliYagiDrawing, PdfIsBinaryOutputAndRefusedOnWindows) {
  std::vector<std::string_view> args = {"yagi", "--format", "pdf"};
  const auto options = design("144", "10", "6", "20", "3");
  args.insert(args.end(), options.begin(), options.end());
  const cli::CommandResult result = runCommandLine(args);
#ifdef _WIN32
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.errorMessage,
            "le plan en PDF n'est pas disponible dans la version Windows : utilisez --format svg.");
#else
  ASSERT_EQ(result.status, 0) << result.errorMessage;
  EXPECT_TRUE(result.output.starts_with("%PDF-"));
  EXPECT_TRUE(result.binary);
#endif
}

TEST(CliYagiDrawing, PatternAndPaperOnlyWithTheirFormats) {
  struct Case {
    std::vector<std::string_view> args;
    const char* message;
  };
  const Case cases[] = {
      {{"--format", "csv", "--pattern"},
       "l'option « --pattern » demande « --format text », « json », « svg », « pdf » ou « touchstone »."},
      {{"--format", "nec", "--pattern"},
       "l'option « --pattern » demande « --format text », « json », « svg », « pdf » ou « touchstone »."},
      {{"--format", "json", "--paper", "letter"}, "l'option « --paper » demande « --format svg » ou « pdf »."},
      {{"--format", "svg", "--paper", "a3"}, "valeur « a3 » de l'option « --paper » inconnue (choix : a4, letter)."},
  };
  for (const Case& c : cases) {
    std::vector<std::string_view> args = {"yagi"};
    const auto options = design("144", "10", "6", "20", "3");
    args.insert(args.end(), options.begin(), options.end());
    args.insert(args.end(), c.args.begin(), c.args.end());
    const cli::CommandResult result = runCommandLine(args);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.errorMessage, std::string(c.message) + " Voir « yagoplan --help ».");
  }
  std::vector<std::string_view> args = {"yagi", "--format", "svg", "--paper", "letter"};
  const auto options = design("144", "10", "6", "20", "3");
  args.insert(args.end(), options.begin(), options.end());
  const cli::CommandResult letter = runCommandLine(args);
  EXPECT_EQ(letter.status, 0);
  EXPECT_FALSE(letter.binary);
  EXPECT_NE(letter.output.find("@page { size: letter landscape; margin: 0; }"), std::string::npos);
}

// ---- The interactive program's own arguments ----

TEST(CliCommandLine, LeavesTheInteractiveStartToMain) {
  struct Case {
    std::vector<std::string_view> args;
    cli::InterfaceRequest interface;
  };
  const Case cases[] = {{{}, cli::InterfaceRequest::automatic},
                        {{"--terminal"}, cli::InterfaceRequest::terminal},
                        {{"--window"}, cli::InterfaceRequest::window}};
  for (const Case& c : cases) {
    cli::InterfaceRequest interface = cli::InterfaceRequest::automatic;
    EXPECT_EQ(cli::runCommand(c.args, &interface), std::nullopt);
    EXPECT_EQ(interface, c.interface);
  }
}

}  // namespace
