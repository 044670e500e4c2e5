// yagoplan compare: every count as the yagi command gives it, refusals kept in their place, the
// chart's points.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "support/command_line_run.h"

namespace {

using testsupport::runCommandLine;

// The top-level "key": value lines of a JSON object written by the program, as text.
std::map<std::string, std::string> membersOf(const std::string& json, const std::string& indent) {
  // The value group is lazy and the trailing comma is optional, so a line such as `  "gainDbd":
  // 11.77,` yields `11.77`. A string value keeps its quotes, and an array such as [] stays as its
  // text.
  static const std::regex member("^ *\"([A-Za-z]+)\": (.*?),?$");
  std::map<std::string, std::string> members;
  std::size_t start = 0;
  while (start < json.size()) {
    const std::size_t end = json.find('\n', start);
    const std::string line = json.substr(start, end - start);
    std::smatch m;
    // The line must begin with exactly the indent followed by a quote, so members of deeper
    // objects, which carry more spaces, are skipped. A repeated key keeps the last value read.
    if (line.starts_with(indent + "\"") && std::regex_match(line, m, member)) members[m[1]] = m[2];
    start = end == std::string::npos ? json.size() : end + 1;
  }
  return members;
}

// The comparison's JSON objects, one text per count.
std::vector<std::string> designsOf(const std::string& json) {
  std::vector<std::string> designs;
  // Each design object opens on a line of four spaces and a brace, which is the depth of the
  // designs array's items. The search starts from the newline before that line.
  std::size_t at = json.find("\n    {\n");
  while (at != std::string::npos) {
    const std::size_t end = json.find("\n    }", at);
    // The text runs from the opening line's spaces to the closing brace. end points at the newline
    // before "    }", so end + 6 takes in that newline, the four spaces and the brace.
    designs.push_back(json.substr(at + 1, end + 6 - (at + 1)));
    // The next search starts from the closing brace, so objects come out in output order.
    at = json.find("\n    {\n", end);
  }
  return designs;
}

// These are the design options both commands share, appended after each command's own arguments.
const std::vector<std::string_view> design432 = {"--frequency",     "432", "--element-diameter", "4",
                                                 "--boom-diameter", "20",  "--mounting",         "2"};

// The first list is taken by value, so a braced list can be passed and extended without changing
// design432.
std::vector<std::string_view> with(std::vector<std::string_view> args, const std::vector<std::string_view>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// Runs compare once over 2 to 48 elements, then yagi once per count. Each compare row's nine
// figures must equal yagi's top-level JSON members as text, and no row may carry warnings.
TEST(CliCompare, EveryCountAsTheYagiCommandGivesIt) {
  const cli::CommandResult compared =
      runCommandLine(with({"compare", "--elements", "2:48", "--format", "json"}, design432));
  ASSERT_EQ(compared.status, 0) << compared.errorMessage;
  // The output opens with the frequency, then the designs array.
  EXPECT_TRUE(compared.output.starts_with("{\n  \"frequencyMhz\": 432,\n  \"designs\": [\n"));
  const std::vector<std::string> designs = designsOf(compared.output);
  // A range of 2 to 48 inclusive gives 47 designs.
  ASSERT_EQ(designs.size(), 47u);
  const char* const keys[] = {
      "elementCount",         "boomLengthMm",         "boomLengthWavelengths", "gainDbd",     "beamWidthHorizontalDeg",
      "beamWidthVerticalDeg", "stackingHorizontalMm", "stackingVerticalMm",    "bandwidthMhz"};
  for (int count = 2; count <= 48; ++count) {
    const std::string elements = std::to_string(count);
    const cli::CommandResult single =
        runCommandLine(with({"yagi", "--elements", elements, "--format", "json"}, design432));
    ASSERT_EQ(single.status, 0);
    // yagi's members sit two spaces in, while a compare row's members sit six spaces in inside its
    // design object, so each is read at its own depth.
    const auto yagi = membersOf(single.output, "  ");
    // The row index is count - 2: count 2 is designs[0] and count 48 is designs[46].
    const auto row = membersOf(designs[static_cast<std::size_t>(count - 2)], "      ");
    for (const char* key : keys) EXPECT_EQ(row.at(key), yagi.at(key)) << count << " " << key;
    EXPECT_EQ(row.at("warnings"), "[]");
  }
}

// At 2310 MHz a 54 mm boom with 3 mm elements is accepted for 2 elements and refused for 3 and 4.
// compare still succeeds, and it lists each refused count with yagi's own message.
TEST(CliCompare, ARefusedCountIsListedWithTheYagiCommandsMessage) {
  const std::vector<std::string_view> thickBoom = {"--frequency",     "2310", "--element-diameter", "3",
                                                   "--boom-diameter", "54",   "--mounting",         "2"};
  const cli::CommandResult compared =
      runCommandLine(with({"compare", "--elements", "2:4", "--format", "json"}, thickBoom));
  ASSERT_EQ(compared.status, 0);
  const std::vector<std::string> designs = designsOf(compared.output);
  ASSERT_EQ(designs.size(), 3u);
  // Count 2 is accepted, so its row carries figures.
  EXPECT_EQ(membersOf(designs[0], "      ").count("gainDbd"), 1u);
  for (const char* count : {"3", "4"}) {
    const cli::CommandResult single = runCommandLine(with({"yagi", "--elements", count}, thickBoom));
    // yagi refuses the same count with status 2. Its error message is the text that the compare
    // row quotes.
    ASSERT_EQ(single.status, 2);
    // designs[1] is count 3 and designs[2] is count 4.
    const std::string row = designs[count[0] == '3' ? 1 : 2];
    // A refused row holds only the count, the refusal text and its code, in exactly this layout,
    // with no figures.
    EXPECT_EQ(row, "    {\n      \"elementCount\": " + std::string(count) + ",\n      \"refusal\": \"" +
                       single.errorMessage + "\",\n      \"refusalCode\": \"boomWiderThanElements\"\n    }");
  }
  const cli::CommandResult csv = runCommandLine(with({"compare", "--elements", "2:3", "--format", "csv"}, thickBoom));
  // In CSV a refused count keeps its row. It holds the count, eight empty figure columns, the
  // quoted refusal in the refusal column, and an empty warnings column.
  EXPECT_EQ(csv.output.substr(csv.output.find("\n3,")),
            "\n3,,,,,,,,,\"" + runCommandLine(with({"yagi", "--elements", "3"}, thickBoom)).errorMessage + "\",\n");
}

// Every count refused: status 2 and each refusal, with the limit that applies (the boom
// correction's 9.08 mm, not the shortest element's).
TEST(CliCompare, EveryCountRefused) {
  // Every count in the range is refused, so compare itself fails.
  const cli::CommandResult result = runCommandLine({"compare", "--frequency", "2310", "--element-diameter", "3",
                                                    "--boom-diameter", "60", "--mounting", "1", "--elements", "2:3"});
  EXPECT_EQ(result.status, 2);
  // The failure is charged to the elements option, as a bad range is.
  EXPECT_EQ(result.refusedOption, "elements");
  const std::string refusal =
      "diamètre du boom trop grand pour la correction (60 mm) : il doit rester sous 0.07 longueur d'onde, soit 9.08 mm "
      "à 2310 MHz.";
  // A heading is followed by one indented line per refused count, in range order.
  EXPECT_EQ(result.errorMessage,
            "aucun nombre d'éléments de la plage n'est accepté :\n  2 : " + refusal + "\n  3 : " + refusal);
}

// The counts' warnings: each count's in the CSV, once with its counts on standard error.
TEST(CliCompare, WarningsInTheCsvAndOnStandardError) {
  // 150 mm elements at 144 MHz fall outside the method's diameter range. The design is still
  // accepted, with a warning.
  const cli::CommandResult csv =
      runCommandLine({"compare", "--frequency", "144", "--element-diameter", "150", "--boom-diameter", "20",
                      "--mounting", "3", "--elements", "2:3", "--format", "csv"});
  ASSERT_EQ(csv.status, 0) << csv.errorMessage;
  const std::string warning =
      "diamètre des éléments hors de la plage de la méthode (150 mm) : de 2.08 à 104.09 mm à 144 MHz (0.001 à 0.05 "
      "longueur d'onde) ; les longueurs calculées sont peu sûres";
  // An accepted row's figures are followed by an empty refusal column and then the warning, which
  // ends with a period. The "\n3," after it shows that the next row starts right after.
  EXPECT_NE(csv.output.find("\n2,385.146,0.18499807,3.5,52,70,2041.8556,1516.8071,2.016,," + warning + ".\n3,"),
            std::string::npos)
      << csv.output;
  // On standard error the warning appears once, followed by the counts it applies to, rather than
  // once per count.
  EXPECT_EQ(csv.warnings, std::vector<std::string>{warning + " (éléments 2, 3)."});
}

TEST(CliCompare, RangesRefusedAsTheCountIs) {
  // Each of these gets the same message, quoting the range as given: a count below 2, one above
  // 48, a reversed range, a single number, letters and a missing upper bound.
  for (std::string_view range : {"1:5", "5:49", "8:4", "5", "a:b", "2:"}) {
    const cli::CommandResult result = runCommandLine(with({"compare", "--elements", range}, design432));
    EXPECT_EQ(result.status, 2) << range;
    EXPECT_EQ(result.errorMessage, "plage d'éléments refusée (« " + std::string(range) +
                                       " ») : « A:B » est demandé, de 2 à 48, A au plus égal à B.");
    EXPECT_EQ(result.refusedOption, "elements");
  }
  // A range of a single count is accepted.
  EXPECT_EQ(runCommandLine(with({"compare", "--elements", "7:7"}, design432)).status, 0);
}

// The chart: a point for each count, labelled, at its boom length and gain.
TEST(CliCompare, TheChartsPointsAndLabels) {
  // A range of 2 to 20 gives 19 points.
  const cli::CommandResult svg = runCommandLine(with({"compare", "--elements", "2:20", "--format", "svg"}, design432));
  ASSERT_EQ(svg.status, 0);
  // Only cx and cy are read from each point. The labels are read separately below and matched to
  // the points by order.
  static const std::regex point("<circle class=\"estimate-point\" cx=\"([\\d.]+)\" cy=\"([\\d.]+)\"");
  std::vector<std::pair<double, double>> points;
  for (auto it = std::sregex_iterator(svg.output.begin(), svg.output.end(), point); it != std::sregex_iterator(); ++it)
    points.emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
  ASSERT_EQ(points.size(), 19u);
  for (std::size_t i = 1; i < points.size(); ++i) {
    EXPECT_GT(points[i].first, points[i - 1].first);    // longer booms to the right
    // SVG y grows downward, so more gain gives a smaller cy.
    EXPECT_LT(points[i].second, points[i - 1].second);  // more gain higher up
  }
  static const std::regex label("class=\"estimate-label\">(\\d+)</text>");
  std::vector<int> labels;
  for (auto it = std::sregex_iterator(svg.output.begin(), svg.output.end(), label); it != std::sregex_iterator(); ++it)
    labels.push_back(std::stoi((*it)[1]));
  std::vector<int> counts;
  for (int n = 2; n <= 20; ++n) counts.push_back(n);
  // One label per count from 2 to 20, in the same order as the points.
  EXPECT_EQ(labels, counts);
}

}  // namespace
