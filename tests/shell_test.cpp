/*
 * Drives the shell end to end on the headless platform: the banner and start prompt, the main
 * menu, the quit confirmation and the final screen. Each test types a key script, runs the program
 * until the script runs out (the run then stops at the waiting prompt) or a ProgramEnded ends it.
 * It then inspects trimmed rows, the cursor, cell colours and tones. showsMenu and showsQuit
 * recognise the current screen by a single row each. Rows and columns are counted from 1.
 */
#include <gtest/gtest.h>

#include "shell/colour_roles.h"
#include "shell/prompts.h"
#include "support/headless_run.h"

using testsupport::HeadlessRun;

namespace {

// The expected banner rows 1 to 22, trimmed of trailing spaces and given as UTF-8, because
// rowTrimmed converts the screen's CP437 glyphs, box lines included.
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
  // bannerRows is indexed from 0 while screen rows start at 1, hence r - 1.
  for (int r = 1; r <= 22; ++r) EXPECT_EQ(run.rowTrimmed(r), bannerRows[r - 1]) << "row " << r;
  EXPECT_EQ(run.rowTrimmed(23), "");
  // The prompt's '?' falls at column 59 (19 spaces plus 40 characters), so the expected cursor
  // column 61 puts the answer two columns after it.
  EXPECT_EQ(run.rowTrimmed(24), "                   Voulez-vous continuer (N ou <─┘=Oui) : ?");
  EXPECT_EQ(run.cursorColumn(), 61);
  // Row 2, column 7 is the banner's left border, after 6 spaces; it must be yellow. Row 24, column
  // 20 is the prompt's first letter, in white.
  EXPECT_EQ(run.cell(2, 7).foregroundColour(), platform::Colour::yellow);
  EXPECT_EQ(run.cell(24, 20).foregroundColour(), platform::Colour::white);
  // Row 25 holds no text but must still carry the blue background, so the whole screen is painted,
  // not only the rows written.
  EXPECT_EQ(run.cell(25, 1).backgroundColour(), platform::Colour::blue);
}

}  // namespace

