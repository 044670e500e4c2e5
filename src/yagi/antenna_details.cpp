// The antenna details screen: the one-screen summary of a computed design.
#include <algorithm>
#include <array>
#include <string_view>

#include "shell/colour_roles.h"
#include "shell/prompts.h"
#include "shell/units.h"
#include "text/cp437.h"
#include "yagi/criteria.h"
#include "yagi/design.h"
#include "yagi/result_screens.h"
#include "yagi/results_file.h"

using namespace cp437::literals;

namespace yagi {
namespace {

constexpr std::array<std::string_view, shell::bandCount> bandTexts = {
    "   Bande    6 m", "   Bande    2 m", "   Bande 1.25 m", "  Bande   70 cm",
    "  Bande   33 cm", "  Bande   23 cm", "  Bande   21 cm", "  Bande   13 cm"};

constexpr std::array<std::string_view, 3> mountingLines = {
    "  *** Éléments ISOLÉS, FIXÉS SUR le boom, séparés par un diamètre de boom ***"_cp437,
    "                 *** Éléments NON ISOLÉS, FIXÉS sur le boom ***"_cp437,
    "                   *** Éléments ISOLÉS, A TRAVERS le boom ***"_cp437};

constexpr std::string_view millimetresEquals = "   mm      = ";
constexpr std::string_view inches = " pouces";

// The band text of a frequency, or nothing outside the eight recognition ranges.
std::string_view bandTextOf(float frequencyMhz) {
  const auto band = shell::findBand(frequencyMhz);
  return band ? bandTexts[*band] : std::string_view{};
}

float wholeInches(const FeetAndInches& length) {
  return static_cast<float>(double(length.wholeFeet) * 12.0 + double(length.remainingInches));
}

// Label, a millimetre value at column 41, then its inch value.
void writeLengthRow(console::Console& con, std::string_view label, float millimetres, float inchValue,
                    console::Location location = console::Location::current()) {
  ResultLine(label)
      .picture("#####.##", millimetres)
      .text(millimetresEquals)
      .picture("####.###", inchValue)
      .text(inches)
      .write(con, location);
}

}  // namespace

shell::ResultsOutcome showAntennaDetails(console::Console& con, YagiDesign& d) {
  const double wavelengthM = d.wavelengthM;

  ResultLine("                     ***** DÉTAILS DE L'ANTENNE YAGI *****"_cp437).write(con);
  writeEmptyLine(con);
  ResultLine("      FRÉQUENCE DE TRAVAIL               "_cp437)
      .picture("####.##", d.centreFrequencyMhz)
      .text("   MHz")
      .write(con);
  if (const std::string_view band = bandTextOf(d.centreFrequencyMhz); !band.empty())
    ResultLine("      BANDE").tab(42).text(band).write(con);

  writeLengthRow(con, "      LAMBDA (Longueur d'onde)          ", static_cast<float>(wavelengthM * 1000.0),
                 static_cast<float>(wavelengthM * double(shell::inchPerM)));

  ResultLine("      GAIN (avec -15 dB de lobes latéraux) "_cp437)
      .picture("##.##", d.gainDbd)
      .text("   dBd")
      .write(con);
  ResultLine("      NOMBRE D'ÉLÉMENTS"_cp437).nextZone().tab(43).number(d.elementCount).write(con);

  const FeetAndInches elementDiameter = lengthToFeetAndInches(d.elementDiameterMm, LengthUnit::millimetres);
  writeLengthRow(con, "      DIAMèTRE DES ÉLÉMENTS             "_cp437, d.elementDiameterMm,
                 elementDiameter.remainingInches);
  const FeetAndInches boomDiameter = lengthToFeetAndInches(d.boomDiameterMm, LengthUnit::millimetres);
  writeLengthRow(con, "      DIAMèTRE DU BOOM  (O.D.)          "_cp437, d.boomDiameterMm,
                 boomDiameter.remainingInches);
  const FeetAndInches boomLength = lengthToFeetAndInches(d.boomLengthMm, LengthUnit::millimetres);
  writeLengthRow(con, "      LONGUEUR DU BOOM                  ",
                 static_cast<float>(double(d.boomLengthWl) * wavelengthM * 1000.0), wholeInches(boomLength));
  ResultLine("      LONGUEUR D'ONDE DU BOOM  ").tab(42).picture("####.##", d.boomLengthWl).write(con);
  writeLengthRow(con, "      FACTEUR DE CORRECTION DU BOOM     ", d.boomCorrectionMm,
                 static_cast<float>(double(d.boomCorrectionMm) / double(shell::mmPerInch)));
  ResultLine("      LARGEUR DE BANDE TYPIQUE ")
      .tab(44)
      .picture("##.##", static_cast<float>(double(d.centreFrequencyMhz) * double(0.014f)))
      .text("   MHz")
      .write(con);
  ResultLine("      FAISCEAU HORIZONTAL à - 3dB  "_cp437)
      .nextZone()
      .tab(43)
      .number(d.beamWidthHorizontalDeg)
      .text("     degrés"_cp437)
      .write(con);
  ResultLine("      FAISCEAU VERTICAL   à - 3dB "_cp437)
      .nextZone()
      .tab(43)
      .number(d.beamWidthVerticalDeg)
      .text("     degrés"_cp437)
      .write(con);

  const float stackingHorizontalM =
      static_cast<float>(wavelengthM * (51.0 / double(d.beamWidthHorizontalDeg)));
  const FeetAndInches stackingHorizontal = lengthToFeetAndInches(stackingHorizontalM, LengthUnit::metres);
  writeLengthRow(con, "      DISTANCE DE COUPLAGE HORIZONTAL   ",
                 static_cast<float>(double(stackingHorizontalM) * 1000.0), wholeInches(stackingHorizontal));
  const float stackingVerticalM = static_cast<float>(wavelengthM * (51.0 / double(d.beamWidthVerticalDeg)));
  const FeetAndInches stackingVertical = lengthToFeetAndInches(stackingVerticalM, LengthUnit::metres);
  writeLengthRow(con, "      DISTANCE DE COUPLAGE VERTICAL     ",
                 static_cast<float>(double(stackingVerticalM) * 1000.0), wholeInches(stackingVertical));

  ResultLine("      TOLÉRANCE DIMENSIONNELLE (+/-)       "_cp437)
      .picture("##.##", static_cast<float>(wavelengthM * 1000.0 * double(0.003f)))
      .text(millimetresEquals)
      .picture("####.###", static_cast<float>(wavelengthM * 1000.0 * double(0.003f) * double(0.039f)))
      .text(inches)
      .write(con);
  writeEmptyLine(con);
  ResultLine(mountingLines[static_cast<std::size_t>(std::clamp(d.mountingCode, 0, 2))]).write(con);
  // The closing empty line goes to the file only: on the screen the question takes its row.
  ResultLine().writeToFile(con);

  con.setColours(shell::colours::prompt);
  con.moveCursor(24, 11);
  const std::string answer = con.askText("Continuer avec ces valeurs (<─┘=Oui N=Non ou Q=Quit) :  "_cp437);
  if (shell::isLetter(answer, 'N')) {
    con.clearScreen();
    return shell::ResultsOutcome::toMainMenu;
  }
  if (shell::isLetter(answer, 'Q')) return shell::ResultsOutcome::toQuitConfirmation;
  return shell::ResultsOutcome::proceed;
}

}  // namespace yagi
