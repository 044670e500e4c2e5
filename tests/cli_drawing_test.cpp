// The workshop drawing: well-formed SVG, one element line per element drawn to one scale, the
// table's texts against the JSON output, the title block, and long booms in rows at a readable scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <variant>
#include <vector>

#include "console/number_format.h"
#include "export/design_drawing.h"
#include "export/design_writers.h"
#include "support/yagi_design_setup.h"
#include "version.h"

namespace {

constexpr const char* dateText = "24-12-2015";

using testsupport::acceptedDesign;
using testsupport::yagiInputs;

std::size_t elementCountOf(const yagi::YagiDesign& d) { return static_cast<std::size_t>(d.inputs.elementCount); }

// Tags nest and close, attribute values are quoted, and only XML's own entities appear.
::testing::AssertionResult isWellFormedXml(const std::string& xml) {
  std::vector<std::string> open;
  std::size_t pos = xml.find("?>");
  if (!xml.starts_with("<?xml ") || pos == std::string::npos) return ::testing::AssertionFailure() << "no declaration";
  for (pos += 2; (pos = xml.find('<', pos)) != std::string::npos;) {
    const std::size_t end = xml.find('>', pos);
    if (end == std::string::npos) return ::testing::AssertionFailure() << "unclosed tag at " << pos;
    const std::string tag = xml.substr(pos + 1, end - pos - 1);
    if (std::count(tag.begin(), tag.end(), '"') % 2 != 0 || tag.find('<') != std::string::npos)
      return ::testing::AssertionFailure() << "bad tag <" << tag << ">";
    const std::string name = tag.substr(tag.starts_with('/') ? 1 : 0, tag.find_first_of(" /", 1) - (tag.starts_with('/') ? 1 : 0));
    if (tag.starts_with('/')) {
      if (open.empty() || open.back() != name) return ::testing::AssertionFailure() << "unbalanced </" << name << ">";
      open.pop_back();
    } else if (!tag.ends_with('/')) {
      open.push_back(name);
    }
    pos = end + 1;
  }
  static const std::regex badAmpersand("&(?!(amp|lt|gt|quot|apos);)");
  if (std::regex_search(xml, badAmpersand)) return ::testing::AssertionFailure() << "bare &";
  if (!open.empty()) return ::testing::AssertionFailure() << "<" << open.back() << "> left open";
  return ::testing::AssertionSuccess();
}

struct ElementLine {
  double x, y1, y2;
};

std::vector<ElementLine> elementLines(const std::string& svg) {
  static const std::regex line(R"re(<line class="element" x1="([-0-9.]+)" y1="([-0-9.]+)" x2="([-0-9.]+)" y2="([-0-9.]+)")re");
  std::vector<ElementLine> lines;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), line); it != std::sregex_iterator(); ++it) {
    EXPECT_EQ((*it)[1].str(), (*it)[3].str()) << "an element line runs across the boom";
    lines.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[4])});
  }
  return lines;
}

// The texts of every <text> of a class, in order.
std::vector<std::string> textsOfClass(const std::string& svg, const std::string& cls) {
  const std::regex text("<text[^>]* class=\"" + cls + "\">([^<]*)</text>");
  std::vector<std::string> texts;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), text); it != std::sregex_iterator(); ++it)
    texts.push_back((*it)[1]);
  return texts;
}

std::vector<std::vector<std::string>> tableRows(const std::string& svg) {
  static const std::regex group("<g class=\"table-row\">\n((?:<text[^>]*>[^<]*</text>\n)*)</g>");
  static const std::regex text("<text[^>]*>([^<]*)</text>");
  std::vector<std::vector<std::string>> rows;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), group); it != std::sregex_iterator(); ++it) {
    const std::string cells = (*it)[1];
    std::vector<std::string> row;
    for (auto c = std::sregex_iterator(cells.begin(), cells.end(), text); c != std::sregex_iterator(); ++c)
      row.push_back((*c)[1]);
    rows.push_back(row);
  }
  return rows;
}

double scaleOf(const std::string& svg) {
  std::smatch match;
  EXPECT_TRUE(std::regex_search(svg, match, std::regex("Vue de dessus, échelle 1:([0-9]+) ;")));
  return match.empty() ? 0 : std::stod(match[1]);
}

