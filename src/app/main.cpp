// YAGOPLAN on the terminal or in a window, or one of its commands without any screen. The
// interactive program exits with 0 for every end it reaches itself, 1 when no back-end can
// be opened; the commands have their own statuses. Anything that escapes ends with status 1 and
// "erreur interne" on standard error.
#include <memory>
#include <string_view>

#include "app/back_end_choice.h"
#include "app/interactive_program.h"
#include "cli/command_line.h"
#include "platform/locale/user_locale.h"
#include "text/cp437.h"

using namespace cp437::literals;

int main(int argc, char** argv) {
  try {
    // Commands, --help and --version run without any screen.
    const cli::CommandLineOutcome commandLine = cli::runCommandLine(argc, argv);
    if (commandLine.exitStatus) return *commandLine.exitStatus;
    std::unique_ptr<platform::Platform> platform = app::openBackEnd(commandLine.interface);
    if (!platform) return 1;

    const std::string_view failure = app::runInteractiveProgram(*platform);
    platform.reset();  // gives the terminal back or closes the window
    if (!failure.empty())
      platform::printErrorMessage(cp437::textToUtf8(failure) + cp437::textToUtf8(", fin du programme."_cp437));
    return 0;
  } catch (...) {
    // The back-end, if one was open, is closed by now: the message lands on a normal terminal.
    return cli::reportEscapedFailure();
  }
}
