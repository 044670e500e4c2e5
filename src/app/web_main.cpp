// YAGOPLAN in a web page: the interactive program on the page's back-end; at its end the page
// says so in French and offers to start again.
#ifdef __EMSCRIPTEN__
#include <string>

#include "app/interactive_program.h"
#include "platform/web.h"

int main() {
  platform::Web page;
  const char* failure = app::runInteractiveProgram(page);
  page.showEnd(failure == nullptr ? std::string("Fin du programme YAGOPLAN.")
                                  : std::string("YAGOPLAN s'est arrêté : ") + failure + ".");
  return 0;
}
#endif
