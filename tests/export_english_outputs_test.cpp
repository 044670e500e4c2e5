// The text reports and the drawing in English: the French results file's layout with English
// words in the same columns, the comparison, the array and the calculators' reports, the drawing's
// labels, the measured sweep's and the noise's drawings, the design warnings. The French outputs
// are pinned by the other tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "export/design_writers.h"
#include "export/drawing/measurement_panel.h"
#include "export/drawing/noise_panel.h"
#include "export/drawing/sweep_drawing.h"
#include "export/drawing/warning_lines.h"
#include "export/format/translated_text.h"
#include "support/command_line_run.h"
#include "support/yagi_design_setup.h"
#include "text/cp437.h"
#include "text/translation.h"

using namespace cp437::literals;

namespace {

using testsupport::runCommandLine;

// English for the test's duration.
class InEnglish : public ::testing::Test {
 protected:
  // English is set for each test, and TearDown puts French back so later tests still see the
  // French default.
  void SetUp() override { text::useLanguage("en"); }
  void TearDown() override { text::useLanguage("fr"); }
};

// Lines are split on '\n' only, so a '\r' would stay at the end of its line, and a final newline
// adds no empty line.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// Each expected line must equal some whole output line, in any order; other output lines are
// ignored, and on a miss the full output is printed.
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
  // Width is kept: "  DIRECTEUR # " and "  DIRECTOR #  " are both 14 characters, so the shorter
  // word gains one space at the end.
  EXPECT_EQ(exports::translatedItemText("  DIRECTEUR # "_cp437), "  DIRECTOR #  ");
  EXPECT_EQ(exports::translatedItemText("   RÉFLECTEUR"_cp437), "   REFLECTOR");
  EXPECT_EQ(exports::translatedItemText("   DIR"), "   DIR");
  // Going back to French mid-test shows the language is read at each call, not when the text was
  // first translated.
  text::useLanguage("fr");
  EXPECT_EQ(exports::translatedItemText("   RÉFLECTEUR"_cp437), "   RÉFLECTEUR"_cp437);
}

// Whole-line comparison makes every column's spacing part of the expectation, including the
// imperial figures after the metric ones.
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

// Three commands are run: a comparison over 3 to 4 elements, a square array of four, then single
// calculators.
TEST_F(InEnglish, ComparisonArrayAndCalculatorReports) {
  const auto compared = runCommandLine({"compare", "--frequency", "144.3", "--elements", "3:4", "--element-diameter",
                                        "6", "--boom-diameter", "20", "--mounting", "1"});
  ASSERT_EQ(compared.status, 0) << compared.errorMessage;
  // Only the row for 3 elements is pinned among the comparison's table rows, together with the
  // header and the key line.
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

  // The calculators' status is not asserted; a failed run would show up as missing lines.
  const auto dipole = runCommandLine({"folded-dipole", "--frequency", "145"});
  expectLines(dipole.output,
              {"FOLDED DIPOLE - 145 MHz", "  Overall length ............. =  977.94 mm  or  38.502 inches"});
  const auto tMatch = runCommandLine({"t-match", "--frequency", "145"});
  expectLines(tMatch.output, {"      Dipole diameter                   4.765 mm  or     0.188 inch"});
  const auto balun = runCommandLine({"balun", "--frequency", "145", "--velocity-factor", "0.66"});
  expectLines(balun.output, {"4:1 COAXIAL CABLE BALUN - 145 MHz",
                             "  Half-wave balun length           :  682.29 mm  or  26.862 inches"});
}

// Labels are searched with their surrounding > and <, so each must be a whole text node of the SVG
// output.
TEST_F(InEnglish, DrawingLabels) {
  const auto r = runCommandLine({"yagi", "--frequency", "144.3", "--elements", "12", "--element-diameter", "6",
                                 "--boom-diameter", "20", "--mounting", "1", "--shoulder", "10", "--format", "svg"});
  ASSERT_EQ(r.status, 0) << r.errorMessage;
  for (const char* label :
       {">DL6WU Yagi antenna, 12 elements, 144.30 MHz<", ">Top view, scale 1:25<", ">Element<", ">Drilling<",
        ">mm from end<", ">Folded dipole DR, as to be built<", ">Protrusion from the shoulder: 471.34 mm on each side<",
        ">Workshop: cutting, mass, balance and wind<", ">Element lengths (mm)<"})
    EXPECT_NE(r.output.find(label), std::string::npos) << label;
  // Besides the English labels being present, the French title for the top view must be absent.
  EXPECT_EQ(r.output.find("Vue de dessus"), std::string::npos);
}

// The texts drawn on a page with a class, in order.
std::vector<std::string> textsOf(const exports::DrawingPage& page, std::string_view cls) {
  // Only DrawnText items are kept; other kinds of drawing item are skipped, and the class must
  // match exactly.
  std::vector<std::string> texts;
  for (const exports::DrawingItem& item : page.items())
    if (const auto* t = std::get_if<exports::DrawnText>(&item); t && t->cls == cls) texts.push_back(t->text);
  return texts;
}

