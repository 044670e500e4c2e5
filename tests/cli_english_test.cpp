// The command line in English: the help of every command, a usage error, refused values and
// warnings, while the French messages stay the source's bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "support/headless_run.h"
#include "text/translation.h"

namespace {

// The English catalog for one test, French again after it.
class English : public testing::Test {
 protected:
  // The language is set by a free call and stays set after the test, so each test here switches to
  // English first and TearDown returns to French for the tests that follow.
  void SetUp() override { text::useLanguage("en"); }
  void TearDown() override { text::useLanguage("fr"); }
};

// An empty result means the arguments would start the interactive program instead of a command;
// the test is then marked failed and an empty CommandResult comes back, so the caller's own checks
// still run and fail on its fields.
cli::CommandResult run(const std::vector<std::string_view>& args) {
  const auto result = cli::runCommand(args);
  if (!result) {
    ADD_FAILURE() << "the arguments started the interactive program";
    return {};
  }
  return *result;
}

// Gives a complete, accepted yagi command (144 MHz, 10 elements of 6 mm on a 20 mm boom, mounting
// 3) followed by `more`. An option given again in `more` is the one that counts, as the refusal of
// --elements 60 below shows. The views must outlive the vector, which holds for the string
// literals passed here.
std::vector<std::string_view> yagi(std::vector<std::string_view> more) {
  std::vector<std::string_view> args = {"yagi", "--frequency",     "144", "--elements", "10", "--element-diameter",
                                        "6",    "--boom-diameter", "20",  "--mounting", "3"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// Compared byte for byte with usage_en.txt, so any change of wording, spacing or line ends in the
// English usage needs that fixture changed too.
TEST_F(English, TheWholeHelp) {
  const cli::CommandResult result = run({"--help"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.output, testsupport::readFileBytes(std::filesystem::path(YAGOPLAN_FIXTURE_DIR) / "usage_en.txt"));
}

TEST_F(English, EveryCommandsHelp) {
  const struct {
    std::string_view command;
    std::vector<std::string> lines;
  } cases[] = {
      {"yagi",
       {"Usage: yagoplan yagi OPTIONS...", "  yagi            designs a DL6WU Yagi antenna, without a screen",
        "    --frequency MHZ              centre frequency, from 0.1 to 2310 MHz",
        "    --mounting 1|2|3             1 insulated elements, mounted through the boom",
        "    --output FILE                writes to FILE instead of standard output",
        "Exit status: 0 success, 1 write failure, 2 usage error or refused value."}},
      {"compare",
       {"Usage: yagoplan compare OPTIONS...",
        "    --elements A:B               element counts compared, from A to B (from 2 to 48)"}},
      {"stack",
       {"  stack           array of 2 or 4 antennas and its divider",
        "    --velocity-factor V          velocity factor of the cables,",
        "                                 from 0.1 to 1, 1 excluded (0.66 by default)"}},
      {"folded-dipole", {"    --format text|json           results or JSON (text by default)"}},
      {"t-match", {"  t-match         T-match of a dipole"}},
      {"balun", {"  balun           4:1 coaxial balun made of coaxial cable"}},
      {"sweep", {"Usage: yagoplan sweep FILE OPTIONS...", "  sweep           reads an analyser's sweep (Touchstone)"}},
  };
  for (const auto& c : cases) {
    const cli::CommandResult result = run({c.command, "--help"});
    EXPECT_EQ(result.status, 0) << c.command;
    // Wrapping both sides in newlines makes each expected line match only a whole line of the
    // help, the first one included, never a fragment of a longer line.
    for (const std::string& line : c.lines)
      EXPECT_NE(("\n" + result.output).find("\n" + line + "\n"), std::string::npos) << c.command << ": " << line;
    // A French phrase in any help means a message that missed the English catalog.
    EXPECT_EQ(result.output.find("par défaut"), std::string::npos) << c.command;
  }
}

TEST_F(English, UsageErrorsAndRefusals) {
  const struct {
    std::vector<std::string_view> args;
    std::string message;
  } cases[] = {
      {{"yagi", "--colour"}, "unknown option \"--colour\". See \"yagoplan --help\"."},
      {yagi({"--format", "png"}),
       "unknown value \"png\" of option \"--format\" (choices: text, json, csv, nec, svg, pdf, touchstone). See "
       "\"yagoplan --help\"."},
      {yagi({"--frequency", "1,5"}),
       "value refused for frequency (\"1,5\"): it is not an accepted number; write the decimal point: \"1.5\"."},
      {yagi({"--elements", "60"}), "too many elements (60): 48 at most."},
      {yagi({"--element-diameter", "900"}),
       "element diameter refused (900 mm): it must stay below 0.36 wavelength, that is 749.48 mm at 144 MHz."},
      {{"balun", "--frequency", "3000", "--velocity-factor", "0.66"},
       "frequency refused (\"3000\" MHz): it must be at least 0.1 MHz and at most 2310 MHz."},
  };
  // Every case, whether a usage error or a refused value, ends with status 2 and exactly this
  // message. The diameter limit traces as 0.36 × 299792458 / 144e6 m = 0.74948 m, that is 749.48
  // mm.
  for (const auto& c : cases) {
    const cli::CommandResult result = run(c.args);
    EXPECT_EQ(result.status, 2) << c.message;
    EXPECT_EQ(result.errorMessage, c.message);
  }
}

// A warning does not stop the command; it is collected in the result. The 150 mm diameter passes
// the 749.48 mm limit but not the method's range: the wavelength of 2081.89 mm × 0.001 = 2.08 mm
// and × 0.05 = 104.09 mm.
TEST_F(English, Warnings) {
  EXPECT_EQ(run(yagi({"--element-diameter", "150", "--format", "json"})).warnings,
            std::vector<std::string>{
                "element diameter outside the range of the method (150 mm): from 2.08 to 104.09 mm at 144 MHz (0.001 "
                "to 0.05 wavelength); the computed lengths are unreliable."});
  // 0.3 lies inside the accepted 0.1 to 1, so it is warned about, not refused.
  EXPECT_EQ(run({"balun", "--frequency", "432", "--velocity-factor", "0.3"}).warnings,
            std::vector<std::string>{"low velocity factor (0.3): common coaxial cables range from 0.66 to 0.9; check "
                                     "the one of your cable."});
}

// An analyser's file refused: the reader's reason in English too.
TEST_F(English, TheTouchstoneReadersRefusal) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "yagoplan-english-refusal.s1p";
  std::ofstream(file, std::ios::binary) << "# MHz S RI R 50\n144 0.1\n";
  const std::string path = file.string();
  const cli::CommandResult result = run({"sweep", path});
  // Removed as soon as the run is over, since the checks need only the result.
  std::filesystem::remove(file);
  EXPECT_EQ(result.status, 2);
  // The path appears in the message exactly as it was passed.
  EXPECT_EQ(result.errorMessage, "file \"" + path + "\", line 2: a number is missing (3 expected, 2 read).");
}

// The data files keep the French sentences whatever the language.
TEST_F(English, TheJsonKeepsTheFrenchWarning) {
  // The same 150 mm warning that Warnings reads in English stays French inside the JSON output,
  // even with English selected.
  const cli::CommandResult result = run(yagi({"--element-diameter", "150", "--format", "json"}));
  EXPECT_NE(result.output.find("\"message\": \"diamètre des éléments hors de la plage de la méthode (150 mm)"),
            std::string::npos);
}

}  // namespace
