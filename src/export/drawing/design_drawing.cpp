#include "export/drawing/design_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "export/drawing/drawing_layout.h"
#include "export/drawing/drawing_numbers.h"
#include "export/drawing/drawing_style.h"
#include "export/drawing/measurement_panel.h"
#include "export/drawing/noise_panel.h"
#include "export/drawing/solver_panels.h"
#include "export/drawing/workshop_panel.h"
#include "export/format/element_names.h"
#include "export/format/translated_text.h"
#include "model/bands.h"
#include "model/feed/coax_balun_design.h"
#include "model/feed/folded_dipole_design.h"
#include "model/yagi/design_warnings.h"
#include "text/cp437.h"
#include "text/translation.h"

using namespace cp437::literals;

namespace exports {

namespace {

// ---- Geometry, in millimetres of paper ----
constexpr double bottomMarginMm = 18;  // the footer stands in it
constexpr double blockGapMm = 4;
constexpr double footerAboveFrameMm = 2;
constexpr double longestElementDrawnMm = 100;
using style::smallFontMm;
using style::textFontMm;
using style::tickFontMm;
using style::titleFontMm;
// Drawing scales 1:n offered: these mantissas times a power of ten, whole numbers only.
constexpr std::array<double, 9> scaleMantissas = {1, 1.5, 2, 2.5, 3, 4, 5, 6, 8};
constexpr int largestScaleExponent = 4;
// Line widths.
constexpr Stroke titleBlockStroke{0.35};
constexpr Stroke elementStroke{0.5};
constexpr Stroke boomOutline = style::outlineStroke;
constexpr Stroke dimensionStroke = style::outlineStroke;
constexpr Stroke extensionStroke = style::extensionStroke;
constexpr Stroke ruleStroke = style::outlineStroke;
constexpr Stroke sketchStroke{0.35};
// Title block: its height, the inset of its texts, the baselines of the title, of the three
// columns' first lines (then one every titleLineStepMm) and of the last line.
constexpr double titleBlockHeightMm = 30;
constexpr double titleInsetMm = 3;
constexpr double titleBaselineMm = 6;
constexpr double titleFieldsBaselineMm = 11;
constexpr double titleLineStepMm = 4.2;
constexpr double titleFootBaselineMm = 27.5;
// The top view's header: its title and legend lines.
constexpr double viewHeaderHeightMm = 7;
constexpr double viewTitleBaselineMm = 2.8;
constexpr double viewLegendBaselineMm = 6.3;
constexpr double viewLegendStepMm = 3.3;
// A row of the top view: the note and element names above, the boom axis below them, the
// dimension line below the longest element, its extension lines and the position labels.
constexpr double rowNoteBaselineMm = 2.5;
constexpr double elementNameBaselineMm = 6;
constexpr double axisBelowRowTopMm = 8;
constexpr double dimensionBelowElementsMm = 3;
constexpr double extensionGapMm = 0.8;
constexpr double extensionOverrunMm = 1.5;
constexpr double positionLabelBelowDimensionMm = 2;
constexpr double rowBottomGapMm = 1;
constexpr double lengthLabelAboveBoomMm = 1.5;
constexpr double rotatedLabelShiftMm = 0.4;  // plus three quarters of the font size, beside the line
constexpr double labelRoomRightMm = 5;       // a row's last labels stand right of its last element
constexpr double thinnestBoomDrawnMm = 0.8;
// The table: row and head heights, baselines in them, the gap between column groups, and the
// fewest rows a part of the table carries when more are left.
constexpr double tableRowHeightMm = 4.4;
constexpr double tableHeadHeightMm = 9;
constexpr double tableHeadTitleBaselineMm = 3.4;
constexpr double tableHeadUnitBaselineMm = 6.8;
constexpr double tableHeadRuleMm = 8;
constexpr double tableRowBaselineMm = 3.3;
constexpr double tableGroupGapMm = 8;
constexpr std::size_t fewestTableRowsPerPart = 3;
// The columns are as narrow as their widest text and a gap allow, so that the drilling column
// leaves the table no wider than it was without it.
constexpr double nameColumnMm = 14;
constexpr double mmColumnMm = 18;
constexpr double inchColumnMm = 16;
constexpr double drillColumnMm = 19.5;       // "mm du bout"
constexpr double drillInchColumnMm = 23;     // "pouces du bout"
constexpr double spacingColumnMm = 21;       // "Espacement"
constexpr double protrusionColumnMm = 22.5;  // "Protubérance", the longest title
// The driven element's block: title, lines, and the sketch of the folded dipole beside or above them.
constexpr double drivenTitleBaselineMm = 3.5;
constexpr double drivenFirstLineMm = 8.5;
constexpr double drivenLineStepMm = 4.4;
constexpr double drivenSketchGapMm = 6;
constexpr double drivenSketchWidthMm = 38;
constexpr double drivenSketchHeightMm = 22;
constexpr double drivenNarrowWidthMm = 72;  // the narrow shape's widths
constexpr double drivenWidestNarrowMm = 100;
constexpr double drivenIndentMm = 3;  // of a figure's second line

const Colour boomFill = colours::boomGrey;

struct Context {
  const yagi::YagiDesign& d;
  const DrawingOptions& options;
  double scale;  // the n of 1:n
  bool inches;
  const yagi::Workshop& workshop;
};

std::size_t elementCountOf(const yagi::YagiDesign& d) { return static_cast<std::size_t>(yagi::listedElementCount(d)); }
std::string shortName(std::size_t index) { return elementShortNameOf(static_cast<int>(index)); }
// A length of the top view, in the unit the design was given in.
std::string viewLengthText(const Context& c, float mm) { return c.inches ? inchText(mm) : mmText(mm); }
std::string withInches(const Context& c, float mm) {
  return mmText(mm) + " mm" + (c.inches ? translatedMessage(N_(" = {} pouces"), {inchText(mm)}) : "");
}

// ---- Title block ----

// Words of `text` in lines no wider than `widthMm`, the lines after the first `indentMm` less.
std::vector<std::string> wrapped(const std::string& text, double widthMm, double indentMm, double fontMm,
                                 bool bold = false) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    const std::string longer = line.empty() ? word : line + " " + word;
    if (!line.empty() && estimatedTextWidthMm(longer, fontMm, bold) > widthMm - (lines.empty() ? 0 : indentMm)) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
    start = end + 1;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// The design's warnings under the block's last line, each in lines the width of the block (with
// room to spare: the text's width is an estimate).
std::vector<std::string> warningLinesOf(const Context& c, double width) {
  constexpr double estimateMargin = 0.85;
  std::vector<std::string> lines;
  for (const yagi::DesignWarning& warning : yagi::designWarnings(c.d))
    for (const std::string& line : wrapped(translatedMessage(N_("Attention : {}"), {translatedWarning(warning)}),
                                           (width - 2 * titleInsetMm) * estimateMargin, 0, textFontMm, true))
      lines.push_back(line);
  return lines;
}

double titleBlockHeightOf(const Context& c, double width) {
  return titleBlockHeightMm + double(warningLinesOf(c, width).size()) * titleLineStepMm;
}

void drawTitleBlock(DrawingPage& page, double left, double top, double width, const Context& c) {
  const yagi::YagiDesign& d = c.d;
  const std::vector<std::string> warnings = warningLinesOf(c, width);
  page.rect(left, top, width, titleBlockHeightOf(c, width), nullptr, &titleBlockStroke, "title-block");
  page.text(left + titleInsetMm, top + titleBaselineMm,
            translatedMessage(N_("Antenne Yagi DL6WU, {} éléments, {} MHz"),
                              {std::to_string(d.inputs.elementCount), megahertzText(d.inputs.centreFrequencyMhz)}),
            {titleFontMm, TextAnchor::start, true});
  const std::vector<std::vector<std::string>> columns = {
      {translatedMessage(N_("Fréquence : {} MHz"), {megahertzText(d.inputs.centreFrequencyMhz)}),
       translatedMessage(N_("Bande : {}"),
                         {d.band ? std::string(model::bands[*d.band].name) : _("hors des bandes amateur")}),
       translatedMessage(N_("Éléments : {}"), {std::to_string(d.inputs.elementCount)}),
       translatedMessage(N_("Montage : {}"), {text::translated(yagi::mountingDescriptionOf(d.inputs.mounting))})},
      {translatedMessage(N_("Diamètre des éléments : {}"), {withInches(c, d.elementDiameterMm)}),
       translatedMessage(N_("Diamètre du boom : {}"), {withInches(c, d.boomDiameterMm)}),
       translatedMessage(N_("Longueur du boom : {}"), {withInches(c, d.boomLengthMm)}),
       translatedMessage(N_("Boom à couper : {}"), {withInches(c, d.boomToCutMm)})},
      {translatedMessage(N_("Gain estimé : {} dBd"), {mmText(d.gainDbd)}),
       translatedMessage(N_("Faisceau horizontal à -3 dB : {}°"), {freeText(d.beamWidthHorizontalDeg)}),
       translatedMessage(N_("Faisceau vertical à -3 dB : {}°"), {freeText(d.beamWidthVerticalDeg)}),
       translatedMessage(N_("Correction du boom : {}"), {withInches(c, d.boomCorrection.correctionMm)})},
  };
  const double columnWidth = width / 3;
  for (std::size_t col = 0; col < columns.size(); ++col)
    for (std::size_t row = 0; row < columns[col].size(); ++row)
      page.text(left + titleInsetMm + double(col) * columnWidth,
                top + titleFieldsBaselineMm + double(row) * titleLineStepMm, columns[col][row], {}, "title-field");
  page.text(left + titleInsetMm, top + titleFootBaselineMm,
            sheetSignature(c.options.date) +
                translatedMessage(N_(" - Échelle du plan 1:{} - R réflecteur, DR dipôle replié, D1, D2... directeurs"),
                                  {wholeText(c.scale)}),
            {}, "title-field");
  for (std::size_t i = 0; i < warnings.size(); ++i)
    page.text(left + titleInsetMm, top + titleFootBaselineMm + double(i + 1) * titleLineStepMm, warnings[i],
              {textFontMm, TextAnchor::start, true}, "title-warning");
}

// ---- The top view, in strips as long as the room they stand in ----

// What every strip of the view shares.
struct ViewRows {
  double boomStartMm;  // along the boom from the reflector: the boom's ends
  double boomEndMm;
  double halfElementMm;  // half the longest element, on paper
  double boomDrawnMm;
  double heightMm;  // of every strip
};

ViewRows viewRowsOf(const Context& c) {
  const yagi::YagiDesign& d = c.d;
  ViewRows v{};
  v.boomStartMm = -double(yagi::boomEndMarginMm);
  v.boomEndMm = v.boomStartMm + double(d.boomToCutMm);
  double longestMm = 0;
  std::size_t longestLabel = 0;
  for (std::size_t i = 0; i < elementCountOf(d); ++i) {
    longestMm = std::max(longestMm, double(d.elementLengthMm[i]));
    longestLabel = std::max(longestLabel, viewLengthText(c, d.positionMm[i]).size());
  }
  v.halfElementMm = longestMm / 2 / c.scale;
  v.boomDrawnMm = std::max(double(d.boomDiameterMm) / c.scale, thinnestBoomDrawnMm);
  v.heightMm = axisBelowRowTopMm + 2 * v.halfElementMm + dimensionBelowElementsMm + positionLabelBelowDimensionMm +
               estimatedTextWidthMm(std::string(longestLabel, '0'), smallFontMm) + rowBottomGapMm;
  return v;
}

// A strip of the boom, from one point to another along it; the last strip holds the boom's end.
struct ViewStrip {
  double fromMm;
  double toMm;
  int row;  // from 0
  bool last;
  double widthMm(const Context& c) const { return (toMm - fromMm) / c.scale + labelRoomRightMm; }
};

std::size_t elementsBetween(const yagi::YagiDesign& d, double fromMm, double toMm, bool toTheEnd) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < elementCountOf(d); ++i)
    if (d.positionMm[i] >= fromMm && (toTheEnd || d.positionMm[i] < toMm)) ++n;
  return n;
}

