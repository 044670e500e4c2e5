// YAGOPLAN on the terminal or in a window. The exit status is 0 once the program has started.
#include <cstdio>
#include <exception>
#include <memory>

#include "app/main_menu.h"
#include "console/console.h"
#include "app/back_end_choice.h"

int main(int argc, char** argv) {
  const auto backEndRequest = app::backEndRequestOfArguments(argc, argv);
  if (!backEndRequest) return 2;
  std::unique_ptr<platform::Platform> platform = app::openBackEnd(*backEndRequest);
  if (!platform) return 1;

  const char* failure = nullptr;
  {
    console::Console con(*platform);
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
  platform.reset();  // gives the terminal back or closes the window
  if (failure != nullptr) std::fprintf(stderr, "yagoplan : %s, fin du programme.\n", failure);
  return 0;
}
