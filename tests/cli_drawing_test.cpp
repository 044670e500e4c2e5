// The workshop drawing: well-formed SVG, every element drawn to one scale with its neighbours a
// readable distance apart, the table's texts against the JSON output, pagination that packs
// (pages of a table of designs, rows never left with one element, the table beside a short
// view), the title block, the driven element as built, the solver's panels, and the PDF.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "export/design_writers.h"
#include "export/drawing/design_drawing.h"
#include "export/drawing/pdf_writer.h"
#include "export/drawing/svg_writer.h"
#include "model/feed/coax_balun_design.h"
#include "model/feed/folded_dipole_design.h"
#include "model/number_format.h"
#include "support/yagi_design_setup.h"
#include "text/cp437.h"
#include "version.h"

namespace {

using testsupport::acceptedDesign;
using testsupport::yagiInputs;

// The element count as a size, for comparing with container sizes.
std::size_t elementCountOf(const yagi::YagiDesign& d) { return static_cast<std::size_t>(d.inputs.elementCount); }

// The pages of a drawing, less a last page that holds the workshop panel alone (the panel takes a
// page of its own only when no room is left on the others).
std::size_t pagesBesideTheWorkshop(const exports::DrawingDocument& document) {
  // A single page, or none, cannot be a workshop-only last page.
  if (document.pages.size() < 2) return document.pages.size();
  // Only texts are looked at. Any text on the last page outside the workshop classes and the
  // footer means the page holds more than the panel.
  for (const exports::DrawingItem& item : document.pages.back().items())
    if (const auto* text = std::get_if<exports::DrawnText>(&item))
      if (!text->cls.starts_with("workshop") && text->cls != "footer") return document.pages.size();
  // The last page holds only workshop texts and the footer, so it is left out of the count.
  return document.pages.size() - 1;
}

// The defaults are A4 landscape with no solver panels.
exports::DrawingOptions optionsFor(const exports::Paper& paper = exports::a4Landscape,
                                   const exports::SolverResult* solver = nullptr) {
  // A fixed date keeps the footer and title texts that the tests compare constant.
  exports::DrawingOptions options;
  options.date = {2015, 12, 24};
  options.paper = paper;
  // A null solver leaves out the solver's panels.
  options.solver = solver;
  return options;
}

std::string svgOf(const yagi::YagiDesign& d, const exports::DrawingOptions& options = optionsFor()) {
  // Lays the drawing out into pages, then writes those pages as one SVG text. Every test that
  // reads SVG goes through this.
  return exports::writeDrawingSvg(exports::layOutDesignDrawing(d, options));
}

// Tags nest and close, attribute values are quoted, and only XML's own entities appear.
::testing::AssertionResult isWellFormedXml(const std::string& xml) {
  std::vector<std::string> open;
  // The declaration must come first and end with "?>". The tag scan starts after it.
  std::size_t pos = xml.find("?>");
  if (!xml.starts_with("<?xml ") || pos == std::string::npos) return ::testing::AssertionFailure() << "no declaration";
  // Each '<' starts a tag that runs to the next '>'. The text between tags is checked only for
  // ampersands, after the scan.
  for (pos += 2; (pos = xml.find('<', pos)) != std::string::npos;) {
    const std::size_t end = xml.find('>', pos);
    if (end == std::string::npos) return ::testing::AssertionFailure() << "unclosed tag at " << pos;
    const std::string tag = xml.substr(pos + 1, end - pos - 1);
    // An odd count of quotes, or a '<' inside the tag, means an attribute value is unquoted or
    // unterminated.
    if (std::count(tag.begin(), tag.end(), '"') % 2 != 0 || tag.find('<') != std::string::npos)
      return ::testing::AssertionFailure() << "bad tag <" << tag << ">";
    // The name runs from after an optional slash to the first space or slash. "circle cx=..."
    // gives "circle", and "/g" gives "g". The search starts at 1, so a leading slash does not end
    // the name.
    const std::string name =
        tag.substr(tag.starts_with('/') ? 1 : 0, tag.find_first_of(" /", 1) - (tag.starts_with('/') ? 1 : 0));
    if (tag.starts_with('/')) {
      // A closing tag must match the most recently opened one.
      if (open.empty() || open.back() != name) return ::testing::AssertionFailure() << "unbalanced </" << name << ">";
      open.pop_back();
    } else if (!tag.ends_with('/')) {
      open.push_back(name);
    }
    pos = end + 1;
  }
  // Any '&' that does not start one of the five predefined entities fails the check, numeric
  // character references included.
  static const std::regex badAmpersand("&(?!(amp|lt|gt|quot|apos);)");
  if (std::regex_search(xml, badAmpersand)) return ::testing::AssertionFailure() << "bare &";
  // A tag still open at the end means the document is misnested or cut short.
  if (!open.empty()) return ::testing::AssertionFailure() << "<" << open.back() << "> left open";
  return ::testing::AssertionSuccess();
}

// One element of the top view: the x shared by both ends, and the y of each end.
struct ElementLine {
  double x, y1, y2;
};

std::vector<ElementLine> elementLines(const std::string& svg) {
  static const std::regex line(
      R"re(<line class="element" x1="([-0-9.]+)" y1="([-0-9.]+)" x2="([-0-9.]+)" y2="([-0-9.]+)")re");
  std::vector<ElementLine> lines;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), line); it != std::sregex_iterator(); ++it) {
    // Element lines are vertical. x1 must equal x2 as text, so only x1 is kept.
    EXPECT_EQ((*it)[1].str(), (*it)[3].str()) << "an element line runs across the boom";
    // The drawn length is later taken as y2 - y1, so y1 is the upper end.
    lines.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[4])});
  }
  return lines;
}

// The rows of the top view: element lines sharing one boom axis.
std::vector<std::vector<ElementLine>> viewRows(const std::string& svg) {
  std::vector<std::vector<ElementLine>> rows;
  for (const ElementLine& e : elementLines(svg)) {
    // Lines come in document order. A new row starts when a line's midpoint y differs from the
    // previous line's by more than 0.02 mm, so elements of different lengths centred on one boom
    // stay in one row.
    if (rows.empty() || std::abs((e.y1 + e.y2) / 2 - (rows.back().back().y1 + rows.back().back().y2) / 2) > 0.02)
      rows.emplace_back();
    rows.back().push_back(e);
  }
  return rows;
}

struct PlacedText {
  double x, y;
  std::string text;
};

