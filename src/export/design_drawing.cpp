/*
 * Draws a design as a multi-page SVG plan: a title block, a top view of the boom and its elements
 * at one chosen scale, an optional pair of radiation-pattern plots with solver figures, and a
 * cutting table. A single PageFlow cursor runs down pages that are stacked one above another in
 * one tall drawing. Each block first reserves its height, which may move the cursor to the next
 * page, then draws, then advances. writeDesignDrawing calls the blocks in that order, then,
 * knowing the page count, puts page backgrounds, frames and footers beneath the content. A helper
 * formats dates day first.
 */
#include "export/design_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <numbers>
#include <string_view>
#include <vector>

#include "console/number_format.h"
#include "export/element_names.h"
#include "export/number_text.h"
#include "export/svg_writer.h"
#include "shell/bands.h"
#include "shell/units.h"
#include "text/cp437.h"
#include "text/trim.h"
#include "version.h"

using namespace cp437::literals;

namespace exports {

namespace {

// Distance from the page edge to the content on each side; every page's content also starts this
// far below that page's top.
constexpr double marginMm = 15;
constexpr double frameInsetMm = 10;
// Width between both margins; the title block, the rows of the top view and the table groups are
// all laid out within it.
constexpr double contentWidthMm = drawingPageWidthMm - 2 * marginMm;
constexpr double rowWidthMm = contentWidthMm - 5;  // room for the labels right of the last element
// Lowest y a block may reach, measured from its own page's top.
constexpr double pageBottomMm = drawingPageHeightMm - marginMm - 3;
// scaleDenominatorOf skips any scale that would draw the longest element longer than this on
// paper.
constexpr double longestElementDrawnMm = 100;
constexpr double smallFontMm = 2.5;
constexpr double textFontMm = 2.8;
constexpr double titleFontMm = 4.5;
constexpr double charWidthEm = 0.55;  // about the width of a digit in a sans-serif font
// Drawing scales 1:n offered, largest drawing first.
constexpr std::array<double, 16> scaleDenominators = {1,   2,   5,    10,   20,   25,   50,   100,
                                                      200, 250, 500, 1000, 2000, 2500, 5000, 10000};
// Line widths on paper.
constexpr double frameLineMm = 0.5;
constexpr double titleBlockLineMm = 0.35;
constexpr double elementLineMm = 0.5;
constexpr double boomOutlineMm = 0.25;
constexpr double dimensionLineMm = 0.25;
constexpr double extensionLineMm = 0.13;
// Title block: its height, the inset of its texts, the baselines of the title, of the three
// columns' first lines (then one every titleLineStepMm) and of the last line, and the gap below.
constexpr double titleBlockHeightMm = 40;
constexpr double titleInsetMm = 3;
constexpr double titleBaselineMm = 7;
constexpr double titleFieldsBaselineMm = 13.5;
constexpr double titleLineStepMm = 5;
constexpr double titleFootBaselineMm = 36.5;
constexpr double titleBlockGapMm = 6;
// Rows of the top view: the note above them, the element names' baseline, the axis below the
// names, the dimension line below the longest element, its extension lines and labels.
constexpr double viewNoteHeightMm = 8;
constexpr double viewNoteBaselineMm = 4;
constexpr double rowNoteBaselineMm = 2.5;
constexpr double elementNameBaselineMm = 7.5;
constexpr double axisBelowRowTopMm = 9.5;
constexpr double dimensionBelowElementsMm = 3;
constexpr double extensionGapMm = 0.8;
constexpr double extensionOverrunMm = 1.5;
constexpr double positionLabelBelowDimensionMm = 2;
constexpr double positionLabelsBelowElementsMm = 4;  // where a row's height counts its position labels from
constexpr double lengthLabelAboveBoomMm = 1.5;
constexpr double rotatedLabelShiftMm = 0.4;  // plus three quarters of the font size, beside the line
constexpr double rowBottomGapMm = 2;
constexpr double viewBottomGapMm = 4;
constexpr double thinnestBoomDrawnMm = 0.8;
// The table: row and head heights, baselines in them, the gap between column groups.
constexpr double tableRowHeightMm = 4.6;
constexpr double tableHeadHeightMm = 11;
constexpr double tableHeadTitleBaselineMm = 4;
constexpr double tableHeadUnitBaselineMm = 8;
constexpr double tableHeadRuleMm = 9.5;
constexpr double tableRowBaselineMm = 3.4;
constexpr double tableGroupGapMm = 12;
constexpr double tableBottomGapMm = 4;
// Radius of each polar plot's outer ring, which stands for the peak gain (0 dB).
constexpr double patternRadiusMm = 38;
// The pattern panel: the plots' title above the outer ring, their centres, the figures' column.
constexpr double patternTitleAboveRingMm = 6;
constexpr double patternPanelExtraHeightMm = 22;  // besides the two radii
constexpr double patternCentreBelowTopMm = 12;    // besides the radius
constexpr double patternPlotGapMm = 14;
constexpr double patternFiguresGapMm = 26;
constexpr double patternFigureLineMm = 5.5;
constexpr double patternEstimateColumnMm = 50;
constexpr double patternSolverColumnMm = 74;
constexpr double patternRingLineMm = 0.3;
constexpr double patternGridLineMm = 0.15;
constexpr double patternSpokeLineMm = 0.1;
constexpr double patternCurveLineMm = 0.35;
constexpr int patternSpokeStepDeg = 30;
// Decibels from the outer ring to the centre. A level L dB below the peak sits at patternRadiusMm
// × (1 − L/40), so −10 dB is drawn at 28.5 mm, and anything 40 dB down or more sits at the centre.
constexpr double patternRangeDb = 40;
// Grid rings, each drawn and labelled; the 3 dB ring is the dashed one.
constexpr std::array<double, 4> patternRingsDb = {3, 10, 20, 30};

// Drops the padding that the picture formats leave around a number.
std::string trimmed(const std::string& text) { return std::string(text::trimSpaces(text)); }

// The results file's roundings, wide enough never to overflow.
std::string mmText(float value) { return trimmed(console::formatPicture("########.##", value)); }
// Converts millimetres to inches before rounding, to three decimals against the two used for
// millimetres.
std::string inchText(float millimetres) {
  return trimmed(console::formatPicture("######.###", shell::inchesOf(millimetres)));
}
std::string freeText(float value) { return console::formatPlainNumber(value); }

std::string coordinate(double value) { return svgCoordinate(value); }
// Rounds to the nearest whole number, for scale denominators and ring labels.
std::string wholeText(double value) { return std::to_string(std::lround(value)); }

std::string shortName(std::size_t index) { return elementShortNameOf(static_cast<int>(index)); }

// The listed element count as a size_t, used as the loop bound throughout this file.
std::size_t elementCountOf(const yagi::YagiDesign& d) { return static_cast<std::size_t>(yagi::listedElementCount(d)); }

// Estimates width from the byte count: characters × 0.55 × font size, so eight digits at 2.5 mm
// take 11 mm.
double textWidthMm(std::string_view text, double fontMm) { return double(text.size()) * charWidthEm * fontMm; }

// Blocks flow down the pages; a block that does not fit starts a new page.
class PageFlow {
 public:
  // Absolute y in the stacked drawing: page n starts at n × drawingPageHeightMm.
  double y() const { return y_; }
  int pages() const { return page_ + 1; }
  // Starts a new page when the block would pass the page's bottom limit, unless the cursor is
  // still within half a millimetre of the page's first line. In that case a block taller than a
  // page is drawn where it stands, rather than pushing the cursor onto page after page.
  void reserve(double heightMm) {
    if (y_ + heightMm > pageTop() + pageBottomMm && y_ > pageTop() + marginMm + 0.5) {
      ++page_;
      y_ = pageTop() + marginMm;
    }
  }
  void advance(double heightMm) { y_ += heightMm; }
  // Height left above the bottom limit; drawTable divides it into table rows.
  double remaining() const { return pageTop() + pageBottomMm - y_; }