// The strip from `fromMm` in a region `widthMm` wide: the rest of the boom when it fits, else as
// long as the width allows while it and the rest each hold two elements or more. None when the
// region is too narrow for that, or narrower than a strip worth drawing.
std::optional<ViewStrip> stripIn(const Context& c, const ViewRows& v, double fromMm, int row, double widthMm) {
  constexpr double narrowestStripMm = 60;
  const yagi::YagiDesign& d = c.d;
  const double reachMm = (widthMm - labelRoomRightMm) * c.scale;
  if (fromMm + reachMm >= v.boomEndMm - 1e-6) return ViewStrip{fromMm, v.boomEndMm, row, true};
  if (widthMm < narrowestStripMm) return std::nullopt;
  double toMm = fromMm + reachMm;
  const std::size_t count = elementCountOf(d);
  // The rest keeps two elements at least: the strip ends at the last but one.
  if (elementsBetween(d, toMm, v.boomEndMm, true) < 2 && count >= 2)
    toMm = std::min(toMm, double(d.positionMm[count - 2]));
  if (elementsBetween(d, fromMm, toMm, false) < 2) return std::nullopt;
  return ViewStrip{fromMm, toMm, row, false};
}

// The header's legend in lines no wider than the strip it stands over.
std::vector<std::string> viewLegendLinesOf(const Context& c, double widthMm) {
  const std::string unit = c.inches ? _("pouces") : "mm";
  return wrapped(translatedMessage(N_("Cotes en {0} : longueur de coupe le long de chaque élément, position depuis le "
                                      "réflecteur sous la ligne de cote ; réflecteur à {1} {0} du bout du boom."),
                                   {unit, viewLengthText(c, yagi::boomEndMarginMm)}),
                 widthMm, 0, smallFontMm);
}

