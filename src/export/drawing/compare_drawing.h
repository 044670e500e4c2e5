// The comparison's drawing: the gain against the boom's length in wavelengths, the estimate of
// each count and, when solved, the solver's, each point labelled with its count; the table of
// the counts beside the chart. One page of the chosen paper.
#pragma once

#include <vector>

#include "export/compare_writers.h"
#include "export/drawing/drawing_page.h"
#include "model/calendar_date.h"
#include "model/yagi/yagi_inputs.h"

namespace exports {

struct ComparisonDrawingOptions {
  model::CalendarDate date;
  Paper paper = a4Landscape;
};

DrawingDocument layOutComparison(const yagi::YagiInputs& inputs, const std::vector<ComparedCount>& counts,
                                 const ComparisonDrawingOptions& options);

}  // namespace exports
