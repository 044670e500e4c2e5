// A measured sweep drawn: its standing-wave ratio against frequency and its Smith chart, one page;
// and the chart of standing-wave ratio curves that the design's measurement panel shares.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "export/drawing/drawing_page.h"
#include "model/calendar_date.h"
#include "model/touchstone/touchstone_reader.h"

namespace exports {

// One curve: its points (frequency in MHz, SWR; nothing breaks the line), its stroke and name.
struct SwrCurve {
  std::vector<std::pair<double, std::optional<double>>> points;
  Stroke stroke;
  std::string label;  // CP437
  std::string cls;
};

// The curves on one chart within the box, the SWR axis from 1 to the highest point (3 at least,
// 10 at most), the frequency axis over every curve's points; a legend at the top right.
void drawSwrChart(DrawingPage& page, double left, double top, double width, double height,
                  const std::vector<SwrCurve>& curves);

// The reflections against their reference on a Smith chart of radius `radiusMm` about (cx, cy).
void drawSmithChart(DrawingPage& page, double cx, double cy, double radiusMm, const touchstone::MeasuredSweep& sweep);

struct SweepDrawingOptions {
  model::CalendarDate date;
  Paper paper = a4Landscape;
};

// `fileName` as the user gave it (CP437).
DrawingDocument layOutSweepDrawing(const touchstone::MeasuredSweep& sweep, std::string_view fileName,
                                   const SweepDrawingOptions& options);

}  // namespace exports
