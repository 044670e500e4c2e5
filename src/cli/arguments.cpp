#include "cli/arguments.h"

#include <algorithm>

#include "text/cp437.h"

using namespace cp437::literals;

namespace cli {

namespace {

const OptionSpec* findOption(std::string_view name) {
  for (const OptionSpec& spec : optionSpecs())
    if (spec.name == name) return &spec;
  return nullptr;
}

const CommandSpec* findCommand(std::string_view name) {
  for (const CommandSpec& spec : commandSpecs())
    if (spec.name == name) return &spec;
  return nullptr;
}

// Options that stand before any command and start the interactive program.
bool choosesInterface(OptionId id) { return id == OptionId::terminal || id == OptionId::window; }

}  // namespace

void usageError(const std::string& message) { throw CommandError{message, true}; }
void refusedValue(const std::string& message) { throw CommandError{message, false}; }

std::string quoted(std::string_view typed) {
  return std::string("« "_cp437) + cp437::fromUtf8(typed) + std::string(" »"_cp437);
}

const std::string* Arguments::value(OptionId id) const {
  const auto found = values.find(id);
  return found == values.end() ? nullptr : &found->second;
}

Arguments parseArguments(std::span<const std::string_view> args) {
  Arguments parsed;
  bool interface = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "-h") {
      parsed.values[OptionId::help];
      continue;
    }
    if (!arg.starts_with("--") || arg.size() == 2) {
      if (parsed.command || arg.starts_with("-") || interface) {
        if (!parsed.command) usageError("option inconnue " + quoted(arg) + ".");
        usageError("argument inattendu " + quoted(arg) + ".");
      }
      const CommandSpec* command = findCommand(arg);
      if (!command) usageError("commande inconnue " + quoted(arg) + ".");
      parsed.command = command->id;
      continue;
    }
    const auto equals = arg.find('=');
    const std::string_view name = arg.substr(2, equals == std::string_view::npos ? std::string_view::npos : equals - 2);
    const OptionSpec* spec = findOption(name);
    const bool allowed = spec && (spec->id == OptionId::help ||
                                  (parsed.command ? belongsTo(*spec, *parsed.command) : spec->commands == globalOption));
    if (!allowed) usageError("option inconnue " + quoted(arg.substr(0, equals)) + ".");
    if (choosesInterface(spec->id)) interface = true;
    if (!takesValue(*spec)) {
      if (equals != std::string_view::npos)
        usageError("l'option " + quoted(arg.substr(0, equals)) + " ne prend pas de valeur.");
      parsed.values[spec->id];
    } else if (equals != std::string_view::npos) {
      parsed.values[spec->id] = std::string(arg.substr(equals + 1));
    } else if (i + 1 < args.size()) {
      parsed.values[spec->id] = std::string(args[++i]);
    } else {
      usageError("l'option " + quoted(arg) + " demande une valeur.");
    }
  }
  return parsed;
}

}  // namespace cli
