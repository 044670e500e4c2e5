// The command line parsed once against the option table: the command and its options' values.
#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli/option_table.h"
#include "text/translation.h"

namespace cli {

// A usage error (pointing to the help) or a refused value: a UTF-8 message and status 2.
struct CommandError {
  std::string message;
  bool pointToHelp;
  std::optional<OptionId> option = std::nullopt;  // the option whose value is missing or refused
};

[[noreturn]] void usageError(const std::string& utf8Message);
[[noreturn]] void refusedValue(const std::string& utf8Message);
// The same, about one option's value.
[[noreturn]] void usageError(OptionId option, const std::string& utf8Message);
[[noreturn]] void refusedValue(OptionId option, const std::string& utf8Message);

// A program text (CP437) for a message (UTF-8).
std::string utf8Text(std::string_view cp437Text);
// A message pattern (CP437, from _()) with its "{}" filled with UTF-8 values, in UTF-8.
std::string utf8Text(std::string_view cp437Pattern, std::initializer_list<std::string_view> utf8Values);
// "« text »" around an argument as the user typed it (in the locale's charset), in UTF-8.
std::string quoteTyped(std::string_view typed);

struct Arguments {
  std::optional<CommandId> command;
  std::map<OptionId, std::string> values;  // the last of a repeated option; "" for one without a value
  std::optional<std::string> operand;      // the file a command reads (sweep FILE)

  bool has(OptionId id) const { return values.contains(id); }
  // The value of an option, or nothing when it was not given.
  const std::string* value(OptionId id) const;
};

// Global options, then at most one command and its options: "--name value" or "--name=value",
// a long name shortened as long as it stays unambiguous, "-h" for "--help", "--" ending the
// options. Throws CommandError.
Arguments parseArguments(std::span<const std::string_view> args);

}  // namespace cli