// The JSON output's numbers of each element, in order.
std::vector<std::map<std::string, std::string>> jsonElements(const yagi::YagiDesign& d) {
  const std::string json = exports::writeDesignJson(d);
  static const std::regex field("\"(name|lengthMm|electricalLengthMm|positionMm|spacingMm)\": \"?([^\",\n]*)\"?");
  std::vector<std::map<std::string, std::string>> elements;
  for (auto it = std::sregex_iterator(json.begin(), json.end(), field); it != std::sregex_iterator(); ++it) {
    if ((*it)[1] == "name") elements.emplace_back();
    elements.back()[(*it)[1]] = (*it)[2];
  }
  return elements;
}

// The results file's roundings of a JSON number.
std::string rounded(const std::string& jsonNumber, const char* picture = "#######.##", float factor = 1) {
  if (jsonNumber == "null") return "";
  std::string text = console::formatPicture(picture, static_cast<float>(double(std::strtof(jsonNumber.c_str(), nullptr)) * double(factor)));
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

struct DrawingCase {
  const char* label;
  yagi::YagiInputs in;
  int scale;
};

void PrintTo(const DrawingCase& c, std::ostream* os) { *os << c.label; }

class CliDrawing : public testing::TestWithParam<DrawingCase> {};

TEST_P(CliDrawing, ElementLinesToScaleAndTableAsTheJsonOutput) {
  const yagi::YagiDesign d = acceptedDesign(GetParam().in);
  const std::string svg = exports::writeDesignDrawing(d, dateText, nullptr);
  ASSERT_TRUE(isWellFormedXml(svg));

  EXPECT_EQ(scaleOf(svg), GetParam().scale);
  const std::vector<ElementLine> lines = elementLines(svg);
  ASSERT_EQ(lines.size(), elementCountOf(d));
  const auto json = jsonElements(d);
  ASSERT_EQ(json.size(), elementCountOf(d));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const double cutMm = std::stod(json[i].at("lengthMm"));
    // Coordinates carry two decimals: the drawn length is within 0.01 mm of the cut length to scale.
    EXPECT_NEAR(lines[i].y2 - lines[i].y1, cutMm / GetParam().scale, 0.011) << "element " << i;
  }

  const bool inches = GetParam().in.units == shell::LengthUnit::inches;
  const std::vector<std::vector<std::string>> rows = tableRows(svg);
  ASSERT_EQ(rows.size(), elementCountOf(d));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& e = json[i];
    const std::string name = i == 0 ? "R" : i == 1 ? "DR" : "D" + std::to_string(i - 1);
    std::vector<std::string> expected = {name, rounded(e.at("lengthMm"))};
    if (inches) expected.push_back(rounded(e.at("lengthMm"), "#####.###", 0.03937f));
    expected.push_back(rounded(e.at("electricalLengthMm")));
    expected.push_back(rounded(e.at("positionMm")));
    if (inches) expected.push_back(rounded(e.at("positionMm"), "#####.###", 0.03937f));
    expected.push_back(rounded(e.at("spacingMm")));
    if (inches) expected.push_back(rounded(e.at("spacingMm"), "#####.###", 0.03937f));
    EXPECT_EQ(rows[i], expected) << "row " << i;
  }
  EXPECT_EQ(textsOfClass(svg, "element-length").size(), elementCountOf(d));
  EXPECT_EQ(textsOfClass(svg, "position").size(), elementCountOf(d));
}

INSTANTIATE_TEST_SUITE_P(
    Cli, CliDrawing,
    testing::Values(DrawingCase{"TenElements144Mhz", yagiInputs(144, 10, 6, 20, 3), 20},
                    DrawingCase{"TenElementsInInches", yagiInputs(144, 10, 0.25f, 0.75f, 1, shell::LengthUnit::inches), 20},
                    DrawingCase{"TwoElements50Mhz", yagiInputs(50, 2, 12, 30, 2), 50},
                    DrawingCase{"FortyEightElements50Mhz", yagiInputs(50, 48, 12, 40, 3), 50},
                    DrawingCase{"FortyEightElements432Mhz", yagiInputs(432, 48, 4, 15, 1), 5}),
    [](const testing::TestParamInfo<DrawingCase>& info) { return std::string(info.param.label); });

