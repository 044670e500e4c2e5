// The element lengths screen and the protrusion question that follows it.
#include "shell/colour_roles.h"
#include "shell/prompts.h"
#include "shell/units.h"
#include "text/cp437.h"
#include "yagi/result_screens.h"
#include "yagi/results_file.h"

using namespace cp437::literals;

namespace yagi {
namespace {

// A row's length in mm at column 30 and in inches at column 56.
ResultLine withLengths(ResultLine line, float lengthMm, float inchPerMm) {
  line.tab(30)
      .picture("#####.##", lengthMm)
      .tab(56)
      .picture("####.###", static_cast<float>(double(lengthMm) * double(inchPerMm)));
  return line;
}

}  // namespace

shell::ResultsOutcome showElementLengths(console::Console& con, YagiDesign& d) {
  const int elementCount = listedElementCount(d);

  con.setColours(shell::colours::screenText);
  con.clearScreen();
  writeEmptyLine(con);
  ResultLine("                       ***** LONGUEUR DES ÉLÉMENTS *****"_cp437).write(con);
  writeEmptyLine(con);
  ResultLine().tab(35).text("mm").tab(59).text("pouces").write(con);
  writeEmptyLine(con);
  withLengths(ResultLine("  RÉFLECTEUR"_cp437), d.elementLengthMm[1], shell::inchPerMm).write(con);
  withLengths(ResultLine("  DIPOLE REPLIÉ"_cp437), d.elementLengthMm[2], shell::inchPerMm).write(con);
  for (int i = 3; i <= elementCount; ++i) {
    withLengths(ResultLine("  DIRECTEUR # ").number(static_cast<float>(i - 2)),
                d.elementLengthMm[static_cast<std::size_t>(i)], shell::inchPerMm)
        .write(con);
    if (elementLengthPauses.pausesAfter(i)) shell::keyPause(con);
  }
  ResultLine(dashLine(2)).write(con);
  con.setColours(shell::colours::prompt);
  con.moveCursor(std::nullopt, 4);

  if (d.mountingCode != 2) return shell::ResultsOutcome::proceed;

  const std::string answer = con.askText("Continuer avec protubérance d'élément <O/N/Q>  "_cp437);
  if (shell::isLetter(answer, 'N')) {
    con.clearScreen();
    return shell::ResultsOutcome::proceed;
  }
  if (shell::isLetter(answer, 'Q')) return shell::ResultsOutcome::toQuitConfirmation;

  con.setColours(shell::colours::screenText);
  writeEmptyLine(con);
  ResultLine("  **** PROTUBÉRANCE DES ÉLÉMENTS (DU MANCHON A L'EXTRÉMITÉ DE L'ÉLÉMENT) ****"_cp437).write(con);
  showShoulderProtrusion(con, d);
  ResultLine(dashLine(3)).write(con);
  return shell::ResultsOutcome::proceed;
}

}  // namespace yagi
