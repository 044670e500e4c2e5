// yagoplan folded-dipole, t-match and balun: the feed calculators from their options.
#include "cli/command_runs.h"
#include "export/calculator_reports.h"
#include "model/bands.h"
#include "model/feed/coax_balun_design.h"
#include "model/number_format.h"
#include "text/cp437.h"

using namespace cp437::literals;

namespace cli {

namespace {

// numberOption parses the text first; this then checks the range with model::isAcceptedFrequency.
float calculatorFrequency(const Arguments& arguments) {
  const float frequencyMhz = numberOption(arguments, OptionId::frequency);
  // The refusal quotes the value as typed and gives both bounds formatted as the program's texts
  // show them.
  if (!model::isAcceptedFrequency(frequencyMhz))
    refusedValue(OptionId::frequency,
                 utf8Text(_("fréquence refusée ({} MHz) : elle doit être d'au moins {} MHz et d'au plus {} MHz."),
                          {quoteTyped(*arguments.value(OptionId::frequency)),
                           model::formatNumberForText(model::lowestFrequencyMhz),
                           model::formatNumberForText(model::highestFrequencyMhz)}));
  return frequencyMhz;
}

// Any format other than JSON, whatever it is, gives the text report.
exports::CalculatorFormat calculatorFormat(const Arguments& arguments, CommandId id) {
  return formatOption(arguments, id) == OutputFormat::json ? exports::CalculatorFormat::json
                                                           : exports::CalculatorFormat::text;
}

}  // namespace

CommandOutput runFoldedDipoleCommand(const Arguments& arguments, const CommandContext&) {
  // The format is read before the frequency, so a refusal of --format comes before one of the
  // frequency.
  const auto format = calculatorFormat(arguments, CommandId::foldedDipole);
  return {exports::writeFoldedDipole(calculatorFrequency(arguments), format)};
}

CommandOutput runTMatchCommand(const Arguments& arguments, const CommandContext&) {
  const auto format = calculatorFormat(arguments, CommandId::tMatch);
  return {exports::writeTMatch(calculatorFrequency(arguments), format)};
}

// With a fallback and no --velocity-factor, the fallback is returned unchecked; with no fallback,
// the option is read through numberOption.
float velocityFactorOption(const Arguments& arguments, std::optional<float> fallback) {
  if (fallback && !arguments.has(OptionId::velocityFactor)) return *fallback;
  const float velocityFactor = numberOption(arguments, OptionId::velocityFactor);
  // The negated form also refuses NaN, since every comparison with NaN is false and the condition
  // then holds.
  if (!(velocityFactor >= feed::slowestCableVelocityFactor && feed::isAcceptedVelocityFactor(velocityFactor)))
    refusedValue(OptionId::velocityFactor,
                 utf8Text(_("coefficient de vélocité refusé ({}) : il doit être compris entre 0.1 et 1, 1 exclu."),
                          {quoteTyped(*arguments.value(OptionId::velocityFactor))}));
  return velocityFactor;
}

std::vector<std::string> velocityFactorWarnings(const Arguments& arguments, float velocityFactor) {
  // Only a typed factor warns, never a fallback, and only one at or below feed::lowVelocityFactor.
  if (!arguments.has(OptionId::velocityFactor) || velocityFactor > feed::lowVelocityFactor) return {};
  // The pattern is translated and filled, then converted to UTF-8, because warnings are UTF-8
  // sentences.
  return {utf8Text(feed::lowVelocityFactorWarning(velocityFactor, text::translated(feed::lowVelocityFactorPattern())))};
}

CommandOutput runBalunCommand(const Arguments& arguments, const CommandContext&) {
  const auto format = calculatorFormat(arguments, CommandId::balun);
  // The frequency is checked before the velocity factor, which sets the order in which their
  // refusals show.
  const float frequencyMhz = calculatorFrequency(arguments);
  const float velocityFactor = velocityFactorOption(arguments, std::nullopt);
  CommandOutput output{exports::writeBalun(frequencyMhz, velocityFactor, format)};
  // Warnings go beside the output; they leave the status at 0.
  output.warnings = velocityFactorWarnings(arguments, velocityFactor);
  return output;
}

}  // namespace cli
