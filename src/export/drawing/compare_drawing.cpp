#include "export/drawing/compare_drawing.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "export/drawing/drawing_numbers.h"
#include "export/drawing/warning_lines.h"
#include "model/length_text.h"
#include "model/yagi/design.h"
#include "text/cp437.h"

using namespace cp437::literals;

namespace exports {

namespace {

constexpr double titleFontMm = 4.5;
constexpr double textFontMm = 2.8;
constexpr double smallFontMm = 2.3;
constexpr double labelFontMm = 2.1;
constexpr double tableRowMm = 3.2;
constexpr double tableWidthMm = 64;
constexpr double gapMm = 8;
constexpr double axisRoomLeftMm = 12;   // the gains' labels
constexpr double axisRoomBelowMm = 12;  // the lengths' labels and the axis' name
constexpr double pointRadiusMm = 0.8;
constexpr double labelGapMm = 1.6;

const Stroke frameStroke{0.25};
const Stroke axisStroke{0.3};
const Stroke gridStroke{0.1, colours::lightGrid};
const Stroke estimateStroke{0.35, colours::estimateRed};
const Stroke solverStroke{0.35, colours::curveBlue};

// Nice steps for an axis: 1, 2 or 5 times a power of ten, about `wanted` of them in the span.
double stepFor(double span, int wanted) {
  const double raw = span / wanted;
  const double power = std::pow(10, std::floor(std::log10(raw)));
  for (double factor : {1.0, 2.0, 5.0})
    if (raw <= factor * power) return factor * power;
  return 10 * power;
}

std::string oneDecimal(double value) {
  std::string text = std::to_string(std::lround(value * 10));
  if (text.size() < 2 || (text[0] == '-' && text.size() < 3)) text.insert(text[0] == '-' ? 1 : 0, "0");
  return text.insert(text.size() - 1, ".");
}

struct Plot {
  double left, top, width, height;
  double xFrom, xTo, yFrom, yTo;
  double x(double wavelengths) const { return left + (wavelengths - xFrom) / (xTo - xFrom) * width; }
  double y(double db) const { return top + height - (db - yFrom) / (yTo - yFrom) * height; }
};

double solverGainDbd(const ComparedSolver& s) { return double(s.gainDbi) - yagi::halfWaveDipoleGainDbi; }

void drawAxes(DrawingPage& page, const Plot& p) {
  const double xStep = stepFor(p.xTo - p.xFrom, 10);
  for (double x = std::ceil(p.xFrom / xStep) * xStep; x <= p.xTo + 1e-9; x += xStep) {
    page.line(p.x(x), p.top, p.x(x), p.top + p.height, gridStroke);
    page.text(p.x(x), p.top + p.height + 4, oneDecimal(x), {smallFontMm, TextAnchor::middle}, "axis-x");
  }
  const double yStep = stepFor(p.yTo - p.yFrom, 12);
  for (double y = std::ceil(p.yFrom / yStep) * yStep; y <= p.yTo + 1e-9; y += yStep) {
    page.line(p.left, p.y(y), p.left + p.width, p.y(y), gridStroke);
    page.text(p.left - 1.5, p.y(y) + 0.8, oneDecimal(y), {smallFontMm, TextAnchor::end}, "axis-y");
  }
  page.rect(p.left, p.top, p.width, p.height, nullptr, &axisStroke, "chart-frame");
  page.text(p.left + p.width / 2, p.top + p.height + 9.5, "Longueur du boom en longueurs d'onde",
            {textFontMm, TextAnchor::middle}, "axis-name");
  page.text(p.left - 9, p.top + p.height / 2, "Gain en dBd", {textFontMm, TextAnchor::middle, false, -90}, "axis-name");
}

struct LabelBox {
  double left, top, right, bottom;
  bool overlaps(const LabelBox& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
};

// A series of points joined by a line, each labelled with its count, above the point (the
// estimate) or below it (the solver), else on the other side; a label that would touch another
// is left out (the table beside gives every count).
void drawSeries(DrawingPage& page, const std::vector<std::pair<Point, int>>& points, const Stroke& stroke, bool above,
                std::string_view cls, std::vector<LabelBox>& labels) {
  std::vector<Point> line;
  for (const auto& [point, count] : points) line.push_back(point);
  if (line.size() > 1) page.polyline(line, stroke, std::string(cls) + "-line");
  for (const auto& [point, count] : points) {
    if (above) page.circle(point.x, point.y, pointRadiusMm, {0.5, stroke.colour}, std::string(cls) + "-point");
    else
      page.rect(point.x - pointRadiusMm, point.y - pointRadiusMm, 2 * pointRadiusMm, 2 * pointRadiusMm, nullptr,
                &stroke, std::string(cls) + "-point");
    const std::string text = std::to_string(count);
    const double halfWidth = estimatedTextWidthMm(text, labelFontMm, true) / 2;
    for (const bool over : {above, !above}) {
      const double baseline = over ? point.y - labelGapMm : point.y + labelGapMm + labelFontMm * 0.75;
      const LabelBox box{point.x - halfWidth, baseline - labelFontMm * 0.75, point.x + halfWidth, baseline};
      if (std::any_of(labels.begin(), labels.end(), [&](const LabelBox& other) { return box.overlaps(other); }))
        continue;
      labels.push_back(box);
      page.text(point.x, baseline, text, {labelFontMm, TextAnchor::middle, true}, std::string(cls) + "-label");
      break;
    }
  }
}

void drawTable(DrawingPage& page, double left, double top, const std::vector<ComparedCount>& counts, bool solved) {
  const std::vector<std::pair<std::string, double>> heads = {
      {std::string("Él."_cp437), 8}, {"Boom mm", 18}, {"Boom l.o.", 13}, {"Gain dBd", 13}};
  double x = left;
  for (const auto& [title, width] : heads) {
    page.text(x + width, top, title, {smallFontMm, TextAnchor::end, true}, "table-head");
    x += width;
  }
  if (solved) page.text(x + 13, top, "NEC dBd", {smallFontMm, TextAnchor::end, true}, "table-head");
  double y = top + tableRowMm + 0.6;
  for (const ComparedCount& c : counts) {
    page.beginGroup("table-row");
    x = left;
    page.text(x + heads[0].second, y, std::to_string(c.elementCount), {smallFontMm, TextAnchor::end});
    x += heads[0].second;
    if (!c.design) {
      page.text(x + 2, y, std::string("refusé"_cp437), {smallFontMm, TextAnchor::start});
    } else {
      const yagi::YagiDesign& d = *c.design;
      for (const auto& [text, column] : {std::pair{mmText(d.boomLengthMm), 1}, std::pair{mmText(d.boomLengthWl), 2},
                                         std::pair{mmText(d.gainDbd), 3}}) {
        page.text(x + heads[static_cast<std::size_t>(column)].second, y, text, {smallFontMm, TextAnchor::end});
        x += heads[static_cast<std::size_t>(column)].second;
      }
      if (c.solver) page.text(x + 13, y, mmText(float(solverGainDbd(*c.solver))), {smallFontMm, TextAnchor::end});
    }
    page.endGroup();
    y += tableRowMm;
  }
}

}  // namespace

DrawingDocument layOutComparison(const yagi::YagiInputs& inputs, const std::vector<ComparedCount>& counts,
                                 const ComparisonDrawingOptions& options) {
  const Paper& paper = options.paper;
  DrawingDocument document;
  document.paper = paper;
  document.date = options.date;
  document.title = std::string("YAGOPLAN : comparaison des nombres d'éléments, "_cp437) +
                   megahertzText(inputs.centreFrequencyMhz) + " MHz";
  DrawingPage page;
  drawSheetFrame(page, paper, frameStroke);
  page.text(drawingMarginMm, drawingMarginMm + 5,
            std::string("Gain selon la longueur du boom, "_cp437) + megahertzText(inputs.centreFrequencyMhz) + " MHz",
            {titleFontMm, TextAnchor::start, true}, "title");
  const std::string unit(model::lengthUnitText(inputs.units));
  page.text(drawingMarginMm, drawingMarginMm + 10.5,
            std::string("Éléments de "_cp437) + freeText(inputs.elementDiameter) + unit + ", boom de " +
                freeText(inputs.boomDiameter) + unit + ", " +
                std::string(yagi::mountingDescriptionOf(inputs.mounting)) +
                std::string(" - ronds : estimation de la méthode DL6WU"_cp437),
            {smallFontMm}, "subtitle");
  const bool solved =
      std::any_of(counts.begin(), counts.end(), [](const ComparedCount& c) { return c.solver.has_value(); });
  if (solved)
    page.text(
        drawingMarginMm, drawingMarginMm + 14.5,
        std::string(
            "carrés : gain calculé par le solveur nec2c, en dBd (dBi - 2.15) ; les nombres sont ceux des éléments"_cp437),
        {smallFontMm}, "subtitle");

  double xTo = 0, yFrom = 1e9, yTo = -1e9;
  for (const ComparedCount& c : counts) {
    if (!c.design) continue;
    xTo = std::max(xTo, double(c.design->boomLengthWl));
    yFrom = std::min(yFrom, double(c.design->gainDbd));
    yTo = std::max(yTo, double(c.design->gainDbd));
    if (c.solver) {
      yFrom = std::min(yFrom, solverGainDbd(*c.solver));
      yTo = std::max(yTo, solverGainDbd(*c.solver));
    }
  }
  const double chartTop = drawingMarginMm + 20;
  Plot plot{drawingMarginMm + axisRoomLeftMm,
            chartTop,
            paper.widthMm - 2 * drawingMarginMm - axisRoomLeftMm - tableWidthMm - gapMm,
            paper.heightMm - chartTop - drawingMarginMm - axisRoomBelowMm - 4,
            0,
            xTo > 0 ? std::ceil(xTo * 1.05 + 0.01) : 1,
            yFrom < 1e9 ? std::floor(yFrom - 0.5) : 0,
            yTo > -1e9 ? std::ceil(yTo + 1) : 1};
  drawAxes(page, plot);
  std::vector<std::pair<Point, int>> estimate, solver;
  for (const ComparedCount& c : counts) {
    if (!c.design) continue;
    const double x = plot.x(c.design->boomLengthWl);
    estimate.push_back({{x, plot.y(c.design->gainDbd)}, c.elementCount});
    if (c.solver) solver.push_back({{x, plot.y(solverGainDbd(*c.solver))}, c.elementCount});
  }
  std::vector<LabelBox> labels;
  drawSeries(page, estimate, estimateStroke, true, "estimate", labels);
  if (!solver.empty()) drawSeries(page, solver, solverStroke, false, "solver", labels);
  drawTable(page, paper.widthMm - drawingMarginMm - tableWidthMm, chartTop - 3, counts, solved);
  drawWarningLines(page, paper, comparisonWarnings(counts));
  page.text(paper.widthMm - drawingMarginMm, paper.heightMm - drawingFrameInsetMm - 2, sheetSignature(options.date),
            {smallFontMm, TextAnchor::end}, "footer");
  document.pages.push_back(std::move(page));
  return document;
}

}  // namespace exports