// The texts of every <text> of a class, in order, with their anchors.
std::vector<PlacedText> placedTextsOfClass(const std::string& svg, const std::string& cls) {
  // The class must be the text's last attribute, and the content must hold no markup. The pattern
  // is built on each call because the class varies.
  const std::regex text("<text x=\"([-0-9.]+)\" y=\"([-0-9.]+)\"[^>]* class=\"" + cls + "\">([^<]*)</text>");
  std::vector<PlacedText> texts;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), text); it != std::sregex_iterator(); ++it)
    texts.push_back({std::stod((*it)[1]), std::stod((*it)[2]), (*it)[3]});
  return texts;
}

std::vector<std::string> textsOfClass(const std::string& svg, const std::string& cls) {
  std::vector<std::string> texts;
  for (const PlacedText& t : placedTextsOfClass(svg, cls)) texts.push_back(t.text);
  return texts;
}

// The groups of texts of a class ("table-row", "table-head", "sweep-row"), each a list of cells.
std::vector<std::vector<std::string>> groupTexts(const std::string& svg, const std::string& cls) {
  // Each text of a group must sit on its own line, with nothing else inside the group. Groups laid
  // out otherwise are not matched.
  const std::regex group("<g class=\"" + cls + "\">\n((?:<text[^>]*>[^<]*</text>\n)*)</g>");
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

std::vector<std::vector<std::string>> tableRows(const std::string& svg) { return groupTexts(svg, "table-row"); }

double scaleOf(const std::string& svg) {
  std::smatch match;
  // The scale is read from the top view's caption. When the caption is missing, the expectation
  // fails and the scale is 0.
  EXPECT_TRUE(std::regex_search(svg, match, std::regex("Vue de dessus, échelle 1:([0-9]+)<")));
  return match.empty() ? 0 : std::stod(match[1]);
}

// The JSON output's numbers of each element, in order.
std::vector<std::map<std::string, std::string>> jsonElements(const yagi::YagiDesign& d) {
  const std::string json = exports::writeDesignJson(d);
  // Fields are taken in JSON order, and each "name" starts a new element. name must therefore come
  // before the other fields of each element.
  static const std::regex field(
      "\"(name|lengthMm|electricalLengthMm|positionMm|fromBoomEndMm|spacingMm)\": \"?([^\",\n]*)\"?");
  std::vector<std::map<std::string, std::string>> elements;
  for (auto it = std::sregex_iterator(json.begin(), json.end(), field); it != std::sregex_iterator(); ++it) {
    if ((*it)[1] == "name") elements.emplace_back();
    elements.back()[(*it)[1]] = (*it)[2];
  }
  return elements;
}

// The results file's roundings of a JSON number.
std::string rounded(const std::string& jsonNumber, const char* picture = "#######.##", float factor = 1) {
  // A JSON null becomes an empty cell.
  if (jsonNumber == "null") return "";
  // The value is parsed as a float, multiplied in double and narrowed back to float before
  // formatting. With the inch picture and factor 0.03937, 1023.25 mm gives 40.285.
  std::string text = model::formatPicture(
      picture, static_cast<float>(double(std::strtof(jsonNumber.c_str(), nullptr)) * double(factor)));
  // Pictures pad to a fixed width with leading spaces, and the table cells carry none.
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

std::string twoDecimals(float value) {
  // This is the same picture as the table's millimetre cells. It is used for the protrusions and
  // the feed figures.
  std::string text = model::formatPicture("#######.##", value);
  return text.substr(text.find_first_not_of(' '));
}

// ---- A table of designs: scale, pages on both papers, every element to scale ----

yagi::YagiInputs withShoulder(yagi::YagiInputs in, float shoulder) {
  // The shoulder is given in the design's own unit.
  in.shoulder = yagi::Shoulder{shoulder, in.units};
  return in;
}

// One drawing case holds its inputs, the scale expected on A4, and the pages expected on A4 and on
// letter, not counting a workshop-only last page.
struct DrawingCase {
  const char* label;
  yagi::YagiInputs in;
  int scale;  // on A4
  std::size_t a4Pages;
  std::size_t letterPages;
};

// Prints only the label, so a failure names its case.
void PrintTo(const DrawingCase& c, std::ostream* os) { *os << c.label; }

class CliDrawing : public testing::TestWithParam<DrawingCase> {};

// For each case: well-formed SVG, the caption's scale, one vertical line per element drawn at the
// JSON cut length over the scale, and table rows equal to the JSON figures rounded as the results
// file rounds them.
TEST_P(CliDrawing, ElementLinesToScaleAndTableAsTheJsonOutput) {
  const yagi::YagiDesign d = acceptedDesign(GetParam().in);
  const std::string svg = svgOf(d);
  ASSERT_TRUE(isWellFormedXml(svg));

  EXPECT_EQ(scaleOf(svg), GetParam().scale);
  const std::vector<ElementLine> lines = elementLines(svg);
  // There is exactly one element line per element.
  ASSERT_EQ(lines.size(), elementCountOf(d));
  const auto json = jsonElements(d);
  ASSERT_EQ(json.size(), elementCountOf(d));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The JSON cut length is in millimetres, even for an inch design, and the lines are drawn in
    // millimetres at the plan's scale.
    const double cutMm = std::stod(json[i].at("lengthMm"));
    // Coordinates carry two decimals: the drawn length is within 0.01 mm of the cut length to scale.
    EXPECT_NEAR(lines[i].y2 - lines[i].y1, cutMm / GetParam().scale, 0.011) << "element " << i;
  }

  // An inch design adds an inch column after the cut length, the position, the distance from the
  // boom end and the spacing, but not after the electrical length. The expected row is built in
  // that order.
  const bool inches = GetParam().in.units == model::LengthUnit::inches;
  const std::vector<std::vector<std::string>> rows = tableRows(svg);
  ASSERT_EQ(rows.size(), elementCountOf(d));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& e = json[i];
    // The first element is R and the second DR. Directors follow as D1, D2 and so on.
    const std::string name = i == 0 ? "R" : i == 1 ? "DR" : "D" + std::to_string(i - 1);
    std::vector<std::string> expected = {name, rounded(e.at("lengthMm"))};
    if (inches) expected.push_back(rounded(e.at("lengthMm"), "#####.###", 0.03937f));
    expected.push_back(rounded(e.at("electricalLengthMm")));
    expected.push_back(rounded(e.at("positionMm")));
    if (inches) expected.push_back(rounded(e.at("positionMm"), "#####.###", 0.03937f));
    expected.push_back(rounded(e.at("fromBoomEndMm")));
    if (inches) expected.push_back(rounded(e.at("fromBoomEndMm"), "#####.###", 0.03937f));
    expected.push_back(rounded(e.at("spacingMm")));
    if (inches) expected.push_back(rounded(e.at("spacingMm"), "#####.###", 0.03937f));
    // With a shoulder, each element's protrusion is the last column.
    if (d.protrusions) expected.push_back(twoDecimals(d.protrusions->protrusionMm[i]));
    EXPECT_EQ(rows[i], expected) << "row " << i;
  }
  // The view's labels are the table's cut lengths and positions in the design's unit.
  std::vector<std::string> lengths, positions;
  for (const auto& r : rows) {
    // An inch design's view shows its inch columns: the cut length is column 2 and the position
    // column 5. A millimetre design's are columns 1 and 3.
    lengths.push_back(r[inches ? 2 : 1]);
    positions.push_back(r[inches ? 5 : 3]);
  }
  EXPECT_EQ(textsOfClass(svg, "element-length"), lengths);
  EXPECT_EQ(textsOfClass(svg, "position"), positions);
  // The first drawing note names the unit of the dimensions.
  EXPECT_TRUE(textsOfClass(svg, "drawing-note").front().starts_with(inches ? "Cotes en pouces : " : "Cotes en mm : "));
}

