#include "cli/form_fields.h"

#include "cli/arguments.h"
#include "model/number_format.h"
#include "export/json_writer.h"
#include "model/bands.h"
#include "text/cp437.h"
#include "model/yagi/design.h"
#include "model/yagi/design_checks.h"
#include "model/yagi/yagi_inputs.h"

using namespace cp437::literals;

namespace cli {

namespace {

// "0.1" rather than the free format's ".1".
std::string numberText(float value) {
  std::string text = model::formatPlainNumber(value);
  if (text.starts_with('.')) text.insert(0, "0");
  return text;
}

std::string nameOf(OptionId id) { return std::string(specOf(id).name); }

}  // namespace

std::string yagiFormFieldsJson() {
  exports::JsonObject ranges(1);
  ranges.string(nameOf(OptionId::frequency), fr("de "_cp437) + numberText(model::lowestFrequencyMhz) + fr(" à "_cp437) +
                                                 numberText(model::highestFrequencyMhz) + " MHz");
  ranges.string(nameOf(OptionId::elements),
                fr("de "_cp437) + std::to_string(yagi::fewestElements) + fr(" à "_cp437) + std::to_string(yagi::maxElementCount));
  ranges.string(nameOf(OptionId::elementDiameter), fr("plus de 0"_cp437));
  ranges.string(nameOf(OptionId::boomDiameter), fr("plus de 0"_cp437));
  ranges.string(nameOf(OptionId::shoulder), fr("0 ou plus"_cp437));

  exports::JsonArray mountings(1);
  for (const std::string_view choice : specOf(OptionId::mounting).choices) {
    exports::JsonObject mounting(2);
    mounting.string("value", choice).string("description", fr(yagi::mountingDescriptionOf(*yagi::mountingOfChoice(choice))));
    mountings.raw(mounting.close());
  }
  exports::JsonArray units(1);
  for (const std::string_view unit : specOf(OptionId::units).choices) units.raw(exports::jsonString(unit));

  exports::JsonObject fields;
  fields.raw("ranges", ranges.close()).raw("mountings", mountings.close()).raw("units", units.close());
  return fields.close();
}

}  // namespace cli