double viewHeaderHeightOf(const Context& c, double widthMm) {
  return viewHeaderHeightMm + double(viewLegendLinesOf(c, widthMm).size() - 1) * viewLegendStepMm;
}

void drawViewHeader(DrawingPage& page, double left, double top, double widthMm, const Context& c) {
  page.text(left, top + viewTitleBaselineMm, translatedMessage(N_("Vue de dessus, échelle 1:{}"), {wholeText(c.scale)}),
            {textFontMm, TextAnchor::start, true}, "view-title");
  const std::vector<std::string> lines = viewLegendLinesOf(c, widthMm);
  for (std::size_t i = 0; i < lines.size(); ++i)
    page.text(left, top + viewLegendBaselineMm + double(i) * viewLegendStepMm, lines[i], {smallFontMm}, "drawing-note");
}

void drawViewRow(DrawingPage& page, double left, double top, const Context& c, const ViewRows& v,
                 const ViewStrip& strip) {
  const yagi::YagiDesign& d = c.d;
  const double fromMm = strip.fromMm;
  const double toMm = strip.toMm;
  const auto xOf = [&](double positionMm) { return left + (positionMm - fromMm) / c.scale; };
  const double axis = top + axisBelowRowTopMm + v.halfElementMm;
  const double dimension = axis + v.halfElementMm + dimensionBelowElementsMm;

  page.rect(xOf(fromMm), axis - v.boomDrawnMm / 2, (toMm - fromMm) / c.scale, v.boomDrawnMm, &boomFill, &boomOutline,
            "boom");
  const double balanceMm = v.boomStartMm + double(c.workshop.balanceFromBoomEndMm);
  if (balanceMm >= fromMm && (balanceMm < toMm || strip.last))
    drawBalanceMark(page, xOf(balanceMm), axis + v.boomDrawnMm / 2);
  if (strip.row > 0)
    page.text(xOf(fromMm), top + rowNoteBaselineMm,
              translatedMessage(N_("suite de la rangée {}"), {std::to_string(strip.row)}), {smallFontMm}, "row-note");
  if (!strip.last)
    page.text(xOf(toMm), top + rowNoteBaselineMm,
              translatedMessage(N_("suite rangée {}"), {std::to_string(strip.row + 2)}), {smallFontMm, TextAnchor::end},
              "row-note");

  std::optional<double> firstX;
  double lastX = 0;
  for (std::size_t i = 0; i < elementCountOf(d); ++i) {
    const double positionMm = d.positionMm[i];
    if (positionMm < fromMm || (positionMm >= toMm && !strip.last)) continue;
    const double x = xOf(d.positionMm[i]);
    const double half = double(d.elementLengthMm[i]) / 2 / c.scale;
    if (!firstX) firstX = x;
    lastX = x;
    const double labelX = x + rotatedLabelShiftMm + 0.75 * smallFontMm;
    page.line(x, axis - half, x, axis + half, elementStroke, "element");
    page.text(x, top + elementNameBaselineMm, shortName(i), {smallFontMm, TextAnchor::middle, true}, "element-name");
    page.text(labelX, axis - v.boomDrawnMm / 2 - lengthLabelAboveBoomMm, viewLengthText(c, d.elementLengthMm[i]),
              {smallFontMm, TextAnchor::start, false, -90}, "element-length");
    page.line(x, axis + half + extensionGapMm, x, dimension + extensionOverrunMm, extensionStroke, "extension");
    page.text(labelX, dimension + positionLabelBelowDimensionMm, viewLengthText(c, d.positionMm[i]),
              {smallFontMm, TextAnchor::end, false, -90}, "position");
  }
  if (firstX) page.line(*firstX, dimension, std::max(lastX, *firstX), dimension, dimensionStroke, "dimension");
}

