// Windows has the window only.
#include "app/back_end_choice.h"

namespace app {

bool terminalAvailable() { return false; }

std::unique_ptr<platform::Platform> openTerminal(std::string& failure) {
  failure = "pas de terminal sous Windows";
  return nullptr;
}

}  // namespace app
