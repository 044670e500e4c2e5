/*
 * Runs the whole program on one console and turns every way it ends into a failure text, empty for
 * normal ends.
 */
#include "app/interactive_program.h"

#include <exception>
#include <new>

#include "app/main_menu.h"
#include "console/console.h"
#include "console/program_end.h"
#include "text/cp437.h"

using namespace cp437::literals;

namespace app {

std::string_view runInteractiveProgram(platform::Platform& platform) {
  std::string_view failure;
  console::Console con(platform);
  try {
    runProgram(con);
  } catch (const console::ProgramEnded&) {
    // Confirmed quit, stop request or No in an error box.
  } catch (const std::bad_alloc&) {
    failure = "mémoire insuffisante"_cp437;
  } catch (const std::exception&) {
    failure = "erreur interne"_cp437;
  } catch (...) {
    failure = "erreur interne"_cp437;
  }
  // Runs after whichever catch fired, so files left open are closed however the program ended.
  con.closeAllFiles();
  return failure;
}

}  // namespace app
