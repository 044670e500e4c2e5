/*
 * Draws one sheet comparing a measured SWR sweep with the SWR nec2c computes for the drawn
 * antenna. It places a title and subtitle, the chart of both curves on the left, a column of
 * figures and advice on the right, and the signature in the footer. Every position is a fixed
 * offset from the margins and the paper's size, with no SheetLayout involved. Both curves take
 * their frequencies from the same measured points.
 */
#include "export/drawing/measurement_panel.h"

#include "export/drawing/drawing_numbers.h"
#include "export/drawing/drawing_style.h"
#include "export/drawing/sweep_drawing.h"
#include "export/format/number_text.h"
#include "text/cp437.h"
#include "text/translation.h"

using namespace cp437::literals;

namespace exports {

using namespace style;

namespace {

constexpr double figuresWidthMm = 80;
constexpr double lineMm = 4.2;

// An absent value is written as "-".
std::string optionalFixed(const std::optional<double>& value, int decimals) {
  return value ? fixedText(*value, decimals) : std::string("-");
}

}  // namespace

DrawingPage drawMeasurementPage(const yagi::YagiDesign& d, const MeasuredComparison& m, const Paper& paper,
                                const model::CalendarDate& date) {
  DrawingPage page;
  drawSheetFrame(page, paper);
  page.text(drawingMarginMm, drawingMarginMm + 5,
            text::filledMessage(_("Mesure et calcul, {} MHz"), {megahertzText(d.inputs.centreFrequencyMhz)}),
            {titleFontMm, TextAnchor::start, true}, "title");
  page.text(drawingMarginMm, drawingMarginMm + 10.5,
            _("ROS au point d'alimentation sur 50 ohms (balun 4:1) : mesuré, et calculé par nec2c pour "
              "l'antenne telle que dessinée"),
            {smallFontMm}, "subtitle");
  // The chart starts below the title's baseline at +5 and the subtitle's at +10.5.
  const double top = drawingMarginMm + 18;
  // On A4 landscape: 210 - 33 - 15 - 14 = 148 mm tall.
  const double height = paper.heightMm - top - drawingMarginMm - 14;
  const double left = drawingMarginMm + 12;
  // The chart leaves 8 mm before the figures column. On A4: 297 - 15 - 27 - 80 - 8 = 167 mm wide.
  const double width = paper.widthMm - drawingMarginMm - left - figuresWidthMm - 8;
  SwrCurve measured{{}, curveStroke, _("ROS mesuré"), "swr-measured"};
  // The computed curve is red and dashed at 1.2 mm, set apart from the solid blue measured one.
  SwrCurve predicted{{}, Stroke{curveWidthMm, colours::estimateRed, 1.2}, _("ROS calculé"), "swr-predicted"};
  for (const MeasuredPoint& p : m.sweep) {
    measured.points.push_back({p.frequencyMhz, p.swr});
    predicted.points.push_back({p.frequencyMhz, p.predictedSwr});
  }
  drawSwrChart(page, left, top, width, height, {measured, predicted});

  // The figures column ends at the right margin: x = 202 on A4.
  const double x = paper.widthMm - drawingMarginMm - figuresWidthMm;
  double y = top + 3;
  // Each row puts its label at the column's left and its value right-aligned at its right edge,
  // then moves down one line.
  const auto row = [&](std::string_view label, const std::string& value) {
    page.text(x, y, label, {smallFontMm}, "measured-label");
    page.text(x + figuresWidthMm, y, value, {smallFontMm, TextAnchor::end}, "measured-value");
    y += lineMm;
  };
  row(_("Points mesurés"), std::to_string(m.pointCount));
  row(_("De"), fixedText(m.frequencyStartMhz, 3) + " MHz");
  row(_("Jusqu'à"), fixedText(m.frequencyStopMhz, 3) + " MHz");
  row(_("ROS minimal mesuré"), optionalFixed(m.minimumSwr, 2));
  // The leading spaces set this row under the one before it.
  row(_("  à"), fixedText(m.minimumSwrMhz, 3) + " MHz");
  row(_("ROS mesuré au centre"), optionalFixed(m.swrAtCentre, 2));
  row(_("Correction de l'élément rayonnant"), fixedText(m.drivenCorrectionMm, 1) + " mm");
  row(_("Résidu de l'ajustement"), fixedText(m.fitResidual, 3));
  // A blank line before the advice.
  y += lineMm;
  page.text(x, y, _("Conseil :"), {textFontMm, TextAnchor::start, true}, "advice");
  y += lineMm;
  std::string advice = drivenCorrectionAdvice(m.drivenCorrectionMm);
  // The advice on two lines where it is long: the cut, then each side's share.
  const std::size_t bracket = advice.find(" (");
  page.text(x, y, advice.substr(0, bracket), {textFontMm}, "advice");
  // The second line keeps the bracket and drops the space before it. Without " (", npos makes the
  // first substr take the whole advice and no second line is drawn.
  if (bracket != std::string::npos) page.text(x, y + lineMm, advice.substr(bracket + 1), {textFontMm}, "advice");
  if (m.fitResidual > unexplainedResidual) {
    // Three lines down from the advice's first line clears its possible second line and leaves a
    // blank one.
    y += 3 * lineMm;
    page.text(x, y, _("La longueur seule n'explique pas la mesure :"), {smallFontMm, TextAnchor::start, true},
              "warning");
    page.text(x, y + lineMm, _("vérifiez le balun, le câble ou le connecteur."), {smallFontMm}, "warning");
  }
  // Right-aligned 2 mm above the frame's bottom edge: y = 198 on A4.
  page.text(paper.widthMm - drawingMarginMm, paper.heightMm - drawingFrameInsetMm - 2, sheetSignature(date),
            {smallFontMm, TextAnchor::end}, "footer");
  return page;
}

}  // namespace exports
