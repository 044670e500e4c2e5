// The workshop options of a Yagi: the stock rods and the saw's kerf, the walls and the boom's
// shape, the wind speed; checked against the design, the design's defaults when not given.
#pragma once

#include "cli/arguments.h"
#include "model/yagi/design.h"
#include "model/yagi/workshop.h"

namespace cli {

// Whether any workshop option was given.
bool hasWorkshopOption(const Arguments& arguments);

// The workshop figures are in the text, the JSON and the drawing: the options are refused with
// any other format. Throws CommandError.
void refuseWorkshopOptionsIn(const Arguments& arguments, OutputFormat format);

// The workshop inputs of the design (lengths typed in its unit). Throws CommandError.
yagi::WorkshopInputs readWorkshopOptions(const Arguments& arguments, const yagi::YagiDesign& design);

}  // namespace cli