TEST_P(CliDrawing, PagesOnBothPapers) {
  const yagi::YagiDesign d = acceptedDesign(GetParam().in);
  // Pages, not counting a workshop-only last page, must match the case on both papers.
  EXPECT_EQ(pagesBesideTheWorkshop(exports::layOutDesignDrawing(d, optionsFor())), GetParam().a4Pages);
  const exports::DrawingDocument letter = exports::layOutDesignDrawing(d, optionsFor(exports::letterLandscape));
  EXPECT_EQ(pagesBesideTheWorkshop(letter), GetParam().letterPages);
  // The full page count, workshop page included, sets the SVG's height and the footer's page
  // numbers.
  const std::size_t letterPages = letter.pages.size();
  const std::string svg = svgOf(d, optionsFor(exports::letterLandscape));
  // Pages are stacked vertically in one SVG, so its height is pages × paper height. Two letter
  // pages give 2 × 215.9 = 431.80 mm.
  const std::string height = exports::svgCoordinate(double(letterPages) * exports::letterLandscape.heightMm);
  EXPECT_NE(svg.find("width=\"279.40mm\" height=\"" + height + "mm\" viewBox=\"0 0 279.40 " + height + "\""),
            std::string::npos);
  // A print rule sets the paper size with no margin, so each page prints on its own sheet.
  EXPECT_NE(svg.find("@page { size: letter landscape; margin: 0; }"), std::string::npos);
  // The last footer gives the program, its version, the date and "page N / N".
  EXPECT_EQ(textsOfClass(svg, "footer").back(), "YAGOPLAN " + std::string(programVersion) + " - 24-12-2015 - page " +
                                                    std::to_string(letterPages) + " / " + std::to_string(letterPages));
}

// Neighbouring elements at least 6 mm apart; every row inside the frame, on one page, below the
// one before, and holding more than one element.
TEST_P(CliDrawing, RowsReadableAndNeverALoneElement) {
  const yagi::YagiDesign d = acceptedDesign(GetParam().in);
  for (const exports::Paper& paper : {exports::a4Landscape, exports::letterLandscape}) {
    const std::string svg = svgOf(d, optionsFor(paper));
    // Pages are stacked, so y runs through every page, and rows from different pages come out in
    // order.
    const auto rows = viewRows(svg);
    double previousBottom = -1;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      // A row holding a single element fails the check.
      EXPECT_GE(rows[r].size(), 2u) << paper.name << ": row " << r + 1 << " holds one element";
      double top = 1e9;
      double bottom = 0;
      for (std::size_t i = 0; i < rows[r].size(); ++i) {
        const ElementLine& e = rows[r][i];
        EXPECT_GE(e.x, exports::drawingMarginMm);
        EXPECT_LE(e.x, paper.widthMm - exports::drawingMarginMm);
        // floor(y / page height) is the page index, so both ends of an element must fall on one
        // page.
        EXPECT_EQ(std::floor(e.y1 / paper.heightMm), std::floor(e.y2 / paper.heightMm)) << "row " << r + 1;
        if (i > 0) {
          // The 0.01 mm allowance covers coordinates written with two decimals.
          EXPECT_GE(e.x - rows[r][i - 1].x, exports::readableElementGapMm - 0.01) << "row " << r + 1 << ", " << i;
        }
        top = std::min(top, e.y1);
        bottom = std::max(bottom, e.y2);
      }
      // previousBottom starts at -1, so the first row passes for any top.
      EXPECT_GT(top, previousBottom) << "row " << r + 1 << " does not start below the previous one";
      previousBottom = bottom;
    }
  }
}

// The solver's verdict the drawing's tests draw (the figures of 144 MHz, 10 elements).
exports::SolverResult sampleSolver();

// The table's rows on each page: never one or two alone when the table has more.
TEST_P(CliDrawing, TableRowsNeverLeftAloneOnAPage) {
  const yagi::YagiDesign d = acceptedDesign(GetParam().in);
  const exports::SolverResult solver = sampleSolver();
  // Only the y of each row's first text is taken, as the row's height on the stacked pages.
  static const std::regex row(R"re(<g class="table-row">\n<text x="[-0-9.]+" y="([-0-9.]+)")re");
  for (const exports::Paper& paper : {exports::a4Landscape, exports::letterLandscape}) {
    // Each paper is checked without the solver's panels and with them, since the panels take room
    // and can push rows onto other pages.
    for (const exports::SolverResult* withSolver : {static_cast<const exports::SolverResult*>(nullptr), &solver}) {
      const std::string svg = svgOf(d, optionsFor(paper, withSolver));
      std::map<int, std::size_t> rowsOnPage;
      for (auto it = std::sregex_iterator(svg.begin(), svg.end(), row); it != std::sregex_iterator(); ++it)
        ++rowsOnPage[static_cast<int>(std::stod((*it)[1]) / paper.heightMm)];
      // A page must hold at least three rows, unless the whole table has fewer rows and they all
      // share one page.
      for (const auto& [page, rows] : rowsOnPage)
        EXPECT_TRUE(rows >= 3 || rows == elementCountOf(d))
            << paper.name << (withSolver ? " with the solver" : "") << ": " << rows << " rows on page " << page + 1;
    }
  }
}

