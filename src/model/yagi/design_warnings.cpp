#include "model/yagi/design_warnings.h"

#include "model/length_text.h"
#include "model/number_format.h"
#include "model/units.h"
#include "text/cp437.h"

using namespace cp437::literals;

namespace yagi {

namespace {

std::string directorName(int element) { return "le directeur " + std::to_string(element - 1); }

}  // namespace

std::string_view codeNameOf(WarningCode code) {
  switch (code) {
    case WarningCode::elementDiameterOutsideMethod: return "elementDiameterOutsideMethod";
    case WarningCode::directorNotShorter: break;
  }
  return "directorNotShorter";
}

std::vector<DesignWarning> designWarnings(const YagiDesign& d) {
  std::vector<DesignWarning> warnings;
  const model::LengthUnit unit = d.inputs.units;
  const double diameterWl = double(d.elementDiameterMm) / double(d.wavelengthMm);
  if (diameterWl < thinnestMethodElementWl || diameterWl > thickestMethodElementWl) {
    const auto limit = [&](double wavelengths) { return static_cast<float>(wavelengths * double(d.wavelengthMm)); };
    warnings.push_back({WarningCode::elementDiameterOutsideMethod,
                        std::string("diamètre des éléments hors de la plage de la méthode ("_cp437) +
                            model::formatNumberForText(d.inputs.elementDiameter) +
                            std::string(model::lengthUnitText(unit)) + ") : de " +
                            model::lengthFigureText(limit(thinnestMethodElementWl), unit) + std::string(" à "_cp437) +
                            model::lengthText(limit(thickestMethodElementWl), unit) + std::string(" à "_cp437) +
                            model::formatNumberForText(d.inputs.centreFrequencyMhz) +
                            std::string(" MHz (0.001 à 0.05 longueur d'onde) ; les longueurs calculées sont peu "
                                        "sûres."_cp437)});
  }
  // The lengths as the method gives them, before any boom correction.
  const float drivenMm = d.electricalLengthMm[1];
  for (int i = 2; i < listedElementCount(d); ++i) {
    const float directorMm = d.electricalLengthMm[static_cast<std::size_t>(i)];
    if (directorMm < drivenMm) continue;
    warnings.push_back(
        {WarningCode::directorNotShorter,
         directorName(i) + " (" + model::lengthText(directorMm, unit) +
             std::string(") est au moins aussi long que l'élément alimenté ("_cp437) +
             model::lengthText(drivenMm, unit) +
             std::string(") : un directeur doit être plus court ; revoyez le diamètre des éléments."_cp437)});
    break;
  }
  return warnings;
}

}  // namespace yagi
