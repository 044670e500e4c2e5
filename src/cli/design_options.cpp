/*
 * Turns a command line's design options into yagi inputs, and turns each design refusal into a
 * thrown refusal about the option it concerns, quoting the value as typed. readDesignOptions
 * checks that every required option is present, then reads the units, mounting, numbers and
 * shoulder. It then checks the frequency, then the single count or the "A:B" range. designOrRefuse
 * runs the design on those inputs and throws its refusal the same way, and warningTextsOf gives
 * the warnings as translated UTF-8 lines.
 */
#include "cli/design_options.h"

#include <variant>

#include "cli/command_runs.h"
#include "model/yagi/design_warnings.h"
#include "text/cp437.h"

using namespace cp437::literals;

namespace cli {

namespace {

// The option whose value a design refusal is about.
OptionId optionOf(yagi::DesignField field) {
  // Each design field has its own option; shoulder leaves the switch for the return below, which
  // also answers for any value outside the enumerators.
  switch (field) {
    case yagi::DesignField::frequency: return OptionId::frequency;
    case yagi::DesignField::elementCount: return OptionId::elements;
    case yagi::DesignField::elementDiameter: return OptionId::elementDiameter;
    case yagi::DesignField::boomDiameter: return OptionId::boomDiameter;
    case yagi::DesignField::mounting: return OptionId::mounting;
    case yagi::DesignField::shoulder: break;
  }
  return OptionId::shoulder;
}

// Builds the message with the option's typed value and passes it to refusedValue, tied to that
// option.
[[noreturn]] void refuse(const Arguments& arguments, const yagi::DesignRefusal& refusal) {
  refusedValue(optionOf(refusal.field), refusalText(arguments, refusal));
}

}  // namespace

std::string refusalText(const Arguments& arguments, const yagi::DesignRefusal& refusal,
                        yagi::PatternTranslation translation) {
  // The value as the user typed it: a number accepted by the prompts' rule, so plain ASCII. A
  // boom too long for the method is about the count.
  const std::string* typed = arguments.value(optionOf(refusal.field));
  return utf8Text(yagi::refusalMessage(refusal, typed ? std::string_view(*typed) : std::string_view(), translation));
}

namespace {

// "A:B": two whole numbers of at least fewestElements and at most maxElementCount, A at most B.
ElementCounts countRangeOf(const Arguments& arguments) {
  const std::string& text = requiredOption(arguments, OptionId::elements);
  const auto colon = text.find(':');
  // Accepts one to three decimal digits and nothing else, so signs, spaces and a second colon all
  // give -1: "3:4:5" gives last = -1 from "4:5".
  const auto whole = [](std::string_view part) {
    int value = 0;
    if (part.empty() || part.size() > 3) return -1;
    for (char c : part) {
      if (c < '0' || c > '9') return -1;
      value = value * 10 + (c - '0');
    }
    return value;
  };
  const int first = colon == std::string::npos ? -1 : whole(std::string_view(text).substr(0, colon));
  const int last = colon == std::string::npos ? -1 : whole(std::string_view(text).substr(colon + 1));
  // "5:12" passes when 5 and 12 lie within the limits; "12:5" fails first > last, and so does a
  // well-formed first with a malformed last of -1.
  if (first < yagi::fewestElements || last > yagi::maxElementCount || first > last)
    refusedValue(
        OptionId::elements,
        utf8Text(_("plage d'éléments refusée ({}) : « A:B » est demandé, de {} à {}, A au plus égal à B."),
                 {quoteTyped(text), std::to_string(yagi::fewestElements), std::to_string(yagi::maxElementCount)}));
  return {first, last};
}

}  // namespace

DesignOptions readDesignOptions(const Arguments& arguments, bool countRange) {
  // Units come first with the first listed choice as default, since the unit system is set on the
  // inputs before the shoulder is stored in it.
  const std::string units = choiceOption(arguments, OptionId::units, specOf(OptionId::units).choices,
                                         specOf(OptionId::units).choices.front());
  // Every option the yagi command requires is checked present before any value is parsed, so a
  // missing option is reported ahead of a malformed one; compare and stack are held to this same
  // list.
  for (OptionId id : specOf(CommandId::yagi).required) requiredOption(arguments, id);
  const std::string mounting = choiceOption(arguments, OptionId::mounting, specOf(OptionId::mounting).choices, "");

  DesignOptions options;
  yagi::YagiInputs& inputs = options.inputs;
  inputs.centreFrequencyMhz = numberOption(arguments, OptionId::frequency);
  // A range "A:B" is not a number, so in range mode the single count is left at 0 and never used.
  const float typedCount = countRange ? 0 : numberOption(arguments, OptionId::elements);
  inputs.units = units == "inch" ? model::LengthUnit::inches : model::LengthUnit::millimetres;
  inputs.elementDiameter = numberOption(arguments, OptionId::elementDiameter);
  inputs.boomDiameter = numberOption(arguments, OptionId::boomDiameter);
  inputs.mounting = *yagi::mountingOfChoice(mounting);
  if (arguments.has(OptionId::shoulder)) {
    // The shoulder number is parsed before the mounting is checked, so a malformed value is
    // refused first.
    const float shoulder = numberOption(arguments, OptionId::shoulder);
    if (!yagi::takesShoulder(inputs.mounting))
      refusedValue(OptionId::shoulder,
                   utf8Text(_("l'option « --shoulder » ne vaut que pour le montage 1 (éléments isolés, "
                              "fixés à travers le boom).")));
    inputs.shoulder = yagi::Shoulder{shoulder, inputs.units};
  }

  // The dialogue's order: the frequency, then the count as typed.
  if (const auto refused = yagi::checkFrequency(inputs.centreFrequencyMhz)) refuse(arguments, *refused);
  if (countRange) {
    options.counts = countRangeOf(arguments);
  } else {
    // acceptElementCount takes the typed float and yields either a whole count or a refusal.
    const auto count = yagi::acceptElementCount(typedCount);
    if (const auto* refused = std::get_if<yagi::DesignRefusal>(&count)) refuse(arguments, *refused);
    options.counts = {std::get<int>(count), std::get<int>(count)};
  }
  inputs.elementCount = options.counts.first;
  return options;
}

yagi::YagiDesign designOrRefuse(const Arguments& arguments, const yagi::YagiInputs& inputs) {
  auto design = yagi::designYagi(inputs);
  // A refusal from designYagi is thrown about its field's option; otherwise the design is moved
  // out of the variant.
  if (const auto* refused = std::get_if<yagi::DesignRefusal>(&design)) refuse(arguments, *refused);
  return std::get<yagi::YagiDesign>(std::move(design));
}

std::vector<std::string> warningTextsOf(const yagi::YagiDesign& design) {
  std::vector<std::string> texts;
  // Each warning's pattern is translated before it is filled with that warning's values; the order
  // is designWarnings' own, and no warnings give an empty list.
  for (const yagi::DesignWarning& warning : yagi::designWarnings(design))
    texts.push_back(utf8Text(yagi::filledWarning(text::translated(warning.pattern), warning)));
  return texts;
}

}  // namespace cli
