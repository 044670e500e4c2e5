#include "cli/arguments.h"

#include <vector>

#include "platform/user_locale.h"
#include "text/cp437.h"

using namespace cp437::literals;

namespace cli {

namespace {

bool isAllowed(const OptionSpec& spec, const std::optional<CommandId>& command) {
  if (spec.id == OptionId::help) return true;
  return command ? belongsTo(spec, *command) : spec.commands == globalOption;
}

// The option a long name stands for among those the context allows: the whole name, or the only
// one it begins.
const OptionSpec* findOption(std::string_view name, const std::optional<CommandId>& command, std::string_view typed) {
  std::vector<const OptionSpec*> candidates;
  for (const OptionSpec& spec : optionSpecs()) {
    if (!isAllowed(spec, command)) continue;
    if (spec.name == name) return &spec;
    if (!name.empty() && spec.name.starts_with(name)) candidates.push_back(&spec);
  }
  if (candidates.size() == 1) return candidates.front();
  if (candidates.empty()) usageError(fr("option inconnue "_cp437) + quoteTyped(typed) + ".");
  std::string names;
  for (const OptionSpec* spec : candidates) names += (names.empty() ? "--" : ", --") + std::string(spec->name);
  usageError(fr("option ambiguë "_cp437) + quoteTyped(typed) + fr(" (elle peut désigner "_cp437) + names + ").");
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
void usageError(OptionId option, const std::string& message) { throw CommandError{message, true, option}; }
void refusedValue(OptionId option, const std::string& message) { throw CommandError{message, false, option}; }

std::string fr(std::string_view cp437Text) { return cp437::utf8Of(cp437Text); }

std::string quoteTyped(std::string_view typed) {
  return fr("« "_cp437) + platform::utf8FromLocale(typed) + fr(" »"_cp437);
}

const std::string* Arguments::value(OptionId id) const {
  const auto found = values.find(id);
  return found == values.end() ? nullptr : &found->second;
}

Arguments parseArguments(std::span<const std::string_view> args) {
  Arguments parsed;
  bool interface = false;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
      continue;
    }
    if (!optionsEnded && arg == "-h") {
      parsed.values[OptionId::help];
      continue;
    }
    const bool longOption = !optionsEnded && arg.starts_with("--");
    if (!longOption) {
      if (!parsed.command && !interface && (optionsEnded || !arg.starts_with("-"))) {
        const CommandSpec* command = findCommand(arg);
        if (!command) usageError(fr("commande inconnue "_cp437) + quoteTyped(arg) + ".");
        parsed.command = command->id;
        continue;
      }
      if (!optionsEnded && arg.starts_with("-") && !parsed.command)
        usageError(fr("option inconnue "_cp437) + quoteTyped(arg) + ".");
      usageError(fr("argument inattendu "_cp437) + quoteTyped(arg) + ".");
    }
    const auto equals = arg.find('=');
    const std::string_view typedName = arg.substr(0, equals);
    const OptionSpec* spec = findOption(typedName.substr(2), parsed.command, typedName);
    if (choosesInterface(spec->id)) interface = true;
    if (!takesValue(*spec)) {
      if (equals != std::string_view::npos)
        usageError(fr("l'option "_cp437) + quoteTyped("--" + std::string(spec->name)) + fr(" ne prend pas de valeur."_cp437));
      parsed.values[spec->id];
    } else if (equals != std::string_view::npos) {
      parsed.values[spec->id] = std::string(arg.substr(equals + 1));
    } else if (i + 1 < args.size()) {
      parsed.values[spec->id] = std::string(args[++i]);
    } else {
      usageError(fr("l'option "_cp437) + quoteTyped("--" + std::string(spec->name)) + fr(" demande une valeur."_cp437));
    }
  }
  return parsed;
}

}  // namespace cli
