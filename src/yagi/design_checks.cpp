/*
 * Checks the typed Yagi inputs and either builds the design or returns a DesignRefusal naming the
 * field, the reason and the numbers that refusalMessage puts into French text. designYagi checks
 * the frequency, element count, element diameter, boom diameter and boom correction in that order
 * and stops at the first refusal. Each later check, which derives wavelengths with designBasisOf,
 * therefore sees a frequency already accepted. limitMm and frequencyMhz are filled only for the
 * two reasons whose messages quote them.
 */
#include "yagi/design_checks.h"

#include <cmath>

#include "console/number_format.h"
#include "shell/bands.h"
#include "text/cp437.h"
#include "yagi/criteria.h"

using namespace cp437::literals;

namespace yagi {

namespace {

// The value is recorded as given; the unit defaults to millimetres.
DesignRefusal refusal(RefusalReason reason, DesignField field, float value,
                      shell::LengthUnit unit = shell::LengthUnit::millimetres) {
  DesignRefusal r{reason, field};
  r.value = value;
  r.unit = unit;
  return r;
}

// A diameter: above 0, then (for the elements) thin enough for the diameter correction.
std::optional<DesignRefusal> checkDiameter(const YagiInputs& inputs, DesignField field) {
  const float typed = field == DesignField::elementDiameter ? inputs.elementDiameter : inputs.boomDiameter;
  // Zero and negative values are refused here, before any wavelength is derived, and report the
  // typed value in the typed unit.
  if (typed <= 0) return refusal(RefusalReason::notPositive, field, typed, inputs.units);
  const DesignBasis basis = designBasisOf(inputs);
  // Negated so that a NaN ratio is refused as well. The limit in mm is thickestElementWl times the
  // wavelength.
  if (field == DesignField::elementDiameter &&
      !(double(basis.elementDiameterMm) / double(basis.wavelengthMm) < thickestElementWl)) {
    DesignRefusal r = refusal(RefusalReason::elementTooThick, field, typed, inputs.units);
    r.limitMm = static_cast<float>(thickestElementWl * double(basis.wavelengthMm));
    r.frequencyMhz = inputs.centreFrequencyMhz;
    return r;
  }
  // A boom diameter that turns infinite once converted to mm is refused as too large.
  if (field == DesignField::boomDiameter && !std::isfinite(basis.boomDiameterMm))
    return refusal(RefusalReason::boomDiameterTooLarge, field, typed, inputs.units);
  return std::nullopt;
}

std::string unitText(shell::LengthUnit unit) {
  // Any unit other than inches reads as mm.
  return unit == shell::LengthUnit::inches ? " pouce(s)" : " mm";
}

std::string number(float value) { return console::formatPlainNumber(value); }

}  // namespace

// Refused unless shell accepts the frequency and its wavelength in mm is finite; the refusal
// records the value in MHz.
std::optional<DesignRefusal> checkFrequency(float frequencyMhz) {
  // A frequency so small that its wavelength in mm is beyond the single range is refused too.
  if (shell::isAcceptedFrequency(frequencyMhz) && std::isfinite(shell::wavelengthMmOf(frequencyMhz)))
    return std::nullopt;
  return refusal(RefusalReason::frequencyOutOfRange, DesignField::frequency, frequencyMhz);
}

std::variant<int, DesignRefusal> acceptElementCount(float typedCount) {
  // The test for more than 48 comes first, so 60.5 counts as too many rather than not whole. 3.5,
  // or a count below fewestElements, is refused as not whole. NaN fails the floor comparison and
  // ends up there too.
  if (typedCount > float(maxElementCount))
    return refusal(RefusalReason::tooManyElements, DesignField::elementCount, typedCount);
  // A count whose free-format text shows a decimal point is not whole.
  if (typedCount < float(fewestElements) || console::formatFreeNumber(typedCount).find('.') != std::string::npos ||
      typedCount != std::floor(typedCount))
    return refusal(RefusalReason::elementCountNotWhole, DesignField::elementCount, typedCount);
  return static_cast<int>(typedCount);
}

std::optional<DesignRefusal> checkElementDiameter(const YagiInputs& inputs) {
  return checkDiameter(inputs, DesignField::elementDiameter);
}

std::optional<DesignRefusal> checkBoomDiameter(const YagiInputs& inputs) {
  return checkDiameter(inputs, DesignField::boomDiameter);
}

std::optional<DesignRefusal> checkBoomCorrection(const DesignBasis& basis) {
  // Only boom-corrected mountings are limited. The limit comes from the centre frequency, and the
  // recorded value is boomDiameterMm, in mm whatever unit was typed.
  if (!isBoomCorrected(basis.inputs.mounting) || basis.boomCorrection.boomDiameterWl < boomLimitWl) return std::nullopt;
  DesignRefusal r = refusal(RefusalReason::boomTooThickForCorrection, DesignField::boomDiameter, basis.boomDiameterMm);
  r.limitMm = band::maxBoomMm(basis.inputs.centreFrequencyMhz);
  r.frequencyMhz = basis.inputs.centreFrequencyMhz;
  return r;
}

std::variant<YagiDesign, DesignRefusal> designYagi(const YagiInputs& inputs, const SpacingTable& referenceSpacings) {
  if (auto refused = checkFrequency(inputs.centreFrequencyMhz)) return *refused;
  const auto count = acceptElementCount(float(inputs.elementCount));
  if (const auto* refused = std::get_if<DesignRefusal>(&count)) return *refused;
  if (auto refused = checkElementDiameter(inputs)) return *refused;
  if (auto refused = checkBoomDiameter(inputs)) return *refused;
  if (auto refused = checkBoomCorrection(designBasisOf(inputs))) return *refused;
  auto design = computeDesign(inputs, referenceSpacings);
  // An empty result from computeDesign is reported as a boom that is too long, against the element
  // count field.
  if (!design) return refusal(RefusalReason::boomTooLong, DesignField::elementCount, float(inputs.elementCount));
  return std::move(*design);
}

// Builds the French text. The " mm à <frequency> MHz." tail ends the two messages that quote
// limitMm, for the element and the boom-correction limits.
std::string refusalMessage(const DesignRefusal& r) {
  const std::string value = number(r.value);
  const std::string at = std::string(" mm à "_cp437) + number(r.frequencyMhz) + " MHz.";
  switch (r.reason) {
    case RefusalReason::frequencyOutOfRange:
      return std::string("fréquence refusée ("_cp437) + value +
             std::string(" MHz) : elle doit être supérieure à 0 et au plus 2310 MHz."_cp437);
    case RefusalReason::tooManyElements:
      return std::string("trop d'éléments ("_cp437) + value + std::string(") : 48 au plus."_cp437);
    case RefusalReason::elementCountNotWhole:
      return std::string("nombre d'éléments refusé ("_cp437) + value +
             std::string(") : un nombre entier de 2 à 48 est demandé."_cp437);
    case RefusalReason::notPositive:
      return std::string(r.field == DesignField::elementDiameter ? "diamètre des éléments"_cp437 : "diamètre du boom"_cp437) +
             std::string(" refusé ("_cp437) + value + unitText(r.unit) + std::string(") : il doit être supérieur à 0."_cp437);
    case RefusalReason::elementTooThick:
      return std::string("diamètre des éléments refusé ("_cp437) + value + unitText(r.unit) +
             std::string(") : il doit rester sous 0.36 longueur d'onde, soit "_cp437) + number(r.limitMm) + at;
    case RefusalReason::boomDiameterTooLarge:
      return std::string("diamètre du boom refusé ("_cp437) + value + unitText(r.unit) + std::string(") : trop grand."_cp437);
    case RefusalReason::boomTooThickForCorrection:
      return std::string("diamètre du boom trop grand pour la correction ("_cp437) + value +
             std::string(" mm) : il doit rester sous 0.07 longueur d'onde, soit "_cp437) + number(r.limitMm) + at;
    case RefusalReason::boomTooLong:
      return std::string("boom de plus de "_cp437) + number(longestBoomWl) +
             std::string(" longueurs d'onde : trop d'éléments pour cette méthode."_cp437);
  }
  // Reached only for a reason value outside the switch, and gives an empty message.
  return {};
}

}  // namespace yagi
