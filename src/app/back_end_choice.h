// Which back-end shows the program: the terminal, the window, or neither.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/platform.h"

namespace app {

enum class BackEndRequest { automatic, terminal, window };
enum class BackEnd { terminal, window, none };

// The request of a --terminal or --window argument; nothing for any other argument.
constexpr std::optional<BackEndRequest> backEndRequestOf(std::string_view argument) {
  if (argument == "--terminal") return BackEndRequest::terminal;
  if (argument == "--window") return BackEndRequest::window;
  return std::nullopt;
}
// The request of the whole command line (the last of --terminal and --window wins); nothing,
// after a French message on standard error, for any other argument.
std::optional<BackEndRequest> backEndRequestOfArguments(int argc, char** argv);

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

}  // namespace app
