// Menu choice 6: the free-space wavelength of the eight bands, in mm and in inches.
#pragma once

#include <array>

#include "console/console.h"
#include "shell/program_state.h"
#include "shell/section_exit.h"

namespace reference {

struct BandWavelength {
  float wavelengthMm = 0;
  float wavelengthInch = 0;
};

// Wavelength of each band frequency: 299792.458 / f in mm, then mm / mmPerInch in inches.
std::array<BandWavelength, 8> computeBandWavelengths(const std::array<float, 8>& frequencyMhz, float mmPerInch);

shell::SectionExit runWavelengthTable(console::Console& con, shell::ProgramState& state);

}  // namespace reference
