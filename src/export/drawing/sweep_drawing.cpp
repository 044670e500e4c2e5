/*
 * Draws the page for a measured reflection sweep: a standing-wave-ratio chart on the left and a
 * Smith chart on the right. layOutSweepDrawing turns each measured point into a frequency in MHz
 * with its SWR, hands these to drawSwrChart as one curve, and gives the raw S11 values to
 * drawSmithChart. drawSwrChart accepts any number of curves and breaks each one wherever a point
 * has no SWR.
 */
#include "export/drawing/sweep_drawing.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "export/drawing/drawing_style.h"
#include "export/drawing/plot_axis.h"
#include "export/format/number_text.h"
#include "export/sweep_writers.h"
#include "model/touchstone/reflection_figures.h"
#include "text/cp437.h"
#include "text/translation.h"

using namespace cp437::literals;

namespace exports {

using namespace style;

namespace {

// Limits for the top of the SWR axis: at least 3, at most 10.
constexpr double lowestTopSwr = 3;
constexpr double highestTopSwr = 10;

}  // namespace

void drawSwrChart(DrawingPage& page, double left, double top, double width, double height,
                  const std::vector<SwrCurve>& curves) {
  double fromMhz = 1e300, toMhz = -1e300, topSwr = lowestTopSwr;
  for (const SwrCurve& curve : curves)
    for (const auto& [mhz, swr] : curve.points) {
      fromMhz = std::min(fromMhz, mhz), toMhz = std::max(toMhz, mhz);
      // The top is the largest SWR rounded up and held between the limits, e.g. 4.2 gives 5 and 25
      // gives 10. Points without an SWR still count towards the frequency range.
      if (swr) topSwr = std::max(topSwr, std::min(std::ceil(*swr), highestTopSwr));
    }
  // When every point shares one frequency, the range is widened by 0.5 MHz each side so the x
  // mapping does not divide by zero.
  if (!(fromMhz < toMhz)) fromMhz -= 0.5, toMhz += 0.5;
  const auto x = [&](double mhz) { return left + (mhz - fromMhz) / (toMhz - fromMhz) * width; };
  // An SWR above the top is pinned to the frame's top edge; SWR 1 lies on the bottom edge.
  const auto y = [&](double swr) { return top + height - (std::min(swr, topSwr) - 1) / (topSwr - 1) * height; };
  const double xStep = roundStepOf(toMhz - fromMhz, 8);
  // Ticks start at the first multiple of the step at or above the lowest frequency. The small
  // tolerance keeps the last tick despite rounding in the repeated additions.
  for (double mhz = std::ceil(fromMhz / xStep) * xStep; mhz <= toMhz + 1e-9 * xStep; mhz += xStep) {
    page.line(x(mhz), top, x(mhz), top + height, gridStroke);
    page.text(x(mhz), top + height + 4, tickText(mhz, xStep), {smallFontMm, TextAnchor::middle}, "axis-x");
  }
  // The top can only be 3 or more, so 0.5 steps (five lines) are used only when it is exactly 3.
  const double yStep = topSwr <= 3 ? 0.5 : 1;
  for (double swr = 1; swr <= topSwr + 1e-9; swr += yStep) {
    page.line(left, y(swr), left + width, y(swr), gridStroke);
    page.text(left - 1.5, y(swr) + 0.8, fixedText(swr, 1), {smallFontMm, TextAnchor::end}, "axis-y");
  }
  page.rect(left, top, width, height, nullptr, &outlineStroke, "chart-frame");
  page.text(left + width / 2, top + height + 9, _("Fréquence en MHz"), {smallFontMm, TextAnchor::middle}, "axis-name");
  page.text(left - 9, top + height / 2, _("ROS"), {smallFontMm, TextAnchor::middle, false, -90}, "axis-name");
  double legendY = top + 4;
  for (const SwrCurve& curve : curves) {
    std::vector<Point> run;
    // A missing SWR ends the current run; runs of a single point are dropped rather than drawn.
    const auto flush = [&] {
      if (run.size() > 1) page.polyline(run, curve.stroke, curve.cls);
      run.clear();
    };
    for (const auto& [mhz, swr] : curve.points) {
      if (swr) run.push_back({x(mhz), y(*swr)});
      else flush();
    }
    flush();
    // Legends stack at the top right, a 7 mm line for each curve, 3.5 mm apart.
    page.line(left + width - 40, legendY - 0.8, left + width - 33, legendY - 0.8, curve.stroke, "legend");
    page.text(left + width - 31.5, legendY, curve.label, {tickFontMm}, "legend");
    legendY += 3.5;
  }
}

void drawSmithChart(DrawingPage& page, double cx, double cy, double radiusMm, const touchstone::MeasuredSweep& sweep) {
  const auto at = [&](std::complex<double> g) { return Point{cx + g.real() * radiusMm, cy - g.imag() * radiusMm}; };
  // Maps a normalised r + jx to its reflection coefficient with reference 1.
  const auto gammaOf = [](double r, double x) { return touchstone::reflectionOf({r, x}, 1); };
  page.circle(cx, cy, radiusMm, outlineStroke, "smith-frame");
  page.line(cx - radiusMm, cy, cx + radiusMm, cy, gridStroke, "smith-grid");
  constexpr double values[] = {0.2, 0.5, 1, 2, 5};
  constexpr int samples = 120;
  for (double r : values) {
    std::vector<Point> circle;
    for (int i = 0; i <= samples; ++i) {
      // t runs from −π/2 to π/2, so tan(t) sweeps the reactance across its whole range. The two
      // ends, where tan diverges, are set to (1, 0) on the rim.
      const double t = -std::numbers::pi / 2 + std::numbers::pi * i / samples;
      circle.push_back(at(i == 0 || i == samples ? std::complex<double>(1, 0) : gammaOf(r, std::tan(t))));
    }
    page.polyline(circle, gridStroke, "smith-grid");
    const Point label = at(gammaOf(r, 0));
    // Each resistance circle is labelled where it crosses the real axis, with one decimal below 1.
    page.text(label.x + 0.4, label.y - 0.6, fixedText(r, r < 1 ? 1 : 0), {tickFontMm * 0.8}, "smith-label");
  }
  for (double x : values)
    for (double sign : {1.0, -1.0}) {
      std::vector<Point> arc;
      for (int i = 0; i <= samples; ++i) {
        // Resistances from 0 outwards, spaced so the arc's points are even.
        const double r = std::tan(std::numbers::pi / 2 * i / (samples + 1));
        arc.push_back(at(gammaOf(r, sign * x)));
      }
      arc.push_back(at({1, 0}));
      page.polyline(arc, gridStroke, "smith-grid");
    }
  std::vector<Point> trace;
  for (const touchstone::ReflectionPoint& point : sweep.points) {
    // Beyond the rim (|S11| > 1), a point is drawn on it.
    const double magnitude = std::abs(point.s11);
    // One trace point is added per sweep point, so the trace's ends match the sweep's first and
    // last frequencies.
    trace.push_back(at(magnitude > 1 ? point.s11 / magnitude : point.s11));
  }
  if (trace.size() > 1) page.polyline(trace, curveStroke, "smith-trace");
  if (!trace.empty()) {
    page.circle(trace.front().x, trace.front().y, 0.7, curveStroke, "smith-start");
    // The start and stop points are labelled in MHz with three decimals, the stop label placed
    // under its point.
    page.text(trace.front().x + 1, trace.front().y - 1, fixedText(sweep.points.front().frequencyHz / 1e6, 3),
              {tickFontMm}, "smith-start");
    page.text(trace.back().x + 1, trace.back().y + 2.5, fixedText(sweep.points.back().frequencyHz / 1e6, 3),
              {tickFontMm}, "smith-stop");
  }
}

DrawingDocument layOutSweepDrawing(const touchstone::MeasuredSweep& sweep, std::string_view fileName,
                                   const SweepDrawingOptions& options) {
  const Paper& paper = options.paper;
  DrawingDocument document;
  document.paper = paper;
  document.date = options.date;
  document.title = text::filledMessage(_("YAGOPLAN : balayage mesuré {}"), {fileName});
  DrawingPage page;
  drawSheetFrame(page, paper);
  page.text(drawingMarginMm, drawingMarginMm + 5, text::filledMessage(_("Balayage mesuré : {}"), {fileName}),
            {titleFontMm, TextAnchor::start, true}, "title");
  const std::string pointCount = std::to_string(sweep.points.size());
  const std::string referenceOhm = measuredNumberText(sweep.referenceOhm);
  const auto minimum = minimumSwrOf(sweep);
  const std::string subtitle =
      minimum ? text::filledMessage(
                    _("{} points, référence {} ohms ; ROS minimal {} à {} MHz"),
                    {pointCount, referenceOhm, fixedText(minimum->swr, 2), fixedText(minimum->frequencyMhz, 3)})
              : text::filledMessage(_("{} points, référence {} ohms"), {pointCount, referenceOhm});
  page.text(drawingMarginMm, drawingMarginMm + 10.5, subtitle, {smallFontMm}, "subtitle");

  const double top = drawingMarginMm + 18;
  // The band under the subtitle keeps 14 mm at the bottom; the Smith radius is at most half of it
  // and never more than 55 mm.
  const double height = paper.heightMm - top - drawingMarginMm - 14;
  const double smithRadius = std::min(height / 2, 55.0);
  const double chartLeft = drawingMarginMm + 12;
  // The chart leaves room on the right for the Smith chart's diameter and a 12 mm gap.
  const double chartWidth = paper.widthMm - drawingMarginMm - chartLeft - 2 * smithRadius - 12;
  SwrCurve measured{{}, curveStroke, _("ROS mesuré"), "swr-measured"};
  for (const touchstone::ReflectionPoint& point : sweep.points)
    measured.points.push_back({point.frequencyHz / 1e6, touchstone::figuresOf(point.s11, sweep.referenceOhm).swr});
  drawSwrChart(page, chartLeft, top, chartWidth, height, {measured});
  // The Smith chart touches the right margin and is centred vertically in the band.
  drawSmithChart(page, paper.widthMm - drawingMarginMm - smithRadius, top + height / 2, smithRadius, sweep);
  page.text(paper.widthMm - drawingMarginMm, paper.heightMm - drawingFrameInsetMm - 2, sheetSignature(options.date),
            {smallFontMm, TextAnchor::end}, "footer");
  document.pages.push_back(std::move(page));
  return document;
}

}  // namespace exports
