/*
 * Lays out the drawing of a stacked array of Yagis as a DrawingDocument. The first page holds the
 * title, the front view with its dimensions, a column of harness figures, the divider's
 * cross-sections and, when it fits, the cut list. A page for the cut list follows only when it
 * does not fit, and a solver page follows only when the array carries solver results. The helpers
 * draw onto a DrawingPage at a given left and top in mm. layOutStack keeps one shared vertical
 * cursor for the figures column, so the divider and the cut list sit wherever the lines above them
 * end. Page numbers go on last, once the page count is known.
 */
#include "export/drawing/stack_drawing.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "export/drawing/drawing_numbers.h"
#include "export/drawing/drawing_style.h"
#include "export/drawing/plot_axis.h"
#include "export/drawing/solver_panels.h"
#include "export/drawing/warning_lines.h"
#include "export/drawing/workshop_panel.h"
#include "export/format/element_names.h"
#include "export/format/translated_text.h"
#include "model/units.h"
#include "text/cp437.h"
#include "text/translation.h"

using namespace cp437::literals;

namespace exports {

namespace {

using style::smallFontMm;
using style::textFontMm;
using style::tickFontMm;
using style::titleFontMm;
// Vertical step between lines of figures, used by both the harness column and the solver page's
// figures.
constexpr double lineStepMm = 4.4;
// Width of the figures column at the right of the first page. It is also the width the cut list
// must fit into on that page.
constexpr double figuresWidthMm = 100;
// Square each divider cross-section is scaled into. It also sets the gap between the two sections
// and the room left under them before the cut list.
constexpr double dividerBoxMm = 40;

const Stroke elementStroke{0.6};
const Stroke boomStroke{0.4};
const Stroke lineStroke{0.35, colours::curveBlue, 1.2};
const Stroke dimensionStroke{0.2, colours::gridGrey};
const Stroke conductorStroke{0.4};

// mmText's text with its final character dropped, used for the two beam widths on the solver page.
std::string fixedOne(float value) {
  std::string text = mmText(value);
  return text.substr(0, text.size() - 1);
}

// The mm figure, followed by the translated inch figure only when the design works in inches.
std::string withInches(float mm, bool inches) {
  return mmText(mm) + " mm" + (inches ? translatedMessage(N_(" = {} pouces"), {inchText(mm)}) : "");
}

// A distance dimensioned between two points on a line, its value beside it.
void dimension(DrawingPage& page, Point from, Point to, const std::string& text, bool vertical) {
  page.line(from.x, from.y, to.x, to.y, dimensionStroke, "dimension");
  const double tick = 1.5;
  // Both ends get a 1.5 mm tick across the line. A vertical dimension's text is rotated -90° and
  // sits 2 mm to its left; a horizontal one's text sits 1.5 mm above its midpoint.
  if (vertical) {
    page.line(from.x - tick, from.y, from.x + tick, from.y, dimensionStroke);
    page.line(to.x - tick, to.y, to.x + tick, to.y, dimensionStroke);
    page.text(from.x - 2, (from.y + to.y) / 2, text, {smallFontMm, TextAnchor::middle, false, -90}, "distance");
  } else {
    page.line(from.x, from.y - tick, from.x, from.y + tick, dimensionStroke);
    page.line(to.x, to.y - tick, to.x, to.y + tick, dimensionStroke);
    page.text((from.x + to.x) / 2, from.y - 1.5, text, {smallFontMm, TextAnchor::middle}, "distance");
  }
}

// The Yagis from the front: each its longest element across and its boom, the harness's lines
// from the booms straight to the divider at the centre (the reach they must cover).
void drawFrontView(DrawingPage& page, double left, double top, double width, double height, const StackedArray& a) {
  const yagi::YagiDesign& d = a.design;
  const bool inches = d.inputs.units == model::LengthUnit::inches;
  const auto positions = yagi::stackPositionsOf(a.inputs);
  const double elementMm = d.elementLengthMm[0];
  // The spans start at one element across and 0.3 of it tall, so a single Yagi at the origin still
  // has a size. Each position widens them to twice its offset plus a full element, e.g. y = ±1000
  // with a 3000 mm element gives spanY = 5000.
  double spanY = elementMm, spanZ = elementMm * 0.3;
  for (const auto& p : positions) {
    spanY = std::max(spanY, 2 * std::abs(double(p.yMm)) + elementMm);
    spanZ = std::max(spanZ, 2 * std::abs(double(p.zMm)) + elementMm * 0.3);
  }
  // The larger of the two ratios makes both spans fit. 20 mm across and 30 mm down are kept for
  // the title and the dimensions, e.g. spanY 5000 on a 200 mm view gives 5000 / 180 ≈ 27.8.
  const double scale = std::max(spanY / (width - 20), spanZ / (height - 30));  // mm of antenna per mm of paper
  const double cx = left + width / 2;
  // The centre sits 12 mm below the top, under the title, in the middle of the remaining height.
  const double cy = top + 12 + (height - 30) / 2;
  // Page y grows downwards, so a higher z is subtracted.
  const auto at = [&](const yagi::StackPosition& p) { return Point{cx + p.yMm / scale, cy - p.zMm / scale}; };
  page.text(left, top + 4,
            translatedMessage(N_("Vue de face (dans l'axe des booms), échelle 1:{}"), {wholeText(scale)}),
            {textFontMm, TextAnchor::start, true}, "view-title");
  for (const auto& p : positions) {
    const Point c = at(p);
    page.line(c.x - elementMm / 2 / scale, c.y, c.x + elementMm / 2 / scale, c.y, elementStroke, "element");
    // The boom's circle keeps at least a 0.8 mm radius so it stays visible at large scales.
    page.circle(c.x, c.y, std::max(0.8, double(d.boomDiameterMm) / 2 / scale), boomStroke, "boom");
    // Every boom's line runs to the array's centre, where the divider is drawn next.
    page.line(c.x, c.y, cx, cy, lineStroke, "feed-line");
  }
  page.rect(cx - 1.5, cy - 1.5, 3, 3, &colours::curveBlue, nullptr, "divider");
  // front() and back() require at least one stack position.
  const yagi::StackPosition last = positions.back();
  const yagi::StackPosition first = positions.front();
  if (usesHorizontalDistance(a.inputs.layout)) {
    // The horizontal dimension sits 6 mm above the higher of the two end booms. Its far end takes
    // the last boom's y with the first boom's z so the line stays level.
    const double y = std::min(at(first).y, at(last).y) - 6;
    dimension(page, {at(first).x, y}, {at({last.yMm, first.zMm}).x, y},
              withInches(a.inputs.distanceHorizontalMm, inches), false);
  }
  if (usesVerticalDistance(a.inputs.layout)) {
    // The vertical dimension sits 5 mm left of the leftmost element tip of the two end booms, and
    // runs straight up at the first boom's y.
    const double x = std::min(at(first).x, at(last).x) - elementMm / 2 / scale - 5;
    dimension(page, {x, at(first).y}, {x, at({first.yMm, last.zMm}).y}, withInches(a.inputs.distanceVerticalMm, inches),
              true);
  }
  page.text(cx + 2.5, cy + 4.5, _("coupleur"), {smallFontMm}, "divider-label");
}

// The divider's cross-sections: the round inner conductor in a round tube, and in a square one.
void drawDivider(DrawingPage& page, double left, double top, const StackedArray& a) {
  const yagi::Harness& h = a.harness;
  const bool inches = a.design.inputs.units == model::LengthUnit::inches;
  // A whole scale of at least 1 that fits the round tube's outer size into the box less 8 mm, e.g.
  // 70 mm / 32 → ceil(2.19) = 3, drawn 1:3.
  const double scale = std::max(1.0, std::ceil(double(h.dividerRoundOuterMm) / (dividerBoxMm - 8)));
  const double r = h.dividerRoundOuterMm / 2 / scale, ri = h.dividerInnerMm / 2 / scale;
  const double s = h.dividerSquareOuterMm / scale;
  const double cy = top + 8 + dividerBoxMm / 2;
  // The square section's centre sits one and a half boxes plus 6 mm right of the left edge,
  // leaving a gap after the round one.
  const double c1 = left + dividerBoxMm / 2, c2 = left + dividerBoxMm * 1.5 + 6;
  page.text(left, top + 3, translatedMessage(N_("Coupes du coupleur, échelle 1:{}"), {wholeText(scale)}),
            {textFontMm, TextAnchor::start, true}, "divider-title");
  page.circle(c1, cy, r, conductorStroke, "outer-round");
  page.circle(c1, cy, ri, conductorStroke, "inner");
  page.rect(c2 - s / 2, cy - s / 2, s, s, nullptr, &conductorStroke, "outer-square");
  page.circle(c2, cy, ri, conductorStroke, "inner");
  page.text(c1, cy + dividerBoxMm / 2 + 3,
            translatedMessage(N_("tube rond, diamètre int. {}"), {withInches(h.dividerRoundOuterMm, inches)}),
            {smallFontMm, TextAnchor::middle}, "divider-figure");
  page.text(c2, cy + dividerBoxMm / 2 + 3,
            translatedMessage(N_("tube carré, côté int. {}"), {withInches(h.dividerSquareOuterMm, inches)}),
            {smallFontMm, TextAnchor::middle}, "divider-figure");
}

// The scan: the array's gain against each distance scanned, the distance the design uses marked,
// and the table of its points. Distances in the design's unit.
void drawScan(DrawingPage& page, double left, double top, double width, double height, const StackedArray& a) {
  // Dereferences the solver results, so the array must have them.
  const ArraySolver& s = *a.solver;
  const bool inches = a.design.inputs.units == model::LengthUnit::inches;
  // Both the axis range and the plotted points go through this conversion, so they agree in the
  // design's unit.
  const auto inUnit = [&](double mm) { return inches ? double(model::inchesOf(float(mm))) : mm; };
  page.text(left, top + 4, _("Balayage de la distance entre booms (nec2c)"), {textFontMm, TextAnchor::start, true},
            "scan-title");
  // The plot takes 55% of the width and the table the rest. The 12 mm on the left holds the gain
  // ticks and the rotated axis name at -9, and 28 mm below holds the tick labels, axis name and
  // legend.
  const double plotLeft = left + 12, plotTop = top + 10, plotWidth = width * 0.55 - 14, plotHeight = height - 28;
  // The extremes start at ±1e300 so the first scan point replaces them.
  double lowMm = 1e300, highMm = -1e300, lowDb = 1e300, highDb = -1e300;
  for (const ArrayScanPoint& p : s.scan) {
    lowMm = std::min(lowMm, inUnit(p.distanceMm)), highMm = std::max(highMm, inUnit(p.distanceMm));
    lowDb = std::min(lowDb, double(p.gainDbi)), highDb = std::max(highDb, double(p.gainDbi));
  }
  const Axis gain = axisOf(lowDb, highDb, 2);
  const Axis distance = axisCovering(lowMm, highMm, 6);
  // Linear map of each axis onto the frame; y is inverted so that a higher gain is drawn higher.
  const auto x = [&](double v) { return plotLeft + (v - distance.from) / (distance.to() - distance.from) * plotWidth; };
  const auto y = [&](double db) {
    return plotTop + plotHeight - (db - gain.from) / (gain.to() - gain.from) * plotHeight;
  };
  for (int k = 0; k <= gain.steps; ++k) {
    const double db = gain.from + k * gain.step;
    page.line(plotLeft, y(db), plotLeft + plotWidth, y(db), style::gridStroke);
    page.text(plotLeft - 1.5, y(db) + 0.8, tickText(db, gain.step), {tickFontMm, TextAnchor::end}, "scan-axis-gain");
  }
  for (int k = 0; k <= distance.steps; ++k) {
    const double v = distance.from + k * distance.step;
    page.line(x(v), plotTop, x(v), plotTop + plotHeight, style::gridStroke);
    page.text(x(v), plotTop + plotHeight + 3.6, tickText(v, distance.step), {tickFontMm, TextAnchor::middle},
              "scan-axis-distance");
  }
  page.rect(plotLeft, plotTop, plotWidth, plotHeight, nullptr, &style::outlineStroke, "scan-frame");
  page.text(plotLeft + plotWidth / 2, plotTop + plotHeight + 7.5,
            translatedMessage(N_("distance entre booms ({})"), {inches ? _("pouces") : std::string("mm")}),
            {smallFontMm, TextAnchor::middle});
  page.text(plotLeft - 9, plotTop + plotHeight / 2, _("gain (dBi)"), {smallFontMm, TextAnchor::middle, false, -90});
  // Each plane's curve, its legend under the plot, and the distance the design uses.
  const double legendBaseline = plotTop + plotHeight + 12;
  double legendX = plotLeft;
  // Horizontal spacing is drawn first, then vertical, each filtered from the one scan list. A
  // plane with no points draws no curve, no legend and no chosen-distance mark.
  for (const bool vertical : {false, true}) {
    std::vector<Point> line;
    for (const ArrayScanPoint& p : s.scan)
      if (p.vertical == vertical) line.push_back({x(inUnit(p.distanceMm)), y(p.gainDbi)});
    if (line.empty()) continue;
    const Stroke stroke = vertical ? style::estimateStroke : style::curveStroke;
    page.polyline(line, stroke, vertical ? "scan-vertical" : "scan-horizontal");
    for (const Point& point : line) page.circle(point.x, point.y, 0.7, stroke);
    const std::string name = vertical ? _("distance verticale") : _("distance horizontale");
    drawLegend(page, legendX, legendBaseline, stroke, name, TextAnchor::start, "scan-legend");
    // The next legend starts after the line, 1 mm, the name's estimated width and 6 mm of space.
    legendX += legendLineMm + 1 + estimatedTextWidthMm(name, tickFontMm) + 6;
    const float chosenMm = vertical ? a.inputs.distanceVerticalMm : a.inputs.distanceHorizontalMm;
    const double chosenX = x(inUnit(chosenMm));
    // The chosen distance is marked in the curve's colour at the outline's width, with a dash of
    // 1.
    const Stroke mark{style::outlineStroke.widthMm, stroke.colour, 1};
    page.line(chosenX, plotTop, chosenX, plotTop + plotHeight, mark, "scan-chosen");
    // The vertical plane's label drops 3.5 mm so the two labels do not overlap when both distances
    // are close.
    page.text(chosenX + 1, plotTop + 3 + (vertical ? 3.5 : 0),
              translatedMessage(N_("choisie : {}"), {inches ? inchText(chosenMm) : mmText(chosenMm)}), {tickFontMm},
              "scan-chosen-label");
  }
  // The table beside it.
  const double tableLeft = left + width * 0.55 + 4;
  double row = top + 10;
  // Right edges of the four columns, reached with c + 1; heads and cells are both end-anchored on
  // them.
  const double columns[] = {0, 18, 44, 62, 80};
  const std::string heads[] = {_("plan"), inches ? _("distance po") : _("distance mm"), _("gain dBi"), _("lobe dB")};
  for (int c = 0; c < 4; ++c)
    page.text(tableLeft + columns[c + 1], row, heads[c], {smallFontMm, TextAnchor::end, true}, "scan-head");
  for (const ArrayScanPoint& p : s.scan) {
    // Each scan point takes its own row, 3.6 mm below the last.
    row += 3.6;
    page.beginGroup("scan-row");
    page.text(tableLeft + columns[1], row, p.vertical ? _("vert.") : _("horiz."), {smallFontMm, TextAnchor::end});
    page.text(tableLeft + columns[2], row, inches ? inchText(p.distanceMm) : mmText(p.distanceMm),
              {smallFontMm, TextAnchor::end});
    page.text(tableLeft + columns[3], row, mmText(p.gainDbi), {smallFontMm, TextAnchor::end});
    page.text(tableLeft + columns[4], row, mmText(p.sideLobeDb), {smallFontMm, TextAnchor::end});
    page.endGroup();
  }
  page.text(tableLeft, row + 5, _("lobe : lobe secondaire le plus fort, sous le lobe principal"), {smallFontMm},
            "scan-note");
}

// A length of a list whose unit is in its heading: in the design's unit.
std::string valueOf(const StackedArray& a, float mm) {
  return a.design.inputs.units == model::LengthUnit::inches ? inchText(mm) : mmText(mm);
}

// The cut list: each Yagi's rods as its plan cuts them, the rods to buy for all, and the
// harness's lines, count x length.
std::vector<PanelParagraph> cutListOf(const StackedArray& a) {
  const yagi::Workshop& w = a.workshop;
  const std::string unit = a.design.inputs.units == model::LengthUnit::inches ? _("pouces") : std::string("mm");
  // Rods per antenna; the number to buy multiplies it by the antenna count, e.g. 3 rods × 4
  // antennas = 12.
  const std::size_t rods = w.cuts.rods.size();
  std::vector<PanelParagraph> lines;
  lines.push_back({translatedMessage(N_("Barres de chaque antenne ({})"), {unit}), true});
  lines.push_back({translatedMessage(N_("{} barre(s) de {} par antenne, {} à acheter ; trait de scie de {} par coupe"),
                                     {std::to_string(rods), valueOf(a, w.inputs.stockLengthMm),
                                      std::to_string(a.inputs.count * rods), valueOf(a, w.inputs.kerfMm)})});
  std::string plan;
  for (std::size_t r = 0; r < rods; ++r) {
    const std::string pieces = elementShortNamesOf(w.cuts.rods[r].pieces, " + ");
    // The rods' plans are joined with " ; " and numbered from 1.
    plan += (plan.empty() ? "" : " ; ") +
            translatedMessage(N_("barre {} : {}, chute {}"),
                              {std::to_string(r + 1), pieces, valueOf(a, w.cuts.rods[r].offcutMm)});
  }
  // Only added when the plan has at least one rod.
  if (!plan.empty()) lines.push_back({plan});
  if (!w.cuts.joined.empty())
    lines.push_back(
        {translatedMessage(N_("Plus longs que la barre, à abouter : {}"), {elementShortNamesOf(w.cuts.joined)})});
  lines.push_back({translatedMessage(N_("Câbles et coupleur ({})"), {unit}), true});
  for (const HarnessCable& cable : harnessCablesOf(a)) {
    std::string lengths = std::to_string(cable.count) + " x " + valueOf(a, cable.lengthMm);
    // A total is given only for more than one cable, multiplied in double, e.g. 4 x 1250 = 5000.
    if (cable.count > 1) lengths += " = " + valueOf(a, static_cast<float>(cable.count * double(cable.lengthMm)));
    lines.push_back({translatedMessage(
        cable.airLine ? N_("coupleur, ligne à air {} Ω : {}") : N_("câbles d'alimentation {} Ω : {}"),
        {mmText(cable.impedanceOhm), lengths})});
  }
  return lines;
}

// The solver's page: the array's patterns and figures, then the scan.
DrawingPage solverPage(const StackedArray& a, const Paper& paper) {
  // Needs the solver results; layOutStack adds this page only when they exist.
  const ArraySolver& s = *a.solver;
  DrawingPage page;
  drawSheetFrame(page, paper);
  page.text(drawingMarginMm, drawingMarginMm + 5, _("Le groupement calculé par nec2c"),
            {titleFontMm, TextAnchor::start, true}, "title");
  const double radius = 30;
  drawPatternPair(page, drawingMarginMm, drawingMarginMm + 10, radius, s.pattern);
  // The figures start 8 mm right of the two polar plots.
  const double x = drawingMarginMm + patternPairWidthMm(radius) + 8;
  double y = drawingMarginMm + 16;
  // Each call writes one line at the cursor and moves the cursor down one step.
  const auto line = [&](const std::string& text, std::string_view cls) {
    page.text(x, y, text, {textFontMm}, cls);
    y += lineStepMm;
  };
  line(translatedMessage(N_("gain du groupement : {} dBi"), {mmText(s.gainDbi)}), "solver-gain");
  line(translatedMessage(N_("gain d'une antenne seule : {} dBi"), {mmText(s.singleGainDbi)}), "solver-single-gain");
  line(translatedMessage(N_("gain de groupement : {} dB"), {mmText(s.stackingGainDb())}), "solver-stacking-gain");
  line(translatedMessage(N_("ouverture à -3 dB, plan E : {}°"), {fixedOne(s.beamWidthEDeg)}), "solver-width-e");
  line(translatedMessage(N_("ouverture à -3 dB, plan H : {}°"), {fixedOne(s.beamWidthHDeg)}), "solver-width-h");
  line(translatedMessage(N_("lobe secondaire le plus fort : {} dB sous le principal"), {mmText(s.sideLobeDb)}),
       "solver-side-lobe");
  // The scan starts 6 mm under the plots and keeps 6 mm above the bottom margin.
  const double scanTop = drawingMarginMm + 10 + patternPairHeightMm(radius) + 6;
  drawScan(page, drawingMarginMm, scanTop, paper.widthMm - 2 * drawingMarginMm,
           paper.heightMm - scanTop - drawingMarginMm - 6, a);
  return page;
}

}  // namespace

DrawingDocument layOutStack(const StackedArray& a, const StackDrawingOptions& options) {
  const Paper& paper = options.paper;
  const yagi::YagiDesign& d = a.design;
  const bool inches = d.inputs.units == model::LengthUnit::inches;
  DrawingDocument document;
  document.paper = paper;
  document.date = options.date;
  document.title = translatedMessage(N_("YAGOPLAN : groupement de {} antennes Yagi, {} MHz"),
                                     {std::to_string(a.inputs.count), megahertzText(d.inputs.centreFrequencyMhz)});
  DrawingPage page;
  drawSheetFrame(page, paper);
  page.text(drawingMarginMm, drawingMarginMm + 5,
            translatedMessage(N_("Groupement de {} antennes Yagi de {} éléments, {} MHz"),
                              {std::to_string(a.inputs.count), std::to_string(d.inputs.elementCount),
                               megahertzText(d.inputs.centreFrequencyMhz)}),
            {titleFontMm, TextAnchor::start, true}, "title");
  // The front view gets the width left of the figures column and an 8 mm gap.
  const double viewWidth = paper.widthMm - 2 * drawingMarginMm - figuresWidthMm - 8;
  const double viewTop = drawingMarginMm + 10;
  drawFrontView(page, drawingMarginMm, viewTop, viewWidth, paper.heightMm - viewTop - drawingMarginMm - 10, a);

  const yagi::Harness& h = a.harness;
  const double x = paper.widthMm - drawingMarginMm - figuresWidthMm;
  double y = viewTop + 4;
  // The lines share the cursor y, which the divider and cut list positions read afterwards.
  const auto line = [&](const std::string& text, bool bold = false, std::string_view cls = "harness-figure") {
    page.text(x, y, text, {textFontMm, TextAnchor::start, bold}, cls);
    y += lineStepMm;
  };
  line(_("Câbles d'alimentation, tous de même longueur"), true, "harness-title");
  line(translatedMessage(N_("{} Ω, coefficient de vélocité {}"),
                         {std::to_string(a.inputs.lineImpedanceOhm), mmText(a.inputs.velocityFactor)}));
  line(translatedMessage(N_("chacun {}"), {withInches(h.lineLengthMm, inches)}));
  line(translatedMessage(N_("soit {} dans le câble"), {quarterWavesText(h.lineQuarterWaves)}));
  line(translatedMessage(N_("(il faut {} jusqu'au coupleur)"), {withInches(h.reachMm, inches)}));
  // Half a step of space separates each group of figures.
  y += lineStepMm / 2;
  line(_("Coupleur : ligne quart d'onde dans l'air"), true, "harness-title");
  line(translatedMessage(N_("impédance {} Ω"), {mmText(h.dividerImpedanceOhm)}));
  line(translatedMessage(N_("longueur {}"), {withInches(h.dividerLengthMm, inches)}));
  line(translatedMessage(N_("conducteur central rond, diamètre {}"), {withInches(h.dividerInnerMm, inches)}));
  // The solver's figures appear only when results exist, which pushes the divider further down.
  if (a.solver) {
    y += lineStepMm / 2;
    const ArraySolver& s = *a.solver;
    line(_("Calcul par nec2c"), true, "harness-title");
    line(translatedMessage(N_("gain du groupement {} dBi, d'une antenne {} dBi"),
                           {mmText(s.gainDbi), mmText(s.singleGainDbi)}),
         false, "solver-figure");
    line(translatedMessage(N_("gain de groupement {} dB"), {mmText(s.stackingGainDb())}), false, "solver-figure");
  }
  y += lineStepMm;
  // The divider is drawn one full step below the last line of figures, wherever that ends.
  drawDivider(page, x, y, a);
  // The cut list under the divider when it holds there, else on a page of its own.
  const std::vector<PanelParagraph> cutList = cutListOf(a);
  constexpr std::string_view cutListTitle = N_("Liste de coupe du groupement");
  // The divider's drawing takes its title offset, the box and its labels, hence box + 18 mm below
  // the cursor.
  const double cutListTop = y + dividerBoxMm + 18;
  // Warnings fill the bottom of the sheet, at most mostWarningLines lines of 3.2 mm above a 6 mm
  // band, plus 2 mm, e.g. 3 warnings end at height − inset − 6 − 9.6 − 2.
  const double warningsTop =
      paper.heightMm - drawingFrameInsetMm - 6 - double(std::min(a.warnings.size(), mostWarningLines)) * 3.2 - 2;
  std::optional<DrawingPage> cutListPage;
  // If the cut list's height still ends above the warnings, it goes into the figures column.
  // Otherwise it gets a page of its own at the full width.
  if (cutListTop + paragraphPanelHeightMm(cutList, figuresWidthMm) <= warningsTop) {
    drawParagraphPanel(page, x, cutListTop, figuresWidthMm, cutListTitle, cutList);
  } else {
    cutListPage.emplace();
    drawSheetFrame(*cutListPage, paper);
    drawParagraphPanel(*cutListPage, drawingMarginMm, drawingMarginMm, paper.widthMm - 2 * drawingMarginMm,
                       cutListTitle, cutList);
  }
  page.text(paper.widthMm - drawingMarginMm, paper.heightMm - drawingFrameInsetMm - 2, sheetSignature(options.date),
            {smallFontMm, TextAnchor::end}, "footer");
  drawWarningLines(page, paper, translatedWarningsOf(a));
  document.pages.push_back(std::move(page));
  if (cutListPage) document.pages.push_back(std::move(*cutListPage));
  // Page order is main, then the optional cut list, then the optional solver page.
  if (a.solver) document.pages.push_back(solverPage(a, paper));
  // Numbered only after every page is added so the total is right, e.g. "page 2/3". They sit
  // bottom left, opposite the footer.
  for (std::size_t i = 0; i < document.pages.size(); ++i)
    document.pages[i].text(drawingMarginMm, paper.heightMm - drawingFrameInsetMm - 2,
                           "page " + std::to_string(i + 1) + "/" + std::to_string(document.pages.size()), {smallFontMm},
                           "page-number");
  return document;
}

}  // namespace exports
