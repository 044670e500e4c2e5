/*
 * Lays out one page comparing Yagi designs of several element counts: each accepted count's
 * estimated gain against boom length in wavelengths, the solver's gain when any count is solved,
 * and then front-to-back and worst-SWR plots beneath. A table of all counts sits at the right,
 * with refused counts marked. Plot maps axis values to page millimetres; every plot shares the
 * lengths axis, left edge and width, so one x mapping serves them all. CountLabels is built from
 * the drawn series, then places each count's label, every placed label becoming an obstacle for
 * the next ones.
 */
#include "export/drawing/compare_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "export/drawing/drawing_numbers.h"
#include "export/drawing/drawing_style.h"
#include "export/drawing/label_clearance.h"
#include "export/drawing/plot_axis.h"
#include "export/drawing/warning_lines.h"
#include "export/format/number_text.h"
#include "export/format/translated_text.h"
#include "model/length_text.h"
#include "model/yagi/design.h"
#include "text/cp437.h"
#include "text/translation.h"

using namespace cp437::literals;

namespace exports {

namespace {

using style::smallFontMm;
using style::textFontMm;
using style::tickFontMm;
using style::titleFontMm;

constexpr double tableRowMm = 3.2;
constexpr double tableHeadMm = 6.4;  // two lines of heads
constexpr double gapMm = 8;
constexpr double axisRoomLeftMm = 12;   // the values and the name of each plot's axis
constexpr double axisRoomBelowMm = 12;  // the lengths' values and the axis' name
constexpr double footRoomMm = 10;       // kept free at the foot of the charts for notes
constexpr double plotGapMm = 7;         // between plots, their titles in it
// When solved, the gain plot keeps this share of the chart's height; the rest holds the two
// smaller plots and their gaps.
constexpr double gainShareOfHeight = 0.5;
constexpr double pointRadiusMm = 0.8;
constexpr double labelGapMm = 0.5;  // between a point's marker and its label
constexpr double labelMarginMm = 0.2;
// A label's box: the font's ascent and descent, as a PDF reader measures a word.
constexpr double labelAscentEm = 0.93;
constexpr double labelDescentEm = 0.24;
constexpr double highestSwrDrawn = 4;  // the axis goes no higher; worse ones stand on its top edge

const Stroke axisStroke{0.3};

// Page y grows downward, so y() flips the value axis. Example: xAxis from 0 to 5, left 20, width
// 100: a value of 2.5 maps to 20 + 0.5 × 100 = 70 mm.
struct Plot {
  double left, top, width, height;
  Axis xAxis, yAxis;
  double x(double v) const { return left + (v - xAxis.from) / (xAxis.to() - xAxis.from) * width; }
  double y(double v) const { return top + height - (v - yAxis.from) / (yAxis.to() - yAxis.from) * height; }
  double bottom() const { return top + height; }
};

// Converts the solver's dBi to dBd by subtracting the half-wave dipole's gain, matching the
// estimate's unit.
double solverGainDbd(const ComparedSolver& s) { return double(s.gainDbi) - yagi::halfWaveDipoleGainDbi; }

// The grid and values of a plot; the lengths' values under it when `lengths` is set.
void drawAxes(DrawingPage& page, const Plot& p, bool lengths) {
  // steps + 1 grid lines, so both ends of the axis get a line and a value.
  for (int k = 0; k <= p.xAxis.steps; ++k) {
    const double v = p.xAxis.from + k * p.xAxis.step;
    page.line(p.x(v), p.top, p.x(v), p.bottom(), style::gridStroke);
    if (lengths)
      page.text(p.x(v), p.bottom() + 4, tickText(v, p.xAxis.step), {smallFontMm, TextAnchor::middle}, "axis-x");
  }
  for (int k = 0; k <= p.yAxis.steps; ++k) {
    const double v = p.yAxis.from + k * p.yAxis.step;
    page.line(p.left, p.y(v), p.left + p.width, p.y(v), style::gridStroke);
    page.text(p.left - 1.5, p.y(v) + 0.8, tickText(v, p.yAxis.step), {smallFontMm, TextAnchor::end}, "axis-y");
  }
  page.rect(p.left, p.top, p.width, p.height, nullptr, &axisStroke, "chart-frame");
}

// The points of a series, at each count's boom length.
struct SeriesPoint {
  Point at;
  int count;
};

// Round markers for the estimate, squares for the solver; the square is outlined, not filled.
void drawMarker(DrawingPage& page, Point p, bool round, const Stroke& stroke, const std::string& cls) {
  if (round) page.circle(p.x, p.y, pointRadiusMm, {0.5, stroke.colour}, cls);
  else page.rect(p.x - pointRadiusMm, p.y - pointRadiusMm, 2 * pointRadiusMm, 2 * pointRadiusMm, nullptr, &stroke, cls);
}

void drawSeries(DrawingPage& page, const std::vector<SeriesPoint>& points, const Stroke& stroke, bool round,
                std::string_view cls) {
  std::vector<Point> line;
  for (const SeriesPoint& p : points) line.push_back(p.at);
  // A single point draws no line, only its marker.
  if (line.size() > 1) page.polyline(line, stroke, std::string(cls) + "-line");
  for (const SeriesPoint& p : points) drawMarker(page, p.at, round, stroke, std::string(cls) + "-point");
}

// The count labels of the gain plot, each at the nearest place around its point that meets no
// other label and no marker, inside the plot; crossing no line when such a place is near enough.
class CountLabels {
 public:
  // Segments join consecutive points of the same series only; markers of every series become
  // obstacles.
  CountLabels(const Plot& plot, const std::vector<std::vector<SeriesPoint>>& series) : plot_(plot) {
    for (const auto& points : series) {
      for (std::size_t i = 0; i < points.size(); ++i) {
        const Point p = points[i].at;
        obstacles_.push_back({p.x - pointRadiusMm, p.y - pointRadiusMm, p.x + pointRadiusMm, p.y + pointRadiusMm});
        if (i > 0) segments_.push_back({points[i - 1].at, p});
      }
    }
  }

