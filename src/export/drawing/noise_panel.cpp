/*
 * Draws the noise panel: a bold title line with the sky and earth temperatures at the left edge,
 * the chosen elevation's antenna temperature and G/T right-aligned on the same baseline, then a
 * three-row table of elevation, Ta and G/T. Only elevations that are multiples of ten degrees get
 * a column. noisePanelSize reports the fixed height this layout takes, so a caller can reserve the
 * room before calling drawNoisePanel at the same width.
 */
#include "export/drawing/noise_panel.h"

#include <string>

#include "export/drawing/drawing_numbers.h"
#include "export/format/number_text.h"
#include "text/cp437.h"
#include "text/translation.h"

using namespace cp437::literals;

namespace exports {

namespace {

constexpr double fontMm = 2.5;
constexpr double titleBaselineMm = 3.5;
constexpr double tableTopMm = 4;
constexpr double rowMm = 4;
constexpr double labelColumnMm = 34;
constexpr int tableStepDeg = 10;  // the table's columns: 0, 10, ..., 90 degrees
// Ten columns: 90 / 10 + 1 counts 0 through 90 inclusive.
constexpr int tableColumns = 90 / tableStepDeg + 1;
// The table's top offset, its three rows and 1 mm below the last baseline: 4 + 12 + 1 = 17 mm.
constexpr double panelHeightMm = tableTopMm + 3 * rowMm + 1;
const Stroke ruleStroke{0.25};

}  // namespace

PanelSize noisePanelSize(double contentWidth) { return {contentWidth, panelHeightMm}; }

void drawNoisePanel(DrawingPage& page, double left, double top, double contentWidth, const NoiseFigures& noise) {
  page.text(left, top + titleBaselineMm,
            text::filledMessage(
                _("Température d'antenne (nec2c) : ciel {} K, sol {} K, faisceau levé de l'élévation, antenne sans "
                  "pertes"),
                {fixedText(noise.skyTemperatureK, 1), fixedText(noise.earthTemperatureK, 1)}),
            {fontMm, TextAnchor::start, true}, "noise-title");
  page.text(left + contentWidth, top + titleBaselineMm,
            text::filledMessage(_("Élévation {}° : Ta {} K, G/T {} dB/K"),
                                {fixedText(noise.chosen.elevationDeg, 1),
                                 fixedText(noise.chosen.antennaTemperatureK, 1), fixedText(noise.chosen.gOverTDb, 2)}),
            {fontMm, TextAnchor::end, true}, "noise-chosen");
  // The width right of the label column is split evenly over the ten columns, and each cell is
  // right-aligned at its column's right edge, so the first column ends at labelColumnMm +
  // columnMm.
  const double columnMm = (contentWidth - labelColumnMm) / tableColumns;
  const std::string labels[] = {_("Élévation (°)"), "Ta (K)", "G/T (dB/K)"};
  for (int row = 0; row < 3; ++row) {
    const double y = top + tableTopMm + (row + 1) * rowMm;
    page.beginGroup("noise-row");
    page.text(left, y, labels[row], {fontMm, TextAnchor::start, row == 0});
    int column = 0;
    for (const NoiseAtElevation& e : noise.elevations) {
      // The elevation is truncated to int before the test, so 10.4 lands in a column while 15 is
      // skipped. Columns are filled in the order of noise.elevations, not placed by their angle.
      if (static_cast<int>(e.elevationDeg) % tableStepDeg != 0) continue;
      const std::string cell = row == 0   ? wholeText(e.elevationDeg)
                               : row == 1 ? fixedText(e.antennaTemperatureK, 1)
                                          : fixedText(e.gOverTDb, 2);
      page.text(left + labelColumnMm + (column + 1) * columnMm, y, cell, {fontMm, TextAnchor::end, row == 0});
      ++column;
    }
    page.endGroup();
  }
  // The rule sits 0.9 mm below the bold elevation row's baseline, separating it from the two value
  // rows.
  const double rule = top + tableTopMm + rowMm + 0.9;
  page.line(left, rule, left + contentWidth, rule, ruleStroke);
}

}  // namespace exports
