// The solver's noise panel of the workshop drawing: the antenna temperature and G/T at the
// chosen elevation, then a table of both against elevation.
#pragma once

#include "export/drawing/drawing_page.h"
#include "export/drawing/solver_panels.h"
#include "export/solver/noise_figures.h"

namespace exports {

PanelSize noisePanelSize(double contentWidth);
void drawNoisePanel(DrawingPage& page, double left, double top, double contentWidth, const NoiseFigures& noise);

}  // namespace exports
