/*
 * Drives the coax balun section through a headless run fed a scripted string of keys, where "\r"
 * ends each answer. It then checks the rows, colours, blinking cells and tones left on the screen
 * when the keys run out. Each test starts a fresh HeadlessRun, and an empty optional from
 * runCoaxBalun means the section had not left by then. The keys follow the section's order. C or T
 * is chosen at the introduction, then come the frequency, the cable name and the velocity factor.
 * Last comes the O/N/Q answer on the result screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "feed/coax_balun.h"
#include "model/feed/coax_balun_design.h"
#include "model/number_format.h"
#include "support/headless_run.h"

using testsupport::expectRows;
using testsupport::HeadlessRun;
using testsupport::Rows;

namespace {

// Passes the section's entry point to runSection so each test gives only its keys.
std::optional<shell::SectionExit> runCoaxBalun(HeadlessRun& run, std::string_view keys) {
  return run.runSection(feed::runCoaxBalun, keys);
}

// Prompts shared by several tests; rows are compared whole, so their spacing counts.
const std::string introductionChoice = "Voulez-vous Concevoir ou Tester un balun 4:1, Annuler ou Quitter <C/T/A/Q>  ?";
const std::string verificationChoice = "Voulez-vous Concevoir un BALUN, Annuler ou Quitter <C/A/Q>  ?";
const std::string frequencyPrompt = "                   FRÉQUENCE CENTRALE DU BALUN en MHz ?";
const std::string verificationTitle = "                ***** PROCÉDURE DE VÉRIFICATION D'UN BALUN *****";

// Only the initials blink, in white on blue like the rest of the prompt.
void expectBlinkingInitials(const HeadlessRun& run, int row, const std::vector<int>& initialColumns) {
  // Columns 1 to 62 cover the prompt; every cell must be white on blue and blink only at a listed
  // column.
  for (int column = 1; column <= 62; ++column) {
    const bool initial = std::find(initialColumns.begin(), initialColumns.end(), column) != initialColumns.end();
    EXPECT_EQ(run.cell(row, column).blink, initial) << "column " << column;
    EXPECT_EQ(run.cell(row, column).foregroundColour(), platform::Colour::white) << "column " << column;
    EXPECT_EQ(run.cell(row, column).backgroundColour(), platform::Colour::blue) << "column " << column;
  }
}

// With no keys the screen is read while the section waits at its first choice.
TEST(CoaxBalunScreens, IntroductionOffersTheChoiceWithBlinkingInitials) {
  HeadlessRun run;
  EXPECT_EQ(runCoaxBalun(run, ""), std::nullopt);
  expectRows(run, {
                      {1, ""},
                      {2, "                     ***** BALUN EN CABLE COAXIAL *****"},
                      {3, ""},
                      {4, std::string(79, 'x') + "X"},
                      {5, "  Le câble coaxial est fréquemment utilisé pour fabriquer des baluns 1:1 ou 4:1"},
                      {9, "  à utiliser en tant que simple balun 4:1 (200 ohms à 50 ohms) pour un dipôle"},
                      {10, "  replié ou un dipôle symétrique (avec T-Match). Un listing fourni donne les"},
                      {13, "  Un balun 1:1 peut être construit à l'aide d'un tore de ferrite approprié à"},
                      {15, "  Voir la documentation sur les baluns:"},
                      {17, "                      QST, juin 1991,      page 30"},
                      {19, "                       CQ, janvier 1993,   page 30"},
                      {21, "  Il y a plusieurs fournisseurs de tores - consulter la section \"Fournir"},
                      {22, "  des sources de matériels et matériaux\", dans ce programme."},
                      {23, ""},
                      {24, introductionChoice},
                  });
  // "Voulez-vous " is 12 characters, so the C of Concevoir is in column 13, and the T of Tester
  // follows 13 characters later, in column 26.
  expectBlinkingInitials(run, 24, {13, 26, 47, 58});
  // The body text is yellow, unlike the white-on-blue prompt.
  EXPECT_EQ(run.cell(5, 3).foregroundColour(), platform::Colour::yellow);
}

TEST(CoaxBalunScreens, FrequencyScreenShowsTheCableTable) {
  HeadlessRun run;
  // Choosing c and giving 432 leaves the section at the cable question, below the velocity table.
  EXPECT_EQ(runCoaxBalun(run, "c\r432\r"), std::nullopt);
  expectRows(run, {
                      {1, ""},
                      {2, ""},
                      {3, frequencyPrompt + " 432"},
                      {4, ""},
                      {5, "          COEFFICIENTS DE VÉLOCITÉ DE QUELQUES COAX. VHF/UHF POPULAIRES"},
                      {6, ""},
                      {7, "           CABLE           DIÉLECTRIQUE              VÉL     OHMS"},
                      {8, "  " + std::string(76, '*')},
                      {9, "        Vous pouvez, si souhaité, les substituer par vos câbles favoris"},
                      {10, "          RG-8/U               POLY                 0.66      52"},
                      {11, "          RG-8/U FOAM     FOAM POLY                 0.80      50"},
                      {12, "          RG-9/U               POLY                 0.66      51"},
                      {13, "          RG-11/U              POLY                 0.66      75"},
                      {14, "          RG-58/U              POLY                 0.66      53.5"},
                      {15, "          RG-58/U FOAM    FOAM POLY                 0.79      50"},
                      {16, "          RG-59/U              POLY                 0.66      73"},
                      {17, "          RG-59/U FOAM    FOAM POLY                 0.79      75"},
                      {18, "          RG-62/U FOAM    FOAM POLY                 0.79      95"},
                      {19, "          RG-141/U           TEFLON                 0.70      50"},
                      {20, "          RG-142/U           TEFLON                 0.70      50"},
                      {21, "          RG-174/U             POLY                 0.66      50"},
                      {22, "          RG-213/U             POLY                 0.66      50"},
                      {23, ""},
                      {24, "                   Quel coaxial projetez-vous d'utiliser ?"},
                  });
  EXPECT_EQ(run.cell(9, 9).foregroundColour(), platform::Colour::white);
  EXPECT_EQ(run.cell(10, 11).foregroundColour(), platform::Colour::yellow);
  EXPECT_EQ(run.cell(24, 20).foregroundColour(), platform::Colour::yellow);
}

TEST(CoaxBalunScreens, RefusedFrequencyBeepsAndShowsAFreshScreen) {
  // Zero, a negative value and 2310.5 are all refused with the same three tones.
  for (const char* typed : {"0", "-5", "2310.5"}) {
    SCOPED_TRACE(typed);
    HeadlessRun run;
    EXPECT_EQ(runCoaxBalun(run, std::string("c\r") + typed + "\r"), std::nullopt);
    EXPECT_EQ(run.platform.tones(), (std::vector<platform::Tone>{{1500, 3}, {1200, 3}, {1500, 3}}));
    // Rows 5 and 10 are blank, so the table was not drawn and only the frequency question is shown
    // again.
    expectRows(run, {{3, frequencyPrompt}, {5, ""}, {10, ""}});
  }
}

TEST(CoaxBalunScreens, VelocityFactorIsAskedAgainSilentlyUntilBelow1) {
  const Rows velocityScreen = {
      {1, ""},
      {2, " Si vous ne connaissez pas le coefficient de vélocité du câble coaxial"},
      {3, " que vous possédez :"},
      {4, " - saissisez ci-dessous la valeur 0.7,"},
      {5, " - une fois le calcul du balun effectué, faites les choix N(on) puis T(ester)."},
      {6, ""},
      {7, " Quel est le coefficient de vélocité de ce coaxial ?"},
      {8, ""},
  };
  // No Enter at all, then 1, 0, -0.5 and 1.5, all leave the velocity question on screen without a
  // tone; 1 itself is asked again.
  for (const char* typed : {"", "1\r", "0\r", "-0.5\r", "1.5\r"}) {
    SCOPED_TRACE(typed);
    HeadlessRun run;
    EXPECT_EQ(runCoaxBalun(run, std::string("c\r432\rRG-8/U\r") + typed), std::nullopt);
    expectRows(run, velocityScreen);
    EXPECT_TRUE(run.platform.tones().empty());
  }
}

TEST(CoaxBalunScreens, ResultScreenShowsTheBalunLength) {
  HeadlessRun run;
  // The typed cable name shows on row 11 as "RG-58/U FOAM", shorter than typed.
  EXPECT_EQ(runCoaxBalun(run, "c\r432\rRG-58/U FOAM CABLE\r0.66\r"), std::nullopt);
  // 299792.458 / 432 / 2 ≈ 346.98 mm for half a wave, times 0.66 gives 229.01 mm, and 229.01 /
  // 25.4 ≈ 9.016 inches, as row 15 shows.
  expectRows(run, {
                      {1, ""},
                      {2, ""},
                      {3, "       Programme - YAGOPLAN     Date : 24-12-2015    Heure : 09:05:03"},
                      {4, ""},
                      {5, ""},
                      {6, "                     ***** BALUN EN CABLE COAXIAL 4:1 *****"},
                      {7, ""},
                      {8, ""},
                      {9, "       La fréquence choisie est de ............. ... : 432  MHz"},
                      {10, ""},
                      {11, "       Le câble choisi est le    .............. .... : RG-58/U FOAM"},
                      {12, ""},
                      {13, "       Le coefficient de vélocité de ce câble coaxial est de : 0.66"},
                      {14, ""},
                      {15, "       La longueur du balun demi-onde est de :  229.01 mm  ou   9.016 pouces"},
                      {16, ""},
                      {17, ""},
                      {18, "       NOTA : la longueur PHYSIQUE correspond à la tresse."},
                      {19, "              Conserver le conducteur central aussi court que possible."},
                      {20, "              Attention aux courts-circuits !"},
                      {21, ""},
                      {22, "       Souhaitez-vous utiliser un autre type de coaxial  <O/N/Q> ?"},
                  });
  EXPECT_EQ(run.cell(9, 8).foregroundColour(), platform::Colour::yellow);
  EXPECT_EQ(run.cell(22, 8).foregroundColour(), platform::Colour::white);
  EXPECT_EQ(run.cell(22, 8).backgroundColour(), platform::Colour::blue);
}

// Answering n on the result brings the introduction's choice back on row 2 instead of row 24, with
// the same blinking initials.
TEST(CoaxBalunScreens, NoOnTheResultOffersTheChoiceOnRow2OfAWhiteOnBlueScreen) {
  HeadlessRun run;
  EXPECT_EQ(runCoaxBalun(run, "c\r432\rRG-8/U\r0.66\rn\r"), std::nullopt);
  expectRows(run, {{1, ""}, {2, introductionChoice}, {3, ""}, {22, ""}});
  expectBlinkingInitials(run, 2, {13, 26, 47, 58});
  EXPECT_EQ(run.cell(1, 1).foregroundColour(), platform::Colour::white);
  // The bottom-right cell is blue too, so the whole screen was cleared to blue.
  EXPECT_EQ(run.cell(25, 80).backgroundColour(), platform::Colour::blue);
}

TEST(CoaxBalunScreens, VerificationProcedure) {
  HeadlessRun run;
  // Choosing t shows the verification text with a three-way choice that has no Tester.
  EXPECT_EQ(runCoaxBalun(run, "t\r"), std::nullopt);
  expectRows(run, {
                      {1, ""},
                      {2, verificationTitle},
                      {3, ""},
                      {4, " Pour vérifier ou construire un balun 4:1, lorsque le coefficient de vélocité"},
                      {5, " du câble coaxial est inconnu, prenez une valeur égale à 0.7 et coupez une"},
                      {7, " grande que 0.7 x Lambda / 2."},
                      {8, ""},
                      {11, ""},
                      {16, ""},
                      {17, ""},
                      {21, ""},
                      {22, ""},
                      {23, ""},
                      {24, verificationChoice},
                  });
  // In "Voulez-vous Concevoir un BALUN, Annuler ou Quitter" the C is in column 13. "Concevoir un
  // BALUN, " is 20 characters, so the A is in column 33, and the Q follows 11 later, in column 44.
  expectBlinkingInitials(run, 24, {13, 33, 44});
  EXPECT_EQ(run.cell(4, 2).foregroundColour(), platform::Colour::yellow);
}

TEST(CoaxBalunScreens, PathsThatStayShowTheNextPrompt) {
  // These keys reach the result screen of a design for 432 MHz with RG-8/U at 0.66.
  const std::string design = "c\r432\rRG-8/U\r0.66\r";
  // Paths that stay in the section: the screen where the next answer is awaited.
  const std::pair<std::string, std::pair<int, std::string>> stays[] = {
      {"t\r\r", {3, frequencyPrompt}},           {"t\rc\r", {3, frequencyPrompt}},
      {design + "\r", {3, frequencyPrompt}},     {design + "o\r", {3, frequencyPrompt}},
      {design + "n\rc\r", {3, frequencyPrompt}}, {design + "n\rt\r", {2, verificationTitle}},
  };
  // From the verification screen, Enter or c goes to the frequency. On the result, Enter or o
  // starts again at the frequency, and n followed by c or t goes to the frequency or to
  // verification.
  for (const auto& [keys, where] : stays) {
    SCOPED_TRACE(keys);
    HeadlessRun run;
    EXPECT_EQ(runCoaxBalun(run, keys), std::nullopt);
    // Only the one row that marks each screen is compared.
    expectRows(run, {where});
  }
}

}  // namespace
