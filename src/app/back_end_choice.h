// Which back-end shows the program: the terminal, the window, or neither.
#pragma once

#include <memory>
#include <string>

#include "cli/command_line.h"
#include "platform/platform.h"

namespace app {

// --terminal, --window or neither, as the command line read them.
using BackEndRequest = cli::InterfaceRequest;
enum class BackEnd { terminal, window, none };

// The terminal when standard input and output are one, else the window when there is a
// display; a forced choice needs what it forces.
constexpr BackEnd chooseBackEnd(BackEndRequest request, bool terminalAvailable, bool displayAvailable) {
  switch (request) {
    case BackEndRequest::terminal: return terminalAvailable ? BackEnd::terminal : BackEnd::none;
    case BackEndRequest::window: return displayAvailable ? BackEnd::window : BackEnd::none;
    case BackEndRequest::automatic: break;
  }
  if (terminalAvailable) return BackEnd::terminal;
  return displayAvailable ? BackEnd::window : BackEnd::none;
}

// Opens the back-end the request and the surroundings give; on failure writes a French message
// on standard error and returns nothing.
std::unique_ptr<platform::Platform> openBackEnd(BackEndRequest request);

// The terminal back-end, where the system has one (back_end_choice_posix.cpp; Windows has
// none, back_end_choice_windows.cpp): whether standard input and output are a terminal, and the
// terminal opened on them, or nothing and why, in French.
bool terminalAvailable();
std::unique_ptr<platform::Platform> openTerminal(std::string& failure);

}  // namespace app
