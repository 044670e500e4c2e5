// The command line at its edges, run in memory: each case with its exact status, its exact
// message and what its output starts with.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "cli/command_line.h"
#include "cli/form_fields.h"
#include "support/command_line_run.h"

namespace {

// One row of the parameterised table: the arguments to run and what the run must give back. The
// label also becomes the test's name, so each label must be unique and made only of letters,
// digits and underscores.
struct EdgeCase {
  const char* label;
  // The command line without the program's name. The views point at string literals, which last
  // for the whole program.
  std::vector<std::string_view> args;
  // Expected exit status: 0 for the runs that succeed in the table, 2 for every refusal.
  int status;
  std::string message;      // the whole message, without "yagoplan : "
  std::string outputStart;  // what the output starts with (empty: nothing checked)
  // Where the output is to be written. It is left empty for runs that print, "--output -"
  // included, and is set only for a named file, as in OutputFile.
  std::optional<std::string> outputPath = std::nullopt;
};

// gtest finds this overload through argument lookup, so a failing case prints its label rather
// than a byte dump of the struct.
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.label; }

// Parameterised fixture with no state of its own; each row of the table below runs once through
// StatusMessageAndOutput.
class CliEdges : public testing::TestWithParam<EdgeCase> {};

// For every row: the status, the whole message, the output's start and its path. The whole output
// is also scanned for spellings of infinity or NaN, which no format may carry, even when the
// checked start is empty.
TEST_P(CliEdges, StatusMessageAndOutput) {
  const EdgeCase& c = GetParam();
  const auto result = cli::runCommand(c.args);
  // The assertion treats a false result as the arguments having opened the interactive program
  // instead of running a command. Stopping here keeps the dereferences below from running.
  ASSERT_TRUE(result) << "the arguments started the interactive program";
  EXPECT_EQ(result->status, c.status);
  // The message is compared whole; for a run that succeeds it is expected to be empty.
  EXPECT_EQ(result->errorMessage, c.message);
  // The prefix taken has the same length as outputStart. An empty expectation therefore compares
  // "" with "", so a row that only tests a refusal passes this line whatever was printed.
  EXPECT_EQ(result->output.substr(0, c.outputStart.size()), c.outputStart);
  EXPECT_EQ(result->outputPath, c.outputPath);
  // Each spelling is searched separately and streamed on failure, so the message names the one
  // found. The leading space or percent sign keeps letters inside an ordinary word from counting.
  for (const char* nonFinite : {" inf", " nan", " INF", " NAN", "%INF", "%NAN"})
    EXPECT_EQ(result->output.find(nonFinite), std::string::npos) << nonFinite;
}

// Pointer to the help that closes messages about the command line's shape: an unknown or ambiguous
// option, a stray argument, or an option that needs another. The table's refusals of a value end
// without it.
const std::string help = " Voir « yagoplan --help ».";
// Ending shared by every refused frequency, for the calculators and the Yagi alike, so the band
// from 0.1 to 2310 MHz is written once.
const std::string range = "elle doit être d'au moins 0.1 MHz et d'au plus 2310 MHz.";

