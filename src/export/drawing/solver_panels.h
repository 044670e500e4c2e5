// The solver's panels of the workshop drawing: the two polar plots with the figures beside them
// (the estimate's and the solver's), and the sweep across the band: gain, the front-to-back
// ratios (straight back and worst rear lobe) and standing-wave ratio against frequency, with their
// table.
#pragma once

#include <string_view>

#include "export/drawing/drawing_page.h"
#include "export/solver/nec2c_output.h"
#include "model/yagi/design.h"

namespace exports {

struct PanelSize {
  double width;
  double height;
};

// The E- and H-plane polar plots side by side, each of radius `radiusMm`, 0 dB at the stronger
// peak of the two.
double patternPairWidthMm(double radiusMm);
double patternPairHeightMm(double radiusMm);
void drawPatternPair(DrawingPage& page, double left, double top, double radiusMm, const RadiationPattern& pattern);

// A legend's entry: a piece of the curve's line, legendLineMm long, and its name, from `x` or
// ending at it.
inline constexpr double legendLineMm = 5;
void drawLegend(DrawingPage& page, double x, double baseline, const Stroke& stroke, std::string_view name,
                TextAnchor anchor, std::string_view cls = {});

PanelSize polarPanelSize(double contentWidth);
void drawPolarPanel(DrawingPage& page, double left, double top, double contentWidth, const yagi::YagiDesign& design,
                    const SolverResult& solver);

PanelSize sweepPanelSize(double contentWidth);
void drawSweepPanel(DrawingPage& page, double left, double top, double contentWidth, const SolverResult& solver);

}  // namespace exports
