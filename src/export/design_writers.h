// The machine-readable renderings of a Yagi design.
#pragma once

#include <string>

#include "cli/yagi_command.h"

namespace app {

// One JSON object with the design's figures and one entry per element.
std::string writeDesignJson(const YagiSummary& design);

// A header row, then one row per element: name, length to cut in mm and inches, electrical
// length, position from the reflector, spacing from the previous element.
std::string writeDesignCsv(const YagiSummary& design);

// A NEC-2 card deck of the design in free space (see nec_deck.cpp).
std::string writeNecDeck(const YagiSummary& design);

}  // namespace app
