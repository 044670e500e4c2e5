// The results file of a Yagi design: whole files against fixtures, the save dialogue and the
// file faults.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "console/runtime_error.h"
#include "model/yagi/design.h"
#include "support/headless_run.h"
#include "support/yagi_design_setup.h"
#include "yagi/result_screens.h"
#include "yagi/results_file.h"
#include "yagi/yagi_designer.h"

using testsupport::HeadlessRun;
using testsupport::TempDir;

namespace {

// Reads the fixture's raw bytes, so the comparisons below also check the CR LF line ends and the
// exact encoding of every character the designer writes.
std::string fixture(const std::string& name) {
  return testsupport::readFileBytes(std::filesystem::path(YAGOPLAN_FIXTURE_DIR) / name);
}

// The design dialogue up to the save question: frequency, count, units, diameters, mounting, accept.
std::string dialogue(const std::string& frequency, const std::string& count, const std::string& element,
                     const std::string& boom, const std::string& mounting) {
  // Each answer is closed by a carriage return, and "M" is the units answer that follows the
  // element count. The final lone "\r" accepts the design, so callers continue with the Enter that
  // answers the save question and then the file name.
  return frequency + "\r" + count + "\rM\r" + element + "\r" + boom + "\r" + mounting + "\r\r";
}

// One complete designer run: the keys typed in advance, the file the save dialogue must create
// (the typed name plus ".txt"), the fixture that file must equal and the way the section must end.
struct FixtureCase {
  const char* label;
  std::string keys;
  const char* fileName;
  const char* fixtureName;
  shell::SectionExit exit;
};

class ResultsFileFixture : public testing::TestWithParam<FixtureCase> {};

// The file is read from dir.path() although only a bare name is typed, so the test relies on
// relative names landing in the TempDir.
TEST_P(ResultsFileFixture, WholeFileMatchesByteForByte) {
  const FixtureCase& c = GetParam();
  TempDir dir;
  HeadlessRun run;
  run.platform.typeKeys(c.keys);
  // run.run yields an optional that stays empty when the typed keys run out before the designer
  // returns. This assertion therefore also fails when a pause or question is left unanswered, and
  // the screen dump shows where the run stopped.
  const auto exit = run.run<shell::SectionExit>([&] { return yagi::runYagiDesigner(run.con); });
  ASSERT_EQ(exit, c.exit) << run.screenDump();
  // No key may be left over; a spare space would mean the design paused fewer times than the case
  // expects.
  EXPECT_EQ(run.platform.keysLeft(), 0u);
  // File faults show up as message boxes, so a clean run must raise none.
  EXPECT_TRUE(run.platform.boxes().empty());
  // The whole file is compared at once, so any extra, missing or reordered line fails the case,
  // not just a wrong value.
  EXPECT_EQ(testsupport::readFileBytes(dir.path() / c.fileName), fixture(c.fixtureName));
}

// Pauses: " " keys. The 48-element design stops twice in each list and at the end of the
// progressive list.
INSTANTIATE_TEST_SUITE_P(
    YagiResultsFile, ResultsFileFixture,
    testing::Values(
        FixtureCase{"WorkedExample",
                    dialogue("144", "10", "6", "20", "3") + "\ressai\r" + "\r" + "\r" + "\r" + " " + " ", "essai.txt",
                    "yagi_results_worked_example.txt", shell::SectionExit::toMainMenu},
        FixtureCase{"ShoulderInMillimetres",
                    dialogue("144", "10", "6", "20", "1") + "\repaule\r" + "\r" + "\r" + "M\r10\r" + "\r" + "\r" + "  ",
                    "epaule.txt", "yagi_results_shoulder_mm.txt", shell::SectionExit::toMainMenu},
        FixtureCase{
            "ShoulderInInches",
            dialogue("144", "10", "6", "20", "1") + "\rpouces\r" + "\r" + "\r" + "a\r0.5\r" + "\r" + "\r" + "  ",
            "pouces.txt", "yagi_results_shoulder_inch.txt", shell::SectionExit::toMainMenu},
        FixtureCase{"FortyEightElements",
                    dialogue("432", "48", "4", "15", "1") + "\rgrand\r" + "\r" + "  " + "\r" + "M\r5\r" + "  " + "\r" +
                        "  " + "\r" + "   " + " ",
                    "grand.txt", "yagi_results_48_elements.txt", shell::SectionExit::toMainMenu},
        FixtureCase{"QuitAtDetailsOutsideEveryBand", dialogue("1000", "12", "3", "10", "2") + "\rquitte\r" + "Q\r",
                    "quitte.txt", "yagi_results_quit_at_details.txt", shell::SectionExit::toQuitConfirmation},
        FixtureCase{"NoSpacingBlock", dialogue("50", "5", "10", "25", "3") + "\rsansesp\r" + "\r" + "n\r" + "\r" + "  ",
                    "sansesp.txt", "yagi_results_no_spacing.txt", shell::SectionExit::toMainMenu}),
    [](const testing::TestParamInfo<FixtureCase>& info) { return std::string(info.param.label); });

// ---- The save dialogue ----

struct SaveCase {
  // One answer sequence for the save question, the outcome askToSaveResults must return, and the
  // only file the directory may hold afterwards.
  const char* label;
  const char* keys;
  shell::ResultsOutcome outcome;
  const char* createdFile;  // empty: no file
};

class SaveDialogue : public testing::TestWithParam<SaveCase> {};

// The answer is matched exactly: a lone q or Q declines, while an empty answer, "N" and even
// "Quit" go on to the name prompt. The name is used as typed plus ".txt", so "essai.txt" becomes
// essai.txt.txt and an empty name gives a file called .txt.
TEST_P(SaveDialogue, OnlyQDeclinesAndTheNameGetsTxt) {
  const SaveCase& c = GetParam();
  TempDir dir;
  HeadlessRun run;
  run.platform.typeKeys(c.keys);
  // Only the save dialogue runs here and no design is shown, so a created file holds the header
  // alone.
  const auto outcome = run.run<shell::ResultsOutcome>([&] { return yagi::askToSaveResults(run.con); });
  ASSERT_EQ(outcome, c.outcome);
  std::vector<std::string> files;
  // Every entry of the temporary directory is collected, so a stray second file also fails the
  // comparison below.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    files.push_back(entry.path().filename().string());
  // An empty createdFile marks the declined cases, where nothing at all may be created.
  if (*c.createdFile == '\0') {
    EXPECT_TRUE(files.empty());
    return;
  }
  ASSERT_EQ(files, std::vector<std::string>{c.createdFile});
  // The header is five CR LF lines: empty, the program line with date and time, empty, the full
  // file name indented by seven spaces, and empty.
  const std::string expected =
      "\r\n       Programme - YAGOPLAN     Date : 24-12-2015   Heure : 09:05:03\r\n\r\n       " +
      std::string(c.createdFile) + "\r\n\r\n";
  EXPECT_EQ(testsupport::readFileBytes(dir.path() / c.createdFile), expected);
}

INSTANTIATE_TEST_SUITE_P(
    YagiResultsFile, SaveDialogue,
    testing::Values(SaveCase{"LowerQ", "q\r", shell::ResultsOutcome::toQuitConfirmation, ""},
                    SaveCase{"UpperQ", "Q\r", shell::ResultsOutcome::toQuitConfirmation, ""},
                    SaveCase{"EnterAlone", "\ressai\r", shell::ResultsOutcome::proceed, "essai.txt"},
                    SaveCase{"NIsAYes", "N\ressai\r", shell::ResultsOutcome::proceed, "essai.txt"},
                    SaveCase{"QuitAsAWord", "Quit\ressai\r", shell::ResultsOutcome::proceed, "essai.txt"},
                    SaveCase{"ExtensionTyped", "\ressai.txt\r", shell::ResultsOutcome::proceed, "essai.txt.txt"},
                    SaveCase{"EmptyName", "\r\r", shell::ResultsOutcome::proceed, ".txt"}),
    [](const testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.label); });

