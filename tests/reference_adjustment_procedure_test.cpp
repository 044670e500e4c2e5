/*
 * Tests the adjustment-procedure reference screen in a headless run that feeds it keys. The
 * section runs until it exits or the keys run out, and running out leaves it waiting at its
 * closing prompt. The first test checks the finished screen at that prompt: the text rows, the
 * paragraph layout, the cursor position and the colours. The second answers the prompt and checks
 * that the section returns to the main menu, leaving the screen cleared in yellow on blue.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "reference/adjustment_procedure.h"
#include "support/headless_run.h"

using shell::SectionExit;
using testsupport::HeadlessRun;

namespace {

// runSection gives no value when the keys are used up before the section exits, and the exit
// otherwise.
std::optional<SectionExit> runScreen(HeadlessRun& run, const std::string& keys) {
  return run.runSection(reference::runAdjustmentProcedure, keys);
}

TEST(AdjustmentProcedure, FinishedScreenAfterTheClosingScroll) {
  HeadlessRun run;
  EXPECT_FALSE(runScreen(run, "").has_value());  // stopped at the prompt

  struct RowCase {
    int row;
    std::string text;  // trimmed
  };
  const RowCase rows[] = {
      {1, ""},
      {2, "       Programme -  YAGOPLAN     Date : 24-12-2015   Heure : 09:05:03"},
      {3, ""},
      {4, "                ***** PROCÉDURE D'ADAPTATION ET DE RÉGLAGE *****"},
      {5, ""},
      {12, "  >>> NE CHANGER AUCUNE DIMENSION SAUF LONG. ET ESPAC. DU DIPOLE ALIMENTÉ <<<"},
      {13, "  Installer temporairement un pont 50 ohms à l'entrée du récepteur ; ajuster"},
      {16, "  forme de T peut être réalisé en utilisant 3 résistances carbone 27 ohms 1%."},
      {22, "  imperceptible modification de gain (dB) par rapport aux résultats de DL6WU."},
      {23, ""},
      {24, "            Souhaitez-vous retourner au Menu Principal  <O/Q>  ?"},
      {25, ""},
  };
  // Trimmed rows still keep their leading spaces, so each expected row also checks its
  // indentation; the screen dump is printed when a row fails.
  for (const RowCase& c : rows) EXPECT_EQ(run.rowTrimmed(c.row), c.text) << "row " << c.row << "\n" << run.screenDump();

  // Two full-width rows: each moved the cursor down exactly one row.
  EXPECT_EQ(run.row(7), "  branches de diamètres égaux et à balun coaxial 4:1. Vous pouvez aussi utiliser");
  // These are compared untrimmed: if a line filling the whole width moved the cursor down one row
  // too many, a blank row would open between 7 and 8 and shift every later row.
  EXPECT_EQ(run.row(8), "  un dipôle T-MATCH avec balun 4:1. Ceux-ci peuvent être remplacés par un dipôle");

  // Every paragraph row holds one line of text indented by two spaces.
  for (int r = 6; r <= 22; ++r) {
    const std::string text = run.row(r);
    EXPECT_EQ(text.substr(0, 2), "  ") << "row " << r;
    // A space in the third column would mean a blank paragraph row or a line indented too far.
    EXPECT_NE(text[2], ' ') << "row " << r;
  }

  // The cursor waits on the prompt row, past its text.
  EXPECT_EQ(run.cursorRow(), 24);
  EXPECT_EQ(run.cursorColumn(), 66);
  EXPECT_EQ(run.cell(2, 8).foregroundColour(), platform::Colour::yellow);
  EXPECT_EQ(run.cell(24, 13).foregroundColour(), platform::Colour::white);
  EXPECT_EQ(run.cell(24, 13).backgroundColour(), platform::Colour::blue);
}

TEST(AdjustmentProcedure, TheMenuIsReachedOnAClearedScreen) {
  HeadlessRun run;
  // Typing "Menu" and Enter at the prompt ends the section with toMainMenu rather than leaving it
  // waiting.
  EXPECT_EQ(runScreen(run, "Menu\r"), SectionExit::toMainMenu);
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(run.rowTrimmed(r), "") << "row " << r;
  // The screen is left in yellow on blue for the menu that follows.
  EXPECT_EQ(run.con.screen().foreground(), platform::colourNumber(platform::Colour::yellow));
  EXPECT_EQ(run.con.screen().background(), platform::colourNumber(platform::Colour::blue));
}

}  // namespace