  void place(DrawingPage& page, const SeriesPoint& p, bool above, std::string_view cls) {
    const std::string text = std::to_string(p.count);
    const double width = estimatedTextWidthMm(text, tickFontMm, true);
    const double height = (labelAscentEm + labelDescentEm) * tickFontMm;
    // Directions around the point, the preferred side first, then farther out.
    constexpr std::array<int, 12> anglesDeg = {90, 60, 120, 30, 150, 0, 180, -30, -150, -60, -120, -90};
    std::optional<Box> best;
    int bestRank = 3;
    // Up to 8 rings, each 1.2 mm farther: ring 0 reaches 0.8 + 0.5 = 1.3 mm, ring 7 reaches 9.7
    // mm. The search stops at the first rank-0 place; otherwise it keeps the lowest rank found,
    // the earlier place winning ties. Since bestRank starts at 3 and needs a lower rank, a place
    // of rank 3 is never taken.
    for (int ring = 0; ring < 8 && bestRank > 0; ++ring) {
      const double reach = pointRadiusMm + labelGapMm + ring * 1.2;
      for (const int angle : anglesDeg) {
        const double a = (above ? angle : -angle) * 3.14159265358979 / 180;
        // The box's centre is pushed half its size farther, so its near edge stands about `reach`
        // from the point.
        const double cx = p.at.x + std::cos(a) * (reach + width / 2);
        const double cy = p.at.y - std::sin(a) * (reach + height / 2);
        const Box box{cx - width / 2, cy - height / 2, cx + width / 2, cy + height / 2};
        const int rank = rankOf(box);
        if (rank < bestRank) {
          bestRank = rank;
          best = box;
          if (rank == 0) break;
        }
      }
    }
    if (!best) return;  // no room anywhere near: the table gives every count
    // Later labels must avoid this one, so the call order matters: labels placed first get the
    // better places.
    placed_.push_back(*best);
    // The baseline sits one descent above the box's bottom, so the measured glyphs fill the box.
    const double baseline = best->bottom - labelDescentEm * tickFontMm;
    page.text((best->left + best->right) / 2, baseline, text, {tickFontMm, TextAnchor::middle, true}, cls);
  }

