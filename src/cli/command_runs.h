// The commands of the command line, each from the parsed arguments to the text it writes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/arguments.h"

namespace exports {
class SolverRunner;
}  // namespace exports

namespace cli {

// What a command makes: its output's bytes (UTF-8 text, or a PDF) and whether they are binary,
// which is never written to a terminal.
struct CommandOutput {
  std::string bytes;
  bool binary = false;
  std::vector<std::string> warnings = {};  // UTF-8 sentences for standard error; the status stays 0
};

// An output could not be made (the solver gave no verdict, cairo could not write the PDF): a
// UTF-8 message and status 1.
struct OutputFailure {
  std::string message;
};

// A number as the program's number prompts accept it; a refusal names the option's value.
float numberOption(const Arguments& arguments, OptionId id);
// The value of a required option (a usage error when it is missing).
const std::string& requiredOption(const Arguments& arguments, OptionId id);
// A value among the option's choices, or `fallback` when it was not given.
std::string choiceOption(const Arguments& arguments, OptionId id, std::span<const std::string_view> choices,
                         std::string_view fallback);
// --velocity-factor, refused as the balun calculator refuses it; `fallback` when not given.
float velocityFactorOption(const Arguments& arguments, std::optional<float> fallback);
// A warning for a typed velocity factor of 0.5 or less: accepted, but unlike the common cables.
std::vector<std::string> velocityFactorWarnings(const Arguments& arguments, float velocityFactor);
// The command's --format, or its first format when none is given.
OutputFormat formatOption(const Arguments& arguments, CommandId command);

// What a command is run with besides its arguments: the solver's runner, if the caller gives one.
struct CommandContext {
  exports::SolverRunner* solver = nullptr;
};

// Each returns its output or throws CommandError or OutputFailure.
CommandOutput runYagiCommand(const Arguments& arguments, const CommandContext& context);
CommandOutput runCompareCommand(const Arguments& arguments, const CommandContext& context);
CommandOutput runStackCommand(const Arguments& arguments, const CommandContext& context);
CommandOutput runFoldedDipoleCommand(const Arguments& arguments, const CommandContext& context);
CommandOutput runTMatchCommand(const Arguments& arguments, const CommandContext& context);
CommandOutput runBalunCommand(const Arguments& arguments, const CommandContext& context);
CommandOutput runSweepCommand(const Arguments& arguments, const CommandContext& context);

}  // namespace cli
