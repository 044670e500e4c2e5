/*
 * Shows the fixed page of advice on matching and adjusting the antenna, then asks whether to go
 * back to the main menu. The texts are CP437 constants, and the two paragraphs are checked at
 * compile time to fit on one 80-column row each. An answer of Q sends the caller to the quit
 * confirmation. Any other answer, including an empty one, clears the screen and returns to the
 * main menu.
 */
#include "reference/adjustment_procedure.h"

#include "console/console.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "shell/colour_roles.h"
#include "shell/prompts.h"
#include "text/cp437.h"

using namespace cp437::literals;

namespace reference {

namespace {

// Each line keeps its two leading spaces, so the text is indented from the screen edge.
constexpr std::array<std::string_view, 6> feedParagraph = {
    "  Cette conception a été éprouvée avec un dipôle d'alimentation replié à"_cp437,
    "  branches de diamètres égaux et à balun coaxial 4:1. Vous pouvez aussi utiliser"_cp437,
    "  un dipôle T-MATCH avec balun 4:1. Ceux-ci peuvent être remplacés par un dipôle"_cp437,
    "  symétrique sans altérer les résultats. L'adaptation du câble coaxial au"_cp437,
    "  radiateur reste toutefois délicate sur les antennes à éléments multiples :"_cp437,
    "  le lien entre géométrie et impédance au point d'alimentation y est complexe."_cp437,
};

constexpr std::string_view warningLine =
    "  >>> NE CHANGER AUCUNE DIMENSION SAUF LONG. ET ESPAC. DU DIPOLE ALIMENTÉ <<<"_cp437;

constexpr std::array<std::string_view, 10> adjustmentParagraph = {
    "  Installer temporairement un pont 50 ohms à l'entrée du récepteur ; ajuster"_cp437,
    "  le dipôle alimenté pour un signal maximal : on vérifie ainsi qu'il résonne."_cp437,
    "  Notez que LE PONT EST OBLIGATOIRE. Un pont rudimentaire en"_cp437,
    "  forme de T peut être réalisé en utilisant 3 résistances carbone 27 ohms 1%."_cp437,
    "  Faites les réglages, puis mesurez le ROS et retouchez si nécessaire."_cp437,
    "  Si le ROS reste prohibitif ET SI TOUTES LES DIMENSIONS SONT CORRECTES,"_cp437,
    "  vérifiez le balun. Si le balun est bon, le problème peut venir de la position"_cp437,
    "  du dipôle alimenté : ajustez cette position. NE TOUCHEZ AUCUN autre élément,"_cp437,
    "  car une retouche n'apporterait rien d'autre qu'une"_cp437,
    "  imperceptible modification de gain (dB) par rapport aux résultats de DL6WU."_cp437,
};

// Each text is one screen line: a longer one would wrap and push the rows below it down.
constexpr auto fitsOneRow = [](std::string_view line) { return line.size() <= 80; };
// These are compile-time checks, so a line too long for one row stops the build instead of moving
// the rows below.
static_assert(std::all_of(feedParagraph.begin(), feedParagraph.end(), fitsOneRow));
static_assert(std::all_of(adjustmentParagraph.begin(), adjustmentParagraph.end(), fitsOneRow));

}  // namespace

shell::SectionExit runAdjustmentProcedure(console::Console& con) {
  // The screen is cleared after the colours are set, so it clears to the text background.
  con.setColours(shell::colours::screenText);
  con.clearScreen();
  // The first empty line leaves the screen when the closing line end scrolls it by one row.
  con.printLine();
  con.printLine();
  // Two empty rows come before the header line.
  shell::printHeaderLine(con, "   Heure : ", "       Programme -  YAGOPLAN     Date : ");
  con.printLine();
  con.printLine("                ***** PROCÉDURE D'ADAPTATION ET DE RÉGLAGE *****"_cp437);
  con.printLine();
  for (std::string_view line : feedParagraph) con.printLine(line);
  con.printLine(warningLine);
  for (std::string_view line : adjustmentParagraph) con.printLine(line);
  con.printLine();

  // Only the question uses the prompt colours; the advice above it keeps the text colours.
  con.setColours(shell::colours::prompt);
  // Any answer other than the letter Q counts as going back to the menu.
  const std::string answer = con.askText("            Souhaitez-vous retourner au Menu Principal  <O/Q>  "_cp437);
  con.printLine();
  // On the quit path the prompt colours are left as they are; the caller's confirmation comes
  // next.
  if (shell::isLetter(answer, 'Q')) return shell::SectionExit::toQuitConfirmation;
  // On the way back to the menu, the screen is cleared and the text colours restored.
  con.clearScreen();
  con.setColours(shell::colours::screenText);
  return shell::SectionExit::toMainMenu;
}

}  // namespace reference
