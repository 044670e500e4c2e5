// The commands of the command line, each from the parsed arguments to the text it writes.
#pragma once

#include <string>

#include "cli/arguments.h"

namespace cli {

// The solver could not give its verdict, or cairo could not write the PDF: a UTF-8 message and
// status 1.
struct SolverFailure {
  std::string message;
};

// A number as the program's number prompts accept it; a refusal names the option's value.
float numberOption(const Arguments& arguments, OptionId id);
// The value of a required option (a usage error when it is missing).
const std::string& requiredOption(const Arguments& arguments, OptionId id);
// A value among the option's choices, or `fallback` when it was not given.
std::string choiceOption(const Arguments& arguments, OptionId id, std::span<const std::string_view> choices,
                         std::string_view fallback);

// Each returns the output (UTF-8) or throws CommandError or SolverFailure.
std::string runYagiCommand(const Arguments& arguments);
std::string runFoldedDipoleCommand(const Arguments& arguments);
std::string runTMatchCommand(const Arguments& arguments);
std::string runBalunCommand(const Arguments& arguments);

}  // namespace cli