// ---- The table of the elements ----

struct TableColumn {
  std::string title;
  std::string unit;
  double widthMm;
};

std::vector<TableColumn> tableColumnsOf(const Context& c) {
  const std::string inches = _("pouces");
  std::vector<TableColumn> columns = {{_("Élément"), "", nameColumnMm}, {_("Coupe"), "mm", mmColumnMm}};
  if (c.inches) columns.push_back({_("Coupe"), inches, inchColumnMm});
  columns.push_back({_("Électrique"), "mm", mmColumnMm});
  columns.push_back({_("Position"), "mm", mmColumnMm});
  if (c.inches) columns.push_back({_("Position"), inches, inchColumnMm});
  columns.push_back({_("Perçage"), _("mm du bout"), drillColumnMm});
  if (c.inches) columns.push_back({_("Perçage"), _("pouces du bout"), drillInchColumnMm});
  columns.push_back({_("Espacement"), "mm", spacingColumnMm});
  if (c.inches) columns.push_back({_("Espacement"), inches, inchColumnMm});
  if (c.d.protrusions) {
    columns.push_back({_("Protubérance"), "mm", protrusionColumnMm});
    if (c.inches) columns.push_back({_("Protubérance"), inches, protrusionColumnMm});
  }
  return columns;
}

std::vector<std::string> tableCellsOf(const Context& c, std::size_t i) {
  const yagi::YagiDesign& d = c.d;
  std::vector<std::string> cells = {shortName(i), mmText(d.elementLengthMm[i])};
  if (c.inches) cells.push_back(inchText(d.elementLengthMm[i]));
  cells.push_back(mmText(d.electricalLengthMm[i]));
  cells.push_back(mmText(d.positionMm[i]));
  if (c.inches) cells.push_back(inchText(d.positionMm[i]));
  cells.push_back(mmText(d.boomPositionMm[i]));
  if (c.inches) cells.push_back(inchText(d.boomPositionMm[i]));
  cells.push_back(i > 0 ? mmText(d.spacingMm[i - 1]) : "");
  if (c.inches) cells.push_back(i > 0 ? inchText(d.spacingMm[i - 1]) : "");
  if (d.protrusions) {
    cells.push_back(mmText(d.protrusions->protrusionMm[i]));
    // The results file's inch value of the protrusion, from its unrounded mm value.
    if (c.inches) cells.push_back(inchValueText(d.protrusions->protrusionInch[i]));
  }
  return cells;
}

double tableGroupWidthOf(const std::vector<TableColumn>& columns) {
  double width = 0;
  for (const TableColumn& col : columns) width += col.widthMm;
  return width;
}

void drawTableGroup(DrawingPage& page, double left, double top, const Context& c,
                    const std::vector<TableColumn>& columns, std::size_t first, std::size_t end) {
  double x = left;
  page.beginGroup("table-head");
  for (std::size_t col = 0; col < columns.size(); ++col) {
    const double at = col == 0 ? x : x + columns[col].widthMm;
    page.text(at, top + tableHeadTitleBaselineMm, columns[col].title,
              {textFontMm, col == 0 ? TextAnchor::start : TextAnchor::end, true});
    if (!columns[col].unit.empty())
      page.text(at, top + tableHeadUnitBaselineMm, columns[col].unit, {textFontMm, TextAnchor::end});
    x += columns[col].widthMm;
  }
  page.endGroup();
  page.line(left, top + tableHeadRuleMm, x, top + tableHeadRuleMm, ruleStroke);
  for (std::size_t i = first; i < end; ++i) {
    const double rowTop = top + tableHeadHeightMm + double(i - first) * tableRowHeightMm;
    const std::vector<std::string> cells = tableCellsOf(c, i);
    page.beginGroup("table-row");
    double cellX = left;
    for (std::size_t col = 0; col < columns.size(); ++col) {
      page.text(col == 0 ? cellX : cellX + columns[col].widthMm, rowTop + tableRowBaselineMm, cells[col],
                {textFontMm, col == 0 ? TextAnchor::start : TextAnchor::end});
      cellX += columns[col].widthMm;
    }
    page.endGroup();
  }
}

