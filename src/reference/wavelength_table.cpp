/*
 * Shows the wavelength screen by taking each band's centre frequency from model::bands, turning it
 * into millimetres and inches through computeBandWavelengths, and printing one row per band under
 * a fixed header. Each row pairs a fixed frequency label with two values laid out by picture
 * strings. The screen ends on a question whose answer picks the SectionExit handed back to the
 * menu loop.
 */
#include "reference/wavelength_table.h"

#include "console/console.h"

#include <string>
#include <string_view>

#include "model/units.h"
#include "shell/colour_roles.h"
#include "shell/prompts.h"
#include "text/cp437.h"

using namespace cp437::literals;

namespace reference {

namespace {

// The labels are fixed text, not built from the frequencies, so they must stay in band order; each
// has the same width so that both number columns start at the same place on every row.
constexpr std::array<std::string_view, model::bandCount> bandLabels = {
    "                  50 MHz          ", "                 144 MHz          ", "                 222 MHz          ",
    "                 432 MHz          ", "                 903 MHz          ", "                1296 MHz          ",
    "                1420 MHz          ", "                2304 MHz          ",
};

}  // namespace

std::array<BandWavelength, model::bandCount> computeBandWavelengths(
    const std::array<float, model::bandCount>& frequencyMhz) {
  std::array<BandWavelength, model::bandCount> rows{};
  for (std::size_t band = 0; band < rows.size(); ++band) {
    rows[band].wavelengthMm = model::wavelengthMmOf(frequencyMhz[band]);
    // The division is done in double and then narrowed; at 1296 MHz, 299792.458 / 1296 ≈ 231.32
    // mm, and 231.32 / 25.4 ≈ 9.107 inches.
    rows[band].wavelengthInch = static_cast<float>(double(rows[band].wavelengthMm) / double(model::mmPerInch));
  }
  return rows;
}

shell::SectionExit runWavelengthTable(console::Console& con) {
  con.clearScreen();
  con.setColours(shell::colours::screenText);
  std::array<float, model::bandCount> centresMhz{};
  for (std::size_t band = 0; band < model::bandCount; ++band) centresMhz[band] = model::bands[band].centreMhz;
  const auto rows = computeBandWavelengths(centresMhz);

  con.printLine();
  shell::printHeaderLine(con, "    Heure :  ");
  con.printLine();
  con.printLine("                     ***** LAMBDA (Longueur d'onde) *****"_cp437);
  con.printLine();
  con.printLine("                     Pour VHF/UHF et Fréquences Micro-ondes"_cp437);
  con.printLine();
  con.printLine("                    Lambda (mm) = 299792.458 / Fréquence (MHz)"_cp437);
  con.printLine();
  con.printLine();
  con.printLine("                  FRÉQ                mm              POUCES"_cp437);
  con.printLine(std::string(14, ' ') + std::string(48, '-'));
  con.printLine();

  for (std::size_t band = 0; band < rows.size(); ++band) {
    con.printItem(bandLabels[band]);
    // "#####.##" shows 231.32 mm with two decimals, and "####.###" below shows 9.107 inches with
    // three.
    con.printPicture("#####.##", rows[band].wavelengthMm);
    con.printItem("          ");
    con.printPicture("####.###", rows[band].wavelengthInch);
    con.printLine();
  }

  con.printLine();
  con.printLine();
  con.setColours(shell::colours::prompt);
  const std::string answer = con.askText("              Souhaitez-vous revenir au Menu Principal <O/Q>  "_cp437);
  // Only a lone Q or q leads to the quit confirmation; O, an empty answer or any other text
  // returns to the main menu.
  if (shell::isLetter(answer, 'Q')) return shell::SectionExit::toQuitConfirmation;
  con.clearScreen();
  con.setColours(shell::colours::screenText);
  return shell::SectionExit::toMainMenu;
}

}  // namespace reference
