#include "yagi/design_inputs.h"

#include <cmath>
#include <optional>
#include <string>

#include "console/number_format.h"
#include "shell/bands.h"
#include "shell/colour_roles.h"
#include "shell/prompts.h"
#include "shell/units.h"
#include "text/cp437.h"
#include "yagi/design.h"

using namespace cp437::literals;

namespace yagi {

namespace {

// Below two elements there is no boom and no gain.
constexpr float fewestElements = 2;
// From this diameter in wavelengths on, the diameter correction of the directors is undefined.
constexpr double thickestElementWl = 0.36;

}  // namespace

bool isAcceptedDesignFrequency(float frequencyMhz) {
  // A frequency so small that its wavelength in mm is beyond the single range is refused too.
  return shell::isAcceptedFrequency(frequencyMhz) && std::isfinite(shell::wavelengthMmOf(frequencyMhz));
}

bool isAcceptedElementCount(float count) {
  if (count < fewestElements) return false;
  if (console::formatFreeNumber(count).find('.') != std::string::npos) return false;
  return count == std::floor(count);
}

bool isAcceptedElementDiameter(const YagiDesign& design) {
  return double(design.elementDiameterMm) / double(design.wavelengthMm) < thickestElementWl;
}

namespace {

// One pass of the dialogue; nothing when an answer is refused and the dialogue starts again.
std::optional<DesignInputsOutcome> askDesignInputs(console::Console& con, YagiDesign& design) {

  const float frequencyMhz = con.askNumber("                 Fréquence centrale de l'antenne en MHz   "_cp437);
  design.centreFrequencyMhz = frequencyMhz;
  if (!isAcceptedDesignFrequency(frequencyMhz)) {
    shell::errorBeep(con);
    return std::nullopt;
  }
  setCentreFrequency(design, frequencyMhz);

  con.printLine();
  design.elementCount = con.askNumber("                 Combien d'éléments  (MAXI 48)            "_cp437);
  if (design.elementCount > float(maxElementCount)) {
    con.clearScreen();
    return DesignInputsOutcome::tooManyElements;
  }
  if (!isAcceptedElementCount(design.elementCount)) return std::nullopt;

  con.printLine();
  con.printLine("           Vous pouvez utiliser les unités (A)nglaises ou (M)étriques"_cp437);
  con.moveCursor(9, 1);
  design.inputUnits = con.askText("           Quelle unité choisissez-vous ... <A/M>   "_cp437);

  if (design.inputUnits == "M" || design.inputUnits == "m") {
    con.printLine();
    const float elementDiameterMm =
        con.askNumber("                 Diamètre des éléments (en mm)            "_cp437);
    design.elementDiameterMm = elementDiameterMm;
    if (elementDiameterMm <= 0) return std::nullopt;
    setElementDiameter(design, elementDiameterMm);
    if (!isAcceptedElementDiameter(design)) return std::nullopt;
    con.printLine();
    design.boomDiameterMm = con.askNumber("                 Diamètre ou arête du boom (en mm)        "_cp437);
    if (design.boomDiameterMm <= 0) return std::nullopt;
  } else if (design.inputUnits == "A" || design.inputUnits == "a") {
    con.printLine();
    design.elementDiameterInch =
        con.askNumber("                 Diamètre des éléments (en pouces)        "_cp437);
    if (design.elementDiameterInch <= 0) return std::nullopt;
    setElementDiameter(design,
                       static_cast<float>(double(design.elementDiameterInch) * double(shell::mmPerInch)));
    if (!isAcceptedElementDiameter(design)) return std::nullopt;
    con.printLine();
    design.boomDiameterInch = con.askNumber("                 Diamètre ou arête du boom (en pouces)    "_cp437);
    if (design.boomDiameterInch <= 0) return std::nullopt;
    design.boomDiameterMm = static_cast<float>(double(design.boomDiameterInch) * double(shell::mmPerInch));
    if (!std::isfinite(design.boomDiameterMm)) return std::nullopt;
  } else {
    return std::nullopt;
  }

  con.printLine();
  con.printLine("           Les ÉLÉMENTS peuvent être :"_cp437);
  con.printLine();
  con.printLine("                 1.  ISOLÉS, FIXÉS A TRAVERS le boom"_cp437);
  con.printLine();
  con.printLine("                 2.  ISOLÉS, FIXÉS SUR le boom"_cp437);
  con.printLine();
  con.printLine("                 3.  NON ISOLÉS, FIXÉS SUR le boom"_cp437);
  con.printLine();

  con.setColours(shell::colours::prompt);
  con.moveCursor(23, 1);
  design.mountingChoice = con.askText("                 Votre CHOIX (1 ou 2 ou 3) : "_cp437);
  design.mountingCode = 0;
  if (design.mountingChoice == "1") {
    design.mountingCode = 2;
    return DesignInputsOutcome::boomCorrectionNeeded;
  }
  if (design.mountingChoice == "2") return DesignInputsOutcome::noBoomCorrection;
  if (design.mountingChoice == "3") {
    design.mountingCode = 1;
    return DesignInputsOutcome::boomCorrectionNeeded;
  }
  return std::nullopt;
}

}  // namespace

void restartYagiInput(console::Console& con) {
  con.setColours(shell::colours::screenText);
  con.clearScreen();
  con.printLine();
  con.printLine("                    ***** CONCEPTION DE L'ANTENNE YAGI *****"_cp437);
  con.printLine();
}

DesignInputsOutcome collectDesignInputs(console::Console& con, YagiDesign& design) {
  for (;;) {
    restartYagiInput(con);
    if (const auto outcome = askDesignInputs(con, design)) return *outcome;
  }
}

}  // namespace yagi
