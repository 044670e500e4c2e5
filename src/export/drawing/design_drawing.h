// The workshop drawing of a Yagi design: pages of the chosen paper in landscape with a title
// block, the antenna's top view to scale, the table of its numbers, the driven element as built
// and, when solved, the solver's patterns and sweep. One layout, written as SVG or PDF.
#pragma once

#include <string>

#include "export/drawing/drawing_page.h"
#include "export/solver/driven_tuning.h"
#include "export/solver/measured_fit.h"
#include "export/solver/nec2c_output.h"
#include "model/calendar_date.h"
#include "model/feed/coax_balun_design.h"
#include "model/yagi/design.h"
#include "model/yagi/workshop.h"

namespace exports {

// The closest two neighbouring elements may stand on paper, so their labels stay readable.
inline constexpr double readableElementGapMm = 6;

struct DrawingOptions {
  model::CalendarDate date;  // in the title block and the footers
  Paper paper = a4Landscape;
  const SolverResult* solver = nullptr;                          // the solver's verdict, when asked for
  float velocityFactor = feed::solidPolyethyleneVelocityFactor;  // of the balun's cable, accepted
  const TunedDriven* tuned = nullptr;                            // the driven element as the solver tuned it
  const MeasuredComparison* measured = nullptr;                  // a measured sweep set against the design
  const yagi::WorkshopInputs* workshop = nullptr;                // the design's defaults when none
};

// The drawing's pages, at the scale that takes the fewest pages while neighbouring elements stay
// readableElementGapMm apart (the largest such drawing when several take as few).
DrawingDocument layOutDesignDrawing(const yagi::YagiDesign& design, const DrawingOptions& options);

}  // namespace exports