// ---- The driven element as built ----

// Two shapes of the block: wide (the figures, the sketch right of them) and narrow (the sketch
// above the figures). Either wraps its figures to the width of the room it stands in.
struct DrivenLine {
  std::string text;
  bool continued;  // the rest of the figure above, indented
};

struct DrivenBlock {
  bool sketchAbove;
  std::vector<DrivenLine> lines;
  double width;
  double height;
};

std::vector<std::string> drivenFiguresOf(const Context& c) {
  const yagi::YagiDesign& d = c.d;
  const feed::FoldedDipoleResult folded = feed::computeFoldedDipole(d.inputs.centreFrequencyMhz);
  const std::string spacingInches =
      c.inches ? translatedMessage(N_(" ({} à {} pouces)"),
                                   {inchText(folded.smallestSpacingMm), inchText(folded.largestSpacingMm)})
               : "";
  std::vector<std::string> figures;
  figures.push_back(translatedMessage(N_("Longueur hors tout (L) : {}"), {withInches(c, folded.overallLengthMm)}));
  // The solver's length sits beside the method's: where the adjustment procedure starts from.
  if (c.options.tuned)
    figures.push_back(translatedMessage(N_("Longueur accordée par nec2c (réactance nulle), départ du réglage : {}"),
                                        {withInches(c, c.options.tuned->drivenLengthMm)}));
  figures.push_back(
      translatedMessage(N_("Écartement des branches d'axe à axe (e) : {} à {} mm{}"),
                        {mmText(folded.smallestSpacingMm), mmText(folded.largestSpacingMm), spacingInches}));
  if (d.protrusions)
    figures.push_back(translatedMessage(N_("Protubérance depuis l'épaulement : {} de chaque côté"),
                                        {withInches(c, d.protrusions->protrusionMm[1])}));
  figures.push_back(translatedMessage(N_("Tolérance de coupe : ± {}"), {withInches(c, d.toleranceMm)}));
  figures.push_back(translatedMessage(N_("Boom à couper : {}"), {withInches(c, d.boomToCutMm)}));
  // The balun (at the middle of the cut branch, as the sketch shows) with the balun calculator's
  // length, its inch value as the calculator gives it.
  const feed::BalunResult balun = feed::computeBalunLength(d.inputs.centreFrequencyMhz, c.options.velocityFactor);
  figures.push_back(translatedMessage(
      N_("Alimentation : balun 4:1 en câble coaxial, coefficient de vélocité {} : {} mm{}"),
      {fractionText(c.options.velocityFactor), mmText(balun.halfWaveLengthMm),
       c.inches ? translatedMessage(N_(" = {} pouces"), {inchValueText(balun.halfWaveLengthIn)}) : ""}));
  return figures;
}

std::string drivenTitle() { return _("Dipôle replié DR, tel qu'à construire"); }

// The figures in lines no wider than `width` (a line each when that is 0).
std::vector<DrivenLine> drivenLinesOf(const std::vector<std::string>& figures, double width) {
  std::vector<DrivenLine> lines;
  for (const std::string& figure : figures) {
    const std::vector<std::string> parts =
        width > 0 ? wrapped(figure, width, drivenIndentMm, smallFontMm) : std::vector<std::string>{figure};
    for (std::size_t i = 0; i < parts.size(); ++i) lines.push_back({parts[i], i > 0});
  }
  return lines;
}

DrivenBlock wideDrivenBlock(const std::vector<std::string>& figures, double textWidth = 0) {
  DrivenBlock b{false, drivenLinesOf(figures, textWidth), 0, 0};
  double widest = estimatedTextWidthMm(drivenTitle(), textFontMm, true);
  for (const DrivenLine& line : b.lines)
    widest = std::max(widest, estimatedTextWidthMm(line.text, smallFontMm) + (line.continued ? drivenIndentMm : 0));
  b.width = widest + drivenSketchGapMm + drivenSketchWidthMm;
  b.height = std::max(drivenFirstLineMm + double(b.lines.size() - 1) * drivenLineStepMm + 1.5,
                      drivenTitleBaselineMm + 2 + drivenSketchHeightMm);
  return b;
}

DrivenBlock narrowDrivenBlock(const std::vector<std::string>& figures, double width) {
  DrivenBlock b{true, drivenLinesOf(figures, width), width, 0};
  b.height = drivenTitleBaselineMm + 2 + drivenSketchHeightMm + double(b.lines.size()) * drivenLineStepMm;
  return b;
}

