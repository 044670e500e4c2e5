/*
 * Parses the command line against the option and command tables into an Arguments value, and turns
 * every mistake into a thrown CommandError whose message is already UTF-8. parseArguments reads
 * the arguments once, from left to right. "--" ends the options, "-h" stands for help, the first
 * bare word names the command, a sweep's next bare word is its file, and each long option is
 * looked up by findOption among those the command seen so far allows. Order therefore matters:
 * options before the command are checked as global ones, and options after it as the command's
 * own. The error and text helpers are shared with the command modules for their own refusals.
 */
#include "cli/arguments.h"

#include <vector>

#include "platform/locale/user_locale.h"
#include "text/cp437.h"
#include "text/translation.h"

using namespace cp437::literals;

namespace cli {

namespace {

// --help and --version stand anywhere, as the usage line offers them after a command too.
bool isAllowed(const OptionSpec& entry, const std::optional<CommandId>& command) {
  // Help and version are tested before belongsTo, so an option after a command such as "yagi
  // --help" is still accepted.
  if (entry.id == OptionId::help || entry.id == OptionId::version) return true;
  // Before any command, only options whose commands field equals globalOption are allowed; after
  // one, only those that belong to it.
  return command ? belongsTo(entry, *command) : entry.commands == globalOption;
}

// The option a long name stands for among those the context allows: the whole name, or the only
// one it begins.
const OptionSpec* findOption(std::string_view name, const std::optional<CommandId>& command, std::string_view typed) {
  // An exact name returns at once, even when it also begins longer names; otherwise every allowed
  // name it begins is collected.
  std::vector<const OptionSpec*> candidates;
  for (const OptionSpec& entry : optionSpecs()) {
    if (!isAllowed(entry, command)) continue;
    if (entry.name == name) return &entry;
    // An empty name, as in "--=x", begins no name here and so ends as an unknown option.
    if (!name.empty() && entry.name.starts_with(name)) candidates.push_back(&entry);
  }
  if (candidates.size() == 1) return candidates.front();
  if (candidates.empty()) usageError(utf8Text(_("option inconnue {}."), {quoteTyped(typed)}));
  // Reached only with two or more candidates, since usageError never returns; each is listed with
  // its dashes.
  std::string names;
  for (const OptionSpec* entry : candidates) names += (names.empty() ? "--" : ", --") + std::string(entry->name);
  usageError(utf8Text(_("option ambiguë {} (elle peut désigner {})."), {quoteTyped(typed), names}));
}

// Unlike options, commands match only by their whole name; nullptr when none matches.
const CommandSpec* findCommand(std::string_view name) {
  for (const CommandSpec& entry : commandSpecs())
    if (entry.name == name) return &entry;
  return nullptr;
}

// Options that stand before any command and start the interactive program.
bool choosesInterface(OptionId id) { return id == OptionId::terminal || id == OptionId::window; }

}  // namespace

// pointToHelp is true for usage errors, so runCommand appends the pointer to --help; refusals of a
// value leave it out.
void usageError(const std::string& message) { throw CommandError{message, true}; }
void refusedValue(const std::string& message) { throw CommandError{message, false}; }
// The option given here becomes CommandResult::refusedOption.
void usageError(OptionId option, const std::string& message) { throw CommandError{message, true, option}; }
void refusedValue(OptionId option, const std::string& message) { throw CommandError{message, false, option}; }

std::string utf8Text(std::string_view cp437Text) { return cp437::textToUtf8(cp437Text); }

std::string utf8Text(std::string_view cp437Pattern, std::initializer_list<std::string_view> utf8Values) {
  return text::filledMessage(cp437::textToUtf8(cp437Pattern), utf8Values);
}

// The typed text is in the locale's charset and is converted before quoting, because every message
// is UTF-8.
std::string quoteTyped(std::string_view typed) { return utf8Text(_("« {} »"), {platform::utf8FromLocale(typed)}); }

// The pointer refers into the map and stays valid while this Arguments lives; a flag's value is
// "".
const std::string* Arguments::value(OptionId id) const {
  const auto found = values.find(id);
  return found == values.end() ? nullptr : &found->second;
}

Arguments parseArguments(std::span<const std::string_view> args) {
  Arguments parsed;
  // Once --terminal or --window is seen, no later bare word is taken as a command.
  bool interface = false;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // Only the first "--" ends options; a later one is handled as an ordinary argument.
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
      continue;
    }
    if (!optionsEnded && arg == "-h") {
      // operator[] inserts an empty value, which is how a flag is recorded as present.
      parsed.values[OptionId::help];
      continue;
    }
    const bool longOption = !optionsEnded && arg.starts_with("--");
    if (!longOption) {
      // A word becomes the command when none is set yet, no interface option came before, and it
      // does not start with "-" (or comes after "--"), so "-- yagi" also names the command.
      if (!parsed.command && !interface && (optionsEnded || !arg.starts_with("-"))) {
        const CommandSpec* command = findCommand(arg);
        if (!command) usageError(utf8Text(_("commande inconnue {}."), {quoteTyped(arg)}));
        parsed.command = command->id;
        continue;
      }
      // The one file a command reads ("-" is a name too: it is read as it stands).
      if (parsed.command == CommandId::sweep && !parsed.operand && (optionsEnded || !arg.starts_with("--"))) {
        parsed.operand = std::string(arg);
        continue;
      }
      // A single-dash word other than "-h" is an unknown option before a command and an unexpected
      // argument after it.
      if (!optionsEnded && arg.starts_with("-") && !parsed.command)
        usageError(utf8Text(_("option inconnue {}."), {quoteTyped(arg)}));
      usageError(utf8Text(_("argument inattendu {}."), {quoteTyped(arg)}));
    }
    const auto equals = arg.find('=');
    const std::string_view typedName = arg.substr(0, equals);
    // typedName keeps the dashes and drops "=value" for messages; the lookup uses the name without
    // its two dashes.
    const OptionSpec* entry = findOption(typedName.substr(2), parsed.command, typedName);
    if (choosesInterface(entry->id)) interface = true;
    // A flag given "=value" is refused rather than silently ignored.
    if (!takesValue(*entry)) {
      if (equals != std::string_view::npos)
        usageError(utf8Text(_("l'option {} ne prend pas de valeur."), {quoteTyped("--" + std::string(entry->name))}));
      parsed.values[entry->id];
    } else if (equals != std::string_view::npos) {
      // For "--frequency=144" the value is "144"; "--frequency=" gives an empty value.
      parsed.values[entry->id] = std::string(arg.substr(equals + 1));
    } else if (i + 1 < args.size()) {
      // The next argument is taken even when it starts with a dash, so "--frequency -5" takes
      // "-5"; a repeated option replaces the earlier value.
      parsed.values[entry->id] = std::string(args[++i]);
    } else {
      // Only an option that is the last argument, with no "=", reaches here.
      usageError(utf8Text(_("l'option {} demande une valeur."), {quoteTyped("--" + std::string(entry->name))}));
    }
  }
  return parsed;
}

}  // namespace cli
