/*
 * Draws the criteria screen, which sums up the typed wishes, and the boom-limit screen, which
 * lists the largest boom of each band; both return where the program goes next. showCriteriaScreen
 * derives a DesignBasis from the inputs, prints the numbered values and the mounting note, then
 * asks for acceptance. When the boom is 0.07 wavelength or more it hands over to
 * showBoomLimitScreen instead, passing the inch figure it already computed. The screens are drawn
 * line by line, so the order of the print calls is the screen layout.
 */
#include "yagi/criteria_screen.h"

#include "console/console.h"

#include <string>

#include "model/units.h"
#include "model/yagi/criteria.h"
#include "shell/colour_roles.h"
#include "shell/prompts.h"
#include "text/cp437.h"

using namespace cp437::literals;

namespace yagi {

namespace {

// Number pictures for printPicture: millimetres to two decimals, inches to three.
constexpr const char* lengthMm = "#####.##";
constexpr const char* lengthInch = "####.###";

// Insulated-on-boom gets the long spacing note, and not-insulated-on-boom gets its own title. Any
// other mounting value takes the through-the-boom title.
void printMountingNote(console::Console& con, Mounting mounting) {
  if (mounting == Mounting::insulatedOnBoom) {
    con.printLine(" * Éléments ISOLÉS, FIXÉS sur le boom, espacés d'un diamètre de boom maximum *"_cp437);
    con.printLine();
    con.printLine();
    con.printLine();
    con.printLine("     NOTA : Lorsqu'un élément est espacé à moins d'un diamètre de boom,"_cp437);
    con.printLine("            le long de ce boom, il pourra y avoir quelques petits effets"_cp437);
    con.printLine("            sur sa longueur électrique. - Pas de correction nécessaire."_cp437);
  } else if (mounting == Mounting::notInsulatedOnBoom) {
    con.printLine();
    con.printLine();
    con.printLine("                ***  Éléments NON ISOLÉS, FIXÉS sur le boom  ***"_cp437);
  } else {
    con.printLine();
    con.printLine();
    con.printLine("               ***  Éléments ISOLÉS, FIXÉS à travers le boom ***"_cp437);
  }
}

}  // namespace

shell::ResultsOutcome showCriteriaScreen(console::Console& con, const YagiInputs& inputs) {
  const DesignBasis design = designBasisOf(inputs);
  con.clearScreen();
  con.setColours(shell::colours::screenText);
  con.printLine();
  con.printLine();
  con.printLine("              ***** CRITèRES GÉNÉRAUX DE L'ANTENNE SOUHAITÉE *****"_cp437);
  con.printLine("    " + std::string(72, '-'));
  con.printLine();

  con.printItem("      1.  FRÉQUENCE DE SERVICE ........ : "_cp437);
  con.printPicture("####.##", inputs.centreFrequencyMhz);
  con.printLine(" MHz");

  con.printItem("      2.  NOMBRE D'ÉLÉMENTS ........... :  "_cp437);
  con.printNumber(static_cast<float>(inputs.elementCount));
  con.printLine();

  const FeetAndInches element = lengthToFeetAndInches(design.elementDiameterMm, model::LengthUnit::millimetres);
  con.printItem("      3.  DIAMèTRE DES ÉLÉMENTS ....... :  "_cp437);
  con.printPicture("###.##", design.elementDiameterMm);
  con.printItem("  mm    = ");
  // remainingInches is what is left after whole feet, which equals the full inch figure only below
  // 12 inches (about 305 mm); the same holds for the boom below.
  con.printPicture(lengthInch, element.remainingInches);
  con.printLine("  pouces");

  const FeetAndInches boom = lengthToFeetAndInches(design.boomDiameterMm, model::LengthUnit::millimetres);
  con.printItem("      4.  DIAMèTRE DU BOOM ............ :"_cp437);
  con.printPicture(lengthMm, design.boomDiameterMm);
  con.printItem("  mm    = ");
  con.printPicture(lengthInch, boom.remainingInches);
  con.printLine("  pouces");

  con.printItem("      5.  FACTEUR DE CORRECTION DU BOOM :"_cp437);
  con.printPicture(lengthMm, design.boomCorrection.correctionMm);
  con.printItem("  mm    = ");
  con.printPicture(lengthInch, design.boomCorrection.correctionInch);
  con.printLine("  pouces");

  con.printLine("      6.  Concept DL6WU à gain optimisé, avec espacement progressif"_cp437);
  con.printLine();
  con.printLine();
  con.printLine();
  printMountingNote(con, inputs.mounting);

  // Written as a negated comparison, so a NaN diameter in wavelengths also goes to the boom-limit
  // screen instead of the prompt.
  if (!(design.boomCorrection.boomDiameterWl < boomLimitWl))
    return showBoomLimitScreen(con, design, boom.remainingInches);

  con.setColours(shell::colours::prompt);
  con.moveCursor(23, 16);
  const std::string answer = con.askText("Acceptez-vous ces données (<─┘=Oui ou N=Non) : "_cp437);
  // Only "N" goes back to the menu, without clearing the screen; any other answer proceeds.
  if (shell::isLetter(answer, 'N')) return shell::ResultsOutcome::toMainMenu;
  return shell::ResultsOutcome::proceed;
}

shell::ResultsOutcome showBoomLimitScreen(console::Console& con, const DesignBasis& design, float boomRemainingInches) {
  con.clearScreen();
  con.printLine();
  // The test is strictly greater, so a boom of exactly 0.07 wavelength reaches this screen without
  // the warning title.
  if (design.boomCorrection.boomDiameterWl > boomLimitWl) {
    con.setColours(shell::colours::warning);
    con.printLine("              ***** BOOM TROP LARGE POUR CALCULS CORRECTIFS *****");
  }
  con.printLine();
  con.printLine();
  con.setColours(shell::colours::screenText);

  con.printItem("       Fréquence souhaitée ...............:   "_cp437);
  con.printPicture("####.##", design.inputs.centreFrequencyMhz);
  con.printLine("  MHz ");
  con.printLine();
  con.printItem("       Diamètre de boom souhaité .........:  "_cp437);
  con.printPicture(lengthMm, design.boomDiameterMm);
  con.printItem(" mm =");
  con.printPicture(lengthInch, boomRemainingInches);
  con.printLine(" pouces");
  con.printLine();

  con.printLine("       Diamètre MAXIMUM de boom pour chaque bande :"_cp437);
  con.printLine();
  con.printLine("            FRÉQ            BANDE              mm              INCHES"_cp437);
  con.printLine("       " + std::string(66, '-'));
  con.printLine();
  // The rows come from BandTable constants and do not depend on the design. At 432 MHz the
  // wavelength is 693.96 mm, so the limit is 48.58 mm, or 1.913 inches.
  for (std::size_t band = 0; band < BandTable::bandCount; ++band) {
    con.printItem(BandTable::boomLimitLabels[band]);
    con.printPicture("####.##", BandTable::maxBoomMm[band]);
    con.printItem(std::string(10, ' '));
    con.printPicture("####.###", BandTable::maxBoomInch[band]);
    con.printLine();
  }

  con.setColours(shell::colours::prompt);
  con.printLine();
  con.printLine();
  con.moveCursor(24, 14);
  const std::string answer = con.askText("Souhaitez-vous modifier le diamètre du boom  <O/Q> "_cp437);
  // Only "O" goes back to the main menu, clearing the screen and restoring the screen colours; "Q"
  // and every other answer go to the quit confirmation.
  if (shell::isLetter(answer, 'O')) {
    con.clearScreen();
    con.setColours(shell::colours::screenText);
    return shell::ResultsOutcome::toMainMenu;
  }
  return shell::ResultsOutcome::toQuitConfirmation;
}

}  // namespace yagi