// The folded dipole, not to scale: two branches joined by half-turns at their ends, the lower
// one cut in its middle for the feed, with L (overall length) and e (branch spacing) marked.
void drawFoldedDipoleSketch(DrawingPage& page, double left, double top) {
  constexpr double pi = 3.14159265358979;
  constexpr int arcSteps = 8;
  const double width = drivenSketchWidthMm;
  const double upper = top + 7;
  const double lower = top + 13;
  const double bend = (lower - upper) / 2;
  const double middle = (upper + lower) / 2;
  const double feedGap = 2;
  const double centre = left + width / 2;
  std::vector<Point> outline = {{centre - feedGap / 2, lower}};
  // The left end from the bottom round to the top, then the right end from the top round down.
  const auto halfTurn = [&](double cx, double fromDeg) {
    for (int k = 0; k <= arcSteps; ++k) {
      const double a = (fromDeg - 180.0 * k / arcSteps) * pi / 180;
      outline.push_back({cx + bend * std::cos(a), middle - bend * std::sin(a)});
    }
  };
  halfTurn(left + bend, 270);
  halfTurn(left + width - bend, 90);
  outline.push_back({centre + feedGap / 2, lower});
  page.polyline(outline, sketchStroke, "folded-dipole");
  for (double x : {centre - feedGap / 2, centre + feedGap / 2}) page.line(x, lower, x, lower + 4, extensionStroke);
  page.text(centre, lower + 7, "balun 4:1", {tickFontMm, TextAnchor::middle});
  page.line(left, top + 3.5, left + width, top + 3.5, extensionStroke);
  page.line(left, top + 2.5, left, top + 4.5, extensionStroke);
  page.line(left + width, top + 2.5, left + width, top + 4.5, extensionStroke);
  page.text(centre, top + 2.8, "L", {smallFontMm, TextAnchor::middle, true});
  page.line(left + width + 1.5, upper, left + width + 1.5, lower, extensionStroke);
  page.text(left + width + 2.5, middle + 0.9, "e", {smallFontMm, TextAnchor::start, true});
}

void drawDrivenBlock(DrawingPage& page, double left, double top, const DrivenBlock& b) {
  page.text(left, top + drivenTitleBaselineMm, drivenTitle(), {textFontMm, TextAnchor::start, true}, "driven-title");
  const double sketchTop = top + drivenTitleBaselineMm + 2;
  const double firstLine =
      b.sketchAbove ? sketchTop + drivenSketchHeightMm + drivenLineStepMm - 1 : top + drivenFirstLineMm;
  for (std::size_t i = 0; i < b.lines.size(); ++i) {
    const DrivenLine& line = b.lines[i];
    page.text(left + (line.continued ? drivenIndentMm : 0), firstLine + double(i) * drivenLineStepMm, line.text,
              {smallFontMm}, line.continued ? "driven-field-continued" : "driven-field");
  }
  drawFoldedDipoleSketch(page, b.sketchAbove ? left + 4 : left + b.width - drivenSketchWidthMm - 3, sketchTop);
}

// ---- One drawing at one scale ----

class Sheets {
 public:
  explicit Sheets(const Paper& paper) : layout(paper, drawingMarginMm, bottomMarginMm, blockGapMm) {}
  DrawingPage& pageOf(const Placement& p) {
    if (pages.size() <= p.page) pages.resize(p.page + 1);
    return pages[p.page];
  }
  SheetLayout layout;
  std::vector<DrawingPage> pages;
};

struct PlacedTable {
  std::size_t parts;
  Placement last;  // of the last part
};

// The table in one block of rows per page, each under its own head: from the first page after
// `after` with room for a few rows, on each page the free region that holds the most of them.
PlacedTable placeTable(Sheets& sheets, const Context& c, Placement after) {
  const std::vector<TableColumn> columns = tableColumnsOf(c);
  const double groupWidth = tableGroupWidthOf(columns);
  const std::size_t count = elementCountOf(c.d);
  const auto groupsAcross = [&](double width) {
    return static_cast<std::size_t>(
        std::max(0.0, std::floor((width + tableGroupGapMm + 1e-9) / (groupWidth + tableGroupGapMm))));
  };
  const auto rowsDown = [&](double height) {
    return static_cast<std::size_t>(std::max(0.0, std::floor((height - tableHeadHeightMm + 1e-9) / tableRowHeightMm)));
  };
  std::size_t next = 0;
  std::size_t parts = 0;
  Placement last = after;
  while (next < count) {
    ++parts;
    const std::size_t left = count - next;
    const std::size_t wanted = std::min(left, fewestTableRowsPerPart);
    const auto rowsIn = [&](const FreeRegion& r) { return std::min(left, groupsAcross(r.width) * rowsDown(r.height)); };
    FreeRegion region = sheets.layout.firstRegion([&](const FreeRegion& r) { return rowsIn(r) >= wanted; }, &after);
    while (const auto roomier = sheets.layout.findRegion(
               [&](const FreeRegion& r) { return r.page == region.page && rowsIn(r) > rowsIn(region); }, &after))
      region = *roomier;
    const std::size_t down = std::max<std::size_t>(1, rowsDown(region.height));
    const std::size_t across = std::max<std::size_t>(1, groupsAcross(region.width));
    std::size_t taken = std::min(left, down * across);
    // Never a part of one or two rows left for later when fewer could go here.
    if (taken < left && left - taken < fewestTableRowsPerPart &&
        left - fewestTableRowsPerPart >= fewestTableRowsPerPart)
      taken = left - fewestTableRowsPerPart;
    // The fewest groups that hold the rows, balanced: the rest of the width stays free.
    const std::size_t groups = (taken + down - 1) / down;
    const std::size_t perGroup = (taken + groups - 1) / groups;
    const double width = double(groups) * groupWidth + double(groups - 1) * tableGroupGapMm;
    const double height = tableHeadHeightMm + double(perGroup) * tableRowHeightMm;
    const Placement at = sheets.layout.take(region, width, height);
    last = at;
    DrawingPage& page = sheets.pageOf(at);
    for (std::size_t g = 0; g < groups && next < count; ++g) {
      const std::size_t end = std::min(count, next + perGroup);
      drawTableGroup(page, at.x + double(g) * (groupWidth + tableGroupGapMm), at.y, c, columns, next, end);
      next = end;
    }
    after = Placement{at.page + 1, 0, 0};  // the rest on the next pages
  }
  return {parts, last};
}

