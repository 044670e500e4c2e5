// The array's drawing: the Yagis seen from the front with their distances, the harness with
// every length, the divider's cross-sections; one page of the chosen paper.
#pragma once

#include "export/drawing/drawing_page.h"
#include "export/stack_writers.h"
#include "model/calendar_date.h"

namespace exports {

struct StackDrawingOptions {
  model::CalendarDate date;
  Paper paper = a4Landscape;
};

DrawingDocument layOutStack(const StackedArray& array, const StackDrawingOptions& options);

}  // namespace exports