TEST(CliDrawingRows, LongBoomInRowsNeverBelowTheReadableGap) {
  const yagi::YagiDesign d = acceptedDesign(50, 48, 12, 40, 3);
  const std::string svg = exports::writeDesignDrawing(d, dateText, nullptr);
  const std::vector<ElementLine> lines = elementLines(svg);
  ASSERT_EQ(lines.size(), 48u);
  int rows = 1;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const ElementLine& e = lines[i];
    // Inside the page's frame, and on a single page.
    EXPECT_GE(e.x, 15.0);
    EXPECT_LE(e.x, exports::drawingPageWidthMm - 15.0);
    EXPECT_EQ(std::floor(e.y1 / exports::drawingPageHeightMm), std::floor(e.y2 / exports::drawingPageHeightMm)) << i;
    if (i == 0) continue;
    const ElementLine& before = lines[i - 1];
    if (std::abs((e.y1 + e.y2) / 2 - (before.y1 + before.y2) / 2) > 0.02) {  // another boom axis
      ++rows;
      EXPECT_GT(e.y1, before.y2) << "row " << rows << " does not start below the previous one";
      continue;
    }
    EXPECT_GE(e.x - before.x, exports::readableElementGapMm - 0.01) << "elements " << i - 1 << " and " << i;
  }
  EXPECT_EQ(rows, 8);
  std::smatch height;
  ASSERT_TRUE(std::regex_search(svg, height, std::regex("height=\"([0-9.]+)mm\" viewBox=\"0 0 297.00 ([0-9.]+)\"")));
  EXPECT_EQ(std::fmod(std::stod(height[1]), exports::drawingPageHeightMm), 0.0);
  EXPECT_EQ(textsOfClass(svg, "footer").back(), "YAGOPLAN " + std::string(programVersion) + " - 24-12-2015 - page 6 / 6");
}

TEST(CliDrawingTitleBlock, FiguresOfTheDesign) {
  const std::string svg = exports::writeDesignDrawing(acceptedDesign(144, 10, 6, 20, 3), dateText, nullptr);
  const std::vector<std::string> expected = {
      "Fréquence : 144.00 MHz",
      "Bande : 2 m",
      "Éléments : 10",
      "Montage : éléments non isolés, fixés sur le boom",
      "Diamètre des éléments : 6.00 mm",
      "Diamètre du boom : 20.00 mm",
      "Longueur du boom : 4461.48 mm",
      "Boom à couper : 4487.48 mm",
      "Gain estimé : 11.77 dBd",
      "Faisceau horizontal à -3 dB : 33°",
      "Faisceau vertical à -3 dB : 38°",
      "Correction du boom : 6.25 mm",
      "YAGOPLAN " + std::string(programVersion) +
          " - 24-12-2015 - Échelle du plan 1:20 - R réflecteur, DR dipôle replié, D1, D2... directeurs"};
  EXPECT_EQ(textsOfClass(svg, "title-field"), expected);
  EXPECT_EQ(tableRows(svg).front(), (std::vector<std::string>{"R", "1026.37", "1020.13", "0.00", ""}));
  EXPECT_EQ(tableRows(svg).back(), (std::vector<std::string>{"D8", "886.12", "879.88", "4461.48", "689.10"}));
}

TEST(CliDrawingTitleBlock, InchDesignGivesInchesBesideMillimetres) {
  const std::string svg =
      exports::writeDesignDrawing(acceptedDesign(144, 10, 0.25f, 0.75f, 1, shell::LengthUnit::inches), dateText, nullptr);
  const std::vector<std::string> fields = textsOfClass(svg, "title-field");
  ASSERT_EQ(fields.size(), 13u);
  EXPECT_EQ(fields[3], "Montage : éléments isolés, fixés à travers le boom");
  EXPECT_EQ(fields[7], "Boom à couper : 4487.48 mm = 176.672 pouces");
  EXPECT_EQ(fields[11], "Correction du boom : 3.12 mm = 0.123 pouces");
  EXPECT_EQ(tableRows(svg).front(), (std::vector<std::string>{"R", "1023.25", "40.285", "1020.13", "0.00", "0.000", "", ""}));
}

}  // namespace
