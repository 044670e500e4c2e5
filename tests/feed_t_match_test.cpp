/*
 * Drives the T-Match section through a headless console and checks its screens: row texts, cursor
 * column, colours, tones and the section's exit. Each test builds its own HeadlessRun and types
 * one key string. An empty string stops at the introduction, a frequency after the first "\r"
 * reaches the design screen, and the answer after that decides the exit. Printing and answering
 * prompts at the bottom scrolls the screen up by one row. For that reason the introduction's
 * header is expected on row 1, and after an answer the design rows sit one row higher.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "feed/t_match.h"
#include "model/feed/t_match_design.h"
#include "model/number_format.h"
#include "support/headless_run.h"

using testsupport::expectRows;
using testsupport::HeadlessRun;
using testsupport::Rows;

namespace {

std::optional<shell::SectionExit> runTMatch(HeadlessRun& run, std::string_view keys) {
  return run.runSection(feed::runTMatch, keys);
}

// Header and title rows shared by the introduction, design and refusal screens; the header's date
// and time are constant.
const std::string headerRow = "       Programme - YAGOPLAN     Date : 24-12-2015    Heure : 09:05:03";
const std::string titleRow = "                             ***** T - MATCH *****";

TEST(TMatchScreens, IntroductionScrollsUpOneRowBeforeThePrompt) {
  HeadlessRun run;
  EXPECT_EQ(runTMatch(run, ""), std::nullopt);
  // Printing the prompt on row 24 has scrolled the screen up by one, which is why the header
  // stands on row 1 here but on row 2 of the design screen.
  expectRows(run, {
                      {1, headerRow},
                      {2, ""},
                      {3, titleRow},
                      {4, ""},
                      {6, "  d'un dipôle équilibré. Un simple balun 4:1 utilisé avec ce T-Match permet"},
                      {7, "  d'assurer cette fonction. L'ensemble dipôle équilibré, T-Match et balun 4:1"},
                      {8, "  peut être remplacé par un dipôle replié et un balun 4:1."},
                      {9, "  Pour construire puis vérifier un balun coaxial 4:1, voir la section"},
                      {10, "  \"Calculer des Baluns en câble coaxial\"."},
                      {11, ""},
                      {12, "  Le réglage d'un T-Match et d'un balun 4:1 est simple : ajuster la position"},
                      {17, ""},
                      {18, "  SCHÉMA :                      Dipôle équilibré"},
                      {19, "                  --------------------------------------------"},
                      {20, "                          |                           |  Ponts"},
                      {21, "                        ---------------O O---------------"},
                      {22, "                                Ligne symétrique         Bras"},
                      {23, ""},
                      {24, "       Voulez-vous calculer un T-MATCH pour un dipôle équilibré <O/N> ?"},
                  });
  // Column 73 lies past the prompt's closing question mark.
  EXPECT_EQ(run.cursorColumn(), 73);
  EXPECT_EQ(run.cell(24, 8).foregroundColour(), platform::Colour::white);
  EXPECT_EQ(run.cell(18, 3).foregroundColour(), platform::Colour::yellow);
  // Row 23 is blank, but its cell still carries the blue background.
  EXPECT_EQ(run.cell(23, 1).backgroundColour(), platform::Colour::blue);
}

TEST(TMatchScreens, DesignScreenAt432ShowsLengthsAndDiameters) {
  HeadlessRun run;
  // At 432 MHz the rows fit a wavelength of 299792.458 / 432 = 693.96 mm and a dipole of 0.473 of
  // it, 328.24 mm. The arm is a quarter of the dipole, 82.06 mm. Dipole and arm both show 4.765 mm
  // at this frequency.
  EXPECT_EQ(runTMatch(run, "\r432\r"), std::nullopt);
  expectRows(run, {
                      {1, ""},
                      {2, headerRow},
                      {3, ""},
                      {4, titleRow},
                      {5, ""},
                      {6, "      Fréquence de l'antenne (MHz) ? 432"},
                      {7, ""},
                      {8, "      Longueur d'onde                 693.96  mm  soit  27.321 pouces"},
                      {9, "      Longueur du dipôle              328.24  mm  soit  12.923 pouces"},
                      {10, ""},
                      {11, "      Diamètre du dipôle                4.765 mm  soit   0.188 pouce"},
                      {12, ""},
                      {13, "      Longueur du bras                 82.06  mm  soit   3.231 pouce"},
                      {14, "      Diamètre du bras                  4.765 mm  soit   0.188 pouce"},
                      {15, ""},
                      {23, ""},
                      {24, "             Souhaitez-vous revenir au menu principal  <O/Q>  ?"},
                  });
  EXPECT_EQ(run.cell(8, 7).foregroundColour(), platform::Colour::yellow);
  EXPECT_EQ(run.cell(24, 14).foregroundColour(), platform::Colour::white);
}

TEST(TMatchScreens, OutsideEveryBandTheDiameterRowsHoldOnlyTheirLabels) {
  // The arm follows the same rule at 54.01 MHz: the dipole is 0.473 × 5550.68 = 2625.47 mm and the
  // arm a quarter of that, 656.37 mm. With no diameters, the arm length moves up from row 13 to
  // row 12 and the arm diameter label to row 13.
  const std::pair<const char*, const char*> cases[] = {
      {"54.01", "      Longueur du bras                656.37  mm  soit  25.841 pouce"},
      {"1301", "      Longueur du bras                 27.25  mm  soit   1.073 pouce"},
  };
  for (const auto& [typed, armRow] : cases) {
    SCOPED_TRACE(typed);
    HeadlessRun run;
    EXPECT_EQ(runTMatch(run, std::string("\r") + typed + "\r"), std::nullopt);
    expectRows(run, {
                        {10, ""},
                        {11, "      Diamètre du dipôle"},
                        {12, armRow},
                        {13, "      Diamètre du bras"},
                        {14, ""},
                    });
  }
  // 54 lies inside a band while 54.01 lies outside, so the band's edge falls between them. Inside
  // the band the dipole is 12.7 mm, the arm 6.3 mm, and the arm diameter is back on row 14.
  HeadlessRun inBand;
  runTMatch(inBand, "\r54\r");
  EXPECT_EQ(inBand.rowTrimmed(11), "      Diamètre du dipôle               12.7   mm  soit   0.5   pouce");
  EXPECT_EQ(inBand.rowTrimmed(14), "      Diamètre du bras                  6.3   mm  soit   0.25  pouce");
}

TEST(TMatchScreens, RefusedFrequencyBeepsAndShowsAFreshScreen) {
  // Zero, a negative value and 2310.5 each sound the three tones and redraw the frequency prompt
  // with blank rows 7 and 8 under it.
  for (const char* typed : {"0", "-5", "2310.5"}) {
    SCOPED_TRACE(typed);
    HeadlessRun run;
    EXPECT_EQ(runTMatch(run, std::string("\r") + typed + "\r"), std::nullopt);
    EXPECT_EQ(run.platform.tones(), (std::vector<platform::Tone>{{1500, 3}, {1200, 3}, {1500, 3}}));
    expectRows(run, {
                        {2, headerRow},
                        {4, titleRow},
                        {6, "      Fréquence de l'antenne (MHz) ?"},
                        {7, ""},
                        {8, ""},
                    });
  }
}

TEST(TMatchScreens, AnswersLeaveTheScreenAsItStands) {
  using shell::SectionExit;
  {
    HeadlessRun run;
    // "n" at the introduction leaves straight for the main menu.
    EXPECT_EQ(runTMatch(run, "n\r"), SectionExit::toMainMenu);
    // Not cleared: the answered prompt has scrolled up by one row.
    EXPECT_EQ(run.rowTrimmed(23), "       Voulez-vous calculer un T-MATCH pour un dipôle équilibré <O/N> ? n");
  }
  HeadlessRun run;  // Q is no answer of the introduction: it opens the design screen
  // At the return prompt "n" is not among <O/Q>, yet the section still exits to the main menu. The
  // echoed answer has scrolled the design screen up, putting the wavelength on row 7.
  EXPECT_EQ(runTMatch(run, "q\r432\rn\r"), SectionExit::toMainMenu);
  EXPECT_EQ(run.rowTrimmed(7), "      Longueur d'onde                 693.96  mm  soit  27.321 pouces");
  EXPECT_EQ(run.rowTrimmed(23), "             Souhaitez-vous revenir au menu principal  <O/Q>  ? n");
}

}  // namespace
