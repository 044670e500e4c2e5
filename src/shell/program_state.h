// The single program-wide record, reset at every visit of the main menu.
#pragma once

#include <array>
#include <string>

#include "console/console.h"
#include "yagi/criteria.h"
#include "yagi/design.h"

namespace shell {

struct ProgramState {
  float mmPerInch = 0;
  float inchPerMm = 0;
  std::array<std::string, 8> pictureTexts;
  yagi::BandTable bandTable;
  yagi::Table referenceSpacingMm{};
  yagi::YagiDesign design;
};

// The 51 built-in spacings in mm of a design at 1296 MHz (only the first 50 are loaded).
extern const std::array<float, 51> builtInSpacingMm;

// Every number 0, every text empty, every table 0, the results file closed.
void resetProgramState(ProgramState& state, console::Console& con);
// The constants set again at every menu visit.
void setProgramConstants(ProgramState& state);

}  // namespace shell