namespace {

// The 23 expected menu rows, the first one blank. Row 2, the title, is also what showsMenu checks.
const char* const menuRows[] = {
    "",
    "                           ***** MENU PRINCIPAL *****",
    "",
    "     Ce programme peut :",
    "",
    "          1 - Calculer une YAGI pour VHF/UHF et Fréquences Micro-Ondes",
    "",
    "          2 - Calculer un Dipôle replié à diamètres égaux",
    "",
    "          3 - Calculer des Baluns en câble coaxial",
    "",
    "          4 - Concevoir un adaptateur T - Match",
    "",
    "          5 - Indiquer une procédure de réglage d'antenne",
    "",
    "          6 - Convertir Longueur d'Onde / Fréquence en VHF/UHF/Micro-ondes",
    "",
    "          7 - Fournir des sources de matériels et matériaux",
    "",
    "          8 - SORTIE DU PROGRAMME",
    "",
    "",
    "             Votre CHOIX (<─┘=1 ou 2, 3, 4, 5, 6, 7 ou 8=Quit)  ?",
};

// The quit question as it should appear on row 12. Its '?' is at column 66, which is why the tests
// expect the cursor at column 68.
constexpr const char* quitRow = "            SOUHAITEZ-VOUS VRAIMENT QUITTER LE PROGRAMME   <O/N> ?";

// Each screen is identified by one row only, so another screen that showed the same text on that
// row would also match.
bool showsMenu(const HeadlessRun& run) { return run.rowTrimmed(2) == menuRows[1]; }
bool showsQuit(const HeadlessRun& run) { return run.rowTrimmed(12) == quitRow; }

// A lone Enter accepts the start prompt. The script then runs out at the menu prompt, leaving the
// menu on screen to be checked.
TEST(MainMenu, RowsAndPrompt) {
  HeadlessRun run;
  run.platform.typeKeys("\r");
  run.runProgram();
  for (int r = 1; r <= 23; ++r) EXPECT_EQ(run.rowTrimmed(r), menuRows[r - 1]) << "row " << r;
  // The menu's '?' is at column 65 (13 spaces plus 52 characters); column 67 is again two columns
  // past it.
  EXPECT_EQ(run.cursorRow(), 23);
  EXPECT_EQ(run.cursorColumn(), 67);
  // Row 6, column 11 is the "1" of the first choice, in yellow; row 23, column 14 starts the white
  // prompt.
  EXPECT_EQ(run.cell(6, 11).foregroundColour(), platform::Colour::yellow);
  EXPECT_EQ(run.cell(23, 14).foregroundColour(), platform::Colour::white);
  EXPECT_EQ(run.cell(1, 1).backgroundColour(), platform::Colour::blue);
}

TEST(StartPrompt, AnswersLeadToTheMenuOrTheQuitConfirmation) {
  // answer is the start prompt's keys; quit says whether they must lead to the quit confirmation
  // rather than the menu.
  struct Case {
    const char* answer;
    bool quit;
  };
  // Only a bare n or N declines. Enter, O, " N" (with a leading space) and "NON" all lead to the
  // menu, so the answer is compared whole.
  for (const Case& c : {Case{"\r", false}, Case{"O\r", false}, Case{"n\r", true}, Case{"N\r", true},
                        Case{" N\r", false}, Case{"NON\r", false}}) {
    HeadlessRun run;
    run.platform.typeKeys(c.answer);
    run.runProgram();
    EXPECT_EQ(showsQuit(run), c.quit) << c.answer;
    // Both checks are made, so that exactly one of the two screens is showing.
    EXPECT_EQ(showsMenu(run), !c.quit) << c.answer;
  }
}

TEST(StartPrompt, DecliningTheQuitLeadsToTheMenu) {
  HeadlessRun run;
  // The first N leads to the quit confirmation; the second declines it and returns to the menu.
  run.platform.typeKeys("N\rN\r");
  run.runProgram();
  EXPECT_TRUE(showsMenu(run)) << run.screenDump();
}

TEST(MainMenu, UnknownChoicesGoToTheQuitConfirmation) {
  // After Enter at the start prompt, each of these answers ends at the quit confirmation. That
  // includes the listed 8 as well as padded or two-digit forms of 1, so the menu choice is matched
  // whole.
  for (const char* answer : {"8\r", "9\r", "0\r", "x\r", "01\r", " 1\r", "1 \r"}) {
    HeadlessRun run;
    run.platform.typeKeys(std::string("\r") + answer);
    run.runProgram();
    EXPECT_TRUE(showsQuit(run)) << answer << "\n" << run.screenDump();
    EXPECT_EQ(run.cursorColumn(), 68) << answer;
  }
}

TEST(QuitConfirmation, OEndsNReturnsAnythingElseBeepsAndAsksAgain) {
  HeadlessRun run;
  // Enter, then 8 reaches the quit question. "", "OUI", " O" and "Q" are four refused answers,
  // each one beeping and asking again; n then returns to the menu.
  run.platform.typeKeys("\r8\r\rOUI\r O\rQ\rn\r");
  run.runProgram();
  EXPECT_TRUE(showsMenu(run)) << run.screenDump();
  // One refusal's beep is these three tones. Four refusals give twelve tones, in order.
  const std::vector<platform::Tone> beep = {{1500, 3}, {1200, 3}, {1500, 3}};
  std::vector<platform::Tone> expected;
  for (int i = 0; i < 4; ++i) expected.insert(expected.end(), beep.begin(), beep.end());
  EXPECT_EQ(run.platform.tones(), expected);

  for (const char* yes : {"O\r", "o\r"}) {
    HeadlessRun quit;
    // The trailing "k" answers the final "Press any key to continue", letting the run reach the
    // ProgramEnded that records confirmedQuit.
    quit.platform.typeKeys(std::string("\r8\r") + yes + "k");
    quit.runProgram();
    EXPECT_EQ(quit.endReason, console::EndReason::confirmedQuit) << yes;
    // After a confirmed quit, rows 1 to 24 are empty, the background is black and only row 25
    // holds the light grey message.
    for (int r = 1; r <= 24; ++r) EXPECT_EQ(quit.rowTrimmed(r), "") << r;
    EXPECT_EQ(quit.rowTrimmed(25), "Press any key to continue");
    EXPECT_EQ(quit.cell(1, 1).backgroundColour(), platform::Colour::black);
    EXPECT_EQ(quit.cell(25, 1).foregroundColour(), platform::Colour::lightGrey);
  }
}

TEST(QuitConfirmation, AfterAWrongAnswerTheScreenIsFreshlyCleared) {
  HeadlessRun run;
  // "abc" is refused and the question is asked again. The script then runs out with the question
  // redrawn.
  run.platform.typeKeys("\r8\rabc\r");
  run.runProgram();
  EXPECT_TRUE(showsQuit(run));
  EXPECT_EQ(run.rowTrimmed(13), "");  // the refused answer's line end left nothing behind
  // Rows 1 to 11 and 13 are blank, which shows the screen was cleared before the question was
  // redrawn, not written over.
  for (int r = 1; r <= 11; ++r) EXPECT_EQ(run.rowTrimmed(r), "") << r;
}

TEST(MainMenu, AResultsFileLeftOpenIsClosedAtTheNextVisit) {
  // Makes a fresh temporary directory the current one, so left.txt is created there and removed
  // with it.
  testsupport::TempDir dir;
  HeadlessRun run;
  run.platform.typeKeys("\r");
  // Opens file number 1 before the program starts; the menu visit that follows the Enter must
  // close it.
  run.con.openOutputFile("left.txt", 1);
  run.runProgram();
  EXPECT_FALSE(run.con.files().isOpen(1));
}

TEST(KeyPause, PrintsTheMessageWaitsAndSetsYellow) {
  HeadlessRun run;
  // A special key with no character code (F5) is enough to end the pause.
  run.platform.pressKey({0, platform::scan::f5});
  // Colours are set to the screen-text role first, so the test can tell that the pause picks its
  // own colours.
  run.con.setColours(shell::colours::screenText);
  bool done = false;
  run.run([&] {
    shell::keyPause(run.con);
    done = true;
  });
  EXPECT_TRUE(done);
  EXPECT_EQ(run.rowTrimmed(1), "Appuyez sur une touche !");
  // The message is written in white, yet afterwards the console's current foreground is yellow.
  // keyPause leaves the colours changed for whatever is printed next.
  EXPECT_EQ(run.cell(1, 1).foregroundColour(), platform::Colour::white);
  // The cursor on row 2 shows that the message is followed by a line end.
  EXPECT_EQ(run.cursorRow(), 2);
  EXPECT_EQ(run.con.screen().foreground(), platform::colourNumber(platform::Colour::yellow));
}

}  // namespace
