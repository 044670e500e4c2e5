/*
 * Draws the solver panels of the workshop drawing: a pair of polar radiation plots with the
 * estimate's and the solver's figures beside them, and a sweep panel of three plots against
 * frequency, a table and notes. Each panel has a size function and a draw function that must be
 * given the same contentWidth, since the polar radius is derived from it in both. A polar plot
 * maps gain relative to the shared peak of both planes onto a radius spanning 40 dB. Its ring
 * labels are then placed where that drawn curve leaves them most room.
 */
#include "export/drawing/solver_panels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "export/drawing/drawing_numbers.h"
#include "export/drawing/drawing_style.h"
#include "export/drawing/label_clearance.h"
#include "export/drawing/plot_axis.h"
#include "export/format/number_text.h"
#include "export/format/translated_text.h"
#include "export/solver/solver_figures.h"
#include "text/cp437.h"
#include "text/translation.h"

using namespace cp437::literals;

namespace exports {

namespace {

using style::smallFontMm;
using style::textFontMm;
using style::tickFontMm;
// The polar plots: the largest radius, the gap between them, the room above for their titles.
constexpr double largestRadiusMm = 38;
constexpr double plotGapMm = 12;
constexpr double titleAboveRingMm = 6;
// The centre sits this far plus the radius below the panel's top, leaving room for the title above
// the outer ring.
constexpr double centreBelowTopMm = 12;    // besides the radius
// The 12 mm above the plots plus 4 mm below them.
constexpr double polarExtraHeightMm = 16;  // besides the two radii
constexpr double plotSideRoomMm = 4;       // the "0°" label right of the second plot
// The figures beside the plots: their column, the estimate's and the solver's right edges.
constexpr double figuresGapMm = 8;
// The figures' column; values are right-aligned at 62 and 86 mm inside it.
constexpr double figuresWidthMm = 88;
constexpr double estimateColumnMm = 62;
constexpr double solverColumnMm = 86;
constexpr double figureLineMm = 4.6;
constexpr double ringLineMm = 0.3;
constexpr double gridLineMm = 0.15;
constexpr double spokeLineMm = 0.1;
constexpr double curveLineMm = style::curveWidthMm;
constexpr int spokeStepDeg = 30;
// The outer ring is the peak and the centre lies 40 dB below it: a ring d dB down sits at r·(1 −
// d/40), so -10 dB is at 0.75 r.
constexpr double rangeDb = 40;
constexpr std::array<double, 4> ringsDb = {3, 10, 20, 30};
// The sweep: three plots and the table beside them, and the notes on the ratios.
constexpr double sweepPlotHeightMm = 48;
constexpr double sweepGapMm = 6;
constexpr double sweepNoteBaselineMm = 52.5;
constexpr double sweepNoteStepMm = 4;
constexpr double sweepPanelHeightMm = 59;
constexpr double plotTitleBaselineMm = 3.5;
constexpr double plotAreaTopMm = 6.5;
constexpr double plotAreaLeftMm = 10;
constexpr double plotAreaBottomMm = 9;  // above the box's bottom: the frequencies' labels
constexpr double markerHalfMm = 0.6;
// Widths of the table's five columns, 78 mm together; each cell is right-aligned at its column's
// right edge.
constexpr std::array<double, 5> sweepTableColumnsMm = {18, 14, 17, 17, 12};
constexpr double sweepTableRowMm = 4.2;

const Stroke ringStroke{ringLineMm};
const Stroke gridStroke{gridLineMm, colours::gridGrey};
const Stroke halfPowerStroke{gridLineMm, colours::gridGrey, 0.8};
const Stroke spokeStroke{spokeLineMm};
const Stroke curveStroke = style::curveStroke;
const Stroke rearCurveStroke{curveLineMm, colours::estimateRed, 0.8};
const Stroke frameStroke = style::outlineStroke;
const Stroke lightGridStroke = style::gridStroke;
const Stroke centreStroke{0.15, colours::gridGrey, 0.8};

double radiusOf(double contentWidth) {
  // Four radii make the two plots' widths; what the figures, gaps and side room leave is split by
  // four, capped at 38 mm. A 180 mm width gives (180 − 88 − 8 − 12 − 4) / 4 = 17 mm.
  return std::min(largestRadiusMm, (contentWidth - figuresWidthMm - figuresGapMm - plotGapMm - plotSideRoomMm) / 4);
}

// ---- The rings' labels, where the pattern leaves room ----

constexpr double ringLabelFontMm = 2.0;  // smaller than the ticks: four labels share one radial
// A label's box: its glyphs' height above and below the baseline, with some to spare.
constexpr double labelAscentEm = 0.8;
constexpr double labelDescentEm = 0.25;
constexpr double labelInsideRingMm = 0.4;  // between a label and its ring, the label inside it
constexpr double labelClearanceMm = 0.3;   // kept between a label and the curve
constexpr double roomyClearanceMm = 2;     // beyond this a place is as good as any
constexpr int labelAngleStepDeg = 5;

// One ring's label: its text, its ring's radius on the plot and its estimated width in
// millimetres.
struct RingLabel {
  std::string text;
  double ringRadius;
  double width;
};

// Where a label stands on its radial: across it, or beside it on either side.
struct LabelPlace {
  int angleDeg;
  // Side ±1 also sets the sign of the offset across the radial in ringLabelBox.
  int side;  // 0 across the radial, 1 beside it counter-clockwise, -1 clockwise
};

// The label's box on the radial, just inside its ring.
Box ringLabelBox(double cx, double cy, const RingLabel& label, LabelPlace place) {
  const double a = place.angleDeg * std::numbers::pi / 180;
  const double c = std::cos(a);
  const double s = std::sin(a);
  const double height = (labelAscentEm + labelDescentEm) * ringLabelFontMm;
  // Half the extent of the label's upright box along and across the radial: on a vertical radial
  // (c = 0) the height lies along it and the width across.
  const double halfAlong = (label.width * std::abs(c) + height * std::abs(s)) / 2;
  const double halfAcross = (label.width * std::abs(s) + height * std::abs(c)) / 2;
  // The box's centre is placed so its edge toward the ring stands 0.4 mm inside the ring; side 0
  // keeps it centred on the radial, ±1 moves it off by half its extent plus the same gap.
  const double along = label.ringRadius - labelInsideRingMm - halfAlong;
  const double across = place.side * (halfAcross + labelInsideRingMm);
  // On paper y grows downwards: the radial runs along (c, -s), counter-clockwise of it is (-s, -c).
  const double x = cx + along * c - across * s;
  const double y = cy - along * s - across * c;
  // Text is never rotated, so the box stays axis-aligned whatever the angle.
  return {x - label.width / 2, y - height / 2, x + label.width / 2, y + height / 2};
}

// Tests the box against the six spokes at 0°, 30°, …, 150°, each a full diameter, the same lines
// drawPolar draws.
bool crossesSpoke(double cx, double cy, double r, const Box& box) {
  for (int angle = 0; angle < 180; angle += spokeStepDeg) {
    const double a = angle * std::numbers::pi / 180;
    if (crosses({cx - r * std::cos(a), cy + r * std::sin(a)}, {cx + r * std::cos(a), cy - r * std::sin(a)}, box))
      return true;
  }
  return false;
}

// The rings' labels along one radial (across it or beside it), each inside its ring, where the
// lobes leave them most room: the most labels clear of the curve, then the most outside the
// pattern (a ring the pattern encloses has its label within it), then the fewest across a spoke,
// then the most room up to roomyClearanceMm, then the nearest to straight up, across the radial
// rather than beside it. A label the curve still meets there moves to the nearest angle where it
// is clear.
void drawRingLabels(DrawingPage& page, double cx, double cy, double r, const std::vector<Point>& curve) {
  // Labels for -3, -10, -20 and -30 dB, from the outermost ring inwards.
  std::vector<RingLabel> labels;
  for (double ringDb : ringsDb) {
    const std::string text = "-" + wholeText(ringDb) + " dB";
    labels.push_back({text, r * (1 - ringDb / rangeDb), estimatedTextWidthMm(text, ringLabelFontMm)});
  }
  // Scores compare as tuples, first member first, so a place must win on clear labels before
  // outside labels count, and so on; the strict comparison keeps the earlier place on a tie.
  std::optional<std::tuple<int, int, int, double, int, int>> best;
  // Replaced by the first place tried, since best starts empty.
  LabelPlace chosen{90, 0};
  for (int angle = 0; angle < 360; angle += labelAngleStepDeg) {
    for (int side : {0, 1, -1}) {
      int clear = 0;
      int outside = 0;
      int offSpokes = 0;
      // The least clearance among the four labels, counted only up to roomyClearanceMm so that
      // roomier places tie.
      double room = roomyClearanceMm;
      for (const RingLabel& label : labels) {
        const Box box = ringLabelBox(cx, cy, label, {angle, side});
        const double labelRoom = clearanceOf(box, curve, roomyClearanceMm);
        if (labelRoom > labelClearanceMm) ++clear;
        // A label counts as outside when its box's centre is not within the closed pattern curve.
        if (!isWithin({(box.left + box.right) / 2, (box.top + box.bottom) / 2}, curve)) ++outside;
        if (!crossesSpoke(cx, cy, r, box)) ++offSpokes;
        room = std::min(room, labelRoom);
      }
      // Angular distance from 90° folded into 0 to 180: angle 0 gives 90, angle 270 gives 180,
      // angle 85 gives 5.
      const int fromUp = std::abs(((angle - 90) % 360 + 540) % 360 - 180);
      // Negated so that a place nearer straight up, and across the radial (side 0), scores higher.
      const auto score = std::tuple(clear, outside, offSpokes, room, -fromUp, -std::abs(side));
      if (!best || score > *best) {
        best = score;
        chosen = {angle, side};
      }
    }
  }
  for (const RingLabel& label : labels) {
    LabelPlace place = chosen;
    const auto isClear = [&](LabelPlace p) {
      return clearanceOf(ringLabelBox(cx, cy, label, p), curve, roomyClearanceMm) > labelClearanceMm;
    };
    // A label the curve still meets searches from the chosen angle one degree at a time,
    // counter-clockwise before clockwise at each step, keeping the chosen side; if no angle within
    // 180° is clear it stays at the chosen place.
    for (int step = 1; !isClear(place) && step <= 180; ++step) {
      for (int turn : {step, -step}) {
        if (const LabelPlace nearer{chosen.angleDeg + turn, chosen.side}; isClear(nearer)) {
          place = nearer;
          break;
        }
      }
    }
    const Box box = ringLabelBox(cx, cy, label, place);
    // The baseline sits (0.8 − 0.25) × 2 / 2 = 0.55 mm below the box's centre, which centres the
    // glyphs in the box.
    const double baseline = (box.top + box.bottom) / 2 + (labelAscentEm - labelDescentEm) * ringLabelFontMm / 2;
    page.text((box.left + box.right) / 2, baseline, label.text, {ringLabelFontMm, TextAnchor::middle}, "ring-label");
  }
}

void drawPolar(DrawingPage& page, double cx, double cy, double r, const PatternCut& cut, double peakDbi,
               std::string_view title, std::string_view cls) {
  page.text(cx, cy - r - titleAboveRingMm, title, {textFontMm, TextAnchor::middle, true});
  page.circle(cx, cy, r, ringStroke, "ring-0");
  for (double ringDb : ringsDb)
    page.circle(cx, cy, r * (1 - ringDb / rangeDb), ringDb == 3 ? halfPowerStroke : gridStroke);
  for (int angle = 0; angle < 180; angle += spokeStepDeg) {
    const double a = angle * std::numbers::pi / 180;
    page.line(cx - r * std::cos(a), cy + r * std::sin(a), cx + r * std::cos(a), cy - r * std::sin(a), spokeStroke);
  }
  page.text(cx + r + 1, cy + 1, std::string("0°"_cp437), {tickFontMm}, "forward");
  std::vector<Point> points;
  // One sample per degree: sample i lies i degrees counter-clockwise from the forward direction on
  // the right, so a full cut closes the curve.
  for (std::size_t i = 0; i < cut.gainDbi.size(); ++i) {
    // Gains more than 40 dB below the peak are clamped to the centre; with a 12 dBi peak, a 2 dBi
    // sample is -10 dB and lands at 0.75 r.
    const double relative = std::max(double(cut.gainDbi[i]) - peakDbi, -rangeDb);
    const double radius = r * (1 + relative / rangeDb);
    const double a = double(i) * std::numbers::pi / 180;
    points.push_back({cx + radius * std::cos(a), cy - radius * std::sin(a)});
  }
  // Filled at 0.6 opacity and drawn before the labels, which are then placed against these same
  // points.
  page.polygon(points, colours::patternFill, 0.6, curveStroke, cls);
  drawRingLabels(page, cx, cy, r, points);
}

std::string impedanceText(FeedImpedance z) {
  // The reactance's sign picks the joiner and its magnitude follows it: 48.2 and -12.3 give "48.2
  // - j12.3".
  return fixedText(z.realOhm, 1) + (z.imaginaryOhm < 0 ? " - j" : " + j") + fixedText(std::abs(z.imaginaryOhm), 1);
}

// What the two front-to-back ratios are.
constexpr std::string_view frontToRearNote =
    N_("Avant/arrière à 180° : gain vers l'avant moins gain droit vers l'arrière ; pire lobe : gain vers l'avant "
       "moins le plus fort gain de 90° à 270° de l'avant, plans E et H.");

// A ratio that is not finite prints as a translated word instead of a number.
std::string swrText(float swr) { return std::isfinite(swr) ? fixedText(swr, 2) : _("infini"); }

// A quantity of the sweep as a plot draws it.
struct SweepSeries {
  // Member pointer choosing which float of each SweepPoint the series plots.
  float SweepPoint::*value;
  Stroke stroke;
  Colour marker;
  std::string_view cls;
};

// Quantities against frequency: the frame, the grid, the centre frequency dashed, the points.
void drawSweepPlot(DrawingPage& page, double left, double top, double width, const SolverResult& s,
                   std::string_view title, const std::vector<SweepSeries>& series, double minimumSpan,
                   std::optional<double> lowest) {
  page.text(left + width / 2, top + plotTitleBaselineMm, title, {textFontMm, TextAnchor::middle, true});
  const double x0 = left + plotAreaLeftMm;
  const double x1 = left + width - 2;
  const double y0 = top + plotAreaTopMm;
  const double y1 = top + sweepPlotHeightMm - plotAreaBottomMm;
  // The range covers every series' finite values; when none is finite, low stays above high and
  // falls back to a single value at lowest or 0.
  double low = 1e300;
  double high = -1e300;
  for (const SweepSeries& one : series) {
    for (const SweepPoint& p : s.sweep) {
      if (!std::isfinite(p.*one.value)) continue;
      low = std::min(low, double(p.*one.value));
      high = std::max(high, double(p.*one.value));
    }
  }
  if (low > high) low = high = lowest.value_or(0);
  const Axis axis = axisOf(low, high, minimumSpan, lowest);
  // The sweep must not be empty: its first and last points set the horizontal range.
  const double firstMhz = s.sweep.front().frequencyMhz;
  const double lastMhz = s.sweep.back().frequencyMhz;
  const auto xOf = [&](double mhz) {
    // A sweep whose ends share one frequency puts every point in the middle.
    return lastMhz > firstMhz ? x0 + (mhz - firstMhz) / (lastMhz - firstMhz) * (x1 - x0) : (x0 + x1) / 2;
  };
  const auto yOf = [&](double v) {
    // Values are clamped at the axis top; the axis start maps to the plot's bottom edge y1.
    return y1 - (std::min(v, axis.to()) - axis.from) / (axis.to() - axis.from) * (y1 - y0);
  };

  // steps + 1 grid lines, from the axis start to its end inclusive.
  for (int k = 0; k <= axis.steps; ++k) {
    const double v = axis.from + k * axis.step;
    page.line(x0, yOf(v), x1, yOf(v), lightGridStroke);
    page.text(x0 - 1, yOf(v) + 0.8, tickText(v, axis.step), {tickFontMm, TextAnchor::end});
  }
  page.line(xOf(s.centreFrequencyMhz), y0, xOf(s.centreFrequencyMhz), y1, centreStroke);
  page.rect(x0, y0, x1 - x0, y1 - y0, nullptr, &frameStroke);
  // Only three frequencies are labelled: both ends and the centre.
  for (double mhz : {firstMhz, s.centreFrequencyMhz, lastMhz})
    page.text(xOf(mhz), y1 + 3.6, megahertzText(static_cast<float>(mhz)), {tickFontMm, TextAnchor::middle});
  page.text((x0 + x1) / 2, y1 + 7.2, "MHz", {tickFontMm, TextAnchor::middle});

  for (const SweepSeries& one : series) {
    std::vector<Point> points;
    for (const SweepPoint& p : s.sweep)
      if (std::isfinite(p.*one.value)) points.push_back({xOf(p.frequencyMhz), yOf(p.*one.value)});
    page.polyline(points, one.stroke, one.cls);
    const Stroke markerStroke{curveLineMm, one.marker};
    // Each finite point also gets a filled square 1.2 mm wide in the series' marker colour.
    for (const Point& p : points)
      page.polygon({{p.x - markerHalfMm, p.y - markerHalfMm},
                    {p.x + markerHalfMm, p.y - markerHalfMm},
                    {p.x + markerHalfMm, p.y + markerHalfMm},
                    {p.x - markerHalfMm, p.y + markerHalfMm}},
                   one.marker, 1, markerStroke);
  }
}

void drawSweepTable(DrawingPage& page, double left, double top, const SolverResult& s) {
  // Two header lines per column: the two front-to-back columns share a head and differ by their
  // unit line.
  const std::array<std::string, 5> heads = {"", "Gain", _("Av/Ar dB"), _("Av/Ar dB"), ""};
  const std::array<std::string, 5> units = {"MHz", "dBi", _("à 180°"), _("pire lobe"), _("ROS")};
  double x = left;
  for (std::size_t c = 0; c < heads.size(); ++c) {
    x += sweepTableColumnsMm[c];
    page.text(x, top + plotTitleBaselineMm + 0.8, heads[c], {smallFontMm, TextAnchor::end, true});
    page.text(x, top + plotTitleBaselineMm + 4, units[c], {smallFontMm, TextAnchor::end, true});
  }
  page.line(left, top + plotTitleBaselineMm + 5.5, x, top + plotTitleBaselineMm + 5.5, frameStroke);
  double y = top + plotTitleBaselineMm + 5.5;
  for (const SweepPoint& p : s.sweep) {
    y += sweepTableRowMm;
    const std::array<std::string, 5> cells = {megahertzText(static_cast<float>(p.frequencyMhz)),
                                              fixedText(p.gainDbi, 2), fixedText(p.frontToBackDb, 2),
                                              fixedText(p.frontToRearDb, 2), swrText(p.swr)};
    page.beginGroup("sweep-row");
    double cellX = left;
    for (std::size_t c = 0; c < cells.size(); ++c) {
      cellX += sweepTableColumnsMm[c];
      // The centre frequency's row is bold, matched only when a sweep point's frequency equals it
      // exactly.
      page.text(cellX, y, cells[c], {smallFontMm, TextAnchor::end, p.frequencyMhz == s.centreFrequencyMhz});
    }
    page.endGroup();
  }
}

}  // namespace

void drawLegend(DrawingPage& page, double x, double baseline, const Stroke& stroke, std::string_view name,
                TextAnchor anchor, std::string_view cls) {
  // An end-anchored legend is measured back from x, so the line, a 1 mm gap and the name end at x;
  // any other anchor starts the line at x.
  const double lineLeft = anchor == TextAnchor::end ? x - estimatedTextWidthMm(name, tickFontMm) - 1 - legendLineMm : x;
  page.line(lineLeft, baseline - 0.8, lineLeft + legendLineMm, baseline - 0.8, stroke);
  page.text(lineLeft + legendLineMm + 1, baseline, name, {tickFontMm}, cls);
}

// The width drawPatternPair fills: two diameters, the gap between the plots and the second plot's
// "0°" label.
double patternPairWidthMm(double radiusMm) { return 4 * radiusMm + plotGapMm + plotSideRoomMm; }
double patternPairHeightMm(double radiusMm) { return 2 * radiusMm + polarExtraHeightMm; }

void drawPatternPair(DrawingPage& page, double left, double top, double r, const RadiationPattern& p) {
  // Both plots share one peak, the highest gain of either plane, so their rings stand for the same
  // dBi.
  const double cy = top + r + centreBelowTopMm;
  double peak = -1e9;
  for (float g : p.ePlane.gainDbi) peak = std::max(peak, double(g));
  for (float g : p.hPlane.gainDbi) peak = std::max(peak, double(g));
  drawPolar(page, left + r, cy, r, p.ePlane, peak, "Plan E (horizontal, plan des éléments)"_cp437, "pattern-e");
  drawPolar(page, left + 3 * r + plotGapMm, cy, r, p.hPlane, peak, "Plan H (vertical)", "pattern-h");
}

PanelSize polarPanelSize(double contentWidth) {
  // The same radius drawPolarPanel derives, so size and drawing agree only when both get the same
  // contentWidth.
  const double r = radiusOf(contentWidth);
  return {4 * r + plotGapMm + plotSideRoomMm + figuresGapMm + figuresWidthMm, 2 * r + polarExtraHeightMm};
}

void drawPolarPanel(DrawingPage& page, double left, double top, double contentWidth, const yagi::YagiDesign& d,
                    const SolverResult& s) {
  const double r = radiusOf(contentWidth);
  const RadiationPattern& p = s.pattern;
  drawPatternPair(page, left, top, r, p);
  // The same peak drawPatternPair used, computed again to print as the outer ring's dBi.
  double peak = -1e9;
  for (float g : p.ePlane.gainDbi) peak = std::max(peak, double(g));
  for (float g : p.hPlane.gainDbi) peak = std::max(peak, double(g));

  const SolverFigures solved = solverFiguresOf(d, s);
  // The figures start right of the plots, their side room and the gap: 4r + 12 + 4 + 8 mm from
  // left.
  const double x = left + 4 * r + plotGapMm + plotSideRoomMm + figuresGapMm;
  double y = top + 3.5;
  page.text(x, y,
            translatedMessage(N_("Solveur NEC-2 (nec2c) à {} MHz"),
                              {megahertzText(static_cast<float>(s.centreFrequencyMhz))}),
            {textFontMm, TextAnchor::start, true});
  y += figureLineMm;
  page.text(x, y, translatedMessage(N_("Cercle extérieur : 0 dB = {} dBi"), {fixedText(peak, 2)}), {smallFontMm},
            "pattern-peak");
  y += figureLineMm + 1.5;
  page.text(x + estimateColumnMm, y, _("Estimation"), {smallFontMm, TextAnchor::end, true});
  page.text(x + solverColumnMm, y, "nec2c", {smallFontMm, TextAnchor::end, true});
  // Each call first moves y down one line, then writes the label, estimate and solver value, so
  // the order of the calls is the order of the rows.
  const auto figure = [&](std::string_view label, const std::string& estimate, const std::string& solverText,
                          std::string_view cls) {
    y += figureLineMm;
    page.text(x, y, label, {smallFontMm});
    page.text(x + estimateColumnMm, y, estimate, {smallFontMm, TextAnchor::end});
    page.text(x + solverColumnMm, y, solverText, {smallFontMm, TextAnchor::end}, cls);
  };
  figure("Gain (dBd)", mmText(d.gainDbd), fixedText(solved.gainDbd, 2), "solver-gain-dbd");
  // The estimate in dBi adds the half-wave dipole's gain to the design's dBd figure.
  figure("Gain (dBi)", fixedText(double(d.gainDbd) + yagi::halfWaveDipoleGainDbi, 2), fixedText(p.forwardGainDbi, 2),
         "solver-gain-dbi");
  figure(_("-3 dB, plan E (°)"), freeText(d.beamWidthHorizontalDeg), fixedText(p.ePlaneWidthDeg, 1), "solver-width-e");
  figure(_("-3 dB, plan H (°)"), freeText(d.beamWidthVerticalDeg), fixedText(p.hPlaneWidthDeg, 1), "solver-width-h");
  // Rows with an empty estimate show only the solver's value.
  figure(_("Avant/arrière à 180° (dB)"), "", fixedText(p.frontToBackDb, 2), "solver-front-back");
  figure(_("Avant/arrière, pire lobe (dB)"), "", fixedText(p.frontToRearDb, 2), "solver-front-rear");
  figure(_("Couplage horizontal (mm)"), mmText(d.stackingHorizontalMm), mmText(solved.stackingHorizontalMm),
         "solver-stacking-h");
  figure(_("Couplage vertical (mm)"), mmText(d.stackingVerticalMm), mmText(solved.stackingVerticalMm),
         "solver-stacking-v");
  figure(_("Impédance au câble (Ω)"), "", impedanceText(s.feed), "solver-impedance");
  figure(_("ROS sur 50 Ω"), "", swrText(s.swr), "solver-swr");
  y += figureLineMm + 1;
  page.text(x, y, _("Espace libre, boom non modélisé."), {smallFontMm});
  page.text(x, y + figureLineMm, _("Avant à droite (0°), vers les directeurs."), {smallFontMm});
  page.text(x, y + 2 * figureLineMm, _("Avant/arrière à 180° : droit vers l'arrière ; pire lobe :"), {smallFontMm},
            "front-rear-note");
  page.text(x, y + 3 * figureLineMm, _("le plus fort de 90° à 270°, plans E et H."), {smallFontMm}, "front-rear-note");
}

PanelSize sweepPanelSize(double contentWidth) { return {contentWidth, sweepPanelHeightMm}; }

void drawSweepPanel(DrawingPage& page, double left, double top, double contentWidth, const SolverResult& s) {
  double tableWidth = 0;
  for (double w : sweepTableColumnsMm) tableWidth += w;
  // The three plots share what the table and three gaps leave: 200 mm gives (200 − 78 − 18) / 3 ≈
  // 34.7 mm each.
  const double plotWidth = (contentWidth - tableWidth - 3 * sweepGapMm) / 3;
  const Colour blue = colours::curveBlue;
  drawSweepPlot(page, left, top, plotWidth, s, "Gain (dBi)", {{&SweepPoint::gainDbi, curveStroke, blue, "sweep-gain"}},
                1, std::nullopt);
  const double ratiosLeft = left + plotWidth + sweepGapMm;
  drawSweepPlot(page, ratiosLeft, top, plotWidth, s, _("Avant/arrière (dB)"),
                {{&SweepPoint::frontToBackDb, curveStroke, blue, "sweep-front-back"},
                 {&SweepPoint::frontToRearDb, rearCurveStroke, colours::estimateRed, "sweep-front-rear"}},
                4, std::nullopt);
  // The legends share the baseline of the plot's "MHz" label, at the plot area's left and right
  // ends.
  const double legendBaseline = top + sweepPlotHeightMm - plotAreaBottomMm + 7.2;
  drawLegend(page, ratiosLeft + plotAreaLeftMm, legendBaseline, curveStroke, _("à 180°"), TextAnchor::start);
  drawLegend(page, ratiosLeft + plotWidth - 2, legendBaseline, rearCurveStroke, _("pire lobe"), TextAnchor::end);
  drawSweepPlot(page, left + 2 * (plotWidth + sweepGapMm), top, plotWidth, s, _("ROS sur 50 Ω"),
                {{&SweepPoint::swr, curveStroke, blue, "sweep-swr"}}, 0.5, 1);
  drawSweepTable(page, left + 3 * (plotWidth + sweepGapMm), top, s);
  const auto percentOf = [&](double mhz) {
    // Offset from the centre in whole percent: 432 MHz against a 435 MHz centre gives -0.69,
    // rounded to -1 %; positive values get an explicit plus.
    const long percent = std::lround((mhz / s.centreFrequencyMhz - 1) * 100);
    return (percent > 0 ? "+" : "") + std::to_string(percent) + " %";
  };
  page.text(left, top + sweepNoteBaselineMm,
            translatedMessage(N_("Balayage de nec2c de {} à {} de la fréquence centrale. ROS sur 50 Ω : impédance du "
                                 "dipôle alimenté donnée par nec2c, que le dipôle replié multiplie par 4 et que le "
                                 "balun 4:1 divise par 4."),
                              {percentOf(s.sweep.front().frequencyMhz), percentOf(s.sweep.back().frequencyMhz)}),
            {smallFontMm}, "sweep-note");
  page.text(left, top + sweepNoteBaselineMm + sweepNoteStepMm, text::translated(frontToRearNote), {smallFontMm},
            "sweep-note");
}

}  // namespace exports
