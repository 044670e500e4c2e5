// YAGOPLAN on the terminal. The exit status is 0 for every end the program reaches itself,
// 1 when the terminal cannot be used.
#include <cstdio>
#include <exception>
#include <memory>

#include "app/command_line.h"
#include "app/main_menu.h"
#include "console/console.h"
#include "platform/terminal.h"

int main(int argc, char** argv) {
  if (const auto status = app::runCommandLine(argc, argv)) return *status;
  std::unique_ptr<platform::Terminal> terminal;
  try {
    terminal = std::make_unique<platform::Terminal>();
  } catch (const platform::TerminalUnavailable& error) {
    std::fprintf(stderr, "yagoplan : impossible d'utiliser le terminal (%s).\n", error.what());
    return 1;
  }

  const char* failure = nullptr;
  {
    console::Console con(*terminal);
    try {
      app::runProgram(con);
    } catch (const console::ProgramEnded&) {
      // Confirmed quit, stop request or No in an error box.
    } catch (const std::bad_alloc&) {
      failure = "mémoire insuffisante";
    } catch (const std::exception&) {
      failure = "erreur interne";
    } catch (...) {
      failure = "erreur interne";
    }
    con.closeAllFiles();
  }
  terminal->restore();
  if (failure != nullptr) std::fprintf(stderr, "yagoplan : %s, fin du programme.\n", failure);
  return 0;
}
