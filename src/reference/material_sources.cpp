#include "reference/material_sources.h"

namespace reference {

shell::SectionExit runMaterialSources(console::Console&, shell::ProgramState&) { return shell::SectionExit::toMainMenu; }

}  // namespace reference
