#include "model/yagi/design_checks.h"

#include <cmath>

#include <algorithm>

#include "model/bands.h"
#include "model/length_text.h"
#include "model/number_format.h"
#include "model/yagi/criteria.h"
#include "text/cp437.h"

using namespace cp437::literals;

namespace yagi {

namespace {

DesignRefusal refusal(RefusalReason reason, DesignField field, float value,
                      model::LengthUnit unit = model::LengthUnit::millimetres) {
  DesignRefusal r{reason, field};
  r.value = value;
  r.unit = unit;
  return r;
}

// The shortest of the design's elements without boom correction, and which it is.
struct ShortestElement {
  int element = 0;
  float lengthMm = 0;
};
ShortestElement shortestElementOf(const ElementTable& lengthsMm, int elementCount) {
  ShortestElement shortest{0, lengthsMm[0]};
  for (int i = 1; i < std::min(elementCount, maxElementCount); ++i) {
    const float length = lengthsMm[static_cast<std::size_t>(i)];
    if (!(length >= shortest.lengthMm)) shortest = {i, length};
  }
  return shortest;
}

// A diameter: above 0, then the elements thin enough for the diameter correction and for every
// director to keep a length, the boom narrower than the shortest element.
std::optional<DesignRefusal> checkDiameter(const YagiInputs& inputs, DesignField field) {
  const float typed = field == DesignField::elementDiameter ? inputs.elementDiameter : inputs.boomDiameter;
  if (typed <= 0) return refusal(RefusalReason::notPositive, field, typed, inputs.units);
  const DesignBasis basis = designBasisOf(inputs);
  DesignRefusal r = refusal(RefusalReason::notPositive, field, typed, inputs.units);
  r.frequencyMhz = inputs.centreFrequencyMhz;
  if (field == DesignField::elementDiameter) {
    if (!(double(basis.elementDiameterMm) / double(basis.wavelengthMm) < thickestElementWl)) {
      r.reason = RefusalReason::elementTooThick;
      r.limitMm = static_cast<float>(thickestElementWl * double(basis.wavelengthMm));
      return r;
    }
    const ShortestElement shortest = shortestElementOf(electricalLengthsOf(basis), inputs.elementCount);
    if (!(shortest.lengthMm > 0 && std::isfinite(shortest.lengthMm))) {
      r.reason = RefusalReason::directorNotPositive;
      r.element = shortest.element;
      r.consequenceMm = shortest.lengthMm;
      return r;
    }
    return std::nullopt;
  }
  if (!std::isfinite(basis.boomDiameterMm)) {
    r.reason = RefusalReason::boomDiameterTooLarge;
    return r;
  }
  const ShortestElement shortest = shortestElementOf(electricalLengthsOf(basis), inputs.elementCount);
  if (!(basis.boomDiameterMm < shortest.lengthMm)) {
    r.reason = RefusalReason::boomWiderThanElements;
    r.element = shortest.element;
    r.limitMm = shortest.lengthMm;
    return r;
  }
  return std::nullopt;
}

// "le réflecteur", "l'élément alimenté", "le directeur 3".
std::string elementNameOf(int element) {
  if (element == 0) return std::string("le réflecteur"_cp437);
  if (element == 1) return std::string("l'élément alimenté"_cp437);
  return "le directeur " + std::to_string(element - 1);
}

}  // namespace

std::optional<DesignRefusal> checkFrequency(float frequencyMhz) {
  // A frequency so small that its wavelength in mm is beyond the single range is refused too.
  if (model::isAcceptedFrequency(frequencyMhz) && std::isfinite(model::wavelengthMmOf(frequencyMhz)))
    return std::nullopt;
  return refusal(RefusalReason::frequencyOutOfRange, DesignField::frequency, frequencyMhz);
}

std::variant<int, DesignRefusal> acceptElementCount(float typedCount) {
  if (typedCount > float(maxElementCount))
    return refusal(RefusalReason::tooManyElements, DesignField::elementCount, typedCount);
  // A count whose free-format text shows a decimal point is not whole.
  if (typedCount < float(fewestElements) || model::formatFreeNumber(typedCount).find('.') != std::string::npos ||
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
  if (!isBoomCorrected(basis.inputs.mounting) || basis.boomCorrection.boomDiameterWl < boomLimitWl) return std::nullopt;
  DesignRefusal r = refusal(RefusalReason::boomTooThickForCorrection, DesignField::boomDiameter,
                            basis.inputs.boomDiameter, basis.inputs.units);
  r.limitMm = band::maxBoomMm(basis.inputs.centreFrequencyMhz);
  r.frequencyMhz = basis.inputs.centreFrequencyMhz;
  return r;
}

std::optional<DesignRefusal> checkShoulder(const YagiDesign& design, const Shoulder& shoulder) {
  DesignRefusal r = refusal(RefusalReason::negativeShoulder, DesignField::shoulder, shoulder.length, shoulder.unit);
  if (shoulder.length < 0) return r;
  const Protrusions protrusions = computeProtrusions(design, shoulder);
  const ShortestElement shortest = shortestElementOf(protrusions.protrusionMm, design.inputs.elementCount);
  if (shortest.lengthMm > 0) return std::nullopt;
  r.reason = RefusalReason::protrusionNotPositive;
  r.element = shortest.element;
  r.consequenceMm = shortest.lengthMm;
  return r;
}

std::variant<YagiDesign, DesignRefusal> designYagi(const YagiInputs& inputs, const SpacingTable& referenceSpacings) {
  if (auto refused = checkFrequency(inputs.centreFrequencyMhz)) return *refused;
  const auto count = acceptElementCount(float(inputs.elementCount));
  if (const auto* refused = std::get_if<DesignRefusal>(&count)) return *refused;
  if (auto refused = checkElementDiameter(inputs)) return *refused;
  if (auto refused = checkBoomDiameter(inputs)) {
    // A boom too thick for the correction is held to the smaller limit: that is the one to quote.
    if (refused->reason == RefusalReason::boomWiderThanElements)
      if (auto correction = checkBoomCorrection(designBasisOf(inputs))) return *correction;
    return *refused;
  }
  if (auto refused = checkBoomCorrection(designBasisOf(inputs))) return *refused;
  auto design = computeDesign(inputs, referenceSpacings);
  if (!design) return refusal(RefusalReason::boomTooLong, DesignField::elementCount, float(inputs.elementCount));
  if (inputs.shoulder)
    if (auto refused = checkShoulder(*design, *inputs.shoulder)) return *refused;
  return std::move(*design);
}

std::string refusalMessage(const DesignRefusal& r, std::string_view typedValue) {
  const std::string value = typedValue.empty() ? model::formatNumberForText(r.value) : std::string(typedValue);
  const std::string typed = value + std::string(model::lengthUnitText(r.unit));
  const std::string at = std::string(" à "_cp437) + model::formatNumberForText(r.frequencyMhz) + " MHz.";
  switch (r.reason) {
    case RefusalReason::frequencyOutOfRange:
      return std::string("fréquence refusée ("_cp437) + value + std::string(" MHz) : "_cp437) +
             model::frequencyRangeText();
    case RefusalReason::tooManyElements:
      return std::string("trop d'éléments ("_cp437) + value + std::string(") : 48 au plus."_cp437);
    case RefusalReason::elementCountNotWhole:
      return std::string("nombre d'éléments refusé ("_cp437) + value +
             std::string(") : un nombre entier de 2 à 48 est demandé."_cp437);
    case RefusalReason::notPositive:
      return std::string(r.field == DesignField::elementDiameter ? "diamètre des éléments"_cp437
                                                                 : "diamètre du boom"_cp437) +
             std::string(" refusé ("_cp437) + typed + std::string(") : il doit être supérieur à 0."_cp437);
    case RefusalReason::elementTooThick:
      return std::string("diamètre des éléments refusé ("_cp437) + typed +
             std::string(") : il doit rester sous 0.36 longueur d'onde, soit "_cp437) +
             model::lengthText(r.limitMm, r.unit) + at;
    case RefusalReason::directorNotPositive:
      return std::string("diamètre des éléments refusé ("_cp437) + typed + ") : " + elementNameOf(r.element) +
             std::string(" mesurerait "_cp437) + model::lengthText(r.consequenceMm, r.unit) +
             std::string(" ; des éléments plus fins sont demandés."_cp437);
    case RefusalReason::boomWiderThanElements:
      return std::string("diamètre du boom refusé ("_cp437) + typed +
             std::string(") : il doit rester sous la longueur du plus court élément, soit "_cp437) +
             model::lengthText(r.limitMm, r.unit) + ".";
    case RefusalReason::negativeShoulder:
      return std::string("longueur de l'épaulement refusée ("_cp437) + typed +
             std::string(") : elle ne peut pas être négative."_cp437);
    case RefusalReason::protrusionNotPositive:
      return std::string("longueur de l'épaulement refusée ("_cp437) + typed + ") : " + elementNameOf(r.element) +
             std::string(" ne dépasserait plus du manchon (protubérance de "_cp437) +
             model::lengthText(r.consequenceMm, r.unit) + ").";
    case RefusalReason::boomDiameterTooLarge:
      return std::string("diamètre du boom refusé ("_cp437) + typed + std::string(") : trop grand."_cp437);
    case RefusalReason::boomTooThickForCorrection:
      return std::string("diamètre du boom trop grand pour la correction ("_cp437) + typed +
             std::string(") : il doit rester sous 0.07 longueur d'onde, soit "_cp437) +
             model::lengthText(r.limitMm, r.unit) + at;
    case RefusalReason::boomTooLong:
      return std::string("boom de plus de "_cp437) + model::formatNumberForText(longestBoomWl) +
             std::string(" longueurs d'onde : trop d'éléments pour cette méthode."_cp437);
  }
  return {};
}

}  // namespace yagi
