/*
 * Tests the dialogue that fills the Yagi input record, and the too-many-elements screen it can
 * lead to. Each case types keys into a fresh HeadlessRun and runs collectDesignInputs. An empty
 * result means the dialogue is waiting at a prompt; otherwise it returns complete or
 * tooManyElements. A refused answer clears the screen back to the frequency question, and only a
 * refused frequency plays the three-tone error sequence. The record stores the diameters in the
 * chosen unit, and designBasisOf converts them to mm and wavelengths.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/number_format.h"
#include "model/yagi/design.h"
#include "support/headless_run.h"
#include "yagi/design_inputs.h"
#include "yagi/too_many_elements.h"
#include "yagi/yagi_designer.h"

using testsupport::HeadlessRun;
using yagi::DesignInputsOutcome;

namespace {

// The three-tone sequence played for a refused frequency and for too many elements.
const std::vector<platform::Tone> errorTones = {{1500, 3}, {1200, 3}, {1500, 3}};

std::optional<DesignInputsOutcome> collect(HeadlessRun& run, std::string_view keys, yagi::YagiInputs& inputs) {
  run.platform.typeKeys(keys);
  return run.run<DesignInputsOutcome>([&] { return yagi::collectDesignInputs(run.con, inputs); });
}

std::optional<DesignInputsOutcome> collect(HeadlessRun& run, std::string_view keys) {
  yagi::YagiInputs inputs;
  return collect(run, keys, inputs);
}

TEST(YagiInputs, DialogueRows) {
  HeadlessRun run;
  // No mounting choice is typed, so the run waits on the row-23 prompt, after the question mark,
  // at column 48.
  EXPECT_FALSE(collect(run, "144\r10\rm\r6\r20\r"));  // stops at the mounting prompt
  const char* const rows[24] = {
      "",
      "                    ***** CONCEPTION DE L'ANTENNE YAGI *****",
      "",
      "                 Fréquence centrale de l'antenne en MHz   ? 144",
      "",
      "                 Combien d'éléments  (MAXI 48)            ? 10",
      "",
      "           Vous pouvez utiliser les unités (A)nglaises ou (M)étriques",
      "           Quelle unité choisissez-vous ... <A/M>   ? m",
      "",
      "                 Diamètre des éléments (en mm)            ? 6",
      "",
      "                 Diamètre ou arête du boom (en mm)        ? 20",
      "",
      "           Les ÉLÉMENTS peuvent être :",
      "",
      "                 1.  ISOLÉS, FIXÉS A TRAVERS le boom",
      "",
      "                 2.  ISOLÉS, FIXÉS SUR le boom",
      "",
      "                 3.  NON ISOLÉS, FIXÉS SUR le boom",
      "",
      "                 Votre CHOIX (1 ou 2 ou 3) : ?",
      "",
  };
  for (int r = 1; r <= 24; ++r) EXPECT_EQ(run.rowTrimmed(r), rows[r - 1]) << "row " << r;
  EXPECT_EQ(run.cursorRow(), 23);
  EXPECT_EQ(run.cursorColumn(), 48);
  // The accented capital is stored as the single character code 144 in the cell, not as a
  // multi-byte sequence.
  EXPECT_EQ(run.cell(15, 16).character, 144);  // the É of ÉLÉMENTS
  EXPECT_EQ(run.cell(21, 18).foregroundColour(), platform::Colour::yellow);
  EXPECT_EQ(run.cell(23, 18).foregroundColour(), platform::Colour::white);
  EXPECT_EQ(run.cell(23, 18).backgroundColour(), platform::Colour::blue);
  EXPECT_TRUE(run.platform.tones().empty());
}

TEST(YagiInputs, AcceptedAnswersFillTheRecord) {
  struct Case {
    const char* keys;
    yagi::Mounting mounting;
    model::LengthUnit units;
    float elementDiameterMm;
    float boomDiameterMm;
  };
  // The unit answer may be "m" or "M". The inch case converts .5 in to 12.7 mm and 1 in to 25.4
  // mm.
  const Case cases[] = {
      {"144\r10\rm\r6\r20\r1\r", yagi::Mounting::insulatedThroughBoom, model::LengthUnit::millimetres, 6, 20},
      {"144\r10\rM\r6\r20\r2\r", yagi::Mounting::insulatedOnBoom, model::LengthUnit::millimetres, 6, 20},
      {"144\r10\rm\r6\r20\r3\r", yagi::Mounting::notInsulatedOnBoom, model::LengthUnit::millimetres, 6, 20},
      {"144\r10\ra\r.5\r1\r3\r", yagi::Mounting::notInsulatedOnBoom, model::LengthUnit::inches, 12.7f, 25.4f},
  };
  for (const Case& c : cases) {
    HeadlessRun run;
    yagi::YagiInputs inputs;
    EXPECT_EQ(collect(run, c.keys, inputs), DesignInputsOutcome::complete) << c.keys;
    EXPECT_EQ(inputs.centreFrequencyMhz, 144.0f);
    EXPECT_EQ(inputs.elementCount, 10);
    EXPECT_EQ(inputs.mounting, c.mounting) << c.keys;
    EXPECT_EQ(inputs.units, c.units) << c.keys;
    const yagi::DesignBasis d = yagi::designBasisOf(inputs);
    // The wavelength is 299.792458 / 144 computed in double and then cast to float, which the
    // exact comparison depends on.
    EXPECT_EQ(d.wavelengthM, static_cast<float>(299.792458 / 144.0));
    EXPECT_EQ(model::formatPicture("####.###", d.wavelengthMm), "2081.892");
    EXPECT_EQ(d.elementDiameterMm, c.elementDiameterMm) << c.keys;
    EXPECT_EQ(d.boomDiameterMm, c.boomDiameterMm) << c.keys;
    // The radius in wavelengths is the diameter over twice the wavelength in mm, worked in double
    // and then cast: 6 / (2 × 2081.892) ≈ 0.001441.
    EXPECT_EQ(d.elementRadiusWl, static_cast<float>(double(c.elementDiameterMm) / (2.0 * double(d.wavelengthMm))));
    EXPECT_TRUE(run.platform.tones().empty());
  }
}

TEST(YagiInputs, InchBranchRows) {
  HeadlessRun run;
  yagi::YagiInputs inputs;
  EXPECT_FALSE(collect(run, "144\r10\rA\r.5\r1\r", inputs));
  EXPECT_EQ(run.rowTrimmed(11), "                 Diamètre des éléments (en pouces)        ? .5");
  EXPECT_EQ(run.rowTrimmed(13), "                 Diamètre ou arête du boom (en pouces)    ? 1");
  // The record keeps the diameters as typed, in inches. Conversion to mm happens only in
  // designBasisOf.
  EXPECT_EQ(inputs.elementDiameter, 0.5f);
  EXPECT_EQ(inputs.boomDiameter, 1.0f);
}

// A refused answer starts the dialogue again: the screen then shows only the title and the
// frequency question, waiting for its answer.
TEST(YagiInputs, RefusedAnswersRestartTheDialogue) {
  struct Case {
    const char* keys;
    bool beeps;
  };
  // Only frequency errors beep. Later refusals, such as a bad element count, unit, size or
  // mounting, restart the dialogue silently.
  const Case cases[] = {
      {"0\r", true},
      {"\r", true},
      {"2310.01\r", true},
      {"-144\r", true},
      {"1E-34\r", true},  // the wavelength in mm overflows
      {"0.05\r", true},   // below the lowest frequency
      {"144\r0\r", false},
      {"144\r-3\r", false},
      {"144\r1\r", false},  // a single element has no boom
      {"144\r12.5\r", false},
      {"144\r1E-8\r", false},       // renders without a point
      {"144\r12.000001\r", false},  // renders as " 12" but is not whole
      {"144\r10\rMetric\r", false},
      {"144\r10\r M\r", false},
      {"144\r10\r\r", false},
      {"144\r10\rm\r0\r", false},
      {"144\r10\rm\r749.6\r", false},   // 0.36 wavelength
      {"144\r10\rm\r700\r", false},     // director 1 would be -226.33 mm long
      {"144\r10\rm\r6\r900\r", false},  // a boom wider than the shortest element is long
      {"144\r10\rm\r6\r0\r", false},
      {"144\r10\ra\r0\r", false},
      {"144\r10\ra\r29.52\r", false},  // 749.8 mm
      {"144\r10\ra\r.5\r-1\r", false},
      {"144\r10\ra\r.5\r2E+37\r", false},  // overflows in mm
      {"144\r10\rm\r6\r20\r4\r", false},
      {"144\r10\rm\r6\r20\r1 \r", false},
      {"144\r10\rm\r6\r20\r\r", false},
  };
  for (const Case& c : cases) {
    HeadlessRun run;
    EXPECT_FALSE(collect(run, c.keys)) << c.keys;
    EXPECT_EQ(run.rowTrimmed(2), "                    ***** CONCEPTION DE L'ANTENNE YAGI *****") << c.keys;
    EXPECT_EQ(run.rowTrimmed(4), "                 Fréquence centrale de l'antenne en MHz   ?") << c.keys;
    for (int r = 5; r <= 25; ++r) EXPECT_EQ(run.rowTrimmed(r), "") << c.keys << " row " << r;
    // After a restart the cursor waits after the frequency question's mark, at row 4, column 61.
    EXPECT_EQ(run.cursorRow(), 4);
    EXPECT_EQ(run.cursorColumn(), 61);
    EXPECT_EQ(run.cell(4, 18).foregroundColour(), platform::Colour::yellow) << c.keys;
    EXPECT_EQ(run.platform.tones(), c.beeps ? errorTones : std::vector<platform::Tone>{}) << c.keys;
  }
}

TEST(YagiInputs, LimitsThatAreAccepted) {
  struct Case {
    const char* keys;
    int rowOfNextQuestion;
  };
  // Each accepted limit moves the cursor to the next question's row: 6 for the count, 9 for the
  // unit, 13 for the boom and 23 for the mounting.
  const Case cases[] = {
      {"2310\r", 6},
      {"1\r", 6},
      {"0.1\r", 6},
      {"144\r48\r", 9},
      {"144\r2\r", 9},
      {"144\r10\rm\r592\r", 13},
      {"144\r10\rm\r6\r879\r", 23},
  };
  for (const Case& c : cases) {
    HeadlessRun run;
    EXPECT_FALSE(collect(run, c.keys)) << c.keys;
    EXPECT_EQ(run.cursorRow(), c.rowOfNextQuestion) << c.keys;
    EXPECT_TRUE(run.platform.tones().empty()) << c.keys;
  }
}

TEST(YagiInputs, MoreThan48ElementsClearsTheScreen) {
  // 48.5 counts as too many rather than as a non-whole count, unlike 12.5, which is simply
  // refused.
  for (const char* keys : {"144\r49\r", "144\r48.5\r", "144\r1000\r"}) {
    HeadlessRun run;
    EXPECT_EQ(collect(run, keys), DesignInputsOutcome::tooManyElements) << keys;
    // The tooManyElements outcome leaves a fully cleared screen for the designer's next screen.
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(run.rowTrimmed(r), "") << keys << " row " << r;
  }
}

TEST(YagiTooManyElements, ScreenAndAnswers) {
  struct Case {
    const char* answer;
    shell::SectionExit exit;
  };
  // Only "q" or "Q" leads to the quit confirmation. "o", an empty line and "N" all return to the
  // main menu.
  const Case cases[] = {{"q\r", shell::SectionExit::toQuitConfirmation},
                        {"Q\r", shell::SectionExit::toQuitConfirmation},
                        {"o\r", shell::SectionExit::toMainMenu},
                        {"\r", shell::SectionExit::toMainMenu},
                        {"N\r", shell::SectionExit::toMainMenu}};
  for (const Case& c : cases) {
    HeadlessRun run;
    run.platform.typeKeys(std::string("144\r49\r") + c.answer);
    const auto exit = run.run<shell::SectionExit>([&] { return yagi::runYagiDesigner(run.con); });
    EXPECT_EQ(exit, c.exit) << c.answer;
    // The error tones play once the count over 48 is read, before the answer is given.
    EXPECT_EQ(run.platform.tones(), errorTones);
  }

  HeadlessRun run;
  // No answer follows the count, so the screen can be checked while it waits at the row-24
  // question, column 65.
  run.platform.typeKeys("144\r49\r");
  EXPECT_FALSE(run.run<shell::SectionExit>([&] { return yagi::runYagiDesigner(run.con); }));
  for (int r = 1; r <= 25; ++r) {
    const char* expected = "";
    if (r == 5) expected = "                          ***** TROP d'ÉLÉMENTS *****";
    if (r == 10) expected = "                   LE NOMBRE D'ÉLÉMENTS MAXIMUM EST ÉGAL A 48";
    if (r == 13) expected = "     NOMBRE TOTAL D'ÉLÉMENTS  =  RÉFLECTEUR + ÉLÉMENT ALIMENTÉ + DIRECTEURS";
    if (r == 24) expected = "               Voulez-vous réduire le nombre d'éléments <O/Q> ?";
    EXPECT_EQ(run.rowTrimmed(r), expected) << "row " << r;
  }
  EXPECT_EQ(run.cell(5, 27).foregroundColour(), platform::Colour::white);
  // Only the title blinks. The limit line below it is steady yellow.
  EXPECT_TRUE(run.cell(5, 27).blink);
  EXPECT_FALSE(run.cell(10, 20).blink);
  EXPECT_EQ(run.cell(10, 20).foregroundColour(), platform::Colour::yellow);
  EXPECT_EQ(run.cell(24, 16).foregroundColour(), platform::Colour::white);
  EXPECT_EQ(run.cursorRow(), 24);
  EXPECT_EQ(run.cursorColumn(), 65);
  EXPECT_EQ(run.platform.tones(), errorTones);
}

}  // namespace
