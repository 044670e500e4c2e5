#include "yagi/yagi_designer.h"

namespace yagi {

shell::SectionExit runYagiDesigner(console::Console&, shell::ProgramState&) { return shell::SectionExit::toMainMenu; }

}  // namespace yagi
