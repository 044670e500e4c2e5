// Menu choice 6: the free-space wavelength of the eight bands, in mm and in inches.
#pragma once

#include <array>

#include "console/console_fwd.h"
#include "model/bands.h"
#include "shell/section_exit.h"

namespace reference {

struct BandWavelength {
  float wavelengthMm = 0;
  float wavelengthInch = 0;
};

// Wavelength of each frequency: 299792.458 / f in mm, then mm / 25.4 in inches.
std::array<BandWavelength, model::bandCount> computeBandWavelengths(
    const std::array<float, model::bandCount>& frequencyMhz);

shell::SectionExit runWavelengthTable(console::Console& con);

}  // namespace reference
