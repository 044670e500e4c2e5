/*
 * Turns the command-line request into an open back-end. chooseBackEnd picks terminal, window or
 * none from what the surroundings offer. A terminal that fails to open hands over to the window
 * when a display exists, unless --terminal forced it. Every failure prints a French message on
 * standard error and yields nullptr.
 */
#include "app/back_end_choice.h"

#include "platform/locale/user_locale.h"
#include "platform/sdl/sdl_library.h"
#include "platform/window/window.h"
#include "text/cp437.h"

using namespace cp437::literals;

namespace app {

std::unique_ptr<platform::Platform> openBackEnd(BackEndRequest request) {
  const bool haveTerminal = terminalAvailable();
  const bool haveDisplay = platform::window::displayAvailable();
  switch (chooseBackEnd(request, haveTerminal, haveDisplay)) {
    case BackEnd::terminal: {
      std::string failure;
      // openTerminal fills failure only when it returns nothing, so failure is read only on that
      // path.
      if (auto terminal = openTerminal(failure)) return terminal;
      platform::printErrorMessage(cp437::textToUtf8("impossible d'utiliser le terminal ("_cp437) + failure + ").");
      // A forced --terminal never falls back, and neither does a run with no display.
      if (request == BackEndRequest::terminal || !haveDisplay) return nullptr;
      platform::printErrorMessage(cp437::textToUtf8("ouverture d'une fenêtre à la place."_cp437));
      [[fallthrough]];
    }
    case BackEnd::window:
      // SDL is loaded now, for the window only.
      if (!platform::sdl::load()) {
        platform::printErrorMessage(cp437::textToUtf8("impossible d'ouvrir la fenêtre ("_cp437) +
                                    platform::sdl::loadFailure() + ") ; elle a besoin du paquet " +
                                    platform::sdl::packageName + ".");
        return nullptr;
      }
      // The window reports that it cannot open by throwing WindowUnavailable, whose text is quoted
      // in the message.
      try {
        return std::make_unique<platform::Window>();
      } catch (const platform::WindowUnavailable& error) {
        platform::printErrorMessage(cp437::textToUtf8("impossible d'ouvrir la fenêtre ("_cp437) + error.what() + ").");
        return nullptr;
      }
    case BackEnd::none: break;
  }
  // Reached only when chooseBackEnd gave none, since both other cases return. The message names
  // what a forced option needed, or, with no option, that neither was present.
  if (request == BackEndRequest::terminal)
    platform::printErrorMessage(
        cp437::textToUtf8("--terminal demande que l'entrée et la sortie standard soient un terminal."_cp437));
  else if (request == BackEndRequest::window)
    platform::printErrorMessage(
        cp437::textToUtf8("--window demande un affichage graphique (DISPLAY ou WAYLAND_DISPLAY)."_cp437));
  else
    platform::printErrorMessage(cp437::textToUtf8(
        "ni terminal (l'entrée et la sortie standard n'en sont pas un) ni affichage graphique (DISPLAY et "
        "WAYLAND_DISPLAY sont vides) ; lancez yagoplan dans un terminal ou dans une session graphique."_cp437));
  return nullptr;
}

}  // namespace app
