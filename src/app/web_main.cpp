// YAGOPLAN in a web page: the interactive program on the page's back-end; at its end the page
// says so in French and offers to start again.
#include <string_view>

#include "app/interactive_program.h"
#include "platform/web/web.h"
#include "text/cp437.h"

using namespace cp437::literals;

int main() {
  platform::Web page;
  const std::string_view failure = app::runInteractiveProgram(page);
  if (failure.empty()) page.showEnd(cp437::textToUtf8("Fin du programme YAGOPLAN."_cp437));
  else page.showEnd(cp437::textToUtf8("YAGOPLAN s'est arrêté : "_cp437) + cp437::textToUtf8(failure) + ".");
  return 0;
}