// Enter answers the first question, but no name is typed, so the run stops at the name prompt on
// row 23. That row holds seven spaces and then 35 characters, which puts "?" in column 42 and,
// after one space, the cursor in column 44.
TEST(YagiResultsFile, SaveQuestionsSitOnRows22And23) {
  TempDir dir;
  HeadlessRun run;
  run.platform.typeKeys("\r");
  run.run<shell::ResultsOutcome>([&] { return yagi::askToSaveResults(run.con); });
  EXPECT_EQ(run.rowTrimmed(22), "       Voulez-vous ENREGISTRER les résultats (<─┘=Oui ou Q=Quit) :  ?");
  EXPECT_EQ(run.rowTrimmed(23), "       Nom du FICHIER (sans extension) : ?");
  // Column 8 is the first letter after the seven leading spaces, and it must be white.
  EXPECT_EQ(run.cell(22, 8).foregroundColour(), platform::Colour::white);
  EXPECT_EQ(run.cursorRow(), 23);
  EXPECT_EQ(run.cursorColumn(), 44);
}

// Once a name is given, the screen is cleared with a blue background, as row 25 shows. The header
// is drawn on row 2 in yellow, and the cursor waits on row 4, where the details screen starts.
TEST(YagiResultsFile, TheHeaderTakesRows1To3OfAClearedScreen) {
  TempDir dir;
  HeadlessRun run;
  run.platform.typeKeys("\ressai\r");
  run.run<shell::ResultsOutcome>([&] { return yagi::askToSaveResults(run.con); });
  EXPECT_EQ(run.rowTrimmed(1), "");
  EXPECT_EQ(run.rowTrimmed(2), "       Programme - YAGOPLAN     Date : 24-12-2015   Heure : 09:05:03");
  for (int r = 3; r <= 25; ++r) EXPECT_EQ(run.rowTrimmed(r), "") << "row " << r;
  EXPECT_EQ(run.cursorRow(), 4);
  EXPECT_EQ(run.cell(2, 8).foregroundColour(), platform::Colour::yellow);
  EXPECT_EQ(run.cell(25, 1).backgroundColour(), platform::Colour::blue);
}

