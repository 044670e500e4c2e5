#include "feed/folded_dipole.h"

namespace feed {

shell::SectionExit runFoldedDipole(console::Console&, shell::ProgramState&) { return shell::SectionExit::toMainMenu; }

}  // namespace feed
