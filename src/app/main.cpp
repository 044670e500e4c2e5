// YAGOPLAN on the terminal or in a window, or one of its commands without any screen. The
// interactive program exits with 0 for every end it reaches itself, 1 when no back-end can
// be opened; the commands have their own statuses.
#include <string_view>
#include <exception>
#include <memory>

#include "app/back_end_choice.h"
#include "app/main_menu.h"
#include "cli/command_line.h"
#include "console/console.h"
#include "console/program_end.h"
#include "platform/user_locale.h"
#include "text/cp437.h"

using namespace cp437::literals;

int main(int argc, char** argv) {
  // Commands, --help and --version run without any screen.
  const cli::CommandLineOutcome commandLine = cli::runCommandLine(argc, argv);
  if (commandLine.exitStatus) return *commandLine.exitStatus;
  std::unique_ptr<platform::Platform> platform = app::openBackEnd(commandLine.interface);
  if (!platform) return 1;

  std::string_view failure;
  {
    console::Console con(*platform);
    try {
      app::runProgram(con);
    } catch (const console::ProgramEnded&) {
      // Confirmed quit, stop request or No in an error box.
    } catch (const std::bad_alloc&) {
      failure = "mémoire insuffisante"_cp437;
    } catch (const std::exception&) {
      failure = "erreur interne"_cp437;
    } catch (...) {
      failure = "erreur interne"_cp437;
    }
    con.closeAllFiles();
  }
  platform.reset();  // gives the terminal back or closes the window
  if (!failure.empty()) platform::printErrorMessage(cp437::utf8Of(failure) + cp437::utf8Of(", fin du programme."_cp437));
  return 0;
}
