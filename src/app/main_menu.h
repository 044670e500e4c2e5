// The program's spine: banner, start prompt, main menu and the dispatch to every section.
#pragma once

#include "console/console_fwd.h"

namespace app {

// Banner, start prompt, then the main menu for ever; leaves only through console::ProgramEnded.
[[noreturn]] void runProgram(console::Console& con);

// One visit: the results file closed, the menu, one choice, the section it selects.
void runMainMenu(console::Console& con);

// The start-up banner and prompt (shown once).
void showBanner(console::Console& con);

}  // namespace app