 private:
  // 0: clear of everything; 1: crosses a line only; 2: on a marker; 3: on a label or outside the plot.
  int rankOf(const Box& box) const {
    // Checks run from the worst rank down, so a box returns its worst conflict. Placed labels and
    // markers are tested against the box widened by labelMarginMm; line crossings against the box
    // itself.
    if (box.left < plot_.left || box.right > plot_.left + plot_.width || box.top < plot_.top ||
        box.bottom > plot_.bottom())
      return 3;
    const Box padded{box.left - labelMarginMm, box.top - labelMarginMm, box.right + labelMarginMm,
                     box.bottom + labelMarginMm};
    for (const Box& other : placed_)
      if (padded.overlaps(other)) return 3;
    for (const Box& marker : obstacles_)
      if (padded.overlaps(marker)) return 2;
    for (const auto& [a, b] : segments_)
      if (crosses(a, b, box)) return 1;
    return 0;
  }

  // Only a reference: a CountLabels must not outlive the Plot it was built with.
  const Plot& plot_;
  std::vector<Box> obstacles_;
  std::vector<std::pair<Point, Point>> segments_;
  std::vector<Box> placed_;
};

struct TableColumn {
  std::string head, unit;
  double widthMm;
};

// Four columns always, three more only when any count is solved; their widths add up to 46 mm, or
// 78 mm with the solver's.
std::vector<TableColumn> tableColumnsOf(bool inches, bool solved) {
  std::vector<TableColumn> columns = {
      {_("Él."), "", 8}, {"Boom", inches ? _("pouces") : "mm", 16}, {"Boom", _("l. o."), 11}, {"Gain", "dBd", 11}};
  if (solved) {
    columns.push_back({"NEC", "dBd", 11});
    columns.push_back({_("Av/Ar"), "dB", 11});
    columns.push_back({_("ROS"), "max.", 10});
  }
  return columns;
}

double widthOf(const std::vector<TableColumn>& columns) {
  double width = 0;
  for (const TableColumn& c : columns) width += c.widthMm;
  return width;
}

// Heads are right-aligned on each column's right edge, the unit on a second line.
void drawTable(DrawingPage& page, double left, double top, const std::vector<ComparedCount>& counts,
               const std::vector<TableColumn>& columns, bool inches) {
  double x = left;
  page.beginGroup("table-head");
  for (const TableColumn& c : columns) {
    x += c.widthMm;
    page.text(x, top, c.head, {smallFontMm, TextAnchor::end, true});
    if (!c.unit.empty()) page.text(x, top + tableRowMm, c.unit, {smallFontMm, TextAnchor::end, true});
  }
  page.endGroup();
  double y = top + tableHeadMm;
  for (const ComparedCount& c : counts) {
    // A refused count has only its count cell; a count without a solver verdict leaves the solver
    // columns empty. Cells fill columns from the left, so their order must match tableColumnsOf.
    std::vector<std::string> cells = {std::to_string(c.elementCount)};
    if (c.design) {
      const yagi::YagiDesign& d = *c.design;
      cells.push_back(inches ? inchText(d.boomLengthMm) : mmText(d.boomLengthMm));
      cells.push_back(mmText(d.boomLengthWl));
      cells.push_back(mmText(d.gainDbd));
      if (c.solver) {
        cells.push_back(mmText(float(solverGainDbd(*c.solver))));
        cells.push_back(mmText(c.solver->frontToBackDb));
        // An infinite SWR is written as a word, not a number.
        cells.push_back(std::isfinite(c.solver->worstSwr) ? fixedText(c.solver->worstSwr, 2) : "infini");
      }
    }
    page.beginGroup("table-row");
    x = left;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      x += columns[i].widthMm;
      page.text(x, y, cells[i], {smallFontMm, TextAnchor::end});
    }
    // x is then the right edge of the count column, so the word follows it.
    if (!c.design) page.text(x + 2, y, _("refusé"), {smallFontMm, TextAnchor::start});
    page.endGroup();
    y += tableRowMm;
  }
}

// A plot of one solver figure against the boom's length, under the gain's.
void drawSolverPlot(DrawingPage& page, const Plot& plot, std::string_view title, std::string_view cls,
                    const std::vector<SeriesPoint>& points, bool lengths) {
  page.text(plot.left, plot.top - 1.5, title, {smallFontMm, TextAnchor::start, true}, "plot-title");
  drawAxes(page, plot, lengths);
  drawSeries(page, points, style::curveStroke, false, cls);
}

}  // namespace

