// yagoplan stack: the array's options and refusals, the harness in its outputs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/command_line.h"
#include "support/command_line_run.h"

namespace {

using testsupport::runCommandLine;

std::vector<std::string_view> stack(std::vector<std::string_view> more) {
  std::vector<std::string_view> args = {"stack", "--frequency",     "432", "--elements", "17", "--element-diameter",
                                        "4",     "--boom-diameter", "20",  "--mounting", "2"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST(CliStack, RefusalsNameTheirOption) {
  struct Case {
    std::vector<std::string_view> more;
    const char* option;
    const char* message;
  };
  const Case cases[] = {
      {{"--count", "3"},
       "count",
       "valeur « 3 » de l'option « --count » inconnue (choix : 2, 4). Voir « yagoplan --help »."},
      {{"--layout", "square"}, "layout", "disposition « square » refusée : elle demande 4 antennes (--count 4)."},
      {{"--count", "4", "--layout", "vertical"},
       "layout",
       "disposition refusée : 4 antennes se groupent en carré (--layout square)."},
      {{"--distance-horizontal", "300"},
       "distance-horizontal",
       "distance horizontale refusée (« 300 » mm) : les éléments de deux antennes se toucheraient ; elle doit "
       "dépasser le plus long élément, soit 340.04 mm."},
      {{"--layout", "vertical", "--distance-vertical", "20"},
       "distance-vertical",
       "distance verticale refusée (« 20 » mm) : les booms se toucheraient ; elle doit dépasser le diamètre du "
       "boom, soit 20.00 mm."},
      {{"--velocity-factor", "1"},
       "velocity-factor",
       "coefficient de vélocité refusé (« 1 ») : il doit être compris entre 0.1 et 1, 1 exclu."},
      {{"--divider-inner", "0"},
       "divider-inner",
       "diamètre du conducteur central refusé (« 0 » mm) : il doit être supérieur à 0."},
      {{"--line-impedance", "60"},
       "line-impedance",
       "valeur « 60 » de l'option « --line-impedance » inconnue (choix : 50, 75). Voir « yagoplan --help »."},
  };
  for (const Case& c : cases) {
    const cli::CommandResult result = runCommandLine(stack(c.more));
    EXPECT_EQ(result.status, 2) << c.option;
    EXPECT_EQ(result.refusedOption, c.option);
    EXPECT_EQ(result.errorMessage, c.message);
  }
}

// The harness as the JSON gives it: 50-ohm lines to four antennas at the design's distances.
TEST(CliStack, TheHarnessInTheJsonAndTheText) {
  const cli::CommandResult json = runCommandLine(stack({"--count", "4", "--format", "json"}));
  ASSERT_EQ(json.status, 0) << json.errorMessage;
  EXPECT_NE(json.output.find("\"harness\": {\n    \"lineLengthMm\": 1030.5366,\n    \"lineQuarterWaves\": 9,\n"
                             "    \"dividerImpedanceOhm\": 25,\n    \"dividerLengthMm\": 173.49101,\n"
                             "    \"dividerInnerMm\": 12,\n    \"dividerRoundOuterMm\": 18.208014,\n"
                             "    \"dividerSquareOuterMm\": 16.87959\n  }"),
            std::string::npos)
      << json.output;
  EXPECT_NE(json.output.find("  \"yagi\": {\n    \"frequencyMhz\": 432,\n"), std::string::npos);
  // Inches: the distances and the inner conductor typed in the design's unit.
  const cli::CommandResult inches =
      runCommandLine({"stack", "--frequency", "432", "--elements", "17", "--element-diameter", "0.157",
                      "--boom-diameter", "0.787", "--mounting", "2", "--units", "inch", "--distance-horizontal", "60",
                      "--divider-inner", "0.5", "--format", "text"});
  ASSERT_EQ(inches.status, 0) << inches.errorMessage;
  EXPECT_NE(inches.output.find("  Distance horizontale entre booms ...... 1524.00 mm = 60.000 pouces\n"),
            std::string::npos)
      << inches.output;
  EXPECT_NE(inches.output.find("  Conducteur central rond ............... 12.70 mm = 0.500 pouces\n"),
            std::string::npos);
}

}  // namespace
