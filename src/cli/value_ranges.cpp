#include "cli/value_ranges.h"

#include "model/bands.h"
#include "model/feed/coax_balun_design.h"
#include "model/number_format.h"
#include "model/yagi/design.h"
#include "model/yagi/design_checks.h"
#include "text/cp437.h"

using namespace cp437::literals;

namespace cli {

namespace {}  // namespace

std::string rangeTextOf(OptionId id) {
  switch (id) {
    case OptionId::frequency:
      return std::string("de "_cp437) + model::formatNumberForText(model::lowestFrequencyMhz) +
             std::string(" à "_cp437) + model::formatNumberForText(model::highestFrequencyMhz) + " MHz";
    case OptionId::elements:
      return std::string("de "_cp437) + std::to_string(yagi::fewestElements) + std::string(" à "_cp437) +
             std::to_string(yagi::maxElementCount);
    case OptionId::elementDiameter:
    case OptionId::boomDiameter: return std::string("plus de 0"_cp437);
    case OptionId::shoulder: return std::string("0 ou plus"_cp437);
    case OptionId::velocityFactor:
      return std::string("de "_cp437) + model::formatNumberForText(feed::slowestCableVelocityFactor) +
             std::string(" à "_cp437) + model::formatNumberForText(feed::velocityFactorCeiling) + ", " +
             model::formatNumberForText(feed::velocityFactorCeiling) + " exclu";
    default: return {};
  }
}

std::string defaultTextOf(OptionId id) {
  return id == OptionId::velocityFactor ? model::formatNumberForText(feed::solidPolyethyleneVelocityFactor)
                                        : std::string();
}

}  // namespace cli