// Builds a 144 MHz Yagi with 10 elements, 6 mm elements and a 20 mm boom. Its last argument is
// "--mounting", so the first element of more is always the mounting value: yagi({"3", "--kerf",
// "-1"}) ends "--mounting 3 --kerf -1".
std::vector<std::string_view> yagi(std::vector<std::string_view> more = {}) {
  std::vector<std::string_view> args = {"yagi", "--frequency",     "144", "--elements", "10", "--element-diameter",
                                        "6",    "--boom-diameter", "20",  "--mounting"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// The final lambda names each instance after its label. In the rows, the calculators quote the
// typed frequency in « » while the Yagi prints it bare. The wall limits come from the helper's own
// sizes: the element wall may be at most half of the 6 mm elements (3.00 mm), and the square
// boom's wall at most half of its 20 mm edge (10.00 mm).
INSTANTIATE_TEST_SUITE_P(
    Cli, CliEdges,
    testing::Values(
        // Values whose results could not be written are refused.
        EdgeCase{"TinyFrequencyFoldedDipole",
                 {"folded-dipole", "--frequency", "1e-38", "--format", "json"},
                 2,
                 "fréquence refusée (« 1e-38 » MHz) : " + range,
                 ""},
        EdgeCase{"TinyFrequencyTMatch",
                 {"t-match", "--frequency", "1e-38"},
                 2,
                 "fréquence refusée (« 1e-38 » MHz) : " + range,
                 ""},
        EdgeCase{"TinyFrequencyBalun",
                 {"balun", "--frequency", "1e-38", "--velocity-factor", "0.66"},
                 2,
                 "fréquence refusée (« 1e-38 » MHz) : " + range,
                 ""},
        EdgeCase{"TinyFrequencyYagi", yagi({"3", "--frequency", "1e-32"}), 2,
                 "fréquence refusée (1e-32 MHz) : " + range, ""},
        EdgeCase{"LowestFrequency",
                 {"folded-dipole", "--frequency", "0.1", "--format", "json"},
                 0,
                 "",
                 "{\n  \"frequencyMhz\": 0.1,"},
        EdgeCase{"DirectorWithoutLength",
                 {"yagi", "--frequency", "144", "--elements", "8", "--element-diameter", "700", "--boom-diameter", "20",
                  "--mounting", "2"},
                 2,
                 "diamètre des éléments refusé (700 mm) : le directeur 1 mesurerait -226.33 mm ; des éléments plus "
                 "fins sont demandés.",
                 ""},
        EdgeCase{"AbsurdBoom", yagi({"2", "--boom-diameter", "1e30"}), 2,
                 "diamètre du boom refusé (1e30 mm) : il doit rester sous la longueur du plus court élément, soit "
                 "879.88 mm.",
                 ""},
        EdgeCase{"NegativeShoulder", yagi({"1", "--shoulder", "-1"}), 2,
                 "longueur de l'épaulement refusée (-1 mm) : elle ne peut pas être négative.", ""},
        EdgeCase{"ShoulderLongerThanTheElements", yagi({"1", "--shoulder", "500"}), 2,
                 "longueur de l'épaulement refusée (500 mm) : le directeur 7 ne dépasserait plus du manchon "
                 "(protubérance de -68.50 mm).",
                 ""},
        // The shoulder reaches every format.
        EdgeCase{"ShoulderInTheCsv", yagi({"1", "--shoulder", "10", "--format", "csv"}), 0, "",
                 "name,lengthMm,lengthInch,electricalLengthMm,positionMm,fromBoomEndMm,spacingMm,protrusionMm\n"
                 "reflector,1023.25,40.285355,1020.12714,0,13,,491.625\n"},
        // The balun's cable of a Yagi: the balun calculator's refusal, for the outputs that give its length.
        EdgeCase{"VelocityFactorOfAYagi", yagi({"3", "--format", "json", "--velocity-factor", "1"}), 2,
                 "coefficient de vélocité refusé (« 1 ») : il doit être compris entre 0.1 et 1, 1 exclu.", ""},
        EdgeCase{"VelocityFactorOfTheBalun",
                 {"balun", "--frequency", "144", "--velocity-factor", "0"},
                 2,
                 "coefficient de vélocité refusé (« 0 ») : il doit être compris entre 0.1 et 1, 1 exclu.",
                 ""},
        // The workshop's options, in the design's unit.
        EdgeCase{"StockOfNoLength", yagi({"3", "--stock-length", "0"}), 2,
                 "longueur des barres refusée (« 0 » mm) : elle doit être supérieure à 0.", ""},
        EdgeCase{"NegativeKerf", yagi({"3", "--kerf", "-1"}), 2,
                 "trait de scie refusé (« -1 » mm) : il ne peut pas être négatif.", ""},
        EdgeCase{"ElementWallPastTheCentre", yagi({"3", "--element-wall", "4"}), 2,
                 "paroi des éléments refusée (« 4 » mm) : elle doit être supérieure à 0 et au plus la moitié du "
                 "diamètre des éléments, soit 3.00 mm.",
                 ""},
        EdgeCase{"SquareBoomWallPastTheCentre", yagi({"3", "--boom-wall", "11", "--boom-shape", "square"}), 2,
                 "paroi du boom refusée (« 11 » mm) : elle doit être supérieure à 0 et au plus la moitié de l'arête "
                 "du boom, soit 10.00 mm.",
                 ""},
        EdgeCase{"OvalBoom", yagi({"3", "--boom-shape", "oval"}), 2,
                 "valeur « oval » de l'option « --boom-shape » inconnue (choix : round, square)." + help, ""},
        EdgeCase{"NoWind", yagi({"3", "--wind-speed", "0"}), 2,
                 "vitesse du vent refusée (« 0 » km/h) : elle doit être supérieure à 0.", ""},
        EdgeCase{"WorkshopOptionInTheCsv", yagi({"3", "--format", "csv", "--kerf", "1"}), 2,
                 "les options d'atelier (--stock-length, --kerf, --element-wall, --boom-wall, --boom-shape, "
                 "--wind-speed) demandent « --format text », « json », « svg » ou « pdf »." +
                     help,
                 ""},
        EdgeCase{"VelocityFactorWithoutTheBalun", yagi({"3", "--velocity-factor", "0.8"}), 2,
                 "l'option « --velocity-factor » demande « --format svg », « pdf » ou « json »." + help, ""},
        // Numbers, not display texts, in JSON.
        EdgeCase{"TMatchDiametersAsNumbers",
                 {"t-match", "--frequency", "144", "--format", "json"},
                 0,
                 "",
                 "{\n  \"frequencyMhz\": 144,\n  \"wavelengthMm\": 2081.892,\n  \"dipoleLengthMm\": 984.7349,\n"
                 "  \"armLengthMm\": 246.18373,\n  \"dipoleDiameterMm\": 4.765,\n  \"dipoleDiameterInch\": 0.188,\n"
                 "  \"armDiameterMm\": 4.765,\n  \"armDiameterInch\": 0.188\n}\n"},
        EdgeCase{"TMatchOutsideTheBands",
                 {"t-match", "--frequency", "1000", "--format", "json"},
                 0,
                 "",
                 "{\n  \"frequencyMhz\": 1000,\n  \"wavelengthMm\": 299.79248,\n  \"dipoleLengthMm\": 141.80183,\n"
                 "  \"armLengthMm\": 35.45046,\n  \"dipoleDiameterMm\": null,\n  \"dipoleDiameterInch\": null,\n"
                 "  \"armDiameterMm\": null,\n  \"armDiameterInch\": null\n}\n"},
        // Messages say what the user typed.
        EdgeCase{"ArgumentAsTyped", {"--frobnicate€"}, 2, "option inconnue « --frobnicate€ »." + help, ""},
        EdgeCase{"DecimalComma", yagi({"3", "--frequency", "144,5"}), 2,
                 "valeur refusée pour fréquence (« 144,5 ») : ce n'est pas un nombre accepté ; écrivez le point "
                 "décimal : « 144.5 ».",
                 ""},
        EdgeCase{"CommaThatIsNoDecimal", yagi({"3", "--frequency", "1,4,4"}), 2,
                 "valeur refusée pour fréquence (« 1,4,4 ») : ce n'est pas un nombre accepté.", ""},
        // GNU manners.
        EdgeCase{"Abbreviations",
                 {"yagi", "--freq", "144", "--elements", "3", "--element-d=6", "--boom-d", "20", "--mount", "3",
                  "--form", "json"},
                 0,
                 "",
                 "{\n  \"frequencyMhz\": 144,\n  \"elementCount\": 3,"},
        EdgeCase{"AmbiguousAbbreviation", yagi({"3", "--el", "3"}), 2,
                 "option ambiguë « --el » (elle peut désigner --elements, --element-diameter, --elevation, "
                 "--element-wall)." +
                     help,
                 ""},
        EdgeCase{"AbbreviationOfAnotherCommandsOption",
                 {"folded-dipole", "--frequency", "144", "--vel", "0.66"},
                 2,
                 "option inconnue « --vel »." + help,
                 ""},
        EdgeCase{"DoubleDashEndsTheOptions", yagi({"3", "--", "--format"}), 2,
                 "argument inattendu « --format »." + help, ""},
        EdgeCase{"CommandAfterDoubleDash",
                 {"--", "folded-dipole"},
                 2,
                 "l'option « --frequency » est obligatoire." + help,
                 ""},
        EdgeCase{"OutputDashIsStandardOutput", {"t-match", "--frequency", "144", "--output", "-"}, 0, "", "T-MATCH"},
        EdgeCase{"OutputFile", {"t-match", "--frequency", "144", "--output", "tm.txt"}, 0, "", "T-MATCH", "tm.txt"},
        EdgeCase{"CommandHelp",
                 {"balun", "--help"},
                 0,
                 "",
                 "Utilisation : yagoplan balun OPTIONS...\n\n  balun           balun coaxial 4:1"},
        EdgeCase{"CommandShortHelp", {"yagi", "-h"}, 0, "", "Utilisation : yagoplan yagi OPTIONS...\n"},
        EdgeCase{"HelpAfterWindow", {"--window", "--help"}, 0, "", "Utilisation : yagoplan [--terminal | --window]\n"},
        EdgeCase{"VersionAfterTerminal", {"--terminal", "--version"}, 0, "", "yagoplan "},
        EdgeCase{"VersionAfterCommand", {"yagi", "--version"}, 0, "", "yagoplan "},
        EdgeCase{"FlagWithAValue", yagi({"3", "--format", "svg", "--pattern=yes"}), 2,
                 "l'option « --pattern » ne prend pas de valeur." + help, ""},
        EdgeCase{"InterfaceThenCommand", {"--window", "yagi"}, 2, "argument inattendu « yagi »." + help, ""},
        // The measured sweep: its file, its line and the predicted S11.
        EdgeCase{"SweepWithoutFile",
                 {"sweep", "--format", "json"},
                 2,
                 "la commande « sweep » demande le fichier mesuré (Touchstone)." + help,
                 ""},
        EdgeCase{"SweepTwoFiles", {"sweep", "a.s1p", "b.s1p"}, 2, "argument inattendu « b.s1p »." + help, ""},
        EdgeCase{"SweepHelp", {"sweep", "--help"}, 0, "", "Utilisation : yagoplan sweep FICHIER OPTIONS...\n"},
        EdgeCase{"LineWithoutMeasurement", yagi({"3", "--line-length", "1500"}), 2,
                 "l'option « --line-length » demande « --measured »." + help, ""},
        EdgeCase{"TouchstoneWithoutSolver", yagi({"3", "--format", "touchstone"}), 2,
                 "« --format touchstone » demande « --pattern » ou « --measured »." + help, ""},
        EdgeCase{
            "MeasuredAsCsv", yagi({"3", "--measured", "m.s1p", "--format", "csv"}), 2,
            "l'option « --measured » demande « --format text », « json », « svg », « pdf » ou « touchstone »." + help,
            ""}),
    [](const testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.label); });

// Sets an environment variable, or removes it for nothing.
void setVariable(const char* name, const char* value) {
#ifdef _WIN32
  ::_putenv_s(name, value ? value : "");
#else
  // On POSIX, a non-null value overwrites any earlier one (third argument 1) and null removes the
  // variable. On Windows, _putenv_s given an empty value removes it, which is why null maps to "".
  if (value) ::setenv(name, value, 1);
  else ::unsetenv(name);
#endif
}

// A drawing takes its date from SOURCE_DATE_EPOCH, and a value that is not a whole number of
// seconds is refused.
TEST(CliEdges, SourceDateEpochDatesTheDrawing) {
  // The same SVG run each time, so only the variable differs between the two results.
  const auto drawing = [] { return cli::runCommand(yagi({"3", "--format", "svg"})); };
  setVariable("SOURCE_DATE_EPOCH", "1450915200");  // 24 December 2015, 00:00 UTC
  const auto dated = drawing();
  // Not an integer, so this run is expected to be refused with status 2.
  setVariable("SOURCE_DATE_EPOCH", "demain");
  const auto refused = drawing();
  // Removed before any assertion, so a failing ASSERT cannot leave the variable set for the tests
  // that follow in the same process.
  setVariable("SOURCE_DATE_EPOCH", nullptr);
  ASSERT_TRUE(dated && refused);
  // The date is printed day-month-year in the page footer. Only the part before the page count is
  // checked, so the test holds whatever the number of pages.
  EXPECT_NE(dated->output.find(" - 24-12-2015 - page 1 / "), std::string::npos);
  EXPECT_EQ(refused->status, 2);
  EXPECT_EQ(refused->errorMessage,
            "SOURCE_DATE_EPOCH refusée (« demain ») : un nombre entier de secondes depuis 1970 est demandé.");
}

// With mounting 1 and a 10 mm shoulder, the JSON carries the shoulder at top level, two spaces
// deep. It also gives the reflector the same 491.625 mm protrusion as the CSV row
// ShoulderInTheCsv, with a null spacing for the first element.
TEST(CliEdges, TheShoulderReachesTheJson) {
  const auto result = cli::runCommand(yagi({"1", "--shoulder", "10", "--format", "json"}));
  ASSERT_TRUE(result);
  EXPECT_NE(result->output.find("\n  \"shoulderMm\": 10,\n"), std::string::npos) << result->output;
  EXPECT_NE(result->output.find("\"spacingMm\": null,\n      \"protrusionMm\": 491.625\n"), std::string::npos);
}

// A Yagi's JSON gives the balun calculator's length for the cable given, for 0.66 without one.
TEST(CliEdges, TheYagiGivesTheBalunCalculatorsLength) {
  // Returns the text of the value after "key": up to the next comma or line break, or "none" when
  // the key is absent. For velocityFactor (14 characters), the value starts at at + 18, because
  // the two quotes, the colon and the space add 4. Its length is the end position minus that same
  // offset.
  const auto numberAfter = [](const std::string& json, const std::string& key) {
    const std::size_t at = json.find("\"" + key + "\": ");
    return at == std::string::npos
               ? std::string("none")
               : json.substr(at + key.size() + 4, json.find_first_of(",\n", at) - at - key.size() - 4);
  };
  for (const char* factor : {"0.8", "0.66"}) {
    // 0.66 is not passed to the Yagi. That round checks the default cable against a balun run that
    // does give 0.66, while 0.8 checks a cable that is given.
    const bool given = std::string(factor) != "0.66";
    auto args = yagi({"3", "--format", "json"});
    // The literals become string_view elements when inserted.
    if (given) args.insert(args.end(), {"--velocity-factor", factor});
    const auto design = cli::runCommand(args);
    // The balun calculator at the Yagi's 144 MHz with the same factor. Because the two lengths are
    // compared as text, both outputs must also round them the same way.
    const auto balun = cli::runCommand(
        std::vector<std::string_view>{"balun", "--frequency", "144", "--velocity-factor", factor, "--format", "json"});
    // Both runs must have produced a result before their outputs are searched.
    ASSERT_TRUE(design && balun);
    // The factor must come back exactly as typed, "0.8" or "0.66", not reformatted.
    EXPECT_EQ(numberAfter(design->output, "velocityFactor"), factor);
    EXPECT_EQ(numberAfter(design->output, "balunLengthMm"), numberAfter(balun->output, "halfWaveLengthMm")) << factor;
  }
}

// The option a refusal is about, which the design form shows the message beside.
// The calculators' text reports, whole: in band, outside every band (no tube proposed) and the balun.
TEST(CliCalculators, TextReportsWhole) {
  struct Case {
    std::vector<std::string_view> args;
    std::string text;
  };
  // Exact texts. The 144 MHz T-match proposes tube diameters, while at 54.01 MHz its report stops
  // after the arm's length. The folded dipole's last line is kept byte for byte, spacing included.
  const Case cases[] = {
      {{"folded-dipole", "--frequency", "144"},
       "DIPOLE REPLIÉ - 144 MHz\n\n"
       "  Longueur d'onde ............ = 2081.89 mm  soit  81.964 pouces\n"
       "  Longueur hors-tout ......... =  984.73 mm  soit  38.769 pouces\n"
       "  Écart entre brins INF et SUP = 41.64 à208.19 mm  soit   1.639 à   8.196 pouce\n"},
      {{"t-match", "--frequency", "144"},
       "T-MATCH - 144 MHz\n\n"
       "      Longueur d'onde                2081.89 mm  soit  81.964 pouces\n"
       "      Longueur du dipôle              984.73 mm  soit  38.769 pouces\n"
       "      Longueur du bras                246.18 mm  soit   9.692 pouces\n"
       "      Diamètre du dipôle                4.765 mm  soit   0.188 pouce\n"
       "      Diamètre du bras                  4.765 mm  soit   0.188 pouce\n"},
      {{"t-match", "--frequency", "54.01"},
       "T-MATCH - 54.01 MHz\n\n"
       "      Longueur d'onde                5550.68 mm  soit 218.530 pouces\n"
       "      Longueur du dipôle             2625.47 mm  soit 103.365 pouces\n"
       "      Longueur du bras                656.37 mm  soit  25.841 pouces\n"},
      {{"balun", "--frequency", "432", "--velocity-factor", "0.66"},
       "BALUN EN CABLE COAXIAL 4:1 - 432 MHz\n\n"
       "  Coefficient de vélocité du câble : 0.66\n"
       "  Longueur du balun demi-onde      :  229.01 mm  ou   9.016 pouces\n"
       "  (longueur physique de la tresse)\n"},
  };
  for (const Case& c : cases) {
    // This helper returns the result itself, not an optional, so no check for the interactive
    // program comes first.
    const cli::CommandResult result = testsupport::runCommandLine(c.args);
    EXPECT_EQ(result.status, 0) << c.args.front();
    // The whole output is compared, so any change of padding, rounding or wording breaks the case;
    // the first argument names the failing calculator.
    EXPECT_EQ(result.output, c.text) << c.args.front();
  }
}

// refusedOption holds the long option's name without its dashes. A missing required value names
// its option: elements when only the frequency is given, mounting for a mounting of 4. An unknown
// option leaves the name empty.
TEST(CliEdges, ARefusalNamesItsOption) {
  const std::vector<std::pair<std::vector<std::string_view>, std::string>> cases = {
      {yagi({"3", "--frequency", "5000"}), "frequency"},
      {yagi({"3", "--frequency", "abc"}), "frequency"},
      {yagi({"3", "--elements", "49"}), "elements"},
      {yagi({"3", "--elements", "2.5"}), "elements"},
      {yagi({"3", "--element-diameter", "0"}), "element-diameter"},
      {yagi({"3", "--element-diameter", "900"}), "element-diameter"},
      {yagi({"3", "--boom-diameter", "-1"}), "boom-diameter"},
      {yagi({"4"}), "mounting"},
      {yagi({"3", "--units", "cm"}), "units"},
      {yagi({"2", "--shoulder", "10"}), "shoulder"},
      {yagi({"1", "--shoulder", "-1"}), "shoulder"},
      {{"yagi", "--frequency", "144"}, "elements"},
      {yagi({"3", "--format", "ps"}), "format"},
      {yagi({"3", "--format", "svg", "--velocity-factor", "-1"}), "velocity-factor"},
      {yagi({"3", "--format", "json", "--velocity-factor", "abc"}), "velocity-factor"},
      {yagi({"3", "--bogus"}), ""},
  };
  // Each case must end with status 2. On a wrong name, the error message is streamed to show which
  // refusal actually happened.
  for (const auto& [args, option] : cases) {
    const auto result = cli::runCommand(args);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 2) << option;
    EXPECT_EQ(result->refusedOption, option) << result->errorMessage;
  }
  // A run that succeeds names no option.
  const auto done = cli::runCommand(yagi({"3"}));
  ASSERT_TRUE(done);
  EXPECT_EQ(done->refusedOption, "");
}

