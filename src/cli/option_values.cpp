// The typed values of options: numbers as the prompts accept them, choices from the table.
#include "cli/command_runs.h"

#include <vector>

#include "model/answer_checks.h"
#include "text/cp437.h"

using namespace cp437::literals;

namespace cli {

// Returns the option's value as parsed. When the option is absent, it calls usageError with the
// "--name" taken from the table.
const std::string& requiredOption(const Arguments& arguments, OptionId id) {
  const std::string* value = arguments.value(id);
  if (!value)
    usageError(id, utf8Text(_("l'option {} est obligatoire."), {quoteTyped("--" + std::string(specOf(id).name))}));
  return *value;
}

float numberOption(const Arguments& arguments, OptionId id) {
  const std::string& text = requiredOption(arguments, id);
  // An empty text is refused without being checked. Any other text goes through the same number
  // check the prompts use.
  const auto value = text.empty() ? std::nullopt : model::checkNumberAnswer(text);
  if (value) return *value;
  const std::string what = utf8Text(text::translated(specOf(id).what));
  std::string message =
      utf8Text(_("valeur refusée pour {} ({}) : ce n'est pas un nombre accepté."), {what, quoteTyped(text)});
  // A decimal comma, as French writes numbers: the point is the one the program reads.
  std::string withPoint = text;
  for (char& c : withPoint)
    if (c == ',') c = '.';
  if (withPoint != text && model::checkNumberAnswer(withPoint))
    message =
        utf8Text(_("valeur refusée pour {} ({}) : ce n'est pas un nombre accepté ; écrivez le point décimal : {}."),
                 {what, quoteTyped(text), quoteTyped(withPoint)});
  refusedValue(id, message);
}

std::string choiceOption(const Arguments& arguments, OptionId id, std::span<const std::string_view> choices,
                         std::string_view fallback) {
  const std::string* given = arguments.value(id);
  // The fallback goes through the same exact-match check as a typed value.
  const std::string value = given ? *given : std::string(fallback);
  for (std::string_view c : choices)
    if (value == c) return value;
  std::string list;
  // The refusal lists the accepted values joined by ", ", in table order.
  for (std::string_view c : choices) list += (list.empty() ? "" : ", ") + std::string(c);
  usageError(id, utf8Text(_("valeur {} de l'option {} inconnue (choix : {})."),
                          {quoteTyped(value), quoteTyped("--" + std::string(specOf(id).name)), list}));
}

OutputFormat formatOption(const Arguments& arguments, CommandId command) {
  const std::span<const OutputFormat> formats = specOf(command).formats;
  std::vector<std::string_view> names;
  // The names follow the command's table order, so names.front() is the default format, used when
  // --format is absent.
  for (const OutputFormat format : formats) names.push_back(nameOf(format));
  const std::string chosen = choiceOption(arguments, OptionId::format, names, names.front());
  for (const OutputFormat format : formats)
    if (nameOf(format) == chosen) return format;
  return formats.front();
}

}  // namespace cli
