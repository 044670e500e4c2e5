/*
 * Tests the criteria summary that follows the design dialogue, and the boom-limit screen that
 * replaces it when the boom is too thick. Each case types a full key sequence into a fresh
 * HeadlessRun, runs the dialogue and the criteria screen back to back, then checks the trimmed
 * screen rows, the cursor position, the cell colours and the returned outcome. An empty outcome
 * means the run stopped at a prompt waiting for more keys. The shared keys "144\r10\rm\r6\r20\r"
 * answer frequency, element count, units, element diameter and boom diameter, and the last answer
 * is the mounting choice.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/number_format.h"
#include "model/yagi/criteria.h"
#include "model/yagi/design.h"
#include "support/headless_run.h"
#include "support/yagi_design_setup.h"
#include "yagi/criteria_screen.h"
#include "yagi/design_inputs.h"
#include "yagi/yagi_designer.h"

using testsupport::HeadlessRun;

using model::formatPicture;

namespace {

// The dialogue, the boom correction and the criteria screen, as the designer runs them.
std::optional<shell::ResultsOutcome> runCriteria(HeadlessRun& run, std::string_view keys, yagi::YagiInputs& inputs) {
  // The keys are queued before the run starts, so each prompt reads its answer from this buffer in
  // order.
  run.platform.typeKeys(keys);
  return run.run<shell::ResultsOutcome>([&] {
    // The dialogue fills `inputs`, and the criteria screen then reads that same record, so the two
    // calls must stay in this order.
    yagi::collectDesignInputs(run.con, inputs);
    return yagi::showCriteriaScreen(run.con, inputs);
  });
}

// For callers that only look at the screen and the outcome, the filled record is thrown away.
std::optional<shell::ResultsOutcome> runCriteria(HeadlessRun& run, std::string_view keys) {
  yagi::YagiInputs inputs;
  return runCriteria(run, keys, inputs);
}

// At 144 MHz with a 20 mm boom, the boom stays under the limit, so the plain criteria screen is
// shown for each of the three mountings.
TEST(YagiCriteriaScreen, RowsForEachMounting) {
  // Rows 3 to 11 are the same for every mounting except row 10, whose empty entry here is replaced
  // by the case's correction row.
  const std::string common[9] = {
      "              ***** CRITèRES GÉNÉRAUX DE L'ANTENNE SOUHAITÉE *****",
      "    ------------------------------------------------------------------------",
      "",
      "      1.  FRÉQUENCE DE SERVICE ........ :  144.00 MHz",
      "      2.  NOMBRE D'ÉLÉMENTS ........... :   10",
      "      3.  DIAMèTRE DES ÉLÉMENTS ....... :    6.00  mm    =    0.236  pouces",
      "      4.  DIAMèTRE DU BOOM ............ :   20.00  mm    =    0.787  pouces",
      "",  // row 10: the correction, below
      "      6.  Concept DL6WU à gain optimisé, avec espacement progressif",
  };
  // One case per mounting, holding its answer key, the correction line and the notes block shown
  // on rows 15 to 21.
  struct Case {
    const char* choice;
    const char* correctionRow;
    const char* noteRows[7];  // rows 15 to 21
  };
  // The inch columns are the mm values divided by 25.4, e.g. 3.12 / 25.4 = 0.1228, shown as 0.123.
  // Mounting 2 has a zero correction and the longest note.
  const Case cases[] = {
      {"1",
       "      5.  FACTEUR DE CORRECTION DU BOOM :    3.12  mm    =    0.123  pouces",
       {"", "", "               ***  Éléments ISOLÉS, FIXÉS à travers le boom ***", "", "", "", ""}},
      {"2",
       "      5.  FACTEUR DE CORRECTION DU BOOM :    0.00  mm    =    0.000  pouces",
       {" * Éléments ISOLÉS, FIXÉS sur le boom, espacés d'un diamètre de boom maximum *", "", "", "",
        "     NOTA : Lorsqu'un élément est espacé à moins d'un diamètre de boom,",
        "            le long de ce boom, il pourra y avoir quelques petits effets",
        "            sur sa longueur électrique. - Pas de correction nécessaire."}},
      {"3",
       "      5.  FACTEUR DE CORRECTION DU BOOM :    6.25  mm    =    0.246  pouces",
       {"", "", "                ***  Éléments NON ISOLÉS, FIXÉS sur le boom  ***", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    HeadlessRun run;
    // No accept answer is typed, so the run stops at the accept prompt and returns an empty
    // outcome.
    EXPECT_FALSE(runCriteria(run, std::string("144\r10\rm\r6\r20\r") + c.choice + "\r"));
    EXPECT_EQ(run.rowTrimmed(1), "");
    EXPECT_EQ(run.rowTrimmed(2), "");
    for (int r = 3; r <= 11; ++r) {
      // Index r - 3 maps row 3 to common[0], and row 10 takes the case's correction row instead of
      // common[7].
      const std::string expected = r == 10 ? c.correctionRow : common[r - 3];
      EXPECT_EQ(run.rowTrimmed(r), expected) << "choice " << c.choice << " row " << r;
    }
    for (int r = 12; r <= 14; ++r) EXPECT_EQ(run.rowTrimmed(r), "") << "row " << r;
    for (int r = 15; r <= 21; ++r)
      EXPECT_EQ(run.rowTrimmed(r), c.noteRows[r - 15]) << "choice " << c.choice << " row " << r;
    EXPECT_EQ(run.rowTrimmed(22), "");
    EXPECT_EQ(run.rowTrimmed(23), "               Acceptez-vous ces données (<─┘=Oui ou N=Non) : ?");
    // The cursor sits on the accept prompt just after its question mark, at row 23, column 65.
    EXPECT_EQ(run.cursorRow(), 23);
    EXPECT_EQ(run.cursorColumn(), 65);
    EXPECT_EQ(run.cell(23, 16).foregroundColour(), platform::Colour::white);
    EXPECT_EQ(run.cell(23, 15).character, ' ');
    // The value column of the frequency row is drawn in yellow, while the prompt on row 23 is
    // drawn in white.
    EXPECT_EQ(run.cell(6, 7).foregroundColour(), platform::Colour::yellow);
  }
}

// 400 mm is 15.748 inches, yet the row shows 3.748, the part left over after 12 whole inches.
TEST(YagiCriteriaScreen, ThickElementShowsTheInchesBeyondWholeFeet) {
  HeadlessRun run;
  EXPECT_FALSE(runCriteria(run, "144\r10\rm\r400\r20\r2\r"));
  EXPECT_EQ(run.rowTrimmed(8), "      3.  DIAMèTRE DES ÉLÉMENTS ....... :  400.00  mm    =    3.748  pouces");
}

// Only "n" or "N" sends the user back to the main menu. Every other answer, including "Q" and an
// empty line, accepts the data.
TEST(YagiCriteriaScreen, AcceptAnswers) {
  struct Case {
    const char* answer;
    shell::ResultsOutcome outcome;
  };
  const Case cases[] = {{"n", shell::ResultsOutcome::toMainMenu}, {"N", shell::ResultsOutcome::toMainMenu},
                        {"o", shell::ResultsOutcome::proceed},    {"Oui", shell::ResultsOutcome::proceed},
                        {"Q", shell::ResultsOutcome::proceed},    {"", shell::ResultsOutcome::proceed}};
  for (const Case& c : cases) {
    HeadlessRun run;
    // Mounting 3 is used so that the screen shows a non-zero boom correction before the answer is
    // read.
    EXPECT_EQ(runCriteria(run, std::string("144\r10\rm\r6\r20\r3\r") + c.answer + "\r"), c.outcome) << c.answer;
  }
}

// Expected band rows of the boom-limit table. The mm column matches 0.07 wavelength at each
// frequency, e.g. 0.07 × 299792.458 / 144 ≈ 145.73 mm, or 5.737 inches.
const char* const boomLimitBandRows[8] = {
    "            50 MHz           6 mètres        419.71            16.524",
    "           144 MHz           2 mètres        145.73             5.737",
    "           222 MHz           1.25 mètre       94.53             3.722",
    "           432 MHz          70 cm             48.58             1.912",
    "           903 MHz          33 cm             23.24             0.915",
    "          1296 MHz          23 cm             16.19             0.637",
    "          1420 MHz          21 cm             14.78             0.582",
    "          2304 MHZ          13 cm              9.11             0.359",
};

// The rows of the boom-limit screen from the frequency line on, starting at `first`.
void expectBoomLimitRows(const HeadlessRun& run, int first, const char* frequencyRow, const char* boomRow) {
  // The nine rows after `first`: the user's frequency and boom, then the title and the column
  // heading of the band table.
  const std::vector<std::string> rows = {
      frequencyRow,
      "",
      boomRow,
      "",
      "       Diamètre MAXIMUM de boom pour chaque bande :",
      "",
      "            FRÉQ            BANDE              mm              INCHES",
      "       ------------------------------------------------------------------",
      "",
  };
  // Rows first to first + 8 come from the list above.
  for (std::size_t i = 0; i < rows.size(); ++i)
    EXPECT_EQ(run.rowTrimmed(first + static_cast<int>(i)), rows[i]) << "row " << first + static_cast<int>(i);
  // The eight band rows follow directly after the heading, on rows first + 9 to first + 16.
  for (int b = 0; b < 8; ++b) EXPECT_EQ(run.rowTrimmed(first + 9 + b), boomLimitBandRows[b]) << "band " << b;
  // Every row from just after the band table down to row 23 must be empty, whatever the value of
  // `first`.
  for (int r = first + 17; r <= 23; ++r) EXPECT_EQ(run.rowTrimmed(r), "") << "row " << r;
  // The question stays on row 24 whether or not the warning title is shown. Only the rows above it
  // shift.
  EXPECT_EQ(run.rowTrimmed(24), "             Souhaitez-vous modifier le diamètre du boom  <O/Q> ?");
  EXPECT_EQ(run.cursorRow(), 24);
  EXPECT_EQ(run.cursorColumn(), 67);
  EXPECT_EQ(run.cell(24, 14).foregroundColour(), platform::Colour::white);
}

// At 2304 MHz the limit is 9.11 mm, so a 10 mm boom exceeds it and the boom-limit screen appears
// in place of the criteria.
TEST(YagiBoomLimitScreen, BoomTooThickAt2304Mhz) {
  HeadlessRun run;
  yagi::YagiInputs inputs;
  EXPECT_FALSE(runCriteria(run, "2304\r10\rm\r3\r10\r3\r", inputs));
  EXPECT_EQ(run.rowTrimmed(1), "");
  // The warning title is printed only when the boom is over the limit, and it pushes the frequency
  // line down to row 5.
  EXPECT_EQ(run.rowTrimmed(2), "              ***** BOOM TROP LARGE POUR CALCULS CORRECTIFS *****");
  EXPECT_TRUE(run.cell(2, 15).blink);
  EXPECT_EQ(run.cell(2, 15).foregroundColour(), platform::Colour::white);
  EXPECT_EQ(run.cell(2, 15).backgroundColour(), platform::Colour::blue);
  EXPECT_EQ(run.rowTrimmed(3), "");
  EXPECT_EQ(run.rowTrimmed(4), "");
  // Here the frequency line starts at row 5, one row lower than in the test at the exact limit,
  // because row 2 holds the warning.
  expectBoomLimitRows(run, 5, "       Fréquence souhaitée ...............:   2304.00  MHz",
                      "       Diamètre de boom souhaité .........:     10.00 mm =   0.394 pouces");
  EXPECT_FALSE(run.cell(5, 8).blink);
  EXPECT_EQ(run.cell(5, 8).foregroundColour(), platform::Colour::yellow);
  // The boom correction is left at zero when the boom is over the limit.
  EXPECT_EQ(yagi::designBasisOf(inputs).boomCorrection.correctionWl, 0.0f);
}

TEST(YagiBoomLimitScreen, ExactlyAtTheLimitHasNoWarning) {
  // The boom whose diameter is 0.07 wavelength to the last bit, at 144 MHz.
  yagi::YagiInputs inputs = testsupport::yagiInputs(144, 10, 6, 145.73f, 3);
  // Steps the boom diameter up one float ulp at a time until its size in wavelengths reaches the
  // limit exactly, starting from the rounded 145.73 mm.
  while (yagi::designBasisOf(inputs).boomCorrection.boomDiameterWl < yagi::boomLimitWl)
    inputs.boomDiameter = std::nextafter(inputs.boomDiameter, 200.0f);
  // The loop could overshoot, so this checks that it stopped on equality rather than past the
  // limit.
  ASSERT_EQ(yagi::designBasisOf(inputs).boomCorrection.boomDiameterWl, yagi::boomLimitWl);
  HeadlessRun run;
  // The record is built directly, so only the criteria screen runs, with no dialogue.
  EXPECT_FALSE(run.run<shell::ResultsOutcome>([&] { return yagi::showCriteriaScreen(run.con, inputs); }));
  // At exactly the limit the boom-limit screen is still shown, but with no warning title, so rows
  // 1 to 3 stay empty and the table starts at row 4.
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(run.rowTrimmed(r), "") << "row " << r;
  expectBoomLimitRows(run, 4, "       Fréquence souhaitée ...............:    144.00  MHz",
                      "       Diamètre de boom souhaité .........:    145.73 mm =   5.737 pouces");
}

// On the boom-limit screen only a single "o" or "O" goes to the main menu. An empty line, "q" and
// even "Oui" go to the quit confirmation.
TEST(YagiBoomLimitScreen, Answers) {
  struct Case {
    const char* answer;
    shell::ResultsOutcome outcome;
  };
  const Case cases[] = {{"o", shell::ResultsOutcome::toMainMenu},
                        {"O", shell::ResultsOutcome::toMainMenu},
                        {"", shell::ResultsOutcome::toQuitConfirmation},
                        {"q", shell::ResultsOutcome::toQuitConfirmation},
                        {"Oui", shell::ResultsOutcome::toQuitConfirmation}};
  for (const Case& c : cases) {
    HeadlessRun run;
    EXPECT_EQ(runCriteria(run, std::string("2304\r10\rm\r3\r10\r3\r") + c.answer + "\r"), c.outcome) << c.answer;
  }
  // Through the whole designer, with mounting 1, an empty answer on the boom-limit screen ends the
  // section with the quit confirmation.
  HeadlessRun run;
  run.platform.typeKeys("2304\r10\rm\r3\r10\r1\r\r");
  EXPECT_EQ(run.run<shell::SectionExit>([&] { return yagi::runYagiDesigner(run.con); }),
            shell::SectionExit::toQuitConfirmation);
}

}  // namespace
