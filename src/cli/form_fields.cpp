/*
 * Builds the form's side information as one JSON text: each listed option's accepted range as
 * text, every mounting with its value, its description and whether it takes a shoulder, and the
 * unit choices. Each part is closed into text and placed raw into the outer object.
 */
#include "cli/form_fields.h"

#include "cli/arguments.h"
#include "cli/value_ranges.h"
#include "export/format/json_writer.h"
#include "model/yagi/yagi_inputs.h"
#include "text/cp437.h"

using namespace cp437::literals;

namespace cli {

namespace {

std::string nameOf(OptionId id) { return std::string(specOf(id).name); }

}  // namespace

std::string yagiFormFieldsJson() {
  exports::JsonObject ranges(1);
  for (const OptionId id : {OptionId::frequency, OptionId::elements, OptionId::elementDiameter, OptionId::boomDiameter,
                            OptionId::shoulder, OptionId::velocityFactor})
    ranges.string(nameOf(id), utf8Text(rangeTextOf(id)));

  exports::JsonArray mountings(1);
  for (const yagi::Mounting choice : yagi::mountings) {
    exports::JsonObject mounting(2);
    mounting.string("value", yagi::choiceOf(choice))
        .string("description", utf8Text(yagi::mountingDescriptionOf(choice)))
        .boolean("shoulder", yagi::takesShoulder(choice));
    // close() yields the object's text, which is inserted unquoted.
    mountings.raw(mounting.close());
  }
  exports::JsonArray units(1);
  for (const std::string_view unit : specOf(OptionId::units).choices) units.raw(exports::jsonString(unit));

  exports::JsonObject fields;
  fields.raw("ranges", ranges.close()).raw("mountings", mountings.close()).raw("units", units.close());
  return fields.close();
}

}  // namespace cli