using Texts = std::vector<std::string>;

TEST_F(InEnglish, MeasuredSweepDrawing) {
  // The pair at 144 MHz has magnitude 0.1, and (1 + 0.1) / (1 - 0.1) ≈ 1.22, the lowest SWR of the
  // three that the subtitle reports.
  const touchstone::MeasuredSweep sweep{50, 1, {{143e6, {0.5, 0.1}}, {144e6, {0.1, 0}}, {145e6, {0.4, -0.2}}}};
  const exports::DrawingDocument document = exports::layOutSweepDrawing(sweep, "antenne.s1p", {});
  // The label is translated, but the file name is kept as given.
  EXPECT_EQ(document.title, "YAGOPLAN: measured sweep antenne.s1p");
  const exports::DrawingPage& page = document.pages.at(0);
  EXPECT_EQ(textsOf(page, "title"), Texts{"Measured sweep: antenne.s1p"});
  EXPECT_EQ(textsOf(page, "subtitle"), Texts{"3 points, reference 50 ohms; minimum SWR 1.22 at 144.000 MHz"});
  EXPECT_EQ(textsOf(page, "axis-name"), (Texts{"Frequency in MHz", "SWR"}));
  EXPECT_EQ(textsOf(page, "legend"), Texts{"Measured SWR"});
}

TEST_F(InEnglish, MeasurementPage) {
  exports::MeasuredComparison m;
  m.pointCount = 201;
  m.frequencyStartMhz = 140.63, m.frequencyStopMhz = 146.37;
  m.minimumSwr = 1.234, m.minimumSwrMhz = 143.5;
  // A correction of -4.04 mm becomes the advice to shorten by 4.0 mm, 2.0 mm on each side after
  // halving and rounding to one decimal. The residual shows in the warning as 0.250.
  m.drivenCorrectionMm = -4.04, m.fitResidual = 0.25;
  m.sweep = {{143, 1.5, 1.4}, {144, 1.3, 1.2}};
  const exports::DrawingPage page =
      exports::drawMeasurementPage(testsupport::acceptedDesign(144, 10, 6, 20, 1), m, exports::a4Landscape, {});
  EXPECT_EQ(textsOf(page, "title"), Texts{"Measurement and calculation, 144.00 MHz"});
  EXPECT_EQ(textsOf(page, "subtitle"),
            Texts{"SWR at the feed point on 50 ohms (4:1 balun): measured, and calculated by nec2c for the antenna "
                  "as drawn"});
  EXPECT_EQ(textsOf(page, "legend"), (Texts{"Measured SWR", "Calculated SWR"}));
  EXPECT_EQ(textsOf(page, "measured-label"),
            (Texts{"Measured points", "From", "To", "Lowest measured SWR", "  at", "Measured SWR at the centre",
                   "Driven element correction", "Fit residual"}));
  EXPECT_EQ(textsOf(page, "advice"),
            (Texts{"Advice:", "shorten the driven element by 4.0 mm", "(2.0 mm on each side)"}));
  EXPECT_EQ(textsOf(page, "warning"), (Texts{"The length alone does not explain the measurement:",
                                             "check the balun, the cable or the connector."}));
  // Given the translated pattern, the warning is the English sentence with the residual filled in.
  EXPECT_EQ(exports::measurementWarningOf(m, text::translated(exports::measurementWarningPattern())),
            "the driven element's length does not explain the measurement (residual 0.250): check the balun, the "
            "measuring cable or the connector.");
  // Called without a pattern, it gives the French sentence even while English is in use; it is
  // converted from CP437 to compare.
  EXPECT_EQ(cp437::textToUtf8(*exports::measurementWarningOf(m)),
            "la longueur de l'élément rayonnant n'explique pas la mesure (résidu 0.250) : vérifiez le balun, le câble "
            "de mesure ou le connecteur.");
}

TEST_F(InEnglish, NoisePanel) {
  // Sky 200 K and ground 1000 K appear in the title, and the chosen elevation, 30° with Ta 412.5 K
  // and G/T -12.34 dB/K, appears in the chosen line.
  exports::NoiseFigures noise{200, 1000, {30, 412.5f, -12.34f}, {}};
  // Nineteen elevations, from 0 to 90 degrees in steps of 5.
  for (int deg = 0; deg <= 90; deg += 5) noise.elevations.push_back({float(deg), 400, -12});
  exports::DrawingPage page;
  exports::drawNoisePanel(page, 10, 10, 250, noise);
  EXPECT_EQ(textsOf(page, "noise-title"),
            Texts{"Antenna temperature (nec2c): sky 200.0 K, ground 1000.0 K, beam raised to the elevation, lossless "
                  "antenna"});
  // The degree sign is a CP437 character, so the expected text is built with the _cp437 literal.
  EXPECT_EQ(textsOf(page, "noise-chosen"), Texts{std::string("Elevation 30.0°: Ta 412.5 K, G/T -12.34 dB/K"_cp437)});
  // The fourth item drawn is expected to be the row label, so this check depends on the panel's
  // drawing order.
  const auto* rowLabel = std::get_if<exports::DrawnText>(&page.items().at(3));
  ASSERT_NE(rowLabel, nullptr);
  EXPECT_EQ(rowLabel->text, "Elevation (°)"_cp437);
}

