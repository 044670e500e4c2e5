// The text reports and the drawing in English: the French results file's layout with English
// words in the same columns, the comparison, the array and the calculators' reports, the drawing's
// labels. The French outputs are pinned by the other tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "export/format/translated_text.h"
#include "support/command_line_run.h"
#include "text/cp437.h"
#include "text/translation.h"

using namespace cp437::literals;

namespace {

using testsupport::runCommandLine;

// English for the test's duration.
class InEnglish : public ::testing::Test {
 protected:
  void SetUp() override { text::useLanguage("en"); }
  void TearDown() override { text::useLanguage("fr"); }
};

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

void expectLines(const std::string& output, const std::vector<std::string>& expected) {
  const std::vector<std::string> lines = linesOf(output);
  for (const std::string& line : expected)
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << "missing line: \"" << line << "\"\n"
                                                                        << output;
}

TEST_F(InEnglish, ResultItemsKeepTheirColumnsWhenTheTranslationFits) {
  // Label padded to its width, a name found without its indent, an unknown text as it is.
  EXPECT_EQ(exports::translatedItemText("      FRÉQUENCE DE TRAVAIL               "_cp437),
            "      OPERATING FREQUENCY                ");
  EXPECT_EQ(exports::translatedItemText("  DIRECTEUR # "_cp437), "  DIRECTOR #  ");
  EXPECT_EQ(exports::translatedItemText("   RÉFLECTEUR"_cp437), "   REFLECTOR");
  EXPECT_EQ(exports::translatedItemText("   DIR"), "   DIR");
  text::useLanguage("fr");
  EXPECT_EQ(exports::translatedItemText("   RÉFLECTEUR"_cp437), "   RÉFLECTEUR"_cp437);
}

TEST_F(InEnglish, TextDesignIsAnEnglishReportInTheResultsFileLayout) {
  const auto r = runCommandLine({"yagi", "--frequency", "144.3", "--elements", "12", "--element-diameter", "6",
                                 "--boom-diameter", "20", "--mounting", "1", "--shoulder", "10"});
  ASSERT_EQ(r.status, 0) << r.errorMessage;
  expectLines(r.output, {
                            "                     ***** YAGI ANTENNA DETAILS *****",
                            "      OPERATING FREQUENCY                 144.30   MHz",
                            "      BAND                                  Band     2 m",
                            "      GAIN (with -15 dB side lobes)        12.73   dBd",
                            "      HORIZONTAL BEAMWIDTH at - 3dB        28      degrees",
                            "      HORIZONTAL STACKING DISTANCE       3784.13   mm      =  148.981 inches",
                            "  REFLECTOR                   1021.12                    40.202",
                            "  DIRECTOR #   10              867.89                    34.169",
                            "     Length of the sleeve's shoulder = 10 mm",
                            "   REFLECTOR       to   FOLDED DIPOLE      384.35          15.132",
                            "   TO ELEMENT 12   (director 10 )        5931.97              233.542",
                            "             ***** BOOM LENGTH REQUIRED FOR CONSTRUCTION *****",
                            "WORKSHOP",
                            "  Drilling from the boom end (reflector side):",
                            "    rod 1: R, D1; offcut 43.75 mm",
                            "    elements: solid; round boom, 1.50 mm wall; insulators and hardware not included",
                        });
}

TEST_F(InEnglish, ComparisonArrayAndCalculatorReports) {
  const auto compared = runCommandLine({"compare", "--frequency", "144.3", "--elements", "3:4", "--element-diameter",
                                        "6", "--boom-diameter", "20", "--mounting", "1"});
  ASSERT_EQ(compared.status, 0) << compared.errorMessage;
  expectLines(compared.output, {"ELEMENT COUNT COMPARISON - 144.3 MHz",
                                "  6 mm elements, 20 mm boom, insulated elements, mounted through the boom",
                                "  Elements   Boom mm   Boom λ   Gain dBd    BW H    BW V  Stacking H  Stacking V",
                                "         3    548.47     0.26       4.70      52      70     2037.61     1513.65",
                                "  BW H, BW V: -3 dB beamwidths in degrees; stacking: stacking distances in mm."});

  const auto array = runCommandLine({"stack", "--frequency", "144.3", "--elements", "10", "--element-diameter", "6",
                                     "--boom-diameter", "20", "--mounting", "1", "--count", "4", "--layout", "square"});
  ASSERT_EQ(array.status, 0) << array.errorMessage;
  expectLines(
      array.output,
      {"ARRAY OF 4 YAGI ANTENNAS - 144.3 MHz", "  10 elements each, in a square, two side by side on two levels",
       "  Horizontal distance between booms ..... 3210.78 mm", "  FEED LINES, all of the same length",
       "  that is 7 quarter waves in the cable (2126.25 mm to the centre)", "  QUARTER-WAVE AIR-LINE POWER DIVIDER",
       "  or square tube, inside width .......... 16.88 mm"});

  const auto dipole = runCommandLine({"folded-dipole", "--frequency", "145"});
  expectLines(dipole.output,
              {"FOLDED DIPOLE - 145 MHz", "  Overall length ............. =  977.94 mm  or  38.502 inches"});
  const auto tMatch = runCommandLine({"t-match", "--frequency", "145"});
  expectLines(tMatch.output, {"      Dipole diameter                   4.765 mm  or     0.188 inch"});
  const auto balun = runCommandLine({"balun", "--frequency", "145", "--velocity-factor", "0.66"});
  expectLines(balun.output, {"4:1 COAXIAL CABLE BALUN - 145 MHz",
                             "  Half-wave balun length           :  682.29 mm  or  26.862 inches"});
}

TEST_F(InEnglish, DrawingLabels) {
  const auto r = runCommandLine({"yagi", "--frequency", "144.3", "--elements", "12", "--element-diameter", "6",
                                 "--boom-diameter", "20", "--mounting", "1", "--shoulder", "10", "--format", "svg"});
  ASSERT_EQ(r.status, 0) << r.errorMessage;
  for (const char* label :
       {">DL6WU Yagi antenna, 12 elements, 144.30 MHz<", ">Top view, scale 1:25<", ">Element<", ">Drilling<",
        ">mm from end<", ">Folded dipole DR, as to be built<", ">Protrusion from the shoulder: 471.34 mm on each side<",
        ">Workshop: cutting, mass, balance and wind<", ">Element lengths (mm)<"})
    EXPECT_NE(r.output.find(label), std::string::npos) << label;
  EXPECT_EQ(r.output.find("Vue de dessus"), std::string::npos);
}

}  // namespace
