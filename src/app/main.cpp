// YAGOPLAN on the terminal or in a window, or one of its commands without any screen. The
// interactive program exits with 0 for every end it reaches itself, 1 when no back-end can
// be opened; the commands have their own statuses.
#include <cstdio>
#include <memory>

#include "app/back_end_choice.h"
#include "app/interactive_program.h"
#include "cli/command_line.h"

int main(int argc, char** argv) {
  // Commands, --help and --version run without any screen.
  if (const auto status = app::runCommandLine(argc, argv)) return *status;
  const auto backEndRequest = app::backEndRequestOfArguments(argc, argv);
  if (!backEndRequest) return 2;
  std::unique_ptr<platform::Platform> platform = app::openBackEnd(*backEndRequest);
  if (!platform) return 1;

  const char* failure = app::runInteractiveProgram(*platform);
  platform.reset();  // gives the terminal back or closes the window
  if (failure != nullptr) std::fprintf(stderr, "yagoplan : %s, fin du programme.\n", failure);
  return 0;
}
