/*
 * Validates Yagi inputs one answer at a time and turns each failure into a DesignRefusal holding
 * the reason, the field, the refused value and, where one applies, a limit, an element and that
 * element's resulting length. designYagi runs the checks in a fixed order, and each check relies
 * on the earlier ones: the diameter checks build a basis from the accepted frequency and scan only
 * the accepted count of elements. It then calls computeDesign and finally tests the shoulder
 * against the computed protrusions. refusalMessage turns a refusal into one filled, optionally
 * translated French sentence, and codeNameOf gives the reason's data-file name.
 */
#include "model/yagi/design_checks.h"

#include <cmath>

#include <algorithm>

#include "model/bands.h"
#include "model/length_text.h"
#include "model/number_format.h"
#include "model/yagi/criteria.h"
#include "text/cp437.h"
#include "text/translation.h"

using namespace cp437::literals;

namespace yagi {

namespace {

// Sets only the reason, field, value and unit; limitMm, frequencyMhz, element and consequenceMm
// stay 0 until a caller sets them.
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
// Scans elements 0 to min(count, 48) - 1, and on a tie keeps the earlier element. Every comparison
// with NaN is false, so a NaN length replaces the current shortest and is itself replaced by the
// next element. Example: lengths 340, 320 and 300 with a count of 3 give element 2 (director 1) at
// 300. A count of 1 or less returns element 0.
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
  // A NaN diameter is not caught here, since NaN <= 0 is false; the negated comparisons and the
  // finiteness test below refuse it instead.
  if (typed <= 0) return refusal(RefusalReason::notPositive, field, typed, inputs.units);
  const DesignBasis basis = designBasisOf(inputs);
  // The placeholder reason is overwritten before each later return of r; the frequency is set once
  // for all of those returns.
  DesignRefusal r = refusal(RefusalReason::notPositive, field, typed, inputs.units);
  r.frequencyMhz = inputs.centreFrequencyMhz;
  if (field == DesignField::elementDiameter) {
    // The comparison is negated so that a NaN ratio is refused too. Example: a wavelength of 2000
    // mm gives a limit of 0.36 × 2000 = 720 mm.
    if (!(double(basis.elementDiameterMm) / double(basis.wavelengthMm) < thickestElementWl)) {
      r.reason = RefusalReason::elementTooThick;
      r.limitMm = static_cast<float>(thickestElementWl * double(basis.wavelengthMm));
      return r;
    }
    // These lengths come from electricalLengthsOf and carry no boom correction. An element of 0,
    // below 0 or non-finite length is named in the refusal, together with that length.
    const ShortestElement shortest = shortestElementOf(electricalLengthsOf(basis), inputs.elementCount);
    if (!(shortest.lengthMm > 0 && std::isfinite(shortest.lengthMm))) {
      r.reason = RefusalReason::directorNotPositive;
      r.element = shortest.element;
      r.consequenceMm = shortest.lengthMm;
      return r;
    }
    return std::nullopt;
  }
  // A non-finite boom diameter in mm is refused before it is compared with any element.
  if (!std::isfinite(basis.boomDiameterMm)) {
    r.reason = RefusalReason::boomDiameterTooLarge;
    return r;
  }
  const ShortestElement shortest = shortestElementOf(electricalLengthsOf(basis), inputs.elementCount);
  // The boom must be strictly narrower than the shortest uncorrected element; the refusal quotes
  // that element and uses its length as the limit.
  if (!(basis.boomDiameterMm < shortest.lengthMm)) {
    r.reason = RefusalReason::boomWiderThanElements;
    r.element = shortest.element;
    r.limitMm = shortest.lengthMm;
    return r;
  }
  return std::nullopt;
}

// "le réflecteur", "l'élément alimenté", "le directeur 3".
std::string elementNameOf(int element, PatternTranslation tr) {
  // Element 0 is the reflector and element 1 the driven element; element k from 2 on is director k
  // - 1, so element 4 is director 3.
  if (element == 0) return tr(N_("le réflecteur"));
  if (element == 1) return tr(N_("l'élément alimenté"));
  return text::filledMessage(tr(N_("le directeur {}")), {std::to_string(element - 1)});
}

}  // namespace