 private:
  double pageTop() const { return page_ * drawingPageHeightMm; }
  int page_ = 0;
  // The first page starts a margin below its top, the same place reserve puts the cursor on each
  // new page.
  double y_ = marginMm;
};

// The largest drawing that holds the boom in one row, or else the smallest scale that keeps
// neighbouring elements readableElementGapMm apart, in as many rows as the boom needs.
double scaleDenominatorOf(const yagi::YagiDesign& d, double boomMm) {
  double longestMm = 0;
  double closestMm = 0;
  for (std::size_t i = 0; i < elementCountOf(d); ++i) {
    longestMm = std::max(longestMm, double(d.elementLengthMm[i]));
    const double spacingMm = i > 0 ? double(d.spacingMm[i - 1]) : 0;
    // Zero spacings are ignored, so closest is the smallest positive gap, or 0 when no gap is
    // positive.
    if (spacingMm > 0) closestMm = closestMm == 0 ? spacingMm : std::min(closestMm, spacingMm);
  }
  // readable ends as the largest denominator at which the closest gap still draws at least
  // readableElementGapMm, since the drawn gap shrinks as n grows. It stays at 1:1 if no
  // denominator qualifies, and becomes the largest offered when no spacing is positive.
  double readable = scaleDenominators.front();
  for (double n : scaleDenominators)
    if (closestMm == 0 || closestMm / n >= readableElementGapMm) readable = n;
  double fitting = scaleDenominators.back();  // the largest drawing whose longest element fits a row
  // Denominators rise from 1:1, and those that draw the longest element over longestElementDrawnMm
  // are skipped. For example, a 1000 mm element rules out 1:1 to 1:5 (200 mm drawn) and first fits
  // at 1:10 (100 mm). The first scale that also holds the boom in one row is kept unless it
  // exceeds readable. Otherwise, as when no scale holds the boom, the larger of readable and
  // fitting is used and the boom is split into rows.
  for (double n : scaleDenominators) {
    if (longestMm / n > longestElementDrawnMm) continue;
    fitting = std::min(fitting, n);
    if (boomMm / n <= rowWidthMm) return n <= readable ? n : std::max(readable, fitting);
  }
  return std::max(readable, fitting);
}

// Reserves the block's 40 mm, frames it across the content width, and writes the title line, three
// columns of four fields each 5 mm apart, and a foot line with the version, date, scale and
// element legend. Lengths gain their inch value when the design uses inches, and the band field
// falls back to an out-of-band text when the design has no band. The cursor then moves past the
// block and its 6 mm gap.
void drawTitleBlock(Svg& svg, PageFlow& flow, const yagi::YagiDesign& d, const std::string& dateText, double scale,
                    float boomToCutMm) {
  const double height = titleBlockHeightMm;
  flow.reserve(height);
  const double top = flow.y();
  const bool inches = d.inputs.units == shell::LengthUnit::inches;
  svg.rect(marginMm, top, contentWidthMm, height,
           "class=\"title-block\" fill=\"none\" stroke=\"black\" stroke-width=\"" + coordinate(titleBlockLineMm) + "\"");
  svg.text(marginMm + titleInsetMm, top + titleBaselineMm,
           std::string("Antenne Yagi DL6WU, "_cp437) + std::to_string(d.inputs.elementCount) + std::string(" éléments, "_cp437) +
               trimmed(console::formatPicture("####.##", d.inputs.centreFrequencyMhz)) + " MHz",
           {titleFontMm, "start", true});
  // Appends the inch value only when the design's units are inches.
  const auto withInches = [&](float mm) { return mmText(mm) + " mm" + (inches ? " = " + inchText(mm) + " pouces" : ""); };
  const std::vector<std::vector<std::string>> columns = {
      {std::string("Fréquence : "_cp437) + trimmed(console::formatPicture("####.##", d.inputs.centreFrequencyMhz)) + " MHz",
       "Bande : " + (d.band ? std::string(shell::bands[*d.band].name) : std::string("hors des bandes amateur")),
       std::string("Éléments : "_cp437) + std::to_string(d.inputs.elementCount),
       "Montage : " + std::string(yagi::mountingDescriptionOf(d.inputs.mounting))},
      {std::string("Diamètre des éléments : "_cp437) + withInches(d.elementDiameterMm),
       std::string("Diamètre du boom : "_cp437) + withInches(d.boomDiameterMm),
       "Longueur du boom : " + withInches(d.boomLengthMm),
       std::string("Boom à couper : "_cp437) + withInches(boomToCutMm)},
      {std::string("Gain estimé : "_cp437) + trimmed(console::formatPicture("##.##", d.gainDbd)) + " dBd",
       std::string("Faisceau horizontal à -3 dB : "_cp437) + freeText(d.beamWidthHorizontalDeg) + std::string("°"_cp437),
       std::string("Faisceau vertical à -3 dB : "_cp437) + freeText(d.beamWidthVerticalDeg) + std::string("°"_cp437),
       "Correction du boom : " + withInches(d.boomCorrection.correctionMm)},
  };
  // Each column takes a third of the content width, and its first line sits 13.5 mm below the
  // block's top.
  const double columnWidth = contentWidthMm / 3;
  for (std::size_t c = 0; c < columns.size(); ++c)
    for (std::size_t r = 0; r < columns[c].size(); ++r)
      svg.text(marginMm + titleInsetMm + double(c) * columnWidth, top + titleFieldsBaselineMm + double(r) * titleLineStepMm,
               columns[c][r], {}, "title-field");
  svg.text(marginMm + titleInsetMm, top + titleFootBaselineMm,
           "YAGOPLAN " + std::string(programVersion) + " - " + dateText + std::string(" - Échelle du plan 1:"_cp437) +
               wholeText(scale) + std::string(" - R réflecteur, DR dipôle replié, D1, D2... directeurs"_cp437),
           {}, "title-field");
  flow.advance(height + titleBlockGapMm);
}

// Each row covers rowWidthMm × scale of real boom; for example, a 200 mm row at 1:10 spans 2000
// mm. The boom starts boomEndMarginMm before position 0, where the reflector is, and runs
// boomToCutMm from there.
void drawAntenna(Svg& svg, PageFlow& flow, const yagi::YagiDesign& d, double scale, float boomToCutMm) {
  const double rowSpanMm = rowWidthMm * scale;
  const double boomStartMm = -double(yagi::boomEndMarginMm);
  const double boomEndMm = boomStartMm + double(boomToCutMm);
  // The 1e-9 stops a boom that exactly fills whole rows from gaining an empty extra row through
  // rounding: 4000 mm over 2000 mm rows gives 2 rows, not 3.
  const int rowCount = std::max(1, static_cast<int>(std::ceil((boomEndMm - boomStartMm) / rowSpanMm - 1e-9)));

  double longestMm = 0;
  // longestLabel counts the characters of the widest position label. Once rotated, that label
  // hangs below the dimension line, so it adds to the row height.
  std::size_t longestLabel = 0;
  for (std::size_t i = 0; i < elementCountOf(d); ++i) {
    longestMm = std::max(longestMm, double(d.elementLengthMm[i]));
    longestLabel = std::max(longestLabel, mmText(d.positionMm[i]).size());
  }
  // Half the longest element on paper; every row reserves this much above and below its axis.
  const double halfMm = longestMm / 2 / scale;
  // A thin boom is still drawn at least 0.8 mm thick.
  const double boomDrawnMm = std::max(double(d.boomDiameterMm) / scale, thinnestBoomDrawnMm);
  // Row height is the space above the axis for names, the full longest element, the label offset,
  // the rotated position label's estimated length, and the bottom gap.
  const double rowHeight = axisBelowRowTopMm + 2 * halfMm + positionLabelsBelowElementsMm +
                           textWidthMm(std::string(longestLabel, '0'), smallFontMm) + rowBottomGapMm;

  // Reserving the note together with the first row keeps the note from ending a page on its own.
  flow.reserve(viewNoteHeightMm + rowHeight);
  svg.text(marginMm, flow.y() + viewNoteBaselineMm,
           std::string("Vue de dessus, échelle 1:"_cp437) + wholeText(scale) +
               std::string(" ; boom à couper "_cp437) + mmText(boomToCutMm) +
               std::string(" mm, réflecteur à "_cp437) + mmText(yagi::boomEndMarginMm) +
               std::string(" mm du bout ; longueurs de coupe en mm le long des éléments, positions en mm depuis le réflecteur"_cp437),
           {textFontMm}, "drawing-note");
  flow.advance(viewNoteHeightMm);

  for (int row = 0; row < rowCount; ++row) {
    flow.reserve(rowHeight);
    const double top = flow.y();
    // Row r starts r spans along the boom, and the last row stops at the boom's end.
    const double fromMm = boomStartMm + row * rowSpanMm;
    const double toMm = std::min(fromMm + rowSpanMm, boomEndMm);
    // Paper x of a boom position; the row's start sits at the left margin.
    const auto xOf = [&](double positionMm) { return marginMm + (positionMm - fromMm) / scale; };
    const double axis = top + axisBelowRowTopMm + halfMm;
    const double dimension = axis + halfMm + dimensionBelowElementsMm;

    svg.rect(xOf(fromMm), axis - boomDrawnMm / 2, (toMm - fromMm) / scale, boomDrawnMm,
             "class=\"boom\" fill=\"#d8d8d8\" stroke=\"black\" stroke-width=\"" + coordinate(boomOutlineMm) + "\"");
    // The notes number rows from 1. Row index r says it continues row r (the previous one), and at
    // its right end it says that row r + 2 follows.
    if (row > 0)
      svg.text(xOf(fromMm), top + rowNoteBaselineMm, std::string("suite de la rangée "_cp437) + std::to_string(row),
               {smallFontMm}, "row-note");
    if (row + 1 < rowCount)
      svg.text(xOf(toMm), top + rowNoteBaselineMm, std::string("suite rangée "_cp437) + std::to_string(row + 2),
               {smallFontMm, "end"}, "row-note");

    // −1 marks that no element fell in this row, so no dimension line is drawn for it.
    double firstX = -1;
    double lastX = -1;
    for (std::size_t i = 0; i < elementCountOf(d); ++i) {
      const double position = d.positionMm[i];
      const bool last = i + 1 == elementCountOf(d);
      // An element belongs to the row whose span holds its position. The last element is also
      // drawn on the last row when it lies at or past that span's end, so it still appears.
      if (position < fromMm || (position >= fromMm + rowSpanMm && !(last && row + 1 == rowCount))) continue;
      const double x = xOf(position);
      const double half = double(d.elementLengthMm[i]) / 2 / scale;
      if (firstX < 0) firstX = x;
      lastX = x;
      // Rotated labels sit to the right of the element line by 0.4 + 0.75 × 2.5 = 2.275 mm.
      const double labelX = x + rotatedLabelShiftMm + 0.75 * smallFontMm;
      svg.line(x, axis - half, x, axis + half, elementLineMm, "element");
      svg.text(x, top + elementNameBaselineMm, shortName(i), {smallFontMm, "middle", true}, "element-name");
      // Rotated −90° and anchored at its start, the length label reads upward from just above the
      // boom.
      svg.text(labelX, axis - boomDrawnMm / 2 - lengthLabelAboveBoomMm, mmText(d.elementLengthMm[i]),
               {smallFontMm, "start", false, -90}, "element-length");
      svg.line(x, axis + half + extensionGapMm, x, dimension + extensionOverrunMm, extensionLineMm, "extension");
      // Anchored at its end, the rotated position label extends downward from just below the
      // dimension line, into the height that rowHeight counted from longestLabel.
      svg.text(labelX, dimension + positionLabelBelowDimensionMm, mmText(d.positionMm[i]),
               {smallFontMm, "end", false, -90}, "position");
    }
    // A row holding a single element gets a zero-length dimension line.
    if (firstX >= 0) svg.line(firstX, dimension, std::max(lastX, firstX), dimension, dimensionLineMm, "dimension");
    flow.advance(rowHeight);
  }
  flow.advance(viewBottomGapMm);
}

void drawTable(Svg& svg, PageFlow& flow, const yagi::YagiDesign& d) {
  const bool inches = d.inputs.units == shell::LengthUnit::inches;
  struct Column {
    std::string title;
    std::string unit;
    double widthMm;
  };
  // Columns are element, cut, electrical, position and spacing, with an inch column after cut,
  // position and spacing when the design uses inches.
  std::vector<Column> columns = {{std::string("Élément"_cp437), "", 18}, {"Coupe", "mm", 26}};
  if (inches) columns.push_back({"Coupe", "pouces", 24});
  columns.push_back({std::string("Électrique"_cp437), "mm", 26});
  columns.push_back({"Position", "mm", 26});
  if (inches) columns.push_back({"Position", "pouces", 24});
  columns.push_back({"Espacement", "mm", 26});
  if (inches) columns.push_back({"Espacement", "pouces", 24});

  const double rowHeight = tableRowHeightMm;
  const double headHeight = tableHeadHeightMm;
  double tableWidth = 0;
  for (const Column& c : columns) tableWidth += c.widthMm;
  const double groupGap = tableGroupGapMm;
  // Counts copies of the table set side by side: n groups need n × tableWidth + (n − 1) × 12 mm.
  // The table is 122 mm wide, or 194 mm with inch columns. At least one group is used even if it
  // overflows.
  const auto groupsAcross = std::max(1, static_cast<int>((contentWidthMm + groupGap) / (tableWidth + groupGap)));

  // The first column is left-aligned at its left edge and the others right-aligned at their right
  // edge. A rule under the head spans the group's full width.
  const auto drawHead = [&](double left, double top) {
    double x = left;
    svg.raw("<g class=\"table-head\">\n");
    for (std::size_t c = 0; c < columns.size(); ++c) {
      const double at = c == 0 ? x : x + columns[c].widthMm;
      svg.text(at, top + tableHeadTitleBaselineMm, columns[c].title, {textFontMm, c == 0 ? "start" : "end", true});
      if (!columns[c].unit.empty()) svg.text(at, top + tableHeadUnitBaselineMm, columns[c].unit, {textFontMm, "end"});
      x += columns[c].widthMm;
    }
    svg.raw("</g>\n");
    svg.line(left, top + tableHeadRuleMm, x, top + tableHeadRuleMm, dimensionLineMm);
  };
  // Cells are built in the same order as the columns were pushed, so cells[c] matches columns[c];
  // element 0 has an empty spacing.
  const auto drawRow = [&](std::size_t i, double left, double top) {
    std::vector<std::string> cells = {shortName(i), mmText(d.elementLengthMm[i])};
    if (inches) cells.push_back(inchText(d.elementLengthMm[i]));
    cells.push_back(mmText(d.electricalLengthMm[i]));
    cells.push_back(mmText(d.positionMm[i]));
    if (inches) cells.push_back(inchText(d.positionMm[i]));
    cells.push_back(i > 0 ? mmText(d.spacingMm[i - 1]) : "");
    if (inches) cells.push_back(i > 0 ? inchText(d.spacingMm[i - 1]) : "");
    svg.raw("<g class=\"table-row\">\n");
    double x = left;
    for (std::size_t c = 0; c < columns.size(); ++c) {
      svg.text(c == 0 ? x : x + columns[c].widthMm, top + tableRowBaselineMm, cells[c],
               {textFontMm, c == 0 ? "start" : "end"});
      x += columns[c].widthMm;
    }
    svg.raw("</g>\n");
  };

  // Rows run down a column group, then on in the next group to the right, then on the next page.
  flow.reserve(headHeight + 3 * rowHeight);
  // The reserve above keeps the head and at least three rows together on one page.
  std::size_t next = 0;
  while (next < elementCountOf(d)) {
    // Rows that fit under a head in what remains of the page, at least one, so each pass draws
    // something.
    const auto rowsDown = static_cast<std::size_t>(std::max(1.0, std::floor((flow.remaining() - headHeight) / rowHeight)));
    // The rest goes into one group when it fits; otherwise it is split evenly across the groups,
    // capped by rowsDown. For example, 20 rows left with 12 rows free and 2 groups gives 10 per
    // group, while 30 left gives 12 per group and 6 for the next page.
    const std::size_t left = elementCountOf(d) - next;
    const std::size_t perGroup =
        left <= rowsDown ? left : std::min(rowsDown, (left + groupsAcross - 1) / groupsAcross);  // balanced groups
    std::size_t usedRows = 0;
    for (int group = 0; group < groupsAcross && next < elementCountOf(d); ++group) {
      const double groupLeft = marginMm + group * (tableWidth + groupGap);
      drawHead(groupLeft, flow.y());
      std::size_t row = 0;
      for (; row < perGroup && next < elementCountOf(d); ++row, ++next)
        drawRow(next, groupLeft, flow.y() + headHeight + double(row) * rowHeight);
      // The tallest group decides how far the cursor moves.
      usedRows = std::max(usedRows, row);
    }
    flow.advance(headHeight + double(usedRows) * rowHeight + tableBottomGapMm);
    // Asking for a full page's height forces a new page for the remaining rows.
    if (next < elementCountOf(d)) flow.reserve(drawingPageHeightMm);
  }
}

// Draws one polar plot centred at (cx, cy): a title above, the outer ring as the peak, the grid
// rings, six diameters every 30° giving twelve spokes, a 0° mark on the right, and the cut as a
// polygon. Sample i is placed at i degrees counterclockwise from the right, since y subtracts the
// sine. Its level relative to peakDbi is clamped at −40 dB, so deep nulls reach the centre rather
// than cross it.
void drawPolar(Svg& svg, double cx, double cy, const PatternCut& cut, double peakDbi, std::string_view title,
               std::string_view cls) {
  svg.text(cx, cy - patternRadiusMm - patternTitleAboveRingMm, title, {textFontMm, "middle", true});
  svg.raw("<circle class=\"ring-0\" cx=\"" + coordinate(cx) + "\" cy=\"" + coordinate(cy) + "\" r=\"" +
          coordinate(patternRadiusMm) + "\" fill=\"none\" stroke=\"black\" stroke-width=\"" +
          coordinate(patternRingLineMm) + "\"/>\n");
  for (double ringDb : patternRingsDb) {
    const double r = patternRadiusMm * (1 - ringDb / patternRangeDb);
    svg.raw("<circle cx=\"" + coordinate(cx) + "\" cy=\"" + coordinate(cy) + "\" r=\"" + coordinate(r) +
            "\" fill=\"none\" stroke=\"#999999\" stroke-width=\"" + coordinate(patternGridLineMm) + "\"" +
            (ringDb == 3 ? std::string(" stroke-dasharray=\"1 0.8\"") : std::string()) + "/>\n");
  }
  for (int angle = 0; angle < 180; angle += patternSpokeStepDeg) {
    const double a = angle * std::numbers::pi / 180;
    svg.line(cx - patternRadiusMm * std::cos(a), cy + patternRadiusMm * std::sin(a), cx + patternRadiusMm * std::cos(a),
             cy - patternRadiusMm * std::sin(a), patternSpokeLineMm);
  }
  svg.text(cx + patternRadiusMm + 1, cy + 1, std::string("0°"_cp437), {2.2}, "forward");
  std::string points;
  for (std::size_t i = 0; i < cut.gainDbi.size(); ++i) {
    const double relative = std::max(double(cut.gainDbi[i]) - peakDbi, -patternRangeDb);
    const double r = patternRadiusMm * (1 + relative / patternRangeDb);
    const double a = double(i) * std::numbers::pi / 180;
    points += (points.empty() ? "" : " ") + coordinate(cx + r * std::cos(a)) + "," + coordinate(cy - r * std::sin(a));
  }
  svg.raw("<polygon class=\"" + std::string(cls) + "\" points=\"" + points +
          "\" fill=\"#c8dcf0\" fill-opacity=\"0.6\" stroke=\"#003c8c\" stroke-width=\"" +
          coordinate(patternCurveLineMm) + "\"/>\n");
  for (double ringDb : patternRingsDb)
    svg.text(cx + 0.8, cy - patternRadiusMm * (1 - ringDb / patternRangeDb) - 0.5, "-" + wholeText(ringDb) + " dB", {2.0},
             "ring-label");
}

// Reserves the panel (two radii plus 22 mm) and draws the E-plane and H-plane plots side by side.
// To their right, a column compares the design's estimates with the solver's figures.
void drawPattern(Svg& svg, PageFlow& flow, const yagi::YagiDesign& d, const RadiationPattern& p) {
  const double height = 2 * patternRadiusMm + patternPanelExtraHeightMm;
  flow.reserve(height);
  const double cy = flow.y() + patternRadiusMm + patternCentreBelowTopMm;
  // One peak taken over both cuts puts the two plots on the same scale, so the outer ring stands
  // for the same dBi in each.
  double peak = -1e9;
  for (float g : p.ePlane.gainDbi) peak = std::max(peak, double(g));
  for (float g : p.hPlane.gainDbi) peak = std::max(peak, double(g));
  drawPolar(svg, marginMm + patternRadiusMm + 2, cy, p.ePlane, peak,
            "Plan E (horizontal, plan des éléments)"_cp437, "pattern-e");
  drawPolar(svg, marginMm + 3 * patternRadiusMm + 2 + patternPlotGapMm, cy, p.hPlane, peak, "Plan H (vertical)",
            "pattern-h");

  // The figures start 12 mm to the right of the second plot's outer ring, whose centre lies three
  // radii plus 2 mm plus the 14 mm plot gap in from the margin.
  const double x = marginMm + 4 * patternRadiusMm + 2 + patternFiguresGapMm;
  double y = flow.y() + 8;
  svg.text(x, y, std::string("Solveur NEC-2 (nec2c) à "_cp437) + trimmed(console::formatPicture("####.##", d.inputs.centreFrequencyMhz)) + " MHz",
           {textFontMm, "start", true});
  y += 5;
  svg.text(x, y, std::string("Cercle extérieur : 0 dB = "_cp437) + fixedText(peak, 2) + " dBi", {}, "pattern-peak");
  y += 8;
  const double valueX = x + patternEstimateColumnMm;
  const double solverX = x + patternSolverColumnMm;
  svg.text(valueX, y, "Estimation", {textFontMm, "end", true});
  svg.text(solverX, y, "nec2c", {textFontMm, "end", true});
  const auto figure = [&](std::string_view label, const std::string& estimate, const std::string& solved,
                          std::string_view cls) {
    y += patternFigureLineMm;
    svg.text(x, y, label);
    svg.text(valueX, y, estimate, {textFontMm, "end"});
    svg.text(solverX, y, solved, {textFontMm, "end"}, cls);
  };
  // Gains convert through yagi::halfWaveDipoleGainDbi: the solver's dBi minus it gives dBd, and
  // the estimate's dBd plus it gives dBi.
  figure("Gain (dBd)", trimmed(console::formatPicture("##.##", d.gainDbd)),
         fixedText(double(p.forwardGainDbi) - yagi::halfWaveDipoleGainDbi, 2), "solver-gain-dbd");
  figure("Gain (dBi)", fixedText(double(d.gainDbd) + yagi::halfWaveDipoleGainDbi, 2), fixedText(p.forwardGainDbi, 2), "solver-gain-dbi");
  figure(std::string("-3 dB, plan E (°)"_cp437), freeText(d.beamWidthHorizontalDeg), fixedText(p.ePlaneWidthDeg, 1),
         "solver-width-e");
  figure(std::string("-3 dB, plan H (°)"_cp437), freeText(d.beamWidthVerticalDeg), fixedText(p.hPlaneWidthDeg, 1),
         "solver-width-h");
  // Front-to-back comes only from the solver, so its estimate cell stays empty.
  figure("Avant/arrière (dB)"_cp437, "", fixedText(p.frontToBackDb, 2), "solver-front-back");
  y += 8;
  svg.text(x, y, std::string("Espace libre, boom non modélisé."_cp437), {smallFontMm});
  svg.text(x, y + 4, std::string("Avant à droite (0°), vers les directeurs."_cp437), {smallFontMm});
  flow.advance(height);
}

}  // namespace

// Computes one scale shared by the title block and the view. It lays every block out into content
// first, so the page count is known, then writes an SVG root sized to all the pages stacked.
std::string writeDesignDrawing(const yagi::YagiDesign& design, const std::string& dateText, const RadiationPattern* pattern) {
  const float boomToCutMm = design.boomToCutMm;
  const double scale = scaleDenominatorOf(design, boomToCutMm);
  Svg content;
  PageFlow flow;
  drawTitleBlock(content, flow, design, dateText, scale, boomToCutMm);
  drawAntenna(content, flow, design, scale, boomToCutMm);
  if (pattern) drawPattern(content, flow, design, *pattern);
  drawTable(content, flow, design);

  const int pages = flow.pages();
  // The viewBox uses the same millimetres as the width and height, so one user unit is one
  // millimetre on paper.
  const double height = pages * drawingPageHeightMm;
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + coordinate(drawingPageWidthMm) +
         "mm\" height=\"" + coordinate(height) + "mm\" viewBox=\"0 0 " + coordinate(drawingPageWidthMm) + " " +
         coordinate(height) + "\" font-family=\"sans-serif\" stroke=\"black\">\n";
  // The cp437 title text is converted to UTF-8 and escaped to match the declared encoding.
  svg += "<title>" + xmlEscaped(cp437::utf8Of(std::string("YAGOPLAN : antenne Yagi, "_cp437) + std::to_string(design.inputs.elementCount) +
                                    std::string(" éléments, "_cp437) + mmText(design.inputs.centreFrequencyMhz) + " MHz")) +
         "</title>\n";
  // Print CSS asks for A4 landscape without margins, and texts get no stroke despite the root's
  // black stroke.
  svg += "<style>@page { size: A4 landscape; margin: 0; } text { stroke: none; fill: black; }</style>\n";
  Svg pagesSvg;
  // Each page gets a white background, a frame 10 mm in from its edges, and a footer reading page
  // n / total.
  for (int page = 0; page < pages; ++page) {
    const double top = page * drawingPageHeightMm;
    pagesSvg.rect(0, top, drawingPageWidthMm, drawingPageHeightMm, "class=\"page\" fill=\"white\" stroke=\"none\"");
    pagesSvg.rect(frameInsetMm, top + frameInsetMm, drawingPageWidthMm - 2 * frameInsetMm,
                  drawingPageHeightMm - 2 * frameInsetMm,
                  "fill=\"none\" stroke=\"black\" stroke-width=\"" + coordinate(frameLineMm) + "\"");
    pagesSvg.text(drawingPageWidthMm - marginMm, top + drawingPageHeightMm - frameInsetMm - 2,
                  "YAGOPLAN " + std::string(programVersion) + " - " + dateText + " - page " + std::to_string(page + 1) + " / " +
                      std::to_string(pages),
                  {smallFontMm, "end"}, "footer");
  }
  // Page backgrounds come first so that the content paints over them.
  svg += pagesSvg.body() + content.body() + "</svg>\n";
  return svg;
}

// Formats a time as day-month-year joined by dashes, in UTC or local time; a failed conversion
// returns an empty string.
std::string dayFirstDateText(std::time_t when, bool universalTime) {
  std::tm parts{};
#ifdef _WIN32
  // The Windows variant reports failure with a nonzero code, and the POSIX one with a null
  // pointer.
  if ((universalTime ? ::gmtime_s(&parts, &when) : ::localtime_s(&parts, &when)) != 0) return "";
#else
  if ((universalTime ? ::gmtime_r(&when, &parts) : ::localtime_r(&when, &parts)) == nullptr) return "";
#endif
  std::array<char, 32> buffer{};
  // strftime returns 0 when the text does not fit, which would give an empty string; a four-digit
  // year's ten characters fit easily in 32 bytes.
  const std::size_t size = std::strftime(buffer.data(), buffer.size(), "%d-%m-%Y", &parts);
  return std::string(buffer.data(), size);
}

}  // namespace exports
