#include "reference/wavelength_table.h"

namespace reference {

shell::SectionExit runWavelengthTable(console::Console&, shell::ProgramState&) { return shell::SectionExit::toMainMenu; }

}  // namespace reference