// A 1000-byte file with the same name is made first; afterwards only the header remains, so the
// results file replaces an earlier file rather than extending it.
TEST(YagiResultsFile, ASecondRunWithTheSameNameEmptiesTheFile) {
  TempDir dir;
  {
    // This relative name is created in the TempDir, where the save dialogue will also write
    // essai.txt.
    std::FILE* old = std::fopen("essai.txt", "wb");
    ASSERT_NE(old, nullptr);
    std::fputs(std::string(1000, 'x').c_str(), old);
    std::fclose(old);
  }
  HeadlessRun run;
  run.platform.typeKeys("\ressai\r");
  run.run<shell::ResultsOutcome>([&] { return yagi::askToSaveResults(run.con); });
  EXPECT_EQ(testsupport::readFileBytes("essai.txt"),
            "\r\n       Programme - YAGOPLAN     Date : 24-12-2015   Heure : 09:05:03\r\n\r\n       essai.txt\r\n\r\n");
}

// ---- Faults ----

// A name whose file cannot be created, whoever runs the test: a read-only file for an
// ordinary user, a name under /sys (which refuses new files even to root) otherwise.
#ifdef _WIN32
// A read-only file; under Wine run by root, which writes read-only files, a name under the
// build machine's /sys (drive Z:) instead.
std::string refusedByPermission() {
  // The append probe checks whether this process can really write a read-only file. If the open
  // fails, "lecture" (saved as lecture.txt) will be refused; if it succeeds, the /sys path on
  // drive Z: is returned instead.
  std::FILE* file = std::fopen("lecture.txt", "wb");
  if (file) std::fclose(file);
  // Every permission bit except owner write is kept, so the file stays readable but cannot be
  // written by its owner.
  std::filesystem::permissions("lecture.txt", std::filesystem::perms::all & ~std::filesystem::perms::owner_write);
  file = std::fopen("lecture.txt", "ab");
  if (file == nullptr) return "lecture";
  std::fclose(file);
  return "Z:\\sys\\yagoplan-essai";
}
#else
// A process with effective user id 0 can write a 0444 file, so only other users get the read-only
// lecture.txt, and root gets a name under /sys.
std::string refusedByPermission() {
  if (::geteuid() != 0) {
    std::FILE* file = std::fopen("lecture.txt", "wb");
    if (file) std::fclose(file);
    ::chmod("lecture.txt", 0444);
    return "lecture";
  }
  return "/sys/yagoplan-essai";
}
#endif

// openError is the number the box for a failed open must carry, or 0 when the open works and no
// such box is expected; writeError is the number every later box must carry.
struct FaultCase {
  const char* label;
  int openError;  // 0: the open succeeds
  int writeError;
};

class FileFault : public testing::TestWithParam<FaultCase> {};