std::optional<DesignRefusal> checkFrequency(float frequencyMhz) {
  // A frequency so small that its wavelength in mm is beyond the single range is refused too.
  if (model::isAcceptedFrequency(frequencyMhz) && std::isfinite(model::wavelengthMmOf(frequencyMhz)))
    return std::nullopt;
  return refusal(RefusalReason::frequencyOutOfRange, DesignField::frequency, frequencyMhz);
}

// The over-48 test comes first, so 60.5 is refused as too many rather than as not whole. The value
// 2.5 is refused because floor gives 2. A NaN fails typedCount != floor(typedCount) and is refused
// as not whole.
std::variant<int, DesignRefusal> acceptElementCount(float typedCount) {
  if (typedCount > float(maxElementCount))
    return refusal(RefusalReason::tooManyElements, DesignField::elementCount, typedCount);
  // A count whose free-format text shows a decimal point is not whole.
  if (typedCount < float(fewestElements) || model::formatFreeNumber(typedCount).find('.') != std::string::npos ||
      typedCount != std::floor(typedCount))
    return refusal(RefusalReason::elementCountNotWhole, DesignField::elementCount, typedCount);
  // The cast is exact: at this point the value is whole and lies between 2 and 48.
  return static_cast<int>(typedCount);
}

std::optional<DesignRefusal> checkElementDiameter(const YagiInputs& inputs) {
  return checkDiameter(inputs, DesignField::elementDiameter);
}

std::optional<DesignRefusal> checkBoomDiameter(const YagiInputs& inputs) {
  return checkDiameter(inputs, DesignField::boomDiameter);
}

// Mountings without a correction pass whatever the boom. For corrected mountings, a ratio at or
// above boomLimitWl is refused, and the limit in mm comes from band::maxBoomMm at the design
// frequency.
std::optional<DesignRefusal> checkBoomCorrection(const DesignBasis& basis) {
  if (!isBoomCorrected(basis.inputs.mounting) || basis.boomCorrection.boomDiameterWl < boomLimitWl) return std::nullopt;
  DesignRefusal r = refusal(RefusalReason::boomTooThickForCorrection, DesignField::boomDiameter,
                            basis.inputs.boomDiameter, basis.inputs.units);
  r.limitMm = band::maxBoomMm(basis.inputs.centreFrequencyMhz);
  r.frequencyMhz = basis.inputs.centreFrequencyMhz;
  return r;
}

std::optional<DesignRefusal> checkShoulder(const YagiDesign& design, const Shoulder& shoulder) {
  // Prepared as a negative-shoulder refusal so the first test can return it at once; the
  // protrusion test reuses it with its own reason.
  DesignRefusal r = refusal(RefusalReason::negativeShoulder, DesignField::shoulder, shoulder.length, shoulder.unit);
  if (shoulder.length < 0) return r;
  const Protrusions protrusions = computeProtrusions(design, shoulder);
  // Every listed element must stand out of its sleeve by more than 0. A NaN protrusion is refused
  // as well, since NaN > 0 is false.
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
  // Reached only when the boom diameter passed, so every accepted boom is also held to the
  // correction's limit.
  if (auto refused = checkBoomCorrection(designBasisOf(inputs))) return *refused;
  auto design = computeDesign(inputs, referenceSpacings);
  // Per its declaration, computeDesign gives nothing for a boom longer than longestBoomWl. The
  // refusal is filed under the element count, with that count as its value.
  if (!design) return refusal(RefusalReason::boomTooLong, DesignField::elementCount, float(inputs.elementCount));
  // The shoulder test needs the computed lengths, so it comes last and runs only when the inputs
  // give a shoulder.
  if (inputs.shoulder)
    if (auto refused = checkShoulder(*design, *inputs.shoulder)) return *refused;
  return std::move(*design);
}

// The default translation, which returns the pattern unchanged: still French, still CP437.
std::string untranslatedPattern(std::string_view cp437French) { return std::string(cp437French); }

