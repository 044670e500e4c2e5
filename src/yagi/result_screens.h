// The save dialogue and the result screens of the Yagi designer, in the order they run.
#pragma once

#include <string>

#include "console/console.h"
#include "shell/program_state.h"
#include "shell/section_exit.h"

namespace yagi {

// The results file is always file number 1.
inline constexpr int resultsFileNumber = 1;

shell::ResultsOutcome askToSaveResults(console::Console& con, shell::ProgramState& state);
void writeResultsHeader(console::Console& con, const std::string& fileName);
shell::ResultsOutcome showAntennaDetails(console::Console& con, shell::ProgramState& state);
shell::ResultsOutcome showElementLengths(console::Console& con, shell::ProgramState& state);
void showShoulderProtrusion(console::Console& con, shell::ProgramState& state);
shell::ResultsOutcome showElementSpacing(console::Console& con, shell::ProgramState& state);
shell::ResultsOutcome showProgressiveSpacing(console::Console& con, shell::ProgramState& state);
shell::SectionExit showRequiredBoomLength(console::Console& con, shell::ProgramState& state);

}  // namespace yagi