// Each case first prepares the condition its openError stands for. It then saves under the
// resulting name and shows the details of the 144 MHz worked design, counting the boxes raised on
// the way.
TEST_P(FileFault, TheBoxReportsItAndTheScreensGoOn) {
  const FaultCase& c = GetParam();
  TempDir dir;
  std::string name;
  switch (c.openError) {
    // The name points into a directory that does not exist.
    case 76: name = "absent/essai"; break;
    case 53:
      // dossier.txt is made a directory, so the name "dossier" leads to a path that cannot be
      // opened as a file.
      std::filesystem::create_directory("dossier.txt");
      name = "dossier";
      break;
    case 70: name = refusedByPermission(); break;
    default:
      // The open of plein.txt follows the link and succeeds, but every write to /dev/full fails.
      std::filesystem::create_symlink("/dev/full", "plein.txt");
      name = "plein";
      break;
  }
  HeadlessRun run;
  const yagi::YagiDesign d = testsupport::acceptedDesign(144, 10, 6, 20, 3);
  run.platform.typeKeys("\r" + name + "\r");  // the boxes are answered Yes
  const auto outcome = run.run<shell::ResultsOutcome>([&] {
    // A declined save returns toMainMenu, which would give the outcome a value and fail the check
    // below.
    if (yagi::askToSaveResults(run.con) != shell::ResultsOutcome::proceed) return shell::ResultsOutcome::toMainMenu;
    return yagi::showAntennaDetails(run.con, d);
  });
  EXPECT_FALSE(outcome.has_value());  // stopped at the details question
  // The header and the details still reach the screen although the file took none of them.
  EXPECT_EQ(run.rowTrimmed(2), "       Programme - YAGOPLAN     Date : 24-12-2015   Heure : 09:05:03");
  EXPECT_EQ(run.rowTrimmed(23), "                 *** Éléments NON ISOLÉS, FIXÉS sur le boom ***");
  EXPECT_EQ(run.rowTrimmed(24), "          Continuer avec ces valeurs (<─┘=Oui N=Non ou Q=Quit) :  ?");

  const auto& boxes = run.platform.boxes();
  // There must be at least two boxes before boxes[0] and the count are read.
  ASSERT_GE(boxes.size(), 2u);
  std::size_t first = 0;
  // A failed open raises exactly one box of its own, and it comes first; every later write still
  // raises its own box.
  if (c.openError != 0) {
    EXPECT_EQ(boxes[0].title, "Unhandled Error #" + std::to_string(c.openError));
    first = 1;
  }
  // One box per line the file should have received (5 header lines, 21 detail lines): a failed
  // write leaves out the rest of its line.
  EXPECT_EQ(boxes.size() - first, 26u);
  // Each write box has three lines, and its middle line must be the console's runtime error
  // message for writeError.
  for (std::size_t i = first; i < boxes.size(); ++i) {
    ASSERT_EQ(boxes[i].title, "Unhandled Error #" + std::to_string(c.writeError)) << "box " << i;
    ASSERT_EQ(boxes[i].lines.size(), 3u);
    EXPECT_EQ(boxes[i].lines[1],
              std::string(console::runtimeErrorMessage(static_cast<console::RuntimeError>(c.writeError))));
  }
}

// In each failed-open case every later write reports 52; only the /dev/full case, whose open
// works, reports 75 on its writes.
const FaultCase faultCases[] = {
    {"MissingDirectory", 76, 52},
    {"NameRefused", 53, 52},
    {"PermissionDenied", 70, 52},
#ifndef _WIN32  // /dev/full stands for a full disk
    {"DiskFull", 0, 75},
#endif
};

INSTANTIATE_TEST_SUITE_P(YagiResultsFile, FileFault, testing::ValuesIn(faultCases),
                         [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.label); });

// Stopping at the first pause of the 48-element length list must leave in the file every line
// shown so far. Lines therefore reach the file as they reach the screen, not at the end of the
// run.
TEST(YagiResultsFile, TheFileHoldsEveryLineShownWhenTheRunStopsAtAPause) {
  TempDir dir;
  HeadlessRun run;
  // The 48-element design stopped at the first pause of the element list.
  run.platform.typeKeys(dialogue("432", "48", "4", "15", "1") + "\rgrand\r" + "\r");
  run.run<shell::SectionExit>([&] { return yagi::runYagiDesigner(run.con); });
  // This shows the run really stopped at a pause, not at a question.
  ASSERT_EQ(run.rowTrimmed(23), "Appuyez sur une touche !");
  const std::string expected = fixture("yagi_results_48_elements.txt");
  const std::string lastLine = "  DIRECTEUR #  16 ";
  // find returns the first occurrence, which is the element-length row for director 16. That row
  // comes before the protrusion rows, which hold the same text after one extra leading space. The
  // following CR LF, plus its two bytes, ends the expected prefix.
  const std::size_t end = expected.find("\r\n", expected.find(lastLine)) + 2;
  EXPECT_EQ(testsupport::readFileBytes("grand.txt"), expected.substr(0, end));
}

}  // namespace
