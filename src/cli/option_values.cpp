// The typed values of options: numbers as the prompts accept them, choices from the table.
#include "cli/command_runs.h"

#include <vector>

#include "model/answer_checks.h"
#include "text/cp437.h"

using namespace cp437::literals;

namespace cli {

const std::string& requiredOption(const Arguments& arguments, OptionId id) {
  const std::string* value = arguments.value(id);
  if (!value)
    usageError(id, utf8Text("l'option "_cp437) + quoteTyped("--" + std::string(specOf(id).name)) +
                       utf8Text(" est obligatoire."_cp437));
  return *value;
}

float numberOption(const Arguments& arguments, OptionId id) {
  const std::string& text = requiredOption(arguments, id);
  const auto value = text.empty() ? std::nullopt : model::checkNumberAnswer(text);
  if (value) return *value;
  std::string message = utf8Text("valeur refusée pour "_cp437) + utf8Text(specOf(id).what) + " (" + quoteTyped(text) +
                        utf8Text(") : ce n'est pas un nombre accepté"_cp437);
  // A decimal comma, as French writes numbers: the point is the one the program reads.
  std::string withPoint = text;
  for (char& c : withPoint)
    if (c == ',') c = '.';
  if (withPoint != text && model::checkNumberAnswer(withPoint))
    message += utf8Text(" ; écrivez le point décimal : "_cp437) + quoteTyped(withPoint);
  refusedValue(id, message + ".");
}

std::string choiceOption(const Arguments& arguments, OptionId id, std::span<const std::string_view> choices,
                         std::string_view fallback) {
  const std::string* given = arguments.value(id);
  const std::string value = given ? *given : std::string(fallback);
  for (std::string_view c : choices)
    if (value == c) return value;
  std::string list;
  for (std::string_view c : choices) list += (list.empty() ? "" : ", ") + std::string(c);
  usageError(id, utf8Text("valeur "_cp437) + quoteTyped(value) + utf8Text(" de l'option "_cp437) +
                     quoteTyped("--" + std::string(specOf(id).name)) + utf8Text(" inconnue (choix : "_cp437) + list +
                     ").");
}

OutputFormat formatOption(const Arguments& arguments, CommandId command) {
  const std::span<const OutputFormat> formats = specOf(command).formats;
  std::vector<std::string_view> names;
  for (const OutputFormat format : formats) names.push_back(nameOf(format));
  const std::string chosen = choiceOption(arguments, OptionId::format, names, names.front());
  for (const OutputFormat format : formats)
    if (nameOf(format) == chosen) return format;
  return formats.front();
}

}  // namespace cli
