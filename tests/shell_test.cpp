#include <gtest/gtest.h>

#include "support/headless_run.h"

using testsupport::HeadlessRun;

namespace {

const char* const bannerRows[22] = {
    "      ╔══════════════════════════════════════════════════════════════════╗",
    "      ║                           YAGOPLAN                               ║",
    "      ║   PROGRAMME D'AIDE A LA CONCEPTION DE YAGI A GRAND ESPACEMENT    ║",
    "      ║        pour 50, 144, 222, 432, 903, 1296, 1420 & 2304 MHz        ║",
    "      ╠══════════════════════════════════════════════════════════════════╣",
    "      ║   Basé sur les recherches de Orwin Talke (DL6WU), publiées       ║",
    "      ║ dans le Chap. 9, ARRL UHF/Microwave Experimenter's Manual, 1990. ║",
    "      ║                                                                  ║",
    "      ║  YAGOPLAN optimise l'espacement et les longueurs d'élément       ║",
    "      ║ en accord avec les publications sur le 432 MHz faites par DL6WU. ║",
    "      ║                                                                  ║",
    "      ║  IMPÉRATIFS pour obtenir des résultats CORRECTS et RÉALISTES :   ║",
    "      ║  - diamètre des éléments : 4.76 mm ou approchant, de 144 à       ║",
    "      ║    440 MHz, et de 3.17 mm pour 902 MHz et au-delà ;              ║",
    "      ║  - utiliser 48 éléments maximum (REF + DIP + DIR) ;              ║",
    "      ║  - le BOOM devra mesurer au moins deux (2) longueurs d'onde.     ║",
    "      ║                                                                  ║",
    "      ║    La précision des résultats dépendra de la réalité de vos      ║",
    "      ║    données. RAPPEL : 1 pouce (inch) = 25.4 mm !                  ║",
    "      ║                                                                  ║",
    "      ║                                                                  ║",
    "      ╚══════════════════════════════════════════════════════════════════╝",
};

TEST(Banner, StandsOnRows1To22WithThePromptOnRow24) {
  HeadlessRun run;
  run.runProgram();  // the script is empty: the run stops at the start prompt
  for (int r = 1; r <= 22; ++r) EXPECT_EQ(run.rowTrimmed(r), bannerRows[r - 1]) << "row " << r;
  EXPECT_EQ(run.rowTrimmed(23), "");
  EXPECT_EQ(run.rowTrimmed(24), "                   Voulez-vous continuer (N ou <─┘=Oui) : ?");
  EXPECT_EQ(run.cursorColumn(), 61);
  EXPECT_EQ(run.cell(2, 7).foreground, 14);
  EXPECT_EQ(run.cell(24, 20).foreground, 15);
  EXPECT_EQ(run.cell(25, 1).background, 1);
}

}  // namespace