// The design form's ranges and choices, from the program's own limits and words.
TEST(CliFormFields, RangesMountingsAndUnits) {
  // The text is compared whole: indentation, key order and the final brace with no newline after
  // it. Only mounting 1 accepts a shoulder, which agrees with the refused shoulder for mounting 2
  // in ARefusalNamesItsOption.
  EXPECT_EQ(cli::yagiFormFieldsJson(), R"({
  "ranges": {
    "frequency": "de 0.1 à 2310 MHz",
    "elements": "de 2 à 48",
    "element-diameter": "plus de 0",
    "boom-diameter": "plus de 0",
    "shoulder": "0 ou plus",
    "velocity-factor": "de 0.1 à 1, 1 exclu"
  },
  "mountings": [
    {
      "value": "1",
      "description": "éléments isolés, fixés à travers le boom",
      "shoulder": true
    },
    {
      "value": "2",
      "description": "éléments isolés, fixés sur le boom",
      "shoulder": false
    },
    {
      "value": "3",
      "description": "éléments non isolés, fixés sur le boom",
      "shoulder": false
    }
  ],
  "units": [
    "mm",
    "inch"
  ]
})");
}

// A cable slower than 0.5 is accepted with a warning, by the balun and by a Yagi's balun alike.
TEST(CliEdges, ALowVelocityFactorIsWarnedOf) {
  // Suffix shared by every warning in the table; each case lists the full warnings it expects.
  const std::string warning = " : les câbles coaxiaux courants vont de 0.66 à 0.9 ; vérifiez celui de votre câble.";
  // Boundaries: 0.1, the lowest accepted factor, and 0.5 are both warned of, and 0.51 is not. The
  // Yagi's JSON warns the same way at 0.3 and stays silent at 0.66.
  const struct {
    std::vector<std::string_view> args;
    std::vector<std::string> warnings;
  } cases[] = {
      {{"balun", "--frequency", "432", "--velocity-factor", "0.1"}, {"coefficient de vélocité bas (0.1)" + warning}},
      {{"balun", "--frequency", "432", "--velocity-factor", "0.5"}, {"coefficient de vélocité bas (0.5)" + warning}},
      {{"balun", "--frequency", "432", "--velocity-factor", "0.51"}, {}},
      {yagi({"3", "--format", "json", "--velocity-factor", "0.3"}), {"coefficient de vélocité bas (0.3)" + warning}},
      {yagi({"3", "--format", "json", "--velocity-factor", "0.66"}), {}},
  };
  for (const auto& c : cases) {
    const auto result = cli::runCommand(c.args);
    ASSERT_TRUE(result);
    // A warning does not change the status: each case still ends with 0. The command and the
    // factor are streamed to identify a failing case.
    EXPECT_EQ(result->status, 0) << c.args[0] << " " << c.args.back();
    // The whole vector is compared, so an empty list means no warning at all, and the order of the
    // warnings counts.
    EXPECT_EQ(result->warnings, c.warnings) << c.args[0] << " " << c.args.back();
  }
}

}  // namespace
