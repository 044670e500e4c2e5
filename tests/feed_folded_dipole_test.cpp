/*
 * Drives the folded-dipole section through a headless console and checks what it leaves behind:
 * row texts, cursor column, cell colours, beep tones and the section's exit. Each test builds its
 * own HeadlessRun and types one key string through runFoldedDipole, so no state passes between
 * tests. The key strings follow the section's order of prompts. An empty string stops at the
 * introduction and "\r" passes it. A frequency and "\r" reach the design screen. "n\r" declines
 * another design and reaches the example offer, and later answers reach the example screen or the
 * main menu. The exit is expected to be nullopt whenever the keys end at a prompt, and toMainMenu
 * only once the menu is reached.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "feed/folded_dipole.h"
#include "model/feed/folded_dipole_design.h"
#include "model/number_format.h"
#include "support/headless_run.h"

using testsupport::expectRows;
using testsupport::HeadlessRun;
using testsupport::Rows;

namespace {

// Binds feed::runFoldedDipole to the headless runner so that each test supplies only the keys it
// types.
std::optional<shell::SectionExit> runFoldedDipole(HeadlessRun& run, std::string_view keys) {
  return run.runSection(feed::runFoldedDipole, keys);
}

// The date and time in this row are constant, so it matches only when the headless run reports
// that same moment; every screen that keeps the header is compared against it.
const std::string headerRow = "       Programme - YAGOPLAN     Date : 24-12-2015    Heure : 09:05:03";

// With no keys at all, the section draws its introduction and stops at the continue prompt on row
// 24.
TEST(FoldedDipoleScreens, IntroductionAsksToContinueOnRow24) {
  HeadlessRun run;
  EXPECT_EQ(runFoldedDipole(run, ""), std::nullopt);
  expectRows(run, {
                      {1, ""},
                      {2, headerRow},
                      {5, "                   ***** CONCEPTION D'UN DIPOLE REPLIÉ *****"},
                      {7, " Les antennes équipées d'un dipôle replié et d'un balun coaxial 4:1 conçues"},
                      {9, " replié est symétrique et a une impédance approximative de 200 ohms."},
                      {12, " 0.1 Lambda. La longueur hors-tout du dipôle replié fera toujours 0.473 Lambda."},
                      {13, " L'usage de RG 141/U pour le balun est hautement recommandé de 432 MHz jusqu'à"},
                      {14, " 2304 MHz."},
                      {15, ""},
                      {18, " identiques. Les informations sur les baluns proviennent de :"},
                      {20, "                        QST, juin 1991,      page 30"},
                      {22, "                         CQ, janvier 1993,   page 30"},
                      {23, ""},
                      {24, "                     Souhaitez-vous continuer  <O/N/Q>  ?"},
                  });
  // Column 59 lies past the prompt's closing question mark, where a typed answer would echo.
  EXPECT_EQ(run.cursorColumn(), 59);
  // Body text is yellow while the prompt on row 24 is white; these two cells sample one of each.
  EXPECT_EQ(run.cell(7, 2).foregroundColour(), platform::Colour::yellow);
  EXPECT_EQ(run.cell(24, 22).foregroundColour(), platform::Colour::white);
}

TEST(FoldedDipoleScreens, DesignScreenShowsTheValuesAndTheDrawing) {
  HeadlessRun run;
  // The first "\r" is an empty answer to the introduction, and it goes on to the frequency prompt.
  // The rows fit a wavelength of 299792.458 / 1296 = 231.32 mm (9.107 in) and an overall length of
  // 0.473 of it, 109.41 mm. They also fit a spacing from 0.02 to 0.1 of it, 4.63 to 23.13 mm.
  EXPECT_EQ(runFoldedDipole(run, "\r1296\r"), std::nullopt);
  expectRows(run, {
                      {1, ""},
                      {2, headerRow},
                      {3, ""},
                      {4, "  Fréquence centrale du dipôle replié souhaitée, en MHz ? 1296"},
                      {5, ""},
                      {6, "  Longueur d'onde ............ =  231.32  mm  soit   9.107 pouces"},
                      {7, ""},
                      {8, "  Longueur hors-tout ......... =  109.41  mm  soit   4.308 pouces"},
                      {9, ""},
                      {10, "  Écart entre brins INF et SUP =  4.63 à 23.13 mm  soit   0.182 à   0.911"},
                      {11, "                                  pouce"},
                      {12, ""},
                      {13, "  Le diamètre de tube suggéré est de 2 à 5 mm soit 0.079 à 0.197 pouce"},
                      {14, "  (utiliser des diamètres inférieurs pour les fréquences plus hautes)."},
                      {15, ""},
                      {16, "            |<----------------- Longueur hors-tout ----------------->|"},
                      {17, "            |  ____________________________________________________  |"},
                      {18, "            | /    |                                               \\ |"},
                      {19, "            |/     | Écart entre brins inférieur et supérieur       \\|"},
                      {20, "            |\\     |                                                /|"},
                      {21, "               \\-----------------------O  O-----------------------/"},
                      {22, "                                 Ligne symétrique"},
                      {23, ""},
                      {24, "          Souhaitez-vous concevoir un autre dipôle replié <O/N/Q> ?"},
                  });
  EXPECT_EQ(run.cell(6, 3).foregroundColour(), platform::Colour::yellow);
  EXPECT_EQ(run.cell(24, 11).foregroundColour(), platform::Colour::white);
}

TEST(FoldedDipoleScreens, RefusedFrequencyBeepsAndShowsAFreshScreen) {
  // Zero and negative values are refused, and so is 2310.5, while 2310 is accepted below, so the
  // upper limit lies between the two.
  for (const char* typed : {"0", "-5", "2310.5"}) {
    SCOPED_TRACE(typed);
    HeadlessRun run;
    EXPECT_EQ(runFoldedDipole(run, std::string("\r") + typed + "\r"), std::nullopt);
    // A refusal sounds three tones, 1500, 1200 and 1500, each with the same second value of 3.
    EXPECT_EQ(run.platform.tones(), (std::vector<platform::Tone>{{1500, 3}, {1200, 3}, {1500, 3}}));
    // Rows 5 and 6 stay blank: the prompt is asked again on a redrawn screen with no result under
    // it.
    expectRows(run, {
                        {2, headerRow},
                        {4, "  Fréquence centrale du dipôle replié souhaitée, en MHz ?"},
                        {5, ""},
                        {6, ""},
                    });
  }
  HeadlessRun accepted;
  runFoldedDipole(accepted, "\r2310\r");
  // The accepted edge value sounds no tone and gives a wavelength of 299792.458 / 2310 = 129.78
  // mm.
  EXPECT_TRUE(accepted.platform.tones().empty());
  EXPECT_EQ(accepted.rowTrimmed(6), "  Longueur d'onde ............ =  129.78  mm  soit   5.109 pouces");
}

TEST(FoldedDipoleScreens, OfferOfTheExampleStandsOnRow3OfAClearedScreen) {
  HeadlessRun run;
  // "n\r" at the design screen's prompt declines another design. The offer of the example then
  // appears on row 3 of a screen whose header rows are blank.
  EXPECT_EQ(runFoldedDipole(run, "\r1296\rn\r"), std::nullopt);
  expectRows(run, {
                      {1, ""},
                      {2, ""},
                      {3, "  Souhaitez-vous voir un dipôle replié type en 1296 MHz <O/N/Q>?"},
                      {4, ""},
                      {24, ""},
                  });
  // The cursor waits past the offer's question mark, at column 66.
  EXPECT_EQ(run.cursorColumn(), 66);
  EXPECT_EQ(run.cell(3, 3).foregroundColour(), platform::Colour::white);
}

TEST(FoldedDipoleScreens, ExampleScreenIsFixed) {
  HeadlessRun run;
  // "o\r" accepts the offer and brings up the example screen, whose closing prompt offers only O
  // and Q.
  EXPECT_EQ(runFoldedDipole(run, "\r1296\rn\ro\r"), std::nullopt);
  expectRows(run, {
                      {1, ""},
                      {2, "                            ***** EXEMPLE *****"},
                      {3, ""},
                      {4, "                  COMBINAISON SIMPLE DIPOLE REPLIÉ / BALUN"},
                      {5, ""},
                      {6, "      Fréquence ............... =    1296 MHz"},
                      {7, ""},
                      {8, "      Longueur hors-tout ...... =    110 mm soit 4.330 pouces"},
                      {10, "      Diamètre élément alimenté =    2 - 3 mm soit 0.079 - 0.118 pouce"},
                      {12, "      Ecart brins SUP/INF ..... =    18 mm soit 0.709 pouce"},
                      {14, "      Connecteur .............. =    Type N - châssis"},
                      {16, "      BALUN = coaxial semi-rigide 50 ohms (ex: RG-141/U),"},
                      {17, "              88 mm soit 3.464 pouces de longueur (hors conducteur)"},
                      {18, ""},
                      {19, ""},
                      {20, "      (source = P 9-7, ARRL UHF/MICROWAVE EXPERIMENTER'S MANUAL)"},
                      {21, ""},
                      {23, ""},
                      {24, "             Souhaitez-vous revenir au menu principal <O/Q> ?"},
                  });
  // Reads the untrimmed row, so the blank after the title is checked as well.
  EXPECT_EQ(run.row(4).substr(0, 60), "                  COMBINAISON SIMPLE DIPOLE REPLIÉ / BALUN ");
  EXPECT_EQ(run.cell(6, 7).foregroundColour(), platform::Colour::yellow);
  EXPECT_EQ(run.cell(24, 14).foregroundColour(), platform::Colour::white);
}

TEST(FoldedDipoleScreens, TheMenuIsReachedOnAClearedScreen) {
  HeadlessRun run;
  // After the offer, two more empty answers end the section with toMainMenu.
  EXPECT_EQ(runFoldedDipole(run, "\r1296\rn\r\r\r"), shell::SectionExit::toMainMenu);
  // Row 24 is blank, the foreground is back to yellow and the background is blue, so the section
  // leaves a cleared screen in those colours.
  EXPECT_EQ(run.rowTrimmed(24), "");
  EXPECT_EQ(run.con.screen().foreground(), platform::colourNumber(platform::Colour::yellow));
  EXPECT_EQ(run.cell(1, 1).backgroundColour(), platform::Colour::blue);
}

}  // namespace
