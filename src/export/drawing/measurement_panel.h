// The measurement against the design, as the workshop drawing shows it: the measured and
// predicted standing-wave ratio curves, the figures of the fit and the advice, on a page of its own.
#pragma once

#include "export/drawing/drawing_page.h"
#include "export/solver/measured_fit.h"
#include "model/calendar_date.h"
#include "model/yagi/design.h"

namespace exports {

DrawingPage drawMeasurementPage(const yagi::YagiDesign& design, const MeasuredComparison& measured, const Paper& paper,
                                const model::CalendarDate& date);

}  // namespace exports
