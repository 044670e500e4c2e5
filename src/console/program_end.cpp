// The end of the program: the stop request and the closing "Press any key to continue".
#include "console/program_end.h"
#include "console/console.h"

namespace console {

void Console::checkStop() {
  if (platform_.stopRequested()) throw ProgramEnded{EndReason::stopRequest};
}

void Console::endProgram() {
  files_.closeAllFiles();
  screen_.scrollRow25Only();
  screen_.moveCursor(TextScreen::rowCount, 1);
  screen_.lineEnd();
  screen_.printText("Press any key to continue", false);
  discardTypeAhead();
  (void)nextKey();
  throw ProgramEnded{EndReason::confirmedQuit};
}

}  // namespace console