// The driven element's block in the first free region that holds it: wide with a line per figure,
// else wide with its figures wrapped to the region, else narrow as wide as the region (within the
// narrow shape's widths).
void placeDrivenBlock(Sheets& sheets, const Context& c, const Placement& after) {
  const std::vector<std::string> figures = drivenFiguresOf(c);
  const DrivenBlock wide = wideDrivenBlock(figures);
  const auto shapeFor = [&](const FreeRegion& r) -> std::optional<DrivenBlock> {
    const auto holds = [&](const DrivenBlock& b) { return r.width >= b.width - 1e-9 && r.height >= b.height - 1e-9; };
    if (holds(wide)) return wide;
    const double textWidth = r.width - drivenSketchGapMm - drivenSketchWidthMm;
    if (textWidth >= drivenNarrowWidthMm) {
      if (DrivenBlock b = wideDrivenBlock(figures, textWidth); holds(b)) return b;
    }
    if (r.width >= drivenNarrowWidthMm) {
      if (DrivenBlock b = narrowDrivenBlock(figures, std::min(r.width, drivenWidestNarrowMm)); holds(b)) return b;
    }
    return std::nullopt;
  };
  const auto region = sheets.layout.findRegion([&](const FreeRegion& r) { return shapeFor(r).has_value(); }, &after);
  const DrivenBlock chosen = region ? *shapeFor(*region) : wide;
  const Placement at = region ? sheets.layout.take(*region, chosen.width, chosen.height)
                              : sheets.layout.place(chosen.width, chosen.height, &after);
  drawDrivenBlock(sheets.pageOf(at), at.x, at.y, chosen);
}

struct PlacedView {
  int strips;
  Placement last;  // of the last strip
};

// The view's strips, each in the first free region after the one before that holds a strip worth
// drawing (a page is added only when none does); the header over the first strip, as wide as it.
PlacedView placeView(Sheets& sheets, const Context& c, const Placement& after) {
  SheetLayout& layout = sheets.layout;
  const ViewRows v = viewRowsOf(c);
  double fromMm = v.boomStartMm;
  Placement at = after;
  for (int row = 0;; ++row) {
    const auto fits = [&](const FreeRegion& r) {
      const double headerMm = row == 0 ? viewHeaderHeightOf(c, r.width) + blockGapMm : 0;
      return r.height >= headerMm + v.heightMm - 1e-9 && stripIn(c, v, fromMm, row, r.width).has_value();
    };
    FreeRegion region = layout.firstRegion(fits, &at);
    if (row == 0) {
      const double headerMm = viewHeaderHeightOf(c, region.width);
      const Placement header = layout.take(region, region.width, headerMm);
      drawViewHeader(sheets.pageOf(header), header.x, header.y, region.width, c);
      region = {region.page, region.x, region.y + headerMm + blockGapMm, region.width,
                region.height - headerMm - blockGapMm};
    }
    // A region a new page gives holds a strip, however narrow the design makes it.
    const ViewStrip strip =
        stripIn(c, v, fromMm, row, region.width).value_or(ViewStrip{fromMm, v.boomEndMm, row, true});
    at = layout.take(region, std::min(region.width, strip.widthMm(c)), v.heightMm);
    drawViewRow(sheets.pageOf(at), at.x, at.y, c, v, strip);
    if (strip.last) return {row + 1, at};
    fromMm = strip.toMm;
  }
}

// The workshop panel in the first free region that holds it at its width (within the content's),
// else on a page of its own.
void placeWorkshopPanel(Sheets& sheets, const Context& c, const Placement& after) {
  const double full = sheets.layout.contentWidth();
  const auto widthIn = [&](const FreeRegion& r) { return std::min(r.width, full); };
  const auto region = sheets.layout.findRegion(
      [&](const FreeRegion& r) {
        return widthIn(r) >= narrowestWorkshopPanelMm - 1e-9 &&
               workshopPanelHeightMm(c.d, c.workshop, widthIn(r)) <= r.height + 1e-9;
      },
      &after);
  const double width = region ? widthIn(*region) : full;
  const double height = workshopPanelHeightMm(c.d, c.workshop, width);
  const Placement at = region ? sheets.layout.take(*region, width, height) : sheets.layout.place(width, height, &after);
  drawWorkshopPanel(sheets.pageOf(at), at.x, at.y, width, c.d, c.workshop);
}

// A drawing at one scale, with what makes it easier to read when two take as many pages.
// The orders of the view and the table: the view then the table, the table then the view, or
// the view then the table in the room it leaves from the first page on (one block per page still).
enum class Order { viewThenTable, tableThenView, tableInTheRoomLeft };

struct ScaledDrawing {
  DrawingDocument document;
  std::size_t pagesBeforeWorkshop;  // the pages of everything but the workshop panel
  std::size_t tableParts;
  int viewRows;
  Order order;
};

