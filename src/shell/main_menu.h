// The program's spine: banner, start prompt, main menu and dispatch.
#pragma once

#include "console/console.h"
#include "shell/program_state.h"
#include "shell/section_exit.h"

namespace shell {

// Banner, start prompt, then the main menu for ever; leaves only through console::ProgramEnded.
[[noreturn]] void runProgram(console::Console& con, ProgramState& state);

// One visit: reset, constants, menu, one choice, the section it selects.
void runMainMenu(console::Console& con, ProgramState& state);

// The start-up banner and prompt (shown once).
void showBanner(console::Console& con);

}  // namespace shell
