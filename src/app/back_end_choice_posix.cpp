/*
 * On POSIX, a terminal needs standard input and output both to be ttys, and a failed opening comes
 * back as text.
 */
#include <unistd.h>

#include "app/back_end_choice.h"
#include "platform/terminal/terminal.h"

namespace app {

bool terminalAvailable() { return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO); }

std::unique_ptr<platform::Platform> openTerminal(std::string& failure) {
  try {
    return std::make_unique<platform::Terminal>();
  } catch (const platform::TerminalUnavailable& error) {
    failure = error.what();
    return nullptr;
  }
}

}  // namespace app
