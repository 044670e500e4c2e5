/*
 * Tests the computation screen that runs after the criteria are accepted, and the whole designer
 * up to the save question. The first test checks the waiting line and the closing box of stars,
 * and the design passed back through the optional. The second forces a boom past 18 wavelengths
 * and checks the too-many-elements screen with each answer. The last types full key sequences into
 * runYagiDesigner and checks which section exit each one gives.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/bands.h"
#include "model/number_format.h"
#include "model/yagi/design.h"
#include "platform/palette.h"
#include "shell/colour_roles.h"
#include "support/headless_run.h"
#include "support/yagi_design_setup.h"
#include "yagi/design_computation.h"
#include "yagi/yagi_designer.h"

using testsupport::HeadlessRun;

using model::formatPicture;

namespace {

// Picture for mm values: five integer digits and two decimals, as the expected strings below are
// laid out.
constexpr const char* mm = "#####.##";

const std::string waitingRow = "                ***** PATIENTEZ S.V.P. PENDANT LE CALCUL *****";
// Three spaces, then 74 stars, for the top and bottom edges of the closing box.
const std::string starRow = "   " + std::string(74, '*');
const std::string greetingRow = "                 ***** Coucou, c'est Dorvalin, Q9ZXQ ! *****";

TEST(YagiDesignScreen, WaitingLineAndClosingBox) {
  HeadlessRun run;
  std::optional<yagi::YagiDesign> d;
  // The screen must still clear to a blue background even after the prompt colours were left set.
  run.con.setColours(shell::colours::prompt);  // as the criteria prompt leaves them
  EXPECT_EQ(run.run<shell::ResultsOutcome>(
                [&] { return yagi::showDesignComputation(run.con, testsupport::yagiInputs(144, 10, 6, 20, 3), d); }),
            shell::ResultsOutcome::proceed);
  // Rows 5, 12, 14 and 16 carry text, and every other row of the 25 must be blank.
  for (int r = 1; r <= 25; ++r) {
    std::string expected;
    if (r == 5) expected = waitingRow;
    if (r == 12 || r == 16) expected = starRow;
    if (r == 14) expected = greetingRow;
    EXPECT_EQ(run.rowTrimmed(r), expected) << "row " << r;
  }
  EXPECT_EQ(run.cell(5, 17).foregroundColour(), platform::Colour::yellow);
  EXPECT_EQ(run.cell(12, 4).foregroundColour(), platform::Colour::yellow);
  EXPECT_EQ(run.cell(14, 18).foregroundColour(), platform::Colour::white);
  EXPECT_EQ(run.cell(16, 77).foregroundColour(), platform::Colour::yellow);
  EXPECT_EQ(run.cell(1, 1).backgroundColour(), platform::Colour::blue);
  ASSERT_TRUE(d);
  // The reflector length and the boom length from the worked 144 MHz, 10-element example.
  EXPECT_EQ(formatPicture(mm, d->elementLengthMm[0]), " 1026.37");
  EXPECT_EQ(formatPicture(mm, d->boomLengthMm), " 4461.48");
}

TEST(YagiDesignScreen, BoomLongerThan18WavelengthsShowsTheLimitScreen) {
  for (const char* answer : {"", "q\r", "o\r"}) {
    HeadlessRun run;
    std::optional<yagi::YagiDesign> d;
    yagi::SpacingTable spacingsMm = yagi::referenceSpacingMm;
    // At 1296 MHz the wavelength is about 231.3 mm, so a 5000 mm first spacing alone is about 21.6
    // wavelengths.
    spacingsMm[0] = 5000;  // more than 21 wavelengths
    run.platform.typeKeys(answer);
    const auto outcome = run.run<shell::ResultsOutcome>([&] {
      return yagi::showDesignComputation(run.con, testsupport::yagiInputs(1296, 2, 3, 10, 2), d, spacingsMm);
    });
    // No design is passed back in any case, whatever the answer.
    EXPECT_FALSE(d);
    // With no key typed, the run stops on the limit screen, so the outcome is empty and the cursor
    // waits on row 24.
    if (*answer == 0) {
      EXPECT_FALSE(outcome);
      EXPECT_EQ(run.rowTrimmed(5), "                          ***** TROP d'ÉLÉMENTS *****");
      EXPECT_EQ(run.cursorRow(), 24);
    } else {
      EXPECT_EQ(outcome,
                *answer == 'q' ? shell::ResultsOutcome::toQuitConfirmation : shell::ResultsOutcome::toMainMenu);
    }
  }
}

TEST(YagiDesigner, RunsCriteriaThenComputationThenSaveQuestion) {
  HeadlessRun run;
  // The final "\r" accepts the criteria. Nothing answers the save question, so the run stops there
  // with an empty exit.
  run.platform.typeKeys("144\r10\rm\r6\r20\r3\r\r");
  EXPECT_FALSE(run.run<shell::SectionExit>([&] { return yagi::runYagiDesigner(run.con); }));
  EXPECT_EQ(run.rowTrimmed(5), waitingRow);
  EXPECT_EQ(run.rowTrimmed(12), starRow);
  EXPECT_EQ(run.rowTrimmed(14), greetingRow);
  EXPECT_EQ(run.rowTrimmed(16), starRow);
  EXPECT_EQ(run.cursorRow(), 22);  // the save question follows the closing box

  struct Case {
    const char* keys;
    shell::SectionExit exit;
  };
  // Each key sequence leaves the designer by a different route: refusing the criteria, declining
  // the save, or going back from the boom-limit screen.
  const Case cases[] = {
      {"144\r10\rm\r6\r20\r3\rn\r", shell::SectionExit::toMainMenu},            // design refused
      {"144\r10\rm\r6\r20\r3\r\rq\r", shell::SectionExit::toQuitConfirmation},  // not saved
      {"2304\r10\rm\r3\r10\r3\ro\r", shell::SectionExit::toMainMenu},           // boom too thick
  };
  for (const Case& c : cases) {
    HeadlessRun other;
    other.platform.typeKeys(c.keys);
    EXPECT_EQ(other.run<shell::SectionExit>([&] { return yagi::runYagiDesigner(other.con); }), c.exit) << c.keys;
  }
}

}  // namespace
