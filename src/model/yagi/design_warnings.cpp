/*
 * Lists what an accepted design holds outside the method's range: an element diameter outside
 * 0.001 to 0.05 wavelengths, and a director at least as long as the driven element. Each warning
 * keeps its code, its pattern and its CP437 values, and its message is filled from these, so
 * filledWarning can refill it from a translated pattern.
 */
#include "model/yagi/design_warnings.h"

#include "model/length_text.h"
#include "model/number_format.h"
#include "model/units.h"
#include "text/cp437.h"
#include "text/translation.h"

using namespace cp437::literals;

namespace yagi {

namespace {

DesignWarning warningOf(WarningCode code, std::string_view pattern, std::vector<std::string> values) {
  // The message is filled after construction because it reads the values already moved into the
  // warning.
  DesignWarning warning{code, {}, pattern, std::move(values)};
  warning.message = filledWarning(pattern, warning);
  return warning;
}

}  // namespace

std::string filledWarning(std::string_view pattern, const DesignWarning& warning) {
  // These views point into warning.values, which must outlive the call.
  const std::vector<std::string_view> values(warning.values.begin(), warning.values.end());
  return text::filledMessage(pattern, values);
}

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
  // Example: a wavelength of 2000 mm accepts diameters from 2 to 100 mm. Outside that range the
  // warning quotes both limits, the lower as a bare figure and the upper with its unit.
  if (diameterWl < thinnestMethodElementWl || diameterWl > thickestMethodElementWl) {
    const auto limit = [&](double wavelengths) { return static_cast<float>(wavelengths * double(d.wavelengthMm)); };
    warnings.push_back(
        warningOf(WarningCode::elementDiameterOutsideMethod,
                  N_("diamètre des éléments hors de la plage de la méthode ({}) : de {} à {} à {} MHz (0.001 à 0.05 "
                     "longueur d'onde) ; les longueurs calculées sont peu sûres."),
                  {model::formatNumberForText(d.inputs.elementDiameter) + std::string(model::lengthUnitText(unit)),
                   model::lengthFigureText(limit(thinnestMethodElementWl), unit),
                   model::lengthText(limit(thickestMethodElementWl), unit),
                   model::formatNumberForText(d.inputs.centreFrequencyMhz)}));
  }
  // The lengths as the method gives them, before any boom correction.
  const float drivenMm = d.electricalLengthMm[1];
  // Starts at element 2 (director 1) and stops at the first director whose uncorrected length
  // equals or exceeds the driven element's, so this warning is given at most once.
  for (int i = 2; i < listedElementCount(d); ++i) {
    const float directorMm = d.electricalLengthMm[static_cast<std::size_t>(i)];
    if (directorMm < drivenMm) continue;
    warnings.push_back(
        warningOf(WarningCode::directorNotShorter,
                  N_("le directeur {} ({}) est au moins aussi long que l'élément alimenté ({}) : un "
                     "directeur doit être plus court ; revoyez le diamètre des éléments."),
                  {std::to_string(i - 1), model::lengthText(directorMm, unit), model::lengthText(drivenMm, unit)}));
    break;
  }
  return warnings;
}

}  // namespace yagi
