#include "app/back_end_choice.h"

#ifndef _WIN32
#include <unistd.h>
#endif

#include <cstdio>
#include <cstdlib>

#ifndef _WIN32
#include "platform/terminal.h"
#endif
#include "platform/window.h"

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
        std::fprintf(stderr, "yagoplan : impossible d'utiliser le terminal (%s).\n", error.what());
        if (request == BackEndRequest::terminal || !haveDisplay) return nullptr;
        std::fprintf(stderr, "yagoplan : ouverture d'une fenêtre à la place.\n");
      }
#endif
      [[fallthrough]];
    case BackEnd::window:
      try {
        return std::make_unique<platform::Window>();
      } catch (const platform::WindowUnavailable& error) {
        std::fprintf(stderr, "yagoplan : impossible d'ouvrir la fenêtre (%s).\n", error.what());
        return nullptr;
      }
    case BackEnd::none:
      break;
  }
  if (request == BackEndRequest::terminal)
    std::fprintf(stderr, "yagoplan : --terminal demande que l'entrée et la sortie standard soient un terminal.\n");
  else if (request == BackEndRequest::window)
    std::fprintf(stderr, "yagoplan : --window demande un affichage graphique (DISPLAY ou WAYLAND_DISPLAY).\n");
  else
    std::fprintf(stderr,
                 "yagoplan : ni terminal (l'entrée et la sortie standard n'en sont pas un) ni affichage "
                 "graphique (DISPLAY et WAYLAND_DISPLAY sont vides) ; lancez yagoplan dans un terminal "
                 "ou dans une session graphique.\n");
  return nullptr;
}

}  // namespace app