// The table stays one table: on each page one block of rows under heads level with each other,
// the rows in order from page to page, on pages that follow each other.
TEST_P(CliDrawing, TableOneBlockPerPageInOrder) {
  const yagi::YagiDesign d = acceptedDesign(GetParam().in);
  const exports::SolverResult solver = sampleSolver();
  static const std::regex head(R"re(<g class="table-head">\n<text x="[-0-9.]+" y="([-0-9.]+)")re");
  static const std::regex row(R"re(<g class="table-row">\n<text x="[-0-9.]+" y="([-0-9.]+)"[^>]*>([^<]*)<)re");
  for (const exports::Paper& paper : {exports::a4Landscape, exports::letterLandscape}) {
    for (const exports::SolverResult* withSolver : {static_cast<const exports::SolverResult*>(nullptr), &solver}) {
      const std::string svg = svgOf(d, optionsFor(paper, withSolver));
      const std::string where = std::string(paper.name) + (withSolver ? " with the solver" : "");
      std::map<int, std::set<std::string>> headTops;
      for (auto it = std::sregex_iterator(svg.begin(), svg.end(), head); it != std::sregex_iterator(); ++it)
        headTops[static_cast<int>(std::stod((*it)[1]) / paper.heightMm)].insert((*it)[1]);
      for (const auto& [page, tops] : headTops) EXPECT_EQ(tops.size(), 1u) << where << ": heads on page " << page + 1;
      std::vector<int> pages;
      std::vector<std::string> names;
      for (auto it = std::sregex_iterator(svg.begin(), svg.end(), row); it != std::sregex_iterator(); ++it) {
        pages.push_back(static_cast<int>(std::stod((*it)[1]) / paper.heightMm));
        names.push_back((*it)[2]);
      }
      ASSERT_EQ(names.size(), elementCountOf(d)) << where;
      for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(names[i], i == 0 ? "R" : i == 1 ? "DR" : "D" + std::to_string(i - 1)) << where;
        if (i > 0) {
          // A row's page is the previous row's page or the next one. The table never goes back a
          // page nor skips one.
          EXPECT_TRUE(pages[i] == pages[i - 1] || pages[i] == pages[i - 1] + 1) << where << ": row " << names[i];
        }
      }
      // One line of heads on every page from the table's first page to its last, so no page in
      // between lacks the table.
      EXPECT_EQ(headTops.size(), std::size_t(pages.back() - pages.front() + 1)) << where;
      // No row of the view amid the table's block on a page: table rows above it and below it,
      // in the width it spans (a strip of the view may stand beside the block).
      static const std::regex rowAt(R"re(<g class="table-row">\n<text x="([-0-9.]+)" y="([-0-9.]+)")re");
      std::vector<std::pair<double, double>> rowAts;
      for (auto it = std::sregex_iterator(svg.begin(), svg.end(), rowAt); it != std::sregex_iterator(); ++it)
        rowAts.emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
      // The page index of a y on the stacked pages.
      const auto pageOf = [&](double y) { return static_cast<int>(y / paper.heightMm); };
      for (const auto& viewRow : viewRows(svg)) {
        const double top = viewRow.front().y1;
        double bottom = 0;
        for (const ElementLine& e : viewRow) bottom = std::max(bottom, e.y2);
        // A table row counts for a view row only when it is on the same page and lies between 20
        // mm left of the view row's first element and its last element. A block standing beside
        // the view is ignored.
        const auto inItsWidth = [&](double x, double y) {
          return pageOf(y) == pageOf(top) && x >= viewRow.front().x - 20 && x <= viewRow.back().x;
        };
        const bool before = std::any_of(rowAts.begin(), rowAts.end(),
                                        [&](const auto& r) { return inItsWidth(r.first, r.second) && r.second < top; });
        const bool after = std::any_of(rowAts.begin(), rowAts.end(), [&](const auto& r) {
          return inItsWidth(r.first, r.second) && r.second > bottom;
        });
        // Table rows both above and below a view row, in its width, would mean the view row splits
        // the table's block.
        EXPECT_FALSE(before && after) << where << ": a row of the view at " << top << " amid the table";
      }
    }
  }
}

// Ten elements in inches take one A4 page but two letter pages beside the workshop, while thirty
// elements at 1296 MHz take two A4 pages and three letter pages.
INSTANTIATE_TEST_SUITE_P(
    Cli, CliDrawing,
    testing::Values(DrawingCase{"TenElements144Mhz", yagiInputs(144, 10, 6, 20, 3), 25, 1, 1},
                    DrawingCase{"TenElementsInInches", yagiInputs(144, 10, 0.25f, 0.75f, 1, model::LengthUnit::inches),
                                25, 1, 2},
                    DrawingCase{"TwelveElementsInInches",
                                yagiInputs(144, 12, 0.25f, 0.75f, 1, model::LengthUnit::inches), 25, 1, 2},
                    DrawingCase{"TenElementsWithAShoulder", withShoulder(yagiInputs(144, 10, 6, 20, 1), 10), 25, 1, 2},
                    DrawingCase{"TwoElements50Mhz", yagiInputs(50, 2, 12, 30, 2), 30, 1, 1},
                    DrawingCase{"SixElements432Mhz", yagiInputs(432, 6, 4, 15, 1), 5, 1, 1},
                    DrawingCase{"FortyEightElements50Mhz", yagiInputs(50, 48, 12, 40, 3), 60, 5, 5},
                    DrawingCase{"FortyEightElements432Mhz", yagiInputs(432, 48, 4, 15, 1), 8, 4, 4},
                    DrawingCase{"EightElements50Mhz", yagiInputs(50.2f, 8, 12, 40, 2), 50, 1, 1},
                    DrawingCase{"ThirtyElements1296Mhz", yagiInputs(1296, 30, 3, 12, 3), 3, 2, 3}),
    [](const testing::TestParamInfo<DrawingCase>& info) { return std::string(info.param.label); });

// A short boom leaves room beside it: the table stands right of the view, level with it.
TEST(CliDrawingLayout, TableBesideAShortView) {
  // Four elements at 432 MHz fit in one row of the view.
  const std::string svg = svgOf(acceptedDesign(432, 4, 4, 15, 1));
  const auto rows = viewRows(svg);
  ASSERT_EQ(rows.size(), 1u);
  const std::regex head(R"re(<g class="table-head">\n<text x="([-0-9.]+)" y="([-0-9.]+)")re");
  std::smatch match;
  ASSERT_TRUE(std::regex_search(svg, match, head));
  const double x = std::stod(match[1]);
  const double y = std::stod(match[2]);
  // The table's first head stands more than 5 mm right of the last element. Its baseline lies
  // between 15 mm above the row's top and the row's bottom, so the table is level with the view.
  EXPECT_GT(x, rows[0].back().x + 5);
  EXPECT_GT(y, rows[0].front().y1 - 15);
  EXPECT_LT(y, rows[0].front().y2);
}

