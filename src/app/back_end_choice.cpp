#include "app/back_end_choice.h"

#ifndef _WIN32
#include <unistd.h>
#endif

#include <cstdlib>

#ifndef _WIN32
#include "platform/terminal/terminal.h"
#endif
#include "platform/sdl/sdl_library.h"
#include "platform/locale/user_locale.h"
#include "platform/window/window.h"
#include "text/cp437.h"

using namespace cp437::literals;

namespace app {

namespace {

#ifdef _WIN32
// Windows has the window only.
bool terminalAvailable() { return false; }
bool displayAvailable() { return true; }
#else
bool terminalAvailable() { return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO); }

bool displayAvailable() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != 0) return true;
  }
  return false;
}
#endif

}  // namespace

std::unique_ptr<platform::Platform> openBackEnd(BackEndRequest request) {
  const bool haveTerminal = terminalAvailable();
  const bool haveDisplay = displayAvailable();
  switch (chooseBackEnd(request, haveTerminal, haveDisplay)) {
    case BackEnd::terminal:
#ifndef _WIN32
      try {
        return std::make_unique<platform::Terminal>();
      } catch (const platform::TerminalUnavailable& error) {
        platform::printErrorMessage(cp437::utf8Of("impossible d'utiliser le terminal ("_cp437) + error.what() + ").");
        if (request == BackEndRequest::terminal || !haveDisplay) return nullptr;
        platform::printErrorMessage(cp437::utf8Of("ouverture d'une fenêtre à la place."_cp437));
      }
#endif
      [[fallthrough]];
    case BackEnd::window:
      // SDL is loaded now, for the window only.
      if (!platform::sdl::load()) {
        platform::printErrorMessage(cp437::utf8Of("impossible d'ouvrir la fenêtre ("_cp437) + platform::sdl::loadFailure() +
                                    ") ; elle a besoin du paquet " + platform::sdl::packageName + ".");
        return nullptr;
      }
      try {
        return std::make_unique<platform::Window>();
      } catch (const platform::WindowUnavailable& error) {
        platform::printErrorMessage(cp437::utf8Of("impossible d'ouvrir la fenêtre ("_cp437) + error.what() + ").");
        return nullptr;
      }
    case BackEnd::none:
      break;
  }
  if (request == BackEndRequest::terminal)
    platform::printErrorMessage(
        cp437::utf8Of("--terminal demande que l'entrée et la sortie standard soient un terminal."_cp437));
  else if (request == BackEndRequest::window)
    platform::printErrorMessage(cp437::utf8Of("--window demande un affichage graphique (DISPLAY ou WAYLAND_DISPLAY)."_cp437));
  else
    platform::printErrorMessage(cp437::utf8Of(
        "ni terminal (l'entrée et la sortie standard n'en sont pas un) ni affichage graphique (DISPLAY et "
        "WAYLAND_DISPLAY sont vides) ; lancez yagoplan dans un terminal ou dans une session graphique."_cp437));
  return nullptr;
}

}  // namespace app
