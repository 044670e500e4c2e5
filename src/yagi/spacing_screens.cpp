// The last result screens: spacing of neighbouring elements, positions along the boom and the
// boom length to build.
#include <algorithm>

#include "shell/colour_roles.h"
#include "shell/prompts.h"
#include "shell/units.h"
#include "text/cp437.h"
#include "yagi/criteria.h"
#include "yagi/result_screens.h"
#include "yagi/results_file.h"

using namespace cp437::literals;

namespace yagi {
namespace {

// Distance from each end of the boom to the outermost element.
constexpr float boomEndMarginMm = 13;

float inchesOf(float millimetres) {
  return static_cast<float>(double(millimetres) * double(shell::inchPerMm));
}

// A spacing row's value in mm at column 42 and in inches at column 58.
ResultLine withSpacing(ResultLine line, float spacingMm) {
  line.tab(42).picture("#####.##", spacingMm).tab(58).picture("####.###", inchesOf(spacingMm));
  return line;
}

// A progressive row's position in mm at column 41 and in inches at column 62.
ResultLine withPosition(ResultLine line, float positionMm) {
  line.tab(41).picture("#####.##", positionMm).tab(62).picture("####.###", inchesOf(positionMm));
  return line;
}

// The running position along the boom after element k + 1 (k = 1: the driven element).
float positionAfterSpacing(const YagiDesign& design, int k) {
  float positionMm = static_cast<float>(double(design.spacingMm[1]) + double(boomEndMarginMm));
  for (int j = 2; j <= k; ++j)
    positionMm = static_cast<float>(double(positionMm) + double(design.spacingMm[static_cast<std::size_t>(j)]));
  return positionMm;
}

}  // namespace

shell::ResultsOutcome showElementSpacing(console::Console& con, YagiDesign& d) {
  con.setColours(shell::colours::prompt);
  con.printLine();
  con.printLine();
  con.moveCursor(24, 14);
  const std::string answer = con.askText("Continuer avec l'espacement des éléments  <O/N/Q>  "_cp437);
  if (answer == "N" || answer == "n") return shell::ResultsOutcome::proceed;
  if (answer == "Q" || answer == "q") return shell::ResultsOutcome::toQuitConfirmation;

  con.clearScreen();
  con.setColours(shell::colours::screenText);
  writeEmptyLine(con);
  ResultLine("             ***** ESPACEMENT DES ÉLÉMENTS (centre à centre) *****"_cp437).write(con);
  writeEmptyLine(con);
  ResultLine().tab(47).text("mm").tab(61).text("pouces").write(con);
  writeEmptyLine(con);
  withSpacing(ResultLine("   RÉFLECTEUR"_cp437).tab(19).text(" à"_cp437).tab(25).text("DIPOLE REPLIÉ"_cp437),
              d.spacingMm[1])
      .write(con);
  withSpacing(ResultLine("   DIPOLE REPLIÉ"_cp437).tab(19).text(" à"_cp437).tab(25).text("DIR 1"), d.spacingMm[2])
      .write(con);
  const int elementCount = listedElementCount(d);
  for (int k = 3; k <= elementCount - 1; ++k) {
    withSpacing(ResultLine("   DIR")
                    .number(static_cast<float>(k - 2))
                    .tab(19)
                    .text(" à"_cp437)
                    .tab(25)
                    .text("DIR")
                    .number(static_cast<float>(k - 1)),
                d.spacingMm[static_cast<std::size_t>(k)])
        .write(con);
    if (spacingPauses.pausesAfter(k)) shell::keyPause(con);
  }
  ResultLine(dashLine(3)).write(con);
  ResultLine("           L'ESPACEMENT PROGRESSIF doit être inclus dans vos calculs"_cp437).writeToScreen(con);
  ResultLine("           afin d'avoir la longueur correcte de boom.").writeToScreen(con);
  con.setColours(shell::colours::prompt);
  return shell::ResultsOutcome::proceed;
}

shell::ResultsOutcome showProgressiveSpacing(console::Console& con, YagiDesign& d) {
  con.moveCursor(24, 17);
  const std::string answer = con.askText("Continuer avec l'espacement progressif <O/Q>  ");
  if (shell::isLetter(answer, 'Q')) return shell::ResultsOutcome::toQuitConfirmation;

  con.clearScreen();
  con.setColours(shell::colours::screenText);
  writeEmptyLine(con);
  ResultLine("ESPACEMENT PROGRESSIF (d'un bout à l'autre du boom, à partir du côté réflecteur)"_cp437).write(con);
  writeEmptyLine(con);
  ResultLine().tab(46).text("mm").tab(63).text(" pouces").write(con);
  ResultLine("   DU BOOM").write(con);
  withPosition(ResultLine("   AU RÉFLECTEUR "_cp437), boomEndMarginMm).write(con);
  withPosition(ResultLine("   AU DIPOLE REPLIÉ "_cp437), positionAfterSpacing(d, 1)).write(con);
  const int elementCount = listedElementCount(d);
  for (int k = 2; k <= elementCount - 1; ++k) {
    withPosition(ResultLine("   A L'ÉLÉMENT"_cp437)
                     .number(static_cast<float>(k + 1))
                     .tab(20)
                     .text("(directeur")
                     .number(static_cast<float>(k - 1))
                     .text(")"),
                 positionAfterSpacing(d, k))
        .write(con);
    if (spacingPauses.pausesAfter(k)) shell::keyPause(con);
  }
  shell::keyPause(con);
  return shell::ResultsOutcome::proceed;
}

shell::SectionExit showRequiredBoomLength(console::Console& con, YagiDesign& d) {
  con.clearScreen();
  ResultLine(dashLine(3)).write(con);
  writeEmptyLine(con);
  writeEmptyLine(con);
  ResultLine("             ***** LONGUEUR DE BOOM REQUISE POUR FABRICATION *****").write(con);
  writeEmptyLine(con);

  const int lastSpacing = std::max(listedElementCount(d) - 1, 1);
  const float boomLengthMm =
      static_cast<float>(double(positionAfterSpacing(d, lastSpacing)) + double(boomEndMarginMm));
  const float boomLengthCm = static_cast<float>(double(boomLengthMm) / 10.0);
  const FeetAndInches inches = lengthToFeetAndInches(boomLengthCm, LengthUnit::centimetres);
  ResultLine()
      .tab(23)
      .picture("#####.##", boomLengthMm)
      .text(" mm   =", "mm   = ")
      .tab(42)
      .picture("####.###", static_cast<float>(double(inches.wholeFeet) * 12.0 + double(inches.remainingInches)))
      .text(" pouces")
      .write(con);

  con.moveCursor(20, 10);
  con.setColours(shell::colours::prompt);
  con.printText("Appuyez sur une touche pour revenir au début du programme !"_cp437, false);
  con.waitForKey();
  con.setColours(shell::colours::screenText);
  ResultLine("\f").writeToScreen(con);
  con.closeAllFiles();
  con.setColours(shell::colours::plain);
  return shell::SectionExit::toMainMenu;
}

}  // namespace yagi