ScaledDrawing drawAtScale(const yagi::YagiDesign& d, const DrawingOptions& options, double scale, Order order,
                          const yagi::Workshop& workshop) {
  const Context c{d, options, scale, d.inputs.units == model::LengthUnit::inches, workshop};
  Sheets sheets(options.paper);
  SheetLayout& layout = sheets.layout;
  const double width = layout.contentWidth();

  const Placement title = layout.place(width, titleBlockHeightOf(c, width));
  drawTitleBlock(sheets.pageOf(title), title.x, title.y, width, c);
  PlacedTable table{0, title};
  if (order == Order::tableThenView) table = placeTable(sheets, c, title);
  const PlacedView view = placeView(sheets, c, table.last);
  Placement at = view.last;
  if (order != Order::tableThenView) table = placeTable(sheets, c, order == Order::viewThenTable ? at : title);
  placeDrivenBlock(sheets, c, title);
  if (options.solver) {
    const PanelSize polar = polarPanelSize(width);
    at = layout.place(polar.width, polar.height, &title);
    drawPolarPanel(sheets.pageOf(at), at.x, at.y, width, d, *options.solver);
    const PanelSize sweep = sweepPanelSize(width);
    at = layout.place(sweep.width, sweep.height, &at);
    drawSweepPanel(sheets.pageOf(at), at.x, at.y, width, *options.solver);
    if (options.solver->noise) {
      const PanelSize noise = noisePanelSize(width);
      at = layout.place(noise.width, noise.height, &at);
      drawNoisePanel(sheets.pageOf(at), at.x, at.y, width, *options.solver->noise);
    }
  }
  const std::size_t pagesBeforeWorkshop = layout.pageCount();
  placeWorkshopPanel(sheets, c, title);

  DrawingDocument document;
  document.paper = options.paper;
  document.date = options.date;
  document.title =
      translatedMessage(N_("YAGOPLAN : antenne Yagi, {} éléments, {} MHz"),
                        {std::to_string(d.inputs.elementCount), megahertzText(d.inputs.centreFrequencyMhz)});
  document.pages = std::move(sheets.pages);
  document.pages.resize(layout.pageCount());
  const Paper& paper = options.paper;
  for (std::size_t i = 0; i < document.pages.size(); ++i) {
    DrawingPage& page = document.pages[i];
    drawSheetFrame(page, paper);
    page.text(
        paper.widthMm - drawingMarginMm, paper.heightMm - drawingFrameInsetMm - footerAboveFrameMm,
        sheetSignature(options.date) +
            translatedMessage(N_(" - page {} / {}"), {std::to_string(i + 1), std::to_string(document.pages.size())}),
        {smallFontMm, TextAnchor::end}, "footer");
  }
  return {std::move(document), pagesBeforeWorkshop, table.parts, view.strips, order};
}

// The scales 1:n worth trying, largest drawing first: the longest element no longer than
// longestElementDrawnMm, neighbouring elements at least readableElementGapMm apart.
std::vector<double> readableScalesOf(const yagi::YagiDesign& d) {
  double longestMm = 0;
  double closestMm = 0;
  for (std::size_t i = 0; i < elementCountOf(d); ++i) {
    longestMm = std::max(longestMm, double(d.elementLengthMm[i]));
    const double spacingMm = i > 0 ? double(d.spacingMm[i - 1]) : 0;
    if (spacingMm > 0) closestMm = closestMm == 0 ? spacingMm : std::min(closestMm, spacingMm);
  }
  std::vector<double> scales;
  double smallestDrawing = 1;
  for (int exponent = 0; exponent <= largestScaleExponent; ++exponent) {
    for (double mantissa : scaleMantissas) {
      const double n = mantissa * std::pow(10.0, exponent);
      if (n != std::floor(n)) continue;
      smallestDrawing = n;
      if (longestMm / n > longestElementDrawnMm) continue;
      if (closestMm > 0 && closestMm / n < readableElementGapMm)
        return scales.empty() ? std::vector<double>{n} : scales;
      scales.push_back(n);
    }
  }
  return scales.empty() ? std::vector<double>{smallestDrawing} : scales;
}

}  // namespace

DrawingDocument layOutDesignDrawing(const yagi::YagiDesign& design, const DrawingOptions& options) {
  // The fewest pages without the workshop panel, then with it (the panel takes the room left, a
  // page of its own only when none is); then the table in the fewest parts, the view in the
  // fewest rows, the orders as listed; then the largest drawing (the scales come largest first).
  const auto rank = [](const ScaledDrawing& s) {
    return std::tuple(s.pagesBeforeWorkshop, s.document.pages.size(), s.tableParts, s.viewRows, s.order);
  };
  const yagi::Workshop workshop =
      yagi::computeWorkshop(design, options.workshop ? *options.workshop : yagi::workshopDefaultsOf(design));
  std::optional<ScaledDrawing> best;
  for (double scale : readableScalesOf(design)) {
    for (Order order : {Order::viewThenTable, Order::tableThenView, Order::tableInTheRoomLeft}) {
      ScaledDrawing drawing = drawAtScale(design, options, scale, order, workshop);
      if (!best || rank(drawing) < rank(*best)) best = std::move(drawing);
    }
  }
  if (options.measured)
    best->document.pages.push_back(drawMeasurementPage(design, *options.measured, options.paper, options.date));
  return std::move(best->document);
}

}  // namespace exports
