/*
 * Builds the refusal text for an out-of-range frequency from the two limits, each through
 * formatNumberForText.
 */
#include "model/bands.h"

#include "model/number_format.h"
#include "text/cp437.h"

using namespace cp437::literals;

namespace model {

std::string frequencyRangeText() {
  return std::string("elle doit être d'au moins "_cp437) + formatNumberForText(lowestFrequencyMhz) +
         std::string(" MHz et d'au plus "_cp437) + formatNumberForText(highestFrequencyMhz) + " MHz.";
}

}  // namespace model
