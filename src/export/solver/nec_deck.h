// The NEC-2 card deck of a design: what --format nec writes and what the solver runs.
#pragma once

#include <string>
#include <vector>

#include "model/yagi/design.h"

namespace exports {

// A NEC-2 card deck of the design in free space (see nec_deck.cpp).
std::string writeNecDeck(const yagi::YagiDesign& design);

// The frequencies the deck asks the solver for, in the deck's order: the centre first (with both
// pattern cuts), then the sweep below and above it.
std::vector<double> necDeckFrequenciesMhz(const yagi::YagiDesign& design);

}  // namespace exports
