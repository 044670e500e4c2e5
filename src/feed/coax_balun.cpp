#include "feed/coax_balun.h"

namespace feed {

shell::SectionExit runCoaxBalun(console::Console&, shell::ProgramState&) { return shell::SectionExit::toMainMenu; }

}  // namespace feed
