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
      {{"--distance-horizontal", "1e15"},
       "distance-horizontal",
       "distance horizontale refusée (« 1e15 » mm) : elle doit rester sous 100 longueurs d'onde, soit 69396.41 mm "
       "à 432 MHz."},
      {{"--layout", "vertical", "--distance-vertical", "1e12"},
       "distance-vertical",
       "distance verticale refusée (« 1e12 » mm) : elle doit rester sous 100 longueurs d'onde, soit 69396.41 mm à "
       "432 MHz."},
      {{"--velocity-factor", "1e-9"},
       "velocity-factor",
       "coefficient de vélocité refusé (« 1e-9 ») : il doit être compris entre 0.1 et 1, 1 exclu."},
      {{"--velocity-factor", "0.09"},
       "velocity-factor",
       "coefficient de vélocité refusé (« 0.09 ») : il doit être compris entre 0.1 et 1, 1 exclu."},
      {{"--kerf", "-1"}, "kerf", "trait de scie refusé (« -1 » mm) : il ne peut pas être négatif."},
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

// The harness as the JSON gives it: 50-ohm lines to four antennas at the design's distances, 11
// quarter waves for a reach of 1027.23 mm (9 would leave 3 mm of slack).
TEST(CliStack, TheHarnessInTheJsonAndTheText) {
  const cli::CommandResult json = runCommandLine(stack({"--count", "4", "--format", "json"}));
  ASSERT_EQ(json.status, 0) << json.errorMessage;
  EXPECT_NE(json.output.find("\"harness\": {\n    \"reachMm\": 1027.2343,\n    \"lineLengthMm\": 1259.5448,\n"
                             "    \"lineQuarterWaves\": 11,\n"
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

// The cut list: every Yagi cut by the nested Yagi's plan (three 2 m rods each for the 17
// elements), and the harness's lines as count x length, the divider a quarter wave in air.
TEST(CliStack, TheCutListInTheJsonAndTheText) {
  const struct {
    const char* count;
    std::string json;
  } cases[] = {
      {"2",
       "  \"workshop\": {\n    \"yagiCount\": 2,\n    \"stockLengthMm\": 2000,\n    \"kerfMm\": 2,\n"
       "    \"rodsPerYagi\": 3,\n    \"rodCount\": 6,\n    \"joinedPerYagi\": [],\n    \"cables\": [\n      {\n"
       "        \"kind\": \"coax\",\n        \"count\": 2,\n        \"lengthMm\": 1030.5366,\n"
       "        \"totalMm\": 2061.0732,\n        \"impedanceOhm\": 50,\n        \"velocityFactor\": 0.66\n      },\n"
       "      {\n        \"kind\": \"airLine\",\n        \"count\": 1,\n        \"lengthMm\": 173.49101,\n"
       "        \"totalMm\": 173.49101,\n        \"impedanceOhm\": 35.35534,\n        \"velocityFactor\": 1\n"
       "      }\n    ]\n  },\n  \"yagi\": {\n"},
      {"4",
       "  \"workshop\": {\n    \"yagiCount\": 4,\n    \"stockLengthMm\": 2000,\n    \"kerfMm\": 2,\n"
       "    \"rodsPerYagi\": 3,\n    \"rodCount\": 12,\n    \"joinedPerYagi\": [],\n    \"cables\": [\n      {\n"
       "        \"kind\": \"coax\",\n        \"count\": 4,\n        \"lengthMm\": 1259.5448,\n"
       "        \"totalMm\": 5038.179,\n        \"impedanceOhm\": 50,\n        \"velocityFactor\": 0.66\n      },\n"
       "      {\n        \"kind\": \"airLine\",\n        \"count\": 1,\n        \"lengthMm\": 173.49101,\n"
       "        \"totalMm\": 173.49101,\n        \"impedanceOhm\": 25,\n        \"velocityFactor\": 1\n"
       "      }\n    ]\n  },\n  \"yagi\": {\n"},
  };
  for (const auto& c : cases) {
    const cli::CommandResult json = runCommandLine(stack({"--count", c.count, "--format", "json"}));
    ASSERT_EQ(json.status, 0) << json.errorMessage;
    EXPECT_NE(json.output.find("  },\n" + c.json), std::string::npos) << json.output;
  }
  // Rods of 1 m: the array's plan is its Yagi's.
  const cli::CommandResult metre = runCommandLine(stack({"--stock-length", "1000", "--format", "json"}));
  ASSERT_EQ(metre.status, 0) << metre.errorMessage;
  EXPECT_NE(metre.output.find("    \"stockLengthMm\": 1000,\n    \"kerfMm\": 2,\n    \"rodsPerYagi\": 6,\n"
                              "    \"rodCount\": 12,\n"),
            std::string::npos)
      << metre.output;
  EXPECT_NE(metre.output.find("      \"joined\": [],\n      \"rodCount\": 6,\n"), std::string::npos);
  const cli::CommandResult text = runCommandLine(stack({"--count", "4"}));
  EXPECT_NE(text.output.find("  ou tube carré, côté intérieur ......... 16.88 mm\n\n"
                             "  LISTE DE COUPE\n"
                             "  Chaque antenne, barres de 2000.00 mm, trait de scie de 2.00 mm par coupe :\n"
                             "    barre 1 : R, DR, D1, D2, D3, D4 ; chute 129.15 mm\n"
                             "    barre 2 : D5, D6, D7, D8, D9, D10, D11 ; chute 0.00 mm\n"
                             "    barre 3 : D12, D13, D14, D15 ; chute 891.44 mm\n"
                             "  Barres à acheter ...................... 3 par antenne, 12 en tout\n"
                             "  Câbles d'alimentation 50.00 ohms : 4 x 1259.54 mm = 5038.18 mm\n"
                             "  Coupleur, ligne à air 25.00 ohms : 1 x 173.49 mm\n"),
            std::string::npos)
      << text.output;
  // At 50 MHz every element is longer than a 2 m rod: joined, none to buy, the lines still listed.
  const cli::CommandResult six =
      runCommandLine({"stack", "--frequency", "50.15", "--elements", "6", "--element-diameter", "12", "--boom-diameter",
                      "40", "--mounting", "2"});
  ASSERT_EQ(six.status, 0) << six.errorMessage;
  EXPECT_NE(six.output.find("    plus longs que la barre, à abouter : R, DR, D1, D2, D3, D4\n"
                            "  Barres à acheter ...................... 0 par antenne, 0 en tout\n"
                            "  Câbles d'alimentation 50.00 ohms : 2 x 4931.78 mm = 9863.56 mm\n"
                            "  Coupleur, ligne à air 35.36 ohms : 1 x 1494.48 mm\n"),
            std::string::npos)
      << six.output;
}

// 75-ohm lines: a divider of 75 / sqrt(n) ohms.
TEST(CliStack, TheDividerForSeventyFiveOhmLines) {
  const struct {
    const char* count;
    const char* line;
  } cases[] = {{"2", "  Impédance ............................. 53.03 ohms\n"},
               {"4", "  Impédance ............................. 37.50 ohms\n"}};
  for (const auto& c : cases) {
    const cli::CommandResult text = runCommandLine(stack({"--count", c.count, "--line-impedance", "75"}));
    ASSERT_EQ(text.status, 0) << text.errorMessage;
    EXPECT_NE(text.output.find(std::string("  COUPLEUR QUART D'ONDE DANS L'AIR\n") + c.line), std::string::npos)
        << text.output;
  }
}

// A low velocity factor is accepted with a warning, in every output; one quarter wave is singular.
TEST(CliStack, WarningsInEveryOutputAndOneQuarterWave) {
  const std::string warning =
      "coefficient de vélocité bas (0.3) : les câbles coaxiaux courants vont de 0.66 à 0.9 ; vérifiez celui de votre "
      "câble.";
  const cli::CommandResult csv = runCommandLine(stack({"--velocity-factor", "0.3", "--format", "csv"}));
  ASSERT_EQ(csv.status, 0) << csv.errorMessage;
  EXPECT_EQ(csv.output, "antenna,yMm,zMm,lineLengthMm,lineQuarterWaves,warnings\n1,-769.3949,0,884.8042,17," + warning +
                            "\n2,769.3949,0,884.8042,17," + warning + "\n");
  EXPECT_EQ(csv.warnings, std::vector<std::string>{warning});
  const cli::CommandResult text = runCommandLine(stack({"--velocity-factor", "0.3"}));
  EXPECT_TRUE(text.output.ends_with("\n  ATTENTION\n  " + warning + "\n")) << text.output;
  const cli::CommandResult svg = runCommandLine(stack({"--velocity-factor", "0.3", "--format", "svg"}));
  EXPECT_NE(svg.output.find("class=\"warning\">Attention : " + warning + "</text>"), std::string::npos);
  const cli::CommandResult one = runCommandLine(
      stack({"--layout", "vertical", "--distance-vertical", "300", "--velocity-factor", "0.95", "--format", "text"}));
  EXPECT_NE(one.output.find("  soit 1 quart d'onde dans le câble (150.00 mm jusqu'au centre)\n"), std::string::npos)
      << one.output;
}

}  // namespace
