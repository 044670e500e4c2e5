#include "model/bands.h"

#include "model/number_format.h"
#include "text/cp437.h"

using namespace cp437::literals;

namespace model {

namespace {

// "0.1" rather than the free format's ".1".
std::string numberText(float value) {
  std::string text = model::formatPlainNumber(value);
  if (text.starts_with('.')) text.insert(0, "0");
  return text;
}

}  // namespace

std::string frequencyRangeText() {
  return std::string("elle doit être d'au moins "_cp437) + numberText(lowestFrequencyMhz) +
         std::string(" MHz et d'au plus "_cp437) + numberText(highestFrequencyMhz) + " MHz.";
}

}  // namespace model
