// The screen that refuses a design with more than 48 elements.
#pragma once

#include "console/console_fwd.h"
#include "shell/section_exit.h"

namespace yagi {

// Explains the limit of 48 elements; "Q" leads to the quit confirmation, anything else to the menu.
shell::SectionExit showTooManyElements(console::Console& con);

}  // namespace yagi