// An inch design has columns more in its table: at most a page more than its millimetre twin.
TEST(CliDrawingLayout, AnInchDesignTakesAtMostAPageMoreThanItsMillimetreTwin) {
  struct Twins {
    yagi::YagiInputs millimetres, inches;
  };
  const model::LengthUnit inch = model::LengthUnit::inches;
  // Each pair is one design in millimetres and in inches: 6.35 mm is 0.25 in, 19.05 mm is 0.75 in,
  // 12.7 mm is 0.5 in and 38.1 mm is 1.5 in.
  for (const Twins& twins : {Twins{yagiInputs(432, 48, 6.35f, 19.05f, 1), yagiInputs(432, 48, 0.25f, 0.75f, 1, inch)},
                             Twins{yagiInputs(50, 48, 12.7f, 38.1f, 3), yagiInputs(50, 48, 0.5f, 1.5f, 3, inch)}}) {
    for (const exports::Paper& paper : {exports::a4Landscape, exports::letterLandscape}) {
      const std::size_t mm =
          exports::layOutDesignDrawing(acceptedDesign(twins.millimetres), optionsFor(paper)).pages.size();
      const std::size_t inches =
          exports::layOutDesignDrawing(acceptedDesign(twins.inches), optionsFor(paper)).pages.size();
      // The extra inch columns may cost at most one page.
      EXPECT_LE(inches, mm + 1) << twins.millimetres.centreFrequencyMhz << " MHz on " << paper.name;
    }
  }
  // Forty-eight elements at 432 MHz in millimetres take four A4 pages beside the workshop.
  EXPECT_EQ(
      pagesBesideTheWorkshop(exports::layOutDesignDrawing(acceptedDesign(432, 48, 6.35f, 19.05f, 1), optionsFor())),
      4u);
}

// ---- The title block ----

TEST(CliDrawingTitleBlock, FiguresOfTheDesign) {
  const std::string svg = svgOf(acceptedDesign(144, 10, 6, 20, 3));
  // The boom to cut is 26 mm longer than the boom, 13 mm at each end. R stands 13.00 mm from the
  // boom end, and D8 at 4461.48 + 13 = 4474.48. R's cut length exceeds its electrical length by
  // 1026.37 - 1020.13 = 6.24, which is the 6.25 mm correction after rounding.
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
          " - 24-12-2015 - Échelle du plan 1:25 - R réflecteur, DR dipôle replié, D1, D2... directeurs"};
  EXPECT_EQ(textsOfClass(svg, "title-field"), expected);
  EXPECT_EQ(tableRows(svg).front(), (std::vector<std::string>{"R", "1026.37", "1020.13", "0.00", "13.00", ""}));
  EXPECT_EQ(tableRows(svg).back(),
            (std::vector<std::string>{"D8", "886.12", "879.88", "4461.48", "4474.48", "689.10"}));
}

TEST(CliDrawingTitleBlock, InchDesignGivesInchesBesideMillimetres) {
  const std::string svg = svgOf(acceptedDesign(144, 10, 0.25f, 0.75f, 1, model::LengthUnit::inches));
  const std::vector<std::string> fields = textsOfClass(svg, "title-field");
  // The 13 fields keep the same order as the millimetre design's. Indexes 3, 7 and 11 are the
  // mounting, the boom to cut and the boom correction.
  ASSERT_EQ(fields.size(), 13u);
  EXPECT_EQ(fields[3], "Montage : éléments isolés, fixés à travers le boom");
  // The inch figure follows the millimetre one: 4487.48 × 0.03937 ≈ 176.672.
  EXPECT_EQ(fields[7], "Boom à couper : 4487.48 mm = 176.672 pouces");
  EXPECT_EQ(fields[11], "Correction du boom : 3.12 mm = 0.123 pouces");
  // Ten cells: each of the four dimensions is followed by its inch value, and the electrical
  // length has none. The reflector's spacing cells are both empty. The cut length exceeds the
  // electrical length by 3.12 mm, this mounting's correction.
  EXPECT_EQ(tableRows(svg).front(),
            (std::vector<std::string>{"R", "1023.25", "40.285", "1020.13", "0.00", "0.000", "13.00", "0.512", "", ""}));
}

// A design outside the method says so under the block, in lines that join into the warnings.
TEST(CliDrawingTitleBlock, WarningsOfADesignOutsideTheMethod) {
  // Joins the block's wrapped lines back into one text, with single spaces.
  const auto joined = [](const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : " ") + line;
    return text;
  };
  // 100 mm elements at 432 MHz are outside the method's range, so the warning's lines are checked
  // joined.
  EXPECT_EQ(joined(textsOfClass(svgOf(acceptedDesign(432, 17, 100, 20, 2)), "title-warning")),
            "Attention : diamètre des éléments hors de la plage de la méthode (100 mm) : de 0.69 à 34.70 mm à 432 "
            "MHz (0.001 à 0.05 longueur d'onde) ; les longueurs calculées sont peu sûres.");
  // 4.76 mm elements are inside the range, so no warning lines are drawn.
  EXPECT_EQ(textsOfClass(svgOf(acceptedDesign(432, 17, 4.76f, 20, 2)), "title-warning"), std::vector<std::string>{});
}

// ---- The driven element as built ----

// The block's figures, each joined from its wrapped lines.
std::vector<std::string> drivenFigures(const std::string& svg) {
  // A figure too long for one line continues on lines of the "-continued" class.
  static const std::regex line("<text [^>]* class=\"driven-field(-continued)?\">([^<]*)</text>");
  std::vector<std::string> figures;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), line); it != std::sregex_iterator(); ++it) {
    // A continuation is appended, after a space, to the figure before it. With no figure yet it
    // starts one.
    if ((*it)[1].matched && !figures.empty()) figures.back() += " " + (*it)[2].str();
    else figures.push_back((*it)[2]);
  }
  return figures;
}

TEST(CliDrawingDrivenElement, TheFoldedDipoleCalculatorsFigures) {
  // The expected figures come from the feed calculators themselves. optionsFor leaves the velocity
  // factor unset, and the drawing's feed line shows 0.66.
  const feed::FoldedDipoleResult folded = feed::computeFoldedDipole(144);
  const feed::BalunResult balun = feed::computeBalunLength(144, 0.66f);
  const std::string svg = svgOf(acceptedDesign(144, 10, 6, 20, 3));
  EXPECT_EQ(
      drivenFigures(svg),
      (std::vector<std::string>{"Longueur hors tout (L) : " + twoDecimals(folded.overallLengthMm) + " mm",
                                "Écartement des branches d'axe à axe (e) : " + twoDecimals(folded.smallestSpacingMm) +
                                    " à " + twoDecimals(folded.largestSpacingMm) + " mm",
                                "Tolérance de coupe : ± 6.25 mm", "Boom à couper : 4487.48 mm",
                                "Alimentation : balun 4:1 en câble coaxial, coefficient de vélocité 0.66 : " +
                                    twoDecimals(balun.halfWaveLengthMm) + " mm"}));
  // These pin the calculators' results at 144 MHz, so a change in them shows here as well as in
  // the drawing.
  EXPECT_EQ(twoDecimals(balun.halfWaveLengthMm), "687.02");
  EXPECT_EQ(twoDecimals(folded.overallLengthMm), "984.73");
  EXPECT_EQ(twoDecimals(folded.smallestSpacingMm), "41.64");
  EXPECT_EQ(twoDecimals(folded.largestSpacingMm), "208.19");
}

