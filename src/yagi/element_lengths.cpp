// The element lengths screen and the protrusion question that follows it.
#include <string>

#include "console/console.h"
#include "model/yagi/result_lines.h"
#include "shell/colour_roles.h"
#include "shell/prompts.h"
#include "text/cp437.h"
#include "yagi/result_screens.h"
#include "yagi/results_file.h"

using namespace cp437::literals;

namespace yagi {

shell::ResultsOutcome showElementLengths(console::Console& con, const YagiDesign& design) {
  con.setColours(shell::colours::screenText);
  con.clearScreen();
  writeLines(con, elementLengthLines(design));
  con.setColours(shell::colours::prompt);
  con.moveCursor(std::nullopt, 4);

  // Mountings that take no shoulder skip the protrusion question and proceed, with the prompt
  // colours set and the lengths still on screen.
  if (!takesShoulder(design.inputs.mounting)) return shell::ResultsOutcome::proceed;

  const std::string answer = con.askText("Continuer avec protubérance d'élément <O/N/Q>  "_cp437);
  // N clears the screen and proceeds, and Q goes to the quit confirmation. Any other answer, O or
  // not, shows the protrusion heading and table, closed by a dashed line.
  if (shell::isLetter(answer, 'N')) {
    con.clearScreen();
    return shell::ResultsOutcome::proceed;
  }
  if (shell::isLetter(answer, 'Q')) return shell::ResultsOutcome::toQuitConfirmation;

  con.setColours(shell::colours::screenText);
  writeLines(con, protrusionHeadingLines());
  showShoulderProtrusion(con, design);
  writeLines(con, {ResultLine(dashLine(3))});
  return shell::ResultsOutcome::proceed;
}

}  // namespace yagi