// The refused value is shown as typed when the caller passes that text, otherwise it is formatted
// from the stored float. typed appends the unit's text, and limit prints every limit in that same
// unit.
std::string refusalMessage(const DesignRefusal& r, std::string_view typedValue, PatternTranslation tr) {
  const std::string value = typedValue.empty() ? model::formatNumberForText(r.value) : std::string(typedValue);
  const std::string typed = value + std::string(model::lengthUnitText(r.unit));
  const std::string mhz = model::formatNumberForText(r.frequencyMhz);
  const auto filled = [&](std::string_view pattern, std::initializer_list<std::string_view> values) {
    return text::filledMessage(tr(pattern), values);
  };
  const auto limit = [&](float mm) { return model::lengthText(mm, r.unit); };
  switch (r.reason) {
    case RefusalReason::frequencyOutOfRange:
      return filled(N_("fréquence refusée ({} MHz) : elle doit être d'au moins {} MHz et d'au plus {} MHz."),
                    {value, model::formatNumberForText(model::lowestFrequencyMhz),
                     model::formatNumberForText(model::highestFrequencyMhz)});
    case RefusalReason::tooManyElements: return filled(N_("trop d'éléments ({}) : 48 au plus."), {value});
    case RefusalReason::elementCountNotWhole:
      return filled(N_("nombre d'éléments refusé ({}) : un nombre entier de 2 à 48 est demandé."), {value});
    case RefusalReason::notPositive:
      return r.field == DesignField::elementDiameter
                 ? filled(N_("diamètre des éléments refusé ({}) : il doit être supérieur à 0."), {typed})
                 : filled(N_("diamètre du boom refusé ({}) : il doit être supérieur à 0."), {typed});
    case RefusalReason::elementTooThick:
      return filled(N_("diamètre des éléments refusé ({}) : il doit rester sous 0.36 longueur d'onde, soit {} à {} "
                       "MHz."),
                    {typed, limit(r.limitMm), mhz});
    case RefusalReason::directorNotPositive:
      return filled(N_("diamètre des éléments refusé ({}) : {} mesurerait {} ; des éléments plus fins sont demandés."),
                    {typed, elementNameOf(r.element, tr), limit(r.consequenceMm)});
    case RefusalReason::boomWiderThanElements:
      return filled(N_("diamètre du boom refusé ({}) : il doit rester sous la longueur du plus court élément, soit "
                       "{}."),
                    {typed, limit(r.limitMm)});
    case RefusalReason::negativeShoulder:
      return filled(N_("longueur de l'épaulement refusée ({}) : elle ne peut pas être négative."), {typed});
    case RefusalReason::protrusionNotPositive:
      return filled(N_("longueur de l'épaulement refusée ({}) : {} ne dépasserait plus du manchon (protubérance de "
                       "{})."),
                    {typed, elementNameOf(r.element, tr), limit(r.consequenceMm)});
    case RefusalReason::boomDiameterTooLarge: return filled(N_("diamètre du boom refusé ({}) : trop grand."), {typed});
    case RefusalReason::boomTooThickForCorrection:
      return filled(N_("diamètre du boom trop grand pour la correction ({}) : il doit rester sous 0.07 longueur "
                       "d'onde, soit {} à {} MHz."),
                    {typed, limit(r.limitMm), mhz});
    case RefusalReason::boomTooLong:
      return filled(N_("boom de plus de {} longueurs d'onde : trop d'éléments pour cette méthode."),
                    {model::formatNumberForText(longestBoomWl)});
  }
  // Reached only for a value outside the enumerators, which gives an empty message.
  return {};
}

// Each name is the enumerator's own spelling; protrusionNotPositive takes the return after the
// switch.
std::string_view codeNameOf(RefusalReason reason) {
  switch (reason) {
    case RefusalReason::frequencyOutOfRange: return "frequencyOutOfRange";
    case RefusalReason::tooManyElements: return "tooManyElements";
    case RefusalReason::elementCountNotWhole: return "elementCountNotWhole";
    case RefusalReason::notPositive: return "notPositive";
    case RefusalReason::elementTooThick: return "elementTooThick";
    case RefusalReason::directorNotPositive: return "directorNotPositive";
    case RefusalReason::boomDiameterTooLarge: return "boomDiameterTooLarge";
    case RefusalReason::boomWiderThanElements: return "boomWiderThanElements";
    case RefusalReason::boomTooThickForCorrection: return "boomTooThickForCorrection";
    case RefusalReason::boomTooLong: return "boomTooLong";
    case RefusalReason::negativeShoulder: return "negativeShoulder";
    case RefusalReason::protrusionNotPositive: break;
  }
  return "protrusionNotPositive";
}

}  // namespace yagi
