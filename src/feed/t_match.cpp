#include "feed/t_match.h"

namespace feed {

shell::SectionExit runTMatch(console::Console&, shell::ProgramState&) { return shell::SectionExit::toMainMenu; }

}  // namespace feed
