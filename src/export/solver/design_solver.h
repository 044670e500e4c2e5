// The solver's verdict on a design: the program's NEC-2 deck run as one run per frequency, all
// at once, and read back as one.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "export/solver/nec2c_output.h"
#include "export/solver/nec_deck.h"
#include "export/solver/solver_runner.h"
#include "model/yagi/design.h"

namespace exports {

// The decks of the verdict, as many as `runs` at most: the centre with both cuts, then the sweep,
// shared out among them in order.
std::vector<std::string> solverDecksOf(const yagi::YagiDesign& design, int runs, const DeckOptions& options = {});

// The verdict from nec2c's outputs of those decks, in their order. Throws std::runtime_error
// with a French message (UTF-8) when they lack what the decks ask for.
SolverResult solverResultOf(const yagi::YagiDesign& design, std::span<const std::string> outputs);

// The decks run and read back, in `runs` runs at most.
SolverResult solveDesign(SolverRunner& runner, const yagi::YagiDesign& design, int runs,
                         const DeckOptions& options = {});

}  // namespace exports
