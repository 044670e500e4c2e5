#include "reference/adjustment_procedure.h"

namespace reference {

shell::SectionExit runAdjustmentProcedure(console::Console&, shell::ProgramState&) { return shell::SectionExit::toMainMenu; }

}  // namespace reference
