// The Yagi result screens: rows, columns, questions and pauses, on records set up directly.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/yagi/criteria.h"
#include "model/yagi/design.h"
#include "shell/colour_roles.h"
#include "support/case_names.h"
#include "support/headless_run.h"
#include "support/yagi_design_setup.h"
#include "yagi/result_screens.h"
#include "yagi/results_file.h"

#include "text/cp437.h"

using namespace cp437::literals;

using testsupport::HeadlessRun;
using testsupport::TempDir;

namespace {

// The design of inputs in mm with the dialogue's mounting choice, checks or not.
yagi::YagiDesign designOf(float frequencyMhz, int elementCount, float elementMm, float boomMm, int mountingChoice) {
  // computeDesign's result is dereferenced without a check, so callers may pass only inputs that
  // computeDesign accepts.
  return *yagi::computeDesign(testsupport::yagiInputs(frequencyMhz, elementCount, elementMm, boomMm, mountingChoice));
}

// A design with round lengths and spacings, so that rows can be written by hand: element i (from
// 1) is 100 + i mm long, spacing k is 10 * k mm.
yagi::YagiDesign roundYagi(int elementCount, int mountingChoice) {
  // Starts from a default design and sets the count, the mounting, a 20 mm boom, the lengths and
  // the spacings by hand; computePositions is the only derivation run.
  yagi::YagiDesign d;
  d.inputs.elementCount = elementCount;
  d.inputs.mounting = static_cast<yagi::Mounting>(mountingChoice);
  d.boomDiameterMm = 20;
  // The whole array is filled, not just elementCount entries. Index 0 is the reflector at 101 mm,
  // so in a 12-element design director 9, the eleventh element, is 111 mm.
  for (std::size_t i = 0; i < d.elementLengthMm.size(); ++i) d.elementLengthMm[i] = static_cast<float>(101 + i);
  // Spacing k, between elements k and k + 1, is stored at index k - 1. With 12 elements the last
  // spacing, between directors 9 and 10, is spacing 11, which is 110 mm.
  for (int k = 1; k < elementCount; ++k) d.spacingMm[static_cast<std::size_t>(k - 1)] = static_cast<float>(10 * k);
  // Runs once the spacings are in place. The progressive screen then shows 13, 23 and 43 mm for
  // the first three elements, each step adding the next spacing.
  yagi::computePositions(d);
  return d;
}

// Opens the results file as the save dialogue leaves it.
void openResults(HeadlessRun& run) { run.con.openOutputFile("essai.txt", yagi::resultsFileNumber); }

// Splits the UTF-8 text on CR LF. Text after the last CR LF is dropped, so an unterminated last
// line cannot be seen by these checks, and an empty file gives no lines.
std::vector<std::string> fileLines(const std::string& path) {
  const std::string text = testsupport::readFileUtf8(path);
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

// ---- The line helper ----

TEST(YagiResultsScreens, OneLineGivesTheSameTextInTheFileAndOnTheScreen) {
  TempDir dir;
  HeadlessRun run;
  openResults(run);
  // Known colours and an empty screen are set up because writeLines is called directly, with no
  // screen having cleared it first.
  run.con.setColours(shell::colours::screenText);
  run.con.clearScreen();
  // The two-argument text gives the file its first form, " mm   =", and the screen its second, "mm
  // = ". Both are seven characters, so tab(42) puts "x" in column 42 of each line: the picture
  // fills columns 23 to 30 and the text reaches column 37. "##.##" rounds 3.14159 to 3.14.
  yagi::writeLines(
      run.con,
      {std::move(yagi::ResultLine("  NOM").nextZone().tab(20).number(12).picture("##.##", 3.14159f).text("|")),
       std::move(yagi::ResultLine().tab(23).picture("#####.##", 4487.48f).text(" mm   =", "mm   = ").tab(42).text("x")),
       std::move(yagi::ResultLine("fichier seul").to(yagi::LineOutput::fileOnly)),
       std::move(yagi::ResultLine("écran seul"_cp437).to(yagi::LineOutput::screenOnly))});
  // The file is closed first so that everything written has reached it before it is read.
  run.con.closeAllFiles();
  // The file gets the file-only line but not the screen-only one, and the screen shows the
  // reverse. That makes three screen rows, which leaves the cursor on row 4.
  EXPECT_EQ(fileLines("essai.txt"),
            (std::vector<std::string>{"  NOM               12  3.14|", "                       4487.48 mm   =    x",
                                      "fichier seul"}));
  EXPECT_EQ(run.rowTrimmed(1), "  NOM               12  3.14|");
  EXPECT_EQ(run.rowTrimmed(2), "                       4487.48mm   =     x");
  EXPECT_EQ(run.rowTrimmed(3), "écran seul");
  EXPECT_EQ(run.cursorRow(), 4);
}

// ---- Antenna details ----

struct DetailsCase {
  // The dialogue inputs (in mm, with the mounting choice number) and the expected rows 4 to 23,
  // which lie below the three header rows.
  const char* label;
  float frequencyMhz;
  int elementCount;
  float elementMm;
  float boomMm;
  int mountingChoice;
  std::vector<std::string> rows;  // rows 4 to 23
};

class DetailsScreen : public testing::TestWithParam<DetailsCase> {};

TEST_P(DetailsScreen, RowsAndQuestion) {
  const DetailsCase& c = GetParam();
  TempDir dir;
  HeadlessRun run;
  // Enter answers the save question and "essai" names the file, so askToSaveResults opens
  // essai.txt, writes its five header lines and leaves the cursor on row 4 before the details
  // begin.
  const yagi::YagiDesign d = designOf(c.frequencyMhz, c.elementCount, c.elementMm, c.boomMm, c.mountingChoice);
  run.platform.typeKeys(
      "\r"
      "essai\r");
  // The outcome is not checked, because the run stops at the details question with no key left to
  // answer it.
  run.run<shell::ResultsOutcome>([&] {
    yagi::askToSaveResults(run.con);
    return yagi::showAntennaDetails(run.con, d);
  });
  for (int r = 4; r <= 23; ++r) EXPECT_EQ(run.rowTrimmed(r), c.rows[static_cast<std::size_t>(r - 4)]) << "row " << r;
  EXPECT_EQ(run.rowTrimmed(24), "          Continuer avec ces valeurs (<─┘=Oui N=Non ou Q=Quit) :  ?");
  // The question row holds ten spaces and then 57 characters, so "?" sits in column 67 and the
  // cursor waits in column 69, after one space.
  EXPECT_EQ(run.cursorRow(), 24);
  EXPECT_EQ(run.cursorColumn(), 69);
  // Column 7 of row 6 is the first letter of the frequency row, shown in yellow; the question
  // starts in column 11, in white.
  EXPECT_EQ(run.cell(6, 7).foregroundColour(), platform::Colour::yellow);
  EXPECT_EQ(run.cell(24, 11).foregroundColour(), platform::Colour::white);
  // The file holds the same lines after its header, and one more empty line.
  std::vector<std::string> expected(c.rows.begin(), c.rows.begin() + 19 + (c.rows[19].empty() ? 0 : 1));
  expected.push_back("");
  std::vector<std::string> lines = fileLines("essai.txt");
  ASSERT_GE(lines.size(), 5u);
  // Drops the five header lines written by the save dialogue.
  lines.erase(lines.begin(), lines.begin() + 5);
  // Trailing spaces are cut so the lines match rowTrimmed. A line of spaces only gives npos + 1,
  // which wraps to 0 and empties the line.
  for (std::string& line : lines) line.erase(line.find_last_not_of(' ') + 1);
  EXPECT_EQ(lines, expected);
}

INSTANTIATE_TEST_SUITE_P(
    YagiResultsScreens, DetailsScreen,
    testing::Values(DetailsCase{"InsideTheTwoMetreBand",
                                144,
                                10,
                                6,
                                20,
                                3,
                                {"                     ***** DÉTAILS DE L'ANTENNE YAGI *****",
                                 "",
                                 "      FRÉQUENCE DE TRAVAIL                144.00   MHz",
                                 "      BANDE                                 Bande    2 m",
                                 "      LAMBDA (Longueur d'onde)           2081.89   mm      =   81.964 pouces",
                                 "      GAIN (avec -15 dB de lobes latéraux) 11.77   dBd",
                                 "      NOMBRE D'ÉLÉMENTS                    10",
                                 "      DIAMèTRE DES ÉLÉMENTS                 6.00   mm      =    0.236 pouces",
                                 "      DIAMèTRE DU BOOM  (O.D.)             20.00   mm      =    0.787 pouces",
                                 "      LONGUEUR DU BOOM                   4461.48   mm      =  175.648 pouces",
                                 "      LONGUEUR D'ONDE DU BOOM               2.14",
                                 "      FACTEUR DE CORRECTION DU BOOM         6.25   mm      =    0.246 pouces",
                                 "      LARGEUR DE BANDE TYPIQUE              2.02   MHz",
                                 "      FAISCEAU HORIZONTAL à - 3dB          33      degrés",
                                 "      FAISCEAU VERTICAL   à - 3dB          38      degrés",
                                 "      DISTANCE DE COUPLAGE HORIZONTAL    3217.47   mm      =  126.672 pouces",
                                 "      DISTANCE DE COUPLAGE VERTICAL      2794.12   mm      =  110.004 pouces",
                                 "      TOLÉRANCE DIMENSIONNELLE (+/-)        6.25   mm      =    0.244 pouces",
                                 "",
                                 "                 *** Éléments NON ISOLÉS, FIXÉS sur le boom ***"}},
                    // 2000 MHz lies in no band: no band row, every row below moves up, row 23 stays empty.
                    DetailsCase{"OutsideEveryBand",
                                2000,
                                2,
                                305,
                                4,
                                2,
                                {"                     ***** DÉTAILS DE L'ANTENNE YAGI *****",
                                 "",
                                 "      FRÉQUENCE DE TRAVAIL               2000.00   MHz",
                                 "      LAMBDA (Longueur d'onde)            149.90   mm      =    5.901 pouces",
                                 "      GAIN (avec -15 dB de lobes latéraux)  3.50   dBd",
                                 "      NOMBRE D'ÉLÉMENTS                    2",
                                 "      DIAMèTRE DES ÉLÉMENTS               305.00   mm      =    0.008 pouces",
                                 "      DIAMèTRE DU BOOM  (O.D.)              4.00   mm      =    0.157 pouces",
                                 "      LONGUEUR DU BOOM                     27.73   mm      =    1.092 pouces",
                                 "      LONGUEUR D'ONDE DU BOOM               0.18",
                                 "      FACTEUR DE CORRECTION DU BOOM         0.00   mm      =    0.000 pouces",
                                 "      LARGEUR DE BANDE TYPIQUE             28.00   MHz",
                                 "      FAISCEAU HORIZONTAL à - 3dB          52      degrés",
                                 "      FAISCEAU VERTICAL   à - 3dB          70      degrés",
                                 "      DISTANCE DE COUPLAGE HORIZONTAL     147.01   mm      =    5.788 pouces",
                                 "      DISTANCE DE COUPLAGE VERTICAL       109.21   mm      =    4.300 pouces",
                                 "      TOLÉRANCE DIMENSIONNELLE (+/-)        0.45   mm      =    0.018 pouces",
                                 "",
                                 "  *** Éléments ISOLÉS, FIXÉS SUR le boom, séparés par un diamètre de boom ***",
                                 ""}}),
    [](const testing::TestParamInfo<DetailsCase>& info) { return std::string(info.param.label); });

// An answer typed to the details question and the outcome it must produce.
struct AnswerCase {
  const char* answer;
  shell::ResultsOutcome outcome;
};

class DetailsQuestion : public testing::TestWithParam<AnswerCase> {};

// The answer is matched whole and without trimming. "non" and " N" go on like Enter, n and N
// return to the menu, and q leads to the quit confirmation.
TEST_P(DetailsQuestion, NGoesToTheMenuQToTheQuitAnythingElseOn) {
  TempDir dir;
  HeadlessRun run;
  const yagi::YagiDesign d = designOf(144, 10, 6, 20, 3);
  openResults(run);
  run.platform.typeKeys(std::string(GetParam().answer) + "\r");
  const auto outcome = run.run<shell::ResultsOutcome>([&] { return yagi::showAntennaDetails(run.con, d); });
  EXPECT_EQ(outcome, GetParam().outcome);
  // "N" clears the screen; the other answers leave it for the next screen to clear.
  EXPECT_EQ(run.rowTrimmed(4).empty(), GetParam().outcome == shell::ResultsOutcome::toMainMenu);
}

INSTANTIATE_TEST_SUITE_P(YagiResultsScreens, DetailsQuestion,
                         testing::Values(AnswerCase{"n", shell::ResultsOutcome::toMainMenu},
                                         AnswerCase{"N", shell::ResultsOutcome::toMainMenu},
                                         AnswerCase{"q", shell::ResultsOutcome::toQuitConfirmation},
                                         AnswerCase{"", shell::ResultsOutcome::proceed},
                                         AnswerCase{"O", shell::ResultsOutcome::proceed},
                                         AnswerCase{"non", shell::ResultsOutcome::proceed},
                                         AnswerCase{" N", shell::ResultsOutcome::proceed}),
                         [](const testing::TestParamInfo<AnswerCase>& info) {
                           // Answers such as "" and " N" cannot serve as test names as they stand,
                           // so caseName builds a name from the case info and the answer.
                           return testsupport::caseName(info, info.param.answer);
                         });

// ---- Rows with one- and two-digit numbers ----

struct RowCase {
  // Keys for the questions on the way, the screen to run on the run and design, and the rows
  // expected directly above where the cursor stops.
  const char* label;
  std::string keys;
  std::function<void(HeadlessRun&, const yagi::YagiDesign&)> screen;
  std::vector<std::string> rows;  // the last rows before the cursor, in order
};

class ListRows : public testing::TestWithParam<RowCase> {};

TEST_P(ListRows, NumbersOfOneAndTwoDigitsShiftNoValue) {
  const RowCase& c = GetParam();
  TempDir dir;
  HeadlessRun run;
  // Twelve elements give directors 1 to 10, so both one- and two-digit director numbers appear; a
  // digit taking a column it should not would shift every value after it.
  const yagi::YagiDesign d = roundYagi(12, 1);
  openResults(run);
  run.platform.typeKeys(c.keys);
  // The outcome is ignored; only the screen text up to where the keys run out is checked.
  run.run([&] { c.screen(run, d); });
  // Rows are counted upward from the cursor, so the check does not depend on where the list
  // started.
  const int last = run.cursorRow() - 1;
  const int first = last - static_cast<int>(c.rows.size()) + 1;
  for (int r = first; r <= last; ++r)
    EXPECT_EQ(run.rowTrimmed(r), c.rows[static_cast<std::size_t>(r - first)]) << run.screenDump();
}

// Director 9 is 111 mm, or 4.370 inches at 25.4 mm to the inch. For the protrusion case, Enter
// accepts the protrusion question, M picks mm and 10 is the shoulder, so director 9 shows (111 -
// 20) / 2 - 10 = 35.5 mm. DIR 9 to DIR 10 is spacing 11, which is 110 mm. Element 9's progressive
// position is 13 + 10 * (1 + ... + 8) = 373 mm.
INSTANTIATE_TEST_SUITE_P(
    YagiResultsScreens, ListRows,
    testing::Values(
        RowCase{"ElementLengths",
                "",
                [](HeadlessRun& run, const yagi::YagiDesign& d) { yagi::showElementLengths(run.con, d); },
                {"  DIRECTEUR #  9               111.00                     4.370",
                 "  DIRECTEUR #  10              112.00                     4.409",
                 "  ------------------------------------------------------------------------"}},
        RowCase{"Protrusion",
                "\rM\r10\r",
                [](HeadlessRun& run, const yagi::YagiDesign& d) { yagi::showElementLengths(run.con, d); },
                {"   DIRECTEUR #  9                  35.50                    1.398",
                 "   DIRECTEUR #  10                 36.00                    1.417",
                 "   ------------------------------------------------------------------------"}},
        RowCase{"Spacing",
                "\r",
                [](HeadlessRun& run, const yagi::YagiDesign& d) { yagi::showElementSpacing(run.con, d); },
                {"   DIR 8           à    DIR 9              100.00           3.937",
                 "   DIR 9           à    DIR 10             110.00           4.331",
                 "   ------------------------------------------------------------------------",
                 "           L'ESPACEMENT PROGRESSIF doit être inclus dans vos calculs",
                 "           afin d'avoir la longueur correcte de boom."}},
        RowCase{"Progressive",
                "\r",
                [](HeadlessRun& run, const yagi::YagiDesign& d) { yagi::showProgressiveSpacing(run.con, d); },
                {"   A L'ÉLÉMENT 9   (directeur 7 )         373.00               14.685",
                 "   A L'ÉLÉMENT 10  (directeur 8 )         463.00               18.228",
                 "   A L'ÉLÉMENT 11  (directeur 9 )         563.00               22.165",
                 "   A L'ÉLÉMENT 12  (directeur 10 )        673.00               26.496", "Appuyez sur une touche !"}}),
    [](const testing::TestParamInfo<RowCase>& info) { return std::string(info.param.label); });

// ---- Pauses ----

struct PauseCase {
  // rowsBeforePauses[p] is the start of the row just above the pause message at pause p + 1. An
  // empty list means the screen never pauses.
  const char* label;
  int elementCount;
  std::string keys;  // answers before the list
  std::function<shell::ResultsOutcome(HeadlessRun&, const yagi::YagiDesign&)> screen;
  std::vector<std::string> rowsBeforePauses;
};

class ListPauses : public testing::TestWithParam<PauseCase> {};

TEST_P(ListPauses, StopAfterTheRightRows) {
  const PauseCase& c = GetParam();
  const std::size_t pauses = c.rowsBeforePauses.size();
  // With p keys the run stops at pause p + 1; with one key per pause it ends.
  for (std::size_t p = 0; p <= pauses; ++p) {
    // Each pass starts over with a fresh directory, run and design, so the p spaces typed are the
    // only answers given to pauses.
    TempDir dir;
    HeadlessRun run;
    const yagi::YagiDesign d = roundYagi(c.elementCount, 3);
    openResults(run);
    // The screen's own answers come first, then one space for each pause to pass.
    run.platform.typeKeys(c.keys + std::string(p, ' '));
    const auto outcome = run.run<shell::ResultsOutcome>([&] { return c.screen(run, d); });
    // With every pause answered, the screen must return proceed instead of waiting.
    if (p == pauses) {
      EXPECT_EQ(outcome, shell::ResultsOutcome::proceed) << run.screenDump();
      continue;
    }
    ASSERT_FALSE(outcome.has_value()) << "pause " << p + 1;
    // The pause message sits on the row just above the cursor and is shown in white.
    EXPECT_EQ(run.rowTrimmed(run.cursorRow() - 1), "Appuyez sur une touche !");
    EXPECT_EQ(run.cell(run.cursorRow() - 1, 1).foregroundColour(), platform::Colour::white);
    // Only the start of the row is compared, so the value columns need not be spelled out.
    EXPECT_EQ(run.rowTrimmed(run.cursorRow() - 2).substr(0, c.rowsBeforePauses[p].size()), c.rowsBeforePauses[p])
        << "pause " << p + 1 << "\n"
        << run.screenDump();
  }
}

// These wrappers give each list screen the signature that PauseCase stores.
shell::ResultsOutcome lengths(HeadlessRun& run, const yagi::YagiDesign& d) {
  return yagi::showElementLengths(run.con, d);
}
shell::ResultsOutcome spacing(HeadlessRun& run, const yagi::YagiDesign& d) {
  return yagi::showElementSpacing(run.con, d);
}
shell::ResultsOutcome progressive(HeadlessRun& run, const yagi::YagiDesign& d) {
  return yagi::showProgressiveSpacing(run.con, d);
}
// Returns proceed itself, so the last pass of ListPauses only checks that the protrusion screen
// ran to its end without waiting.
shell::ResultsOutcome protrusion(HeadlessRun& run, const yagi::YagiDesign& d) {
  yagi::showShoulderProtrusion(run.con, d);
  return shell::ResultsOutcome::proceed;
}

// The trailing space ends each number, so a prefix for 16 cannot match a row with a longer number
// that starts with 16.
const std::string d16 = "  DIRECTEUR #  16 ";
const std::string d36 = "  DIRECTEUR #  36 ";
const std::string s16 = "   DIR 16          à    DIR 17 ";
const std::string s37 = "   DIR 37          à    DIR 38 ";
const std::string e19 = "   A L'ÉLÉMENT 19  (directeur 17 )";
const std::string e40 = "   A L'ÉLÉMENT 40  (directeur 38 )";
const std::string p13 = "   DIRECTEUR #  13 ";
const std::string p34 = "   DIRECTEUR #  34 ";
const std::string pauseMessage = "Appuyez sur une touche !";

// Builds the last progressive row of an n-element design, in which element n is director n - 2
// after the reflector and the dipole; for example, 17 gives "directeur 15".
std::string lastProgressive(int n) {
  return "   A L'ÉLÉMENT " + std::to_string(n) + "  (directeur " + std::to_string(n - 2) + " )";
}

// The progressive list always ends on a pause, so its last entry is the last element. With 19
// elements that element also falls at the first page break, so the closing pause comes right under
// the first pause message. An empty list, as for 17 lengths or 18 spacings, means no pause at all.
INSTANTIATE_TEST_SUITE_P(
    YagiResultsScreens, ListPauses,
    testing::Values(PauseCase{"Lengths17", 17, "", lengths, {}}, PauseCase{"Lengths18", 18, "", lengths, {d16}},
                    PauseCase{"Lengths19", 19, "", lengths, {d16}}, PauseCase{"Lengths48", 48, "", lengths, {d16, d36}},
                    PauseCase{"Spacing17", 17, "\r", spacing, {}}, PauseCase{"Spacing18", 18, "\r", spacing, {}},
                    PauseCase{"Spacing19", 19, "\r", spacing, {s16}},
                    PauseCase{"Spacing48", 48, "\r", spacing, {s16, s37}},
                    PauseCase{"Progressive17", 17, "\r", progressive, {lastProgressive(17)}},
                    PauseCase{"Progressive18", 18, "\r", progressive, {lastProgressive(18)}},
                    PauseCase{"Progressive19", 19, "\r", progressive, {e19, pauseMessage}},
                    PauseCase{"Progressive48", 48, "\r", progressive, {e19, e40, lastProgressive(48)}},
                    PauseCase{"Protrusion14", 14, "M\r10\r", protrusion, {}},
                    PauseCase{"Protrusion17", 17, "M\r10\r", protrusion, {p13}},
                    PauseCase{"Protrusion48", 48, "M\r10\r", protrusion, {p13, p34}}),
    [](const testing::TestParamInfo<PauseCase>& info) { return std::string(info.param.label); });

// ---- Questions of the last screens ----

TEST(YagiResultsScreens, ProtrusionDeclinedClearsTheScreenAndWritesNothing) {
  // The length list runs to its protrusion question, where "n" declines. The screen is then
  // cleared, the outcome is proceed, and the file ends with the list's dash line, with no
  // protrusion rows after it.
  TempDir dir;
  HeadlessRun run;
  const yagi::YagiDesign d = roundYagi(5, 1);
  openResults(run);
  run.platform.typeKeys("n\r");
  const auto outcome = run.run<shell::ResultsOutcome>([&] { return lengths(run, d); });
  EXPECT_EQ(outcome, shell::ResultsOutcome::proceed);
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(run.rowTrimmed(r), "") << "row " << r;
  const std::vector<std::string> lines = fileLines("essai.txt");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "  ------------------------------------------------------------------------");
}

// With no keys the run stops at the question. Director 3, the last of five elements, is on row 10,
// the dash line on row 11, and the question on row 12, starting in white at column 4.
TEST(YagiResultsScreens, ProtrusionQuestionFollowsTheDashLineAtColumn4) {
  TempDir dir;
  HeadlessRun run;
  const yagi::YagiDesign d = roundYagi(5, 1);
  openResults(run);
  run.run([&] { lengths(run, d); });
  EXPECT_EQ(run.rowTrimmed(10), "  DIRECTEUR #  3               105.00                     4.134");
  EXPECT_EQ(run.rowTrimmed(11), "  ------------------------------------------------------------------------");
  EXPECT_EQ(run.rowTrimmed(12), "   Continuer avec protubérance d'élément <O/N/Q>  ?");
  EXPECT_EQ(run.cell(12, 4).foregroundColour(), platform::Colour::white);
}

// The keys for the units and shoulder answers, the row where the shoulder line lands, and that
// line's text.
struct ShoulderCase {
  const char* label;
  const char* keys;
  int shoulderRow;
  const char* shoulderText;
};

class ShoulderScreen : public testing::TestWithParam<ShoulderCase> {};

// With inch answers the shoulder line sits on row 3 instead of 4, and the unit header and
// reflector row follow it at the same offsets; row 1 and the title on row 2 do not move.
TEST_P(ShoulderScreen, InchesStartOneRowHigher) {
  const ShoulderCase& c = GetParam();
  TempDir dir;
  HeadlessRun run;
  const yagi::YagiDesign d = roundYagi(3, 1);
  openResults(run);
  run.platform.typeKeys(c.keys);
  run.run([&] { yagi::showShoulderProtrusion(run.con, d); });
  EXPECT_EQ(run.rowTrimmed(1), "");
  EXPECT_EQ(run.rowTrimmed(2), "     ***** PROTUBÉRANCE DES ÉLÉMENTS *****");
  EXPECT_EQ(run.rowTrimmed(c.shoulderRow), c.shoulderText);
  EXPECT_EQ(run.rowTrimmed(c.shoulderRow + 1), "");
  EXPECT_EQ(run.rowTrimmed(c.shoulderRow + 2), "                                     mm                     pouces");
  EXPECT_EQ(run.rowTrimmed(c.shoulderRow + 3), "");
  EXPECT_EQ(run.rowTrimmed(c.shoulderRow + 4).substr(0, 14), "   RÉFLECTEUR");
  EXPECT_EQ(run.cell(2, 6).foregroundColour(), platform::Colour::yellow);
}

// Among these answers only "a" gives inches, and x falls back to millimetres; "0.5" is shown back
// as ".5".
INSTANTIATE_TEST_SUITE_P(
    YagiResultsScreens, ShoulderScreen,
    testing::Values(ShoulderCase{"Millimetres", "M\r10\r", 4, "     Longueur de l'épaulement du manchon = 10 mm"},
                    ShoulderCase{"AnyOtherAnswerIsMillimetres", "x\r10\r", 4,
                                 "     Longueur de l'épaulement du manchon = 10 mm"},
                    ShoulderCase{"Inches", "a\r0.5\r", 3, "     Longueur de l'épaulement du manchon = .5 pouces"}),
    [](const testing::TestParamInfo<ShoulderCase>& info) { return std::string(info.param.label); });

TEST(YagiResultsScreens, AShoulderNoElementWouldStandOutOfIsAskedAgain) {
  // The reflector, 101 mm on the 20 mm boom, has half of 101 - 20, or 40.5 mm, so a 50 mm shoulder
  // is refused, and so is -1. Each refusal is followed by the accepted 10.
  for (const char* refused : {"-1", "50"}) {  // elements of 101 to 103 mm on a 20 mm boom
    TempDir dir;
    HeadlessRun run;
    const yagi::YagiDesign d = roundYagi(3, 1);
    openResults(run);
    run.platform.typeKeys(std::string("M\r") + refused + "\r10\r");
    run.run([&] { yagi::showShoulderProtrusion(run.con, d); });
    // The refusal sounds these tones, and afterwards the screen matches a first-time answer of 10.
    EXPECT_EQ(run.platform.tones(), (std::vector<platform::Tone>{{1500, 3}, {1200, 3}, {1500, 3}})) << refused;
    EXPECT_EQ(run.rowTrimmed(4), "     Longueur de l'épaulement du manchon = 10 mm") << refused;
    // 30.50 is 40.5 - 10 mm, the reflector's protrusion with the accepted shoulder.
    EXPECT_EQ(run.rowTrimmed(8), "   RÉFLECTEUR                      30.50                    1.201") << refused;
  }
}

// Only the units answer is typed, so the run stops at the shoulder question, and the whole
// explanation above it is checked row by row, including the M echoed on row 9.
TEST(YagiResultsScreens, ShoulderQuestionsFollowTheExplanation) {
  TempDir dir;
  HeadlessRun run;
  const yagi::YagiDesign d = roundYagi(3, 1);
  openResults(run);
  run.con.setColours(shell::colours::screenText);
  run.con.clearScreen();
  run.platform.typeKeys("M\r");
  run.run([&] { yagi::showShoulderProtrusion(run.con, d); });
  const std::vector<std::string> expected = {
      "",
      "     Chaque élément isolé a un manchon isolant qui dépasse de chaque côté",
      "     du boom. Pour mesurer la protubérance d'un élément, il est nécessaire",
      "     de calculer la distance depuis l'épaulement externe du manchon",
      "     jusqu'à l'extrémité de l'élément.",
      "",
      "     Le programme propose les unités (A)nglaises ou (M)étriques.",
      "",
      "     Lesquelles souhaitez-vous utiliser - <A/M>  ? M",
      "",
      "",
      "     Quelle est la longueur de l'épaulement de l'isolant <en mm>  ?"};
  for (int r = 1; r <= 12; ++r) EXPECT_EQ(run.rowTrimmed(r), expected[static_cast<std::size_t>(r - 1)]) << "row " << r;
  // The units question, which starts in column 6, is shown in white.
  EXPECT_EQ(run.cell(9, 6).foregroundColour(), platform::Colour::white);
}

TEST(YagiResultsScreens, SpacingDeclinedLeadsStraightToTheProgressiveQuestion) {
  // Both n and N decline the spacing screen without showing any spacing rows, and go straight on
  // to the progressive question, which is left unanswered.
  for (const char* answer : {"n", "N"}) {
    TempDir dir;
    HeadlessRun run;
    const yagi::YagiDesign d = roundYagi(5, 3);
    openResults(run);
    run.con.setColours(shell::colours::screenText);
    run.con.clearScreen();
    run.platform.typeKeys(std::string(answer) + "\r");
    run.run([&] {
      if (spacing(run, d) == shell::ResultsOutcome::proceed) progressive(run, d);
    });
    // Enter on row 24 scrolled the answered question up one row; nothing was cleared.
    EXPECT_EQ(run.rowTrimmed(23),
              "             Continuer avec l'espacement des éléments  <O/N/Q>  ? " + std::string(answer));
    EXPECT_EQ(run.rowTrimmed(24), "                Continuer avec l'espacement progressif <O/Q>  ?");
    // openResults writes no header and the declined screen writes nothing, so the file holds no
    // complete line.
    EXPECT_EQ(fileLines("essai.txt"), std::vector<std::string>{});
  }
}

// Only q and Q stop before the spacing title is drawn. An empty answer and "non" are not taken as
// a no, so the five-element spacing screen with its title on row 2 runs to the end.
TEST(YagiResultsScreens, SpacingQuestionComparesExactly) {
  struct Case {
    const char* answer;
    std::optional<shell::ResultsOutcome> outcome;
    bool spacingShown;
  };
  for (const Case& c :
       {Case{"q", shell::ResultsOutcome::toQuitConfirmation, false},
        Case{"Q", shell::ResultsOutcome::toQuitConfirmation, false}, Case{"", shell::ResultsOutcome::proceed, true},
        Case{"non", shell::ResultsOutcome::proceed, true}}) {
    TempDir dir;
    HeadlessRun run;
    const yagi::YagiDesign d = roundYagi(5, 3);
    openResults(run);
    run.platform.typeKeys(std::string(c.answer) + "\r");
    EXPECT_EQ(run.run<shell::ResultsOutcome>([&] { return spacing(run, d); }), c.outcome) << c.answer;
    EXPECT_EQ(run.rowTrimmed(2) == "             ***** ESPACEMENT DES ÉLÉMENTS (centre à centre) *****", c.spacingShown)
        << c.answer;
  }
}

TEST(YagiResultsScreens, ProgressiveScreenRowsAndQuestion) {
  // Any answer but q shows the progressive list, so "", "n" and "O" give the same screen. With
  // three elements the positions are 13, 13 + 10 = 23 and 23 + 20 = 43 mm, and the list ends on a
  // pause that no key answers.
  for (const char* answer : {"", "n", "O"}) {
    TempDir dir;
    HeadlessRun run;
    const yagi::YagiDesign d = roundYagi(3, 3);
    openResults(run);
    run.platform.typeKeys(std::string(answer) + "\r");
    run.run([&] { progressive(run, d); });
    const std::vector<std::string> expected = {
        "",
        "ESPACEMENT PROGRESSIF (d'un bout à l'autre du boom, à partir du côté réflecteur)",
        "",
        "                                             mm                pouces",
        "   DU BOOM",
        "   AU RÉFLECTEUR                           13.00                0.512",
        "   AU DIPOLE REPLIÉ                        23.00                0.906",
        "   A L'ÉLÉMENT 3   (directeur 1 )          43.00                1.693",
        "Appuyez sur une touche !"};
    for (int r = 1; r <= 9; ++r) EXPECT_EQ(run.rowTrimmed(r), expected[static_cast<std::size_t>(r - 1)]) << answer;
  }
  TempDir dir;
  HeadlessRun run;
  const yagi::YagiDesign d = roundYagi(3, 3);
  openResults(run);
  // Then q returns toQuitConfirmation instead of the list.
  run.platform.typeKeys("q\r");
  EXPECT_EQ(run.run<shell::ResultsOutcome>([&] { return progressive(run, d); }),
            shell::ResultsOutcome::toQuitConfirmation);
}

// ---- Boom length ----

TEST(YagiResultsScreens, BoomLengthRowThenTheLastKeyClosesTheFile) {
  // With no keys the run stops at the closing message on row 20, and the results file is still
  // open there; it closes only on the key that ends the screen.
  TempDir dir;
  HeadlessRun run;
  const yagi::YagiDesign d = designOf(144, 10, 6, 20, 3);
  openResults(run);
  run.con.setColours(shell::colours::screenText);
  run.run([&] { yagi::showRequiredBoomLength(run.con, d); });
  EXPECT_EQ(run.rowTrimmed(1), "   ------------------------------------------------------------------------");
  EXPECT_EQ(run.rowTrimmed(2), "");
  EXPECT_EQ(run.rowTrimmed(3), "");
  EXPECT_EQ(run.rowTrimmed(4), "             ***** LONGUEUR DE BOOM REQUISE POUR FABRICATION *****");
  EXPECT_EQ(run.rowTrimmed(5), "");
  EXPECT_EQ(run.rowTrimmed(6), "                       4487.48mm   =      176.672 pouces");
  EXPECT_EQ(run.rowTrimmed(20), "         Appuyez sur une touche pour revenir au début du programme !");
  EXPECT_EQ(run.cell(20, 10).foregroundColour(), platform::Colour::white);
  EXPECT_EQ(run.cell(6, 24).foregroundColour(), platform::Colour::yellow);
  // The file must still be open while the screen waits for its final key.
  EXPECT_TRUE(run.con.files().isOpen(yagi::resultsFileNumber));
  // The file line puts a space before "mm" where the screen row does not, as with the two-form
  // text of the line helper.
  EXPECT_EQ(fileLines("essai.txt").back(), "                       4487.48 mm   =     176.672 pouces");

  // A second run reopens essai.txt under the results file number so that the final key can be seen
  // closing it.
  HeadlessRun second;
  second.con.openOutputFile("essai.txt", yagi::resultsFileNumber);
  // The single key answers the closing message.
  second.platform.typeKeys(" ");
  const auto exit = second.run<shell::SectionExit>([&] { return yagi::showRequiredBoomLength(second.con, d); });
  EXPECT_EQ(exit, shell::SectionExit::toMainMenu);
  EXPECT_FALSE(second.con.files().isOpen(yagi::resultsFileNumber));
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(second.rowTrimmed(r), "") << "row " << r;
  // The screen is cleared and the cursor is left on row 2.
  EXPECT_EQ(second.cursorRow(), 2);
  EXPECT_EQ(second.cell(1, 1).backgroundColour(),
            platform::Colour::blue);  // cleared in yellow on blue, then grey on black
  // These are the current colours, light grey on black, in which whatever follows will write.
  EXPECT_EQ(second.con.screen().foreground(), platform::colourNumber(platform::Colour::lightGrey));
  EXPECT_EQ(second.con.screen().background(), platform::colourNumber(platform::Colour::black));
}

}  // namespace