// A design's warning in the text outputs and on the drawings in English; the data files keep it
// in French.
TEST_F(InEnglish, DesignWarningsInTextAndDrawings) {
  // At 144 MHz the wavelength is about 2081.9 mm. Its 0.001 and 0.05 fractions give the 2.08 and
  // 104.09 mm limits, which the 150 mm elements exceed.
  const std::string english =
      "element diameter outside the range of the method (150 mm): from 2.08 to 104.09 mm at 144 MHz (0.001 to 0.05 "
      "wavelength); the computed lengths are unreliable.";
  const std::vector<std::string_view> design = {"--frequency",     "144", "--element-diameter", "150",
                                                "--boom-diameter", "20",  "--mounting",         "3"};
  // The shared design options go right after the command name, before the command's own options.
  const auto with = [&](std::vector<std::string_view> args) {
    args.insert(args.begin() + 1, design.begin(), design.end());
    return runCommandLine(args);
  };
  const auto compared = with({"compare", "--elements", "2:3"});
  ASSERT_EQ(compared.status, 0) << compared.errorMessage;
  expectLines(compared.output, {"             warning: " + english});
  // The comparison names the element counts the warning covers: the final period is dropped and "
  // (elements 2, 3)." is appended.
  const std::string counted = english.substr(0, english.size() - 1) + " (elements 2, 3).";
  EXPECT_EQ(compared.warnings, Texts{counted});
  const auto chart = with({"compare", "--elements", "2:3", "--format", "svg"});
  // The chart carries that counted form after "Warning: " in a text of class warning.
  EXPECT_NE(chart.output.find("class=\"warning\">Warning: " + counted + "</text>"), std::string::npos);

  const auto array = with({"stack", "--elements", "10", "--velocity-factor", "0.3"});
  const std::string lowFactor =
      "low velocity factor (0.3): common coaxial cables range from 0.66 to 0.9; check the one of your cable.";
  // The array report ends with a WARNING heading and then the diameter and velocity-factor
  // warnings, in that order, each indented by two spaces.
  EXPECT_TRUE(array.output.ends_with("\n  WARNING\n  " + english + "\n  " + lowFactor + "\n")) << array.output;
  const auto arrayDrawing = with({"stack", "--elements", "10", "--velocity-factor", "0.3", "--format", "svg"});
  EXPECT_NE(arrayDrawing.output.find("class=\"warning\">Warning: " + lowFactor + "</text>"), std::string::npos);
  const auto csv = with({"stack", "--elements", "10", "--velocity-factor", "0.3", "--format", "csv"});
  // The CSV output keeps the French sentence while the text and drawings are in English.
  EXPECT_NE(csv.output.find(",11,diamètre des éléments hors de la plage de la méthode (150 mm) : de 2.08"),
            std::string::npos)
      << csv.output;

  const auto drawing = with({"yagi", "--elements", "3", "--format", "svg"});
  // A single design's drawing also carries the diameter warning in English.
  EXPECT_NE(drawing.output.find(">Warning: element diameter outside the range of the method (150 mm): from"),
            std::string::npos);
}

// Past the lines a sheet has room for, the last says how many more warnings there are.
TEST(WarningLines, TheLastSaysHowManyMoreInTheLanguageInUse) {
  // Four warnings on one sheet give a, b and a third line counting the other 2, so the count takes
  // the place of a warning line.
  const struct {
    std::string_view language;
    std::vector<std::string> lines;
  } cases[] = {
      {"fr", {"Attention : a", "Attention : b", "Attention : 2 autres avertissements (voir la sortie texte)."}},
      {"en", {"Warning: a", "Warning: b", "Warning: 2 more warnings (see the text output)."}}};
  for (const auto& c : cases) {
    // Each case sets its own language, since this test has no fixture.
    text::useLanguage(c.language);
    exports::DrawingPage page;
    exports::drawWarningLines(page, exports::a4Landscape, {"a", "b", "c", "d"});
    EXPECT_EQ(textsOf(page, "warning"), c.lines) << c.language;
  }
  // French is restored here because no TearDown does it for this test.
  text::useLanguage("fr");
}

}  // namespace
