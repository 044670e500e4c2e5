// The workshop figures of a Yagi design as the JSON output and the text output give them.
#pragma once

#include <string>

#include "model/yagi/design.h"
#include "model/yagi/workshop.h"

namespace exports {

// {"stockLengthMm", "kerfMm", "rods": [{"pieces": [names], "offcutMm"}], "joined": [names],
// "rodCount", "groups", "totalElementLengthMm", the walls and the boom's shape, the masses, the
// balance point, the wind areas, load and speed}, at `depth`.
std::string writeWorkshopJson(const yagi::Workshop& workshop, int depth);

// The text output's workshop section (CP437, LF): drilling from the boom's end, the lengths
// grouped, the cut plan, the masses, the balance point and the wind.
std::string writeWorkshopText(const yagi::YagiDesign& design, const yagi::Workshop& workshop);

}  // namespace exports
