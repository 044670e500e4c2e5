// The command line's one table: every command and every option once (name, value, the commands
// that take it, its French help), from which the parser, the usage text and the allowed values
// come.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace cli {

enum class CommandId { yagi, compare, stack, foldedDipole, tMatch, balun, sweep };

// The values of --format.
enum class OutputFormat { text, json, csv, nec, svg, pdf, touchstone };
// The format as --format names it ("text").
std::string_view nameOf(OutputFormat format);

enum class OptionId {
  help,
  version,
  terminal,
  window,
  frequency,
  elements,
  elementDiameter,
  boomDiameter,
  mounting,
  units,
  shoulder,
  format,
  pattern,
  paper,
  velocityFactor,
  count,
  layout,
  distanceHorizontal,
  distanceVertical,
  lineImpedance,
  dividerInner,
  jobs,
  skyTemperature,
  earthTemperature,
  elevation,
  tune,
  stockLength,
  kerf,
  elementWall,
  boomWall,
  boomShape,
  windSpeed,
  output,
  measured,
  lineLength,
  lineVelocityFactor,
};

// The commands an option belongs to, as a set of bits; the global options have none.
using CommandSet = unsigned;
constexpr CommandSet commandBit(CommandId id) { return 1u << static_cast<unsigned>(id); }
inline constexpr CommandSet globalOption = 0;
inline constexpr CommandSet everyCommand = commandBit(CommandId::yagi) | commandBit(CommandId::compare) |
                                           commandBit(CommandId::stack) | commandBit(CommandId::foldedDipole) |
                                           commandBit(CommandId::tMatch) | commandBit(CommandId::balun);

struct OptionSpec {
  OptionId id;
  std::string_view name;       // without its "--"
  std::string_view valueName;  // as the help shows it; empty for an option without a value
  CommandSet commands;
  std::string_view what;                      // the value in a refusal (CP437): "fréquence"
  std::string_view help;                      // CP437, lines separated by '\n'
  std::span<const std::string_view> choices;  // the accepted values, when the set is fixed
};

struct CommandSpec {
  CommandId id;
  std::string_view name;
  std::string_view summary;               // CP437
  std::span<const OutputFormat> formats;  // --format's values, the default first
  std::span<const OptionId> required;
  std::string_view formatHelp = {};  // CP437; empty for the option's own help
};

std::span<const OptionSpec> optionSpecs();
std::span<const CommandSpec> commandSpecs();
const OptionSpec& specOf(OptionId id);
const CommandSpec& specOf(CommandId id);

constexpr bool takesValue(const OptionSpec& entry) { return !entry.valueName.empty(); }
constexpr bool belongsTo(const OptionSpec& entry, CommandId command) {
  return (entry.commands & commandBit(command)) != 0;
}

// The whole help of `yagoplan --help` (CP437).
std::string usageText();
// The help of one command, `yagoplan COMMAND --help` (CP437).
std::string usageText(CommandId command);

}  // namespace cli