TEST(CliDrawingDrivenElement, ProtrusionsWithAShoulder) {
  yagi::YagiInputs in = yagiInputs(144, 10, 6, 20, 1);
  in.shoulder = yagi::Shoulder{10, model::LengthUnit::millimetres};
  const yagi::YagiDesign d = acceptedDesign(in);
  const std::string svg = svgOf(d);
  const std::vector<std::string> figures = drivenFigures(svg);
  // A shoulder adds a sixth figure, the protrusion from the shoulder, at index 2.
  ASSERT_EQ(figures.size(), 6u);
  // (984.73 - 20 - 2 x 10) / 2, as the results file's protrusion list gives it.
  EXPECT_EQ(figures[2], "Protubérance depuis l'épaulement : 472.37 mm de chaque côté");
  EXPECT_EQ(tableRows(svg)[0].back(), "491.63");  // the reflector's, in the table's last column
}

// The balun of the cable given, in inches too for an inch design, as the balun calculator gives it.
TEST(CliDrawingDrivenElement, TheBalunOfTheCableGiven) {
  exports::DrawingOptions options = optionsFor();
  // The cable's velocity factor set on the options replaces the 0.66 drawn when none is given.
  options.velocityFactor = 0.8f;
  const std::string svg = svgOf(acceptedDesign(144, 10, 0.25f, 0.75f, 1, model::LengthUnit::inches), options);
  const feed::BalunResult balun = feed::computeBalunLength(144, 0.8f);
  EXPECT_EQ(twoDecimals(balun.halfWaveLengthMm), "832.76");
  EXPECT_EQ(drivenFigures(svg).back(),
            "Alimentation : balun 4:1 en câble coaxial, coefficient de vélocité 0.8 : 832.76 mm = 32.786 pouces");
  // The inch picture pads with a leading space: 832.76 mm ÷ 25.4 ≈ 32.786 in.
  EXPECT_EQ(model::formatPicture(feed::balunLengthInchPicture, balun.halfWaveLengthIn), " 32.786");
}

// ---- The solver's panels ----

exports::SolverResult sampleSolver() {
  // A fixed verdict: a forward gain of 13.28 dBi over a flat -20 dBi in every other direction of
  // both planes.
  exports::SolverResult s;
  s.centreFrequencyMhz = 144;
  s.pattern.ePlane.gainDbi.assign(360, -20);
  s.pattern.hPlane.gainDbi.assign(360, -20);
  // Index 0 is the forward direction.
  s.pattern.ePlane.gainDbi[0] = s.pattern.hPlane.gainDbi[0] = 13.28f;
  s.pattern.forwardGainDbi = 13.28f;
  s.pattern.ePlaneWidthDeg = 37.6f;
  s.pattern.hPlaneWidthDeg = 41.6f;
  s.pattern.frontToBackDb = 15.63f;
  s.pattern.frontToRearDb = 12.07f;
  // A feed impedance of 40.953 - j0.71645 ohms, drawn as "41.0 - j0.7".
  s.feed = {40.953f, -0.71645f};
  s.swr = 1.22f;
  const float gains[] = {12.5f, 13.0f, 13.28f, 13.6f, 13.1f};
  const float ratios[] = {10.1f, 14.2f, 15.63f, 20.4f, 12.0f};
  const float swrs[] = {1.9f, 1.4f, 1.22f, 1.3f, 1.7f};
  const float rearRatios[] = {9.5f, 11.0f, 12.07f, 14.2f, 8.8f};
  for (int i = 0; i < 5; ++i)
    s.sweep.push_back({144 * (0.98 + 0.01 * i), gains[i], ratios[i], {50, 0}, swrs[i], rearRatios[i]});
  return s;
}

