/*
 * Builds the French text of an option's accepted values and of its default from the model's own
 * constants, so a changed limit in the model changes the help text with it.
 */
#include "cli/value_ranges.h"

#include "model/bands.h"
#include "model/feed/coax_balun_design.h"
#include "model/number_format.h"
#include "model/yagi/design.h"
#include "model/yagi/design_checks.h"
#include "text/cp437.h"
#include "text/translation.h"

using namespace cp437::literals;

namespace cli {

std::string rangeTextOf(OptionId id) {
  using model::formatNumberForText;
  switch (id) {
    case OptionId::frequency:
      return text::filledMessage(_("de {} à {} MHz"), {formatNumberForText(model::lowestFrequencyMhz),
                                                       formatNumberForText(model::highestFrequencyMhz)});
    case OptionId::elements:
      return text::filledMessage(_("de {} à {}"),
                                 {std::to_string(yagi::fewestElements), std::to_string(yagi::maxElementCount)});
    case OptionId::elementDiameter:
    case OptionId::boomDiameter: return _("plus de 0");
    case OptionId::shoulder: return _("0 ou plus");
    case OptionId::velocityFactor:
      // The ceiling is filled in twice, as the upper bound and as the excluded value, so the range
      // reads as half-open: "de A à B, B exclu".
      return text::filledMessage(_("de {} à {}, {} exclu"), {formatNumberForText(feed::slowestCableVelocityFactor),
                                                             formatNumberForText(feed::velocityFactorCeiling),
                                                             formatNumberForText(feed::velocityFactorCeiling)});
    // Options whose values are not a numeric range get an empty string.
    default: return {};
  }
}

std::string defaultTextOf(OptionId id) {
  // Only the velocity factor has a default shown, the solid polyethylene factor; every other
  // option gets an empty string.
  return id == OptionId::velocityFactor ? model::formatNumberForText(feed::solidPolyethyleneVelocityFactor)
                                        : std::string();
}

}  // namespace cli