DrawingDocument layOutComparison(const yagi::YagiInputs& inputs, const std::vector<ComparedCount>& counts,
                                 const ComparisonDrawingOptions& options) {
  const Paper& paper = options.paper;
  const bool inches = inputs.units == model::LengthUnit::inches;
  DrawingDocument document;
  document.paper = paper;
  document.date = options.date;
  document.title = translatedMessage(N_("YAGOPLAN : comparaison des nombres d'éléments, {} MHz"),
                                     {megahertzText(inputs.centreFrequencyMhz)});
  DrawingPage page;
  drawSheetFrame(page, paper);
  page.text(drawingMarginMm, drawingMarginMm + 5,
            translatedMessage(N_("Gain selon la longueur du boom, {} MHz"), {megahertzText(inputs.centreFrequencyMhz)}),
            {titleFontMm, TextAnchor::start, true}, "title");
  const std::string unit = text::translated(model::lengthUnitText(inputs.units));
  page.text(drawingMarginMm, drawingMarginMm + 10.5,
            translatedMessage(N_("Éléments de {}{}, boom de {}{}, {} - ronds : estimation de la méthode DL6WU"),
                              {freeText(inputs.elementDiameter), unit, freeText(inputs.boomDiameter), unit,
                               text::translated(yagi::mountingDescriptionOf(inputs.mounting))}),
            {smallFontMm}, "subtitle");
  const bool solved =
      std::any_of(counts.begin(), counts.end(), [](const ComparedCount& c) { return c.solver.has_value(); });
  if (solved)
    page.text(drawingMarginMm, drawingMarginMm + 14.5,
              _("carrés : gain calculé par le solveur nec2c, en dBd (dBi - 2.15) ; les nombres sont ceux des éléments"),
              {smallFontMm}, "subtitle");

  // The sentinels mean no accepted count; the axis bounds below test for them. swrHigh starts at 1
  // so the SWR axis always has a range.
  double xTo = 0, yFrom = 1e9, yTo = -1e9;
  double ratioLow = 1e9, ratioHigh = -1e9, swrHigh = 1;
  for (const ComparedCount& c : counts) {
    if (!c.design) continue;
    xTo = std::max(xTo, double(c.design->boomLengthWl));
    yFrom = std::min(yFrom, double(c.design->gainDbd));
    yTo = std::max(yTo, double(c.design->gainDbd));
    if (c.solver) {
      yFrom = std::min(yFrom, solverGainDbd(*c.solver));
      yTo = std::max(yTo, solverGainDbd(*c.solver));
      ratioLow = std::min(ratioLow, double(c.solver->frontToBackDb));
      ratioHigh = std::max(ratioHigh, double(c.solver->frontToBackDb));
      const double worst = c.solver->worstSwr;
      // An infinite worst SWR does not raise the axis, and a finite one raises it at most to
      // highestSwrDrawn; both are drawn on the top edge later.
      if (std::isfinite(worst)) swrHigh = std::max(swrHigh, std::min(worst, highestSwrDrawn));
    }
  }
  const std::vector<TableColumn> columns = tableColumnsOf(inches, solved);
  const double tableWidth = widthOf(columns);
  const double chartTop = drawingMarginMm + 20;
  const double chartLeft = drawingMarginMm + axisRoomLeftMm;
  // The table and a gap take the right side; the left keeps room for the value axis.
  const double chartWidth = paper.widthMm - 2 * drawingMarginMm - axisRoomLeftMm - tableWidth - gapMm;
  const double chartHeight = paper.heightMm - chartTop - drawingMarginMm - axisRoomBelowMm - footRoomMm;
  const double xFrom = 0;
  // Five percent beyond the longest boom, rounded up to whole wavelengths: 3.2 gives 3.37, so 4.
  // With no accepted count the axis ends at 1.
  const double xEnd = xTo > 0 ? std::ceil(xTo * 1.05 + 0.01) : 1;
  const Axis lengths = axisCovering(xFrom, xEnd, 10);
  // Example: a chart 140 mm high with half for the gain leaves (70 − 14) / 2 = 28 mm per small
  // plot, and the gain plot 140 − 2 × 35 = 70 mm.
  const double smallPlotMm = (chartHeight * (1 - gainShareOfHeight) - 2 * plotGapMm) / 2;
  const double gainHeight = solved ? chartHeight - 2 * (smallPlotMm + plotGapMm) : chartHeight;
  // Half a dB under the lowest gain, floored, and one dB over the highest, ceiled: 7.3 to 12.1 dBd
  // gives an axis from 6 to 14. With no accepted count, 0 to 1.
  const double gainFrom = yFrom < 1e9 ? std::floor(yFrom - 0.5) : 0;
  const double gainTo = yTo > -1e9 ? std::ceil(yTo + 1) : 1;
  const Axis gainAxis = axisCovering(gainFrom, gainTo, solved ? 8 : 12);
  const Plot gain{chartLeft, chartTop, chartWidth, gainHeight, lengths, gainAxis};
  // Lengths are written under the gain plot only when it is the lowest plot; otherwise the SWR
  // plot carries them.
  drawAxes(page, gain, !solved);
  page.text(gain.left - 9, gain.top + gain.height / 2, _("Gain en dBd"), {textFontMm, TextAnchor::middle, false, -90},
            "axis-name");

  std::vector<SeriesPoint> estimate, solverGain, ratio, swr;
  for (const ComparedCount& c : counts) {
    if (!c.design) continue;
    const double wl = c.design->boomLengthWl;
    estimate.push_back({{gain.x(wl), gain.y(c.design->gainDbd)}, c.elementCount});
    if (c.solver) solverGain.push_back({{gain.x(wl), gain.y(solverGainDbd(*c.solver))}, c.elementCount});
  }
  drawSeries(page, estimate, style::estimateStroke, true, "estimate");
  if (!solverGain.empty()) drawSeries(page, solverGain, style::curveStroke, false, "solver");
  // Built after both series exist, so estimate labels also avoid the solver's markers and lines.
  CountLabels labels(gain, {estimate, solverGain});
  for (const SeriesPoint& p : estimate) labels.place(page, p, true, "estimate-label");
  for (const SeriesPoint& p : solverGain) labels.place(page, p, false, "solver-label");

  double bottom = gain.bottom();
  if (solved) {
    const Plot ratioPlot{chartLeft, gain.bottom() + plotGapMm,     chartWidth, smallPlotMm,
                         lengths,   axisOf(ratioLow, ratioHigh, 4)};
    const Plot swrPlot{chartLeft, ratioPlot.bottom() + plotGapMm, chartWidth, smallPlotMm,
                       lengths,   axisOf(1, swrHigh, 0.5, 1.0)};
    bool swrClipped = false;
    for (const ComparedCount& c : counts) {
      if (!c.design || !c.solver) continue;
      // The small plots share the gain plot's horizontal mapping, so gain.x places their points.
      const double x = gain.x(c.design->boomLengthWl);
      ratio.push_back({{x, ratioPlot.y(c.solver->frontToBackDb)}, c.elementCount});
      const double worst = c.solver->worstSwr;
      // An infinite SWR or one above the axis top is drawn on the top edge, and the plot's title
      // then says so.
      const bool clipped = !std::isfinite(worst) || worst > swrPlot.yAxis.to();
      swrClipped = swrClipped || clipped;
      swr.push_back({{x, swrPlot.y(clipped ? swrPlot.yAxis.to() : worst)}, c.elementCount});
    }
    drawSolverPlot(page, ratioPlot, _("Avant/arrière à 180° en dB (nec2c)"), "solver-front-back", ratio, false);
    drawSolverPlot(page, swrPlot,
                   _("ROS sur 50 Ω le plus fort dans la bande (nec2c)") +
                       (swrClipped ? translatedMessage(N_(" ; infini ou au-delà de {} : sur le bord haut"),
                                                       {tickText(swrPlot.yAxis.to(), swrPlot.yAxis.step)})
                                   : ""),
                   "solver-swr", swr, true);
    bottom = swrPlot.bottom();
  }
  page.text(chartLeft + chartWidth / 2, bottom + 9.5, _("Longueur du boom en longueurs d'onde"),
            {textFontMm, TextAnchor::middle}, "axis-name");
  // The table is aligned to the right margin, its head starting a little above the charts.
  drawTable(page, paper.widthMm - drawingMarginMm - tableWidth, chartTop - 3, counts, columns, inches);
  drawWarningLines(page, paper, comparisonWarnings(counts));
  page.text(paper.widthMm - drawingMarginMm, paper.heightMm - drawingFrameInsetMm - 2, sheetSignature(options.date),
            {smallFontMm, TextAnchor::end}, "footer");
  document.pages.push_back(std::move(page));
  return document;
}

}  // namespace exports