std::vector<exports::Point> polylinePoints(const std::string& svg, const std::string& cls) {
  std::smatch match;
  // Reads the first polyline of the class and splits its points attribute into x,y pairs.
  EXPECT_TRUE(std::regex_search(svg, match, std::regex("<polyline class=\"" + cls + "\" points=\"([^\"]*)\"")));
  std::vector<exports::Point> points;
  const std::string text = match.empty() ? "" : match[1].str();
  static const std::regex point("([-0-9.]+),([-0-9.]+)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), point); it != std::sregex_iterator(); ++it)
    points.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
  return points;
}

TEST(CliDrawingSolver, FiguresSweepTableAndPlotsOfTheVerdict) {
  const exports::SolverResult solver = sampleSolver();
  const yagi::YagiDesign d = acceptedDesign(144, 10, 6, 20, 3);
  const exports::DrawingOptions options = optionsFor(exports::a4Landscape, &solver);
  // The solver's panels add a second page.
  EXPECT_EQ(pagesBesideTheWorkshop(exports::layOutDesignDrawing(d, options)), 2u);
  const std::string svg = svgOf(d, options);
  ASSERT_TRUE(isWellFormedXml(svg));
  EXPECT_EQ(textsOfClass(svg, "solver-gain-dbi"), std::vector<std::string>{"13.28"});
  // The gain in dBd is the dBi figure less a half-wave dipole's 2.15 dB: 13.28 - 2.15 = 11.13.
  EXPECT_EQ(textsOfClass(svg, "solver-gain-dbd"), std::vector<std::string>{"11.13"});
  EXPECT_EQ(textsOfClass(svg, "solver-impedance"), std::vector<std::string>{"41.0 - j0.7"});
  EXPECT_EQ(textsOfClass(svg, "solver-swr"), std::vector<std::string>{"1.22"});
  EXPECT_EQ(textsOfClass(svg, "solver-front-back"), std::vector<std::string>{"15.63"});
  EXPECT_EQ(textsOfClass(svg, "solver-front-rear"), std::vector<std::string>{"12.07"});
  // 2.081892 m x 51 / 37.6 degrees and / 41.6 degrees.
  EXPECT_EQ(textsOfClass(svg, "solver-stacking-h"), std::vector<std::string>{"2823.84"});
  EXPECT_EQ(textsOfClass(svg, "solver-stacking-v"), std::vector<std::string>{"2552.32"});
  // The sweep table's columns are frequency, gain, front/back, front/rear and SWR, which is not
  // the order of the sweep's fields.
  EXPECT_EQ(groupTexts(svg, "sweep-row"),
            (std::vector<std::vector<std::string>>{{"141.12", "12.50", "10.10", "9.50", "1.90"},
                                                   {"142.56", "13.00", "14.20", "11.00", "1.40"},
                                                   {"144.00", "13.28", "15.63", "12.07", "1.22"},
                                                   {"145.44", "13.60", "20.40", "14.20", "1.30"},
                                                   {"146.88", "13.10", "12.00", "8.80", "1.70"}}));
  EXPECT_NE(textsOfClass(svg, "sweep-note").front().find("multiplie par 4 et que le balun 4:1 divise par 4"),
            std::string::npos);
  // Which ratio is which, beside the figures and under the sweep.
  EXPECT_EQ(textsOfClass(svg, "front-rear-note"),
            (std::vector<std::string>{"Avant/arrière à 180° : droit vers l'arrière ; pire lobe :",
                                      "le plus fort de 90° à 270°, plans E et H."}));
  EXPECT_EQ(textsOfClass(svg, "sweep-note").back(),
            "Avant/arrière à 180° : gain vers l'avant moins gain droit vers l'arrière ; pire lobe : gain vers "
            "l'avant moins le plus fort gain de 90° à 270° de l'avant, plans E et H.");
  // Each plot: five points, evenly spaced in frequency, higher on paper for larger values.
  for (const auto& [cls, values] : std::vector<std::pair<std::string, std::vector<float>>>{
           {"sweep-gain", {12.5f, 13.0f, 13.28f, 13.6f, 13.1f}},
           {"sweep-front-back", {10.1f, 14.2f, 15.63f, 20.4f, 12.0f}},
           {"sweep-front-rear", {9.5f, 11.0f, 12.07f, 14.2f, 8.8f}},
           {"sweep-swr", {1.9f, 1.4f, 1.22f, 1.3f, 1.7f}}}) {
    const auto points = polylinePoints(svg, cls);
    ASSERT_EQ(points.size(), 5u) << cls;
    for (std::size_t i = 1; i < points.size(); ++i) {
      // Points are evenly spaced in x, within 0.02 mm.
      EXPECT_NEAR(points[i].x - points[i - 1].x, points[1].x - points[0].x, 0.02) << cls;
      // Straight lines between the points: y falls as the value rises, in proportion.
      const double slope = (points[i].y - points[0].y) / (double(values[i]) - double(values[0]));
      // The slope from the first point to each later one must match the first segment's, so the
      // plot is linear in the value.
      const double firstSlope = (points[1].y - points[0].y) / (double(values[1]) - double(values[0]));
      EXPECT_LT(slope, 0) << cls;
      // The allowance is 2 % of the slope plus 0.02, to cover coordinates rounded to two decimals.
      EXPECT_NEAR(slope, firstSlope, std::abs(firstSlope) * 0.02 + 0.02) << cls << " " << i;
    }
  }
}

// A polar plot's pieces from the drawing's primitives: its centre and rings, its curve, its labels.
struct PolarPlot {
  exports::Point centre;
  std::vector<double> ringRadii;  // the outer ring first
  std::vector<exports::Point> curve;
  std::vector<exports::DrawnText> labels;
};

// Each "ring-0" circle starts a new plot, and circles sharing its centre are its rings, ring-0
// itself first. Pattern paths and ring labels go to the latest plot, so they must come after its
// ring-0.
std::vector<PolarPlot> polarPlots(const exports::DrawingDocument& document) {
  std::vector<PolarPlot> plots;
  for (const exports::DrawingPage& page : document.pages) {
    for (const exports::DrawingItem& item : page.items()) {
      if (const auto* circle = std::get_if<exports::DrawnCircle>(&item)) {
        if (circle->cls == "ring-0") plots.push_back({{circle->cx, circle->cy}, {}, {}, {}});
        if (!plots.empty() && circle->cx == plots.back().centre.x && circle->cy == plots.back().centre.y)
          plots.back().ringRadii.push_back(circle->radius);
      } else if (const auto* path = std::get_if<exports::DrawnPath>(&item); path && path->cls.starts_with("pattern-")) {
        // A later pattern path of the same plot replaces an earlier one.
        plots.back().curve = path->points;
      } else if (const auto* text = std::get_if<exports::DrawnText>(&item); text && text->cls == "ring-label") {
        plots.back().labels.push_back(*text);
      }
    }
  }
  return plots;
}

// A label's box: its estimated width, from the cap height above the baseline to the digits' depth below.
struct LabelBox {
  double left, top, right, bottom;
  // The box's edges count as inside it.
  bool holds(exports::Point p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
};

LabelBox boxOf(const exports::DrawnText& text) {
  // The width is the drawing's own estimate for the text, the one its layout uses.
  const double width = exports::estimatedTextWidthMm(text.text, text.style.fontMm);
  // A middle anchor centres the width on x, an end anchor puts it left of x, and any other anchor
  // starts it at x.
  const double left = text.style.anchor == exports::TextAnchor::middle ? text.x - width / 2
                      : text.style.anchor == exports::TextAnchor::end  ? text.x - width
                                                                       : text.x;
  // The box spans 0.75 of the font size above the baseline and 0.2 below. A 2.5 mm font spans y -
  // 1.875 to y + 0.5.
  return {left, text.y - 0.75 * text.style.fontMm, left + width, text.y + 0.2 * text.style.fontMm};
}

// Whether the curve passes through the box: every segment walked in steps of 0.02 mm.
bool meets(const std::vector<exports::Point>& curve, const LabelBox& box) {
  // The curve is taken as closed: the last point joins the first.
  for (std::size_t i = 0; i < curve.size(); ++i) {
    const exports::Point a = curve[i];
    const exports::Point b = curve[(i + 1) % curve.size()];
    // Points along a segment are at most 0.02 mm apart, with at least one step, and k runs to
    // steps, so both ends of every segment are tested.
    const int steps = 1 + static_cast<int>(std::hypot(b.x - a.x, b.y - a.y) / 0.02);
    for (int k = 0; k <= steps; ++k)
      if (box.holds({a.x + (b.x - a.x) * k / steps, a.y + (b.y - a.y) * k / steps})) return true;
  }
  return false;
}

// Even-odd ray casting: each edge crossing a ray from p toward +x flips the result, and an odd
// count means inside.
bool isInside(exports::Point p, const std::vector<exports::Point>& curve) {
  bool inside = false;
  for (std::size_t i = 0, j = curve.size() - 1; i < curve.size(); j = i++)
    if ((curve[i].y > p.y) != (curve[j].y > p.y) &&
        p.x < curve[i].x + (p.y - curve[i].y) * (curve[j].x - curve[i].x) / (curve[j].y - curve[i].y))
      inside = !inside;
  return inside;
}

// The rings' labels stay clear of the lobes: none meets the curve, each stands between its ring and
// the next one in, and out of the pattern wherever the pattern leaves its ring some room. Here a
// side lobe stands straight up, where the labels used to be, and the H-plane pattern encloses the
// rings from -10 dB in.
TEST(CliDrawingSolver, RingLabelsClearOfTheLobes) {
  exports::SolverResult solver = sampleSolver();
  for (int deg = 0; deg < 360; ++deg) {
    // The angle from forward, from 0 to 180 degrees, either side.
    const double off = std::min(deg, 360 - deg);  // from forward
    // A parabolic lobe in dB: level at its centre, falling 20 dB at width degrees away, and -40
    // beyond.
    const auto lobe = [&](double at, double width, double level) {
      const double from = std::abs(off - at) / width;
      return from < 1 ? level - 20 * from * from : -40.0;
    };
    // The E plane has a main lobe 3 dB down at 20°, a side lobe of -12 dB at 90° where the labels
    // stand, and a back lobe of -15 dB at 180°.
    const double e = std::max({-3 * (off / 20) * (off / 20), lobe(90, 15, -12), lobe(180, 20, -15), -40.0});
    // The H plane's main lobe is 3 dB down at 25° and floored at -8 dB, so its curve encloses
    // every ring from -10 dB inward.
    const double h = std::max(-3 * (off / 25) * (off / 25), -8.0);
    solver.pattern.ePlane.gainDbi[std::size_t(deg)] = static_cast<float>(13.28 + e);
    solver.pattern.hPlane.gainDbi[std::size_t(deg)] = static_cast<float>(13.28 + h);
  }
  for (const exports::Paper& paper : {exports::a4Landscape, exports::letterLandscape}) {
    const auto plots =
        polarPlots(exports::layOutDesignDrawing(acceptedDesign(144, 10, 6, 20, 3), optionsFor(paper, &solver)));
    ASSERT_EQ(plots.size(), 2u);
    for (std::size_t p = 0; p < plots.size(); ++p) {
      const PolarPlot& plot = plots[p];
      // There are five rings, the outer ring first, and four labels.
      ASSERT_EQ(plot.ringRadii.size(), 5u);
      ASSERT_EQ(plot.labels.size(), 4u);
      for (std::size_t i = 0; i < plot.labels.size(); ++i) {
        const std::string& text = plot.labels[i].text;
        EXPECT_EQ(text, std::vector<std::string>({"-3 dB", "-10 dB", "-20 dB", "-30 dB"})[i]);
        const LabelBox box = boxOf(plot.labels[i]);
        EXPECT_FALSE(meets(plot.curve, box)) << paper.name << ", plot " << p << ": " << text;
        const exports::Point middle{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
        const double radius = std::hypot(middle.x - plot.centre.x, middle.y - plot.centre.y);
        // Label i's middle lies inside ring i + 1 and outside ring i + 2. The -30 dB label has no
        // inner ring, so its bound is the centre.
        EXPECT_LT(radius, plot.ringRadii[i + 1]) << text;
        EXPECT_GT(radius, i + 2 < plot.ringRadii.size() ? plot.ringRadii[i + 2] : 0.0) << text;
        // Out of the E-plane's lobes, and of the H-plane's but where its pattern encloses the ring.
        if (p == 0 || i == 0) {
          EXPECT_FALSE(isInside(middle, plot.curve)) << paper.name << ", plot " << p << ": " << text;
        }
      }
    }
  }
}

// The two ratios share one axis: equal values, equal heights.
TEST(CliDrawingSolver, BothRatiosOnOneAxis) {
  const exports::SolverResult solver = sampleSolver();
  const std::string svg = svgOf(acceptedDesign(144, 10, 6, 20, 3), optionsFor(exports::a4Landscape, &solver));
  const auto back = polylinePoints(svg, "sweep-front-back");
  const auto rear = polylinePoints(svg, "sweep-front-rear");
  ASSERT_EQ(back.size(), 5u);
  ASSERT_EQ(rear.size(), 5u);
  // 14.2 dB is the fourth front/rear value and the second front/back value, so both are drawn at
  // one height.
  EXPECT_NEAR(rear[3].y, back[1].y, 0.011);  // 14.2 dB both
  // Index 3 of each sweep is the same frequency, so both are drawn at one x.
  EXPECT_NEAR(rear[3].x, back[3].x, 0.011);
  // A larger y is lower on paper, so the smaller ratio sits lower.
  EXPECT_GT(rear[2].y, back[2].y);  // 12.07 dB under 15.63 dB
}

// ---- The PDF (no cairo in the Windows build) ----

#ifndef _WIN32
TEST(CliDrawingPdf, OnePagePerSheetTheSameBytesForTheSameDrawing) {
  const exports::DrawingDocument document =
      exports::layOutDesignDrawing(acceptedDesign(432, 48, 4, 15, 1), optionsFor());
  std::string pdf;
  try {
    // When cairo is missing the writer throws PdfWriterUnavailable, naming what is missing, and
    // the test is skipped rather than failed.
    pdf = exports::writeDrawingPdf(document);
  } catch (const exports::PdfWriterUnavailable& unavailable) {
    GTEST_SKIP() << "cairo is not installed: " << unavailable.missing;
  }
  ASSERT_TRUE(pdf.starts_with("%PDF-"));
  std::size_t pages = 0;
  // The search includes the trailing space, so "/Type /Pages" is not counted.
  for (std::size_t at = 0; (at = pdf.find("/Type /Page ", at)) != std::string::npos; ++at) ++pages;
  EXPECT_EQ(pages, document.pages.size());
  // A4 landscape in points: 297 mm × 72 / 25.4 = 841.889764 and 210 mm gives 595.275591.
  EXPECT_NE(pdf.find("/MediaBox [ 0 0 841.889764 595.275591 ]"), std::string::npos);
  // The creation date comes from the drawing's date with a zero time. Two runs therefore give the
  // same bytes, which the last check requires.
  EXPECT_NE(pdf.find("/CreationDate (20151224000000)"), std::string::npos);
  EXPECT_EQ(exports::writeDrawingPdf(document), pdf);
}
#endif

}  // namespace
