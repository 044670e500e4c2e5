// Stand-ins until the result screens are built; this file goes when they land.
#include "yagi/result_screens.h"

namespace yagi {

// Opens no file and returns toMainMenu, so a caller that stops on anything but proceed leaves for
// the main menu here.
shell::ResultsOutcome askToSaveResults(console::Console&, shell::ProgramState&) {
  return shell::ResultsOutcome::toMainMenu;
}
void writeResultsHeader(console::Console&, const std::string&) {}
// Each showing function below draws nothing and returns proceed, so the run goes straight on to
// the next one.
shell::ResultsOutcome showAntennaDetails(console::Console&, shell::ProgramState&) {
  return shell::ResultsOutcome::proceed;
}
shell::ResultsOutcome showElementLengths(console::Console&, shell::ProgramState&) {
  return shell::ResultsOutcome::proceed;
}
void showShoulderProtrusion(console::Console&, shell::ProgramState&) {}
shell::ResultsOutcome showElementSpacing(console::Console&, shell::ProgramState&) {
  return shell::ResultsOutcome::proceed;
}
shell::ResultsOutcome showProgressiveSpacing(console::Console&, shell::ProgramState&) {
  return shell::ResultsOutcome::proceed;
}
// Returns toMainMenu without waiting for a key or closing any file.
shell::SectionExit showRequiredBoomLength(console::Console&, shell::ProgramState&) {
  return shell::SectionExit::toMainMenu;
}

}  // namespace yagi
