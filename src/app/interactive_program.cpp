#include "app/interactive_program.h"

#include <exception>
#include <new>

#include "app/main_menu.h"
#include "console/console.h"

namespace app {

const char* runInteractiveProgram(platform::Platform& platform) {
  const char* failure = nullptr;
  console::Console con(platform);
  try {
    runProgram(con);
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
  return failure;
}

}  // namespace app
