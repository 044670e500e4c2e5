#include "export/drawing/measurement_panel.h"

#include "export/drawing/drawing_numbers.h"
#include "export/drawing/drawing_style.h"
#include "export/drawing/sweep_drawing.h"
#include "export/format/number_text.h"
#include "text/cp437.h"

using namespace cp437::literals;

namespace exports {

using namespace style;

namespace {

constexpr double figuresWidthMm = 80;
constexpr double lineMm = 4.2;

std::string optionalFixed(const std::optional<double>& value, int decimals) {
  return value ? fixedText(*value, decimals) : std::string("-");
}

}  // namespace

DrawingPage drawMeasurementPage(const yagi::YagiDesign& d, const MeasuredComparison& m, const Paper& paper,
                                const model::CalendarDate& date) {
  DrawingPage page;
  drawSheetFrame(page, paper);
  page.text(drawingMarginMm, drawingMarginMm + 5,
            std::string("Mesure et calcul, "_cp437) + megahertzText(d.inputs.centreFrequencyMhz) + " MHz",
            {titleFontMm, TextAnchor::start, true}, "title");
  page.text(drawingMarginMm, drawingMarginMm + 10.5,
            std::string("ROS au point d'alimentation sur 50 ohms (balun 4:1) : mesuré, et calculé par nec2c "
                        "pour l'antenne telle que dessinée"_cp437),
            {smallFontMm}, "subtitle");
  const double top = drawingMarginMm + 18;
  const double height = paper.heightMm - top - drawingMarginMm - 14;
  const double left = drawingMarginMm + 12;
  const double width = paper.widthMm - drawingMarginMm - left - figuresWidthMm - 8;
  SwrCurve measured{{}, curveStroke, std::string("ROS mesuré"_cp437), "swr-measured"};
  SwrCurve predicted{
      {}, Stroke{curveWidthMm, colours::estimateRed, 1.2}, std::string("ROS calculé"_cp437), "swr-predicted"};
  for (const MeasuredPoint& p : m.sweep) {
    measured.points.push_back({p.frequencyMhz, p.swr});
    predicted.points.push_back({p.frequencyMhz, p.predictedSwr});
  }
  drawSwrChart(page, left, top, width, height, {measured, predicted});

  const double x = paper.widthMm - drawingMarginMm - figuresWidthMm;
  double y = top + 3;
  const auto row = [&](std::string_view label, const std::string& value) {
    page.text(x, y, label, {smallFontMm}, "measured-label");
    page.text(x + figuresWidthMm, y, value, {smallFontMm, TextAnchor::end}, "measured-value");
    y += lineMm;
  };
  row("Points mesurés"_cp437, std::to_string(m.pointCount));
  row("De"_cp437, fixedText(m.frequencyStartMhz, 3) + " MHz");
  row("Jusqu'à"_cp437, fixedText(m.frequencyStopMhz, 3) + " MHz");
  row("ROS minimal mesuré"_cp437, optionalFixed(m.minimumSwr, 2));
  row("  à"_cp437, fixedText(m.minimumSwrMhz, 3) + " MHz");
  row("ROS mesuré au centre"_cp437, optionalFixed(m.swrAtCentre, 2));
  row("Correction de l'élément rayonnant"_cp437, fixedText(m.drivenCorrectionMm, 1) + " mm");
  row("Résidu de l'ajustement"_cp437, fixedText(m.fitResidual, 3));
  y += lineMm;
  page.text(x, y, "Conseil :"_cp437, {textFontMm, TextAnchor::start, true}, "advice");
  y += lineMm;
  std::string advice = drivenCorrectionAdvice(m.drivenCorrectionMm);
  // The advice on two lines where it is long: the cut, then each side's share.
  const std::size_t bracket = advice.find(" (");
  page.text(x, y, advice.substr(0, bracket), {textFontMm}, "advice");
  if (bracket != std::string::npos) page.text(x, y + lineMm, advice.substr(bracket + 1), {textFontMm}, "advice");
  if (m.fitResidual > unexplainedResidual) {
    y += 3 * lineMm;
    page.text(x, y, "La longueur seule n'explique pas la mesure :"_cp437, {smallFontMm, TextAnchor::start, true},
              "warning");
    page.text(x, y + lineMm, "vérifiez le balun, le câble ou le connecteur."_cp437, {smallFontMm}, "warning");
  }
  page.text(paper.widthMm - drawingMarginMm, paper.heightMm - drawingFrameInsetMm - 2, sheetSignature(date),
            {smallFontMm, TextAnchor::end}, "footer");
  return page;
}

}  // namespace exports
