// The typed values of options: numbers as the prompts accept them, choices from the table.
#include "cli/command_runs.h"

#include "console/line_input.h"
#include "text/cp437.h"

using namespace cp437::literals;

namespace cli {

const std::string& requiredOption(const Arguments& arguments, OptionId id) {
  const std::string* value = arguments.value(id);
  if (!value) usageError("l'option " + quoted("--" + std::string(specOf(id).name)) + " est obligatoire.");
  return *value;
}

float numberOption(const Arguments& arguments, OptionId id) {
  const std::string& text = requiredOption(arguments, id);
  const auto value = text.empty() ? std::nullopt : console::checkNumberAnswer(text);
  if (!value)
    refusedValue(std::string("valeur refusée pour "_cp437) + std::string(specOf(id).what) + " (" + quoted(text) +
                 std::string(") : ce n'est pas un nombre accepté."_cp437));
  return *value;
}

std::string choiceOption(const Arguments& arguments, OptionId id, std::span<const std::string_view> choices,
                         std::string_view fallback) {
  const std::string* given = arguments.value(id);
  const std::string value = given ? *given : std::string(fallback);
  for (std::string_view c : choices)
    if (value == c) return value;
  std::string list;
  for (std::string_view c : choices) list += (list.empty() ? "" : ", ") + std::string(c);
  usageError("valeur " + quoted(value) + " de l'option " + quoted("--" + std::string(specOf(id).name)) +
             " inconnue (choix : " + list + ").");
}

}  // namespace cli
