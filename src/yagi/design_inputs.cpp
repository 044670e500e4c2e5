/*
 * Asks the Yagi design questions on one screen and checks each answer with the design checks as
 * soon as it is typed. askDesignInputs is one pass: it writes every accepted answer into the
 * caller's inputs and gives nothing on a refusal. collectDesignInputs clears the screen, reprints
 * the title and repeats that pass until it returns complete or tooManyElements. Answers stored by
 * a refused pass stay in inputs until the next pass overwrites them.
 */
#include "yagi/design_inputs.h"

#include "console/console.h"

#include <optional>
#include <string>
#include <variant>

#include "model/yagi/design_checks.h"
#include "shell/colour_roles.h"
#include "shell/prompts.h"
#include "text/cp437.h"

using namespace cp437::literals;

namespace yagi {

namespace {

// The pair is chosen after the unit question, so both diameters are asked, and then checked, in
// the unit just typed.
struct UnitPrompts {
  std::string_view elementDiameter;
  std::string_view boomDiameter;
};
constexpr UnitPrompts metricPrompts = {"                 Diamètre des éléments (en mm)            "_cp437,
                                       "                 Diamètre ou arête du boom (en mm)        "_cp437};
constexpr UnitPrompts inchPrompts = {"                 Diamètre des éléments (en pouces)        "_cp437,
                                     "                 Diamètre ou arête du boom (en pouces)    "_cp437};

// Only a one-letter M or A, in either case, names a unit; anything else, an empty answer included,
// restarts the dialogue.
std::optional<model::LengthUnit> unitOfAnswer(const std::string& answer) {
  if (answer == "M" || answer == "m") return model::LengthUnit::millimetres;
  if (answer == "A" || answer == "a") return model::LengthUnit::inches;
  return std::nullopt;
}

// One pass of the dialogue; nothing when an answer is refused and the dialogue starts again.
std::optional<DesignInputsOutcome> askDesignInputs(console::Console& con, YagiInputs& inputs) {
  inputs.centreFrequencyMhz = con.askNumber("                 Fréquence centrale de l'antenne en MHz   "_cp437);
  // A refused frequency beeps before the restart, while the later refusals in this pass restart
  // silently.
  if (checkFrequency(inputs.centreFrequencyMhz)) {
    shell::errorBeep(con);
    return std::nullopt;
  }

  con.printLine();
  const auto count =
      acceptElementCount(con.askNumber("                 Combien d'éléments  (MAXI 48)            "_cp437));
  if (const auto* refused = std::get_if<DesignRefusal>(&count)) {
    // A count above the maximum leaves the loop for its own screen, after this clear; a fractional
    // count or one below two only restarts the dialogue.
    if (refused->reason != RefusalReason::tooManyElements) return std::nullopt;
    con.clearScreen();
    return DesignInputsOutcome::tooManyElements;
  }
  inputs.elementCount = std::get<int>(count);

  con.printLine();
  con.printLine("           Vous pouvez utiliser les unités (A)nglaises ou (M)étriques"_cp437);
  con.moveCursor(9, 1);
  const auto unit = unitOfAnswer(con.askText("           Quelle unité choisissez-vous ... <A/M>   "_cp437));
  if (!unit) return std::nullopt;
  inputs.units = *unit;
  const UnitPrompts& prompts = *unit == model::LengthUnit::inches ? inchPrompts : metricPrompts;

  con.printLine();
  inputs.elementDiameter = con.askNumber(prompts.elementDiameter);
  if (checkElementDiameter(inputs)) return std::nullopt;
  con.printLine();
  inputs.boomDiameter = con.askNumber(prompts.boomDiameter);
  if (checkBoomDiameter(inputs)) return std::nullopt;

  con.printLine();
  con.printLine("           Les ÉLÉMENTS peuvent être :"_cp437);
  con.printLine();
  con.printLine("                 1.  ISOLÉS, FIXÉS A TRAVERS le boom"_cp437);
  con.printLine();
  con.printLine("                 2.  ISOLÉS, FIXÉS SUR le boom"_cp437);
  con.printLine();
  con.printLine("                 3.  NON ISOLÉS, FIXÉS SUR le boom"_cp437);
  con.printLine();

  con.setColours(shell::colours::prompt);
  con.moveCursor(23, 1);
  const auto mounting = mountingOfChoice(con.askText("                 Votre CHOIX (1 ou 2 ou 3) : "_cp437));
  if (!mounting) return std::nullopt;
  inputs.mounting = *mounting;
  return DesignInputsOutcome::complete;
}

}  // namespace

void restartYagiInput(console::Console& con) {
  con.setColours(shell::colours::screenText);
  con.clearScreen();
  con.printLine();
  con.printLine("                    ***** CONCEPTION DE L'ANTENNE YAGI *****"_cp437);
  con.printLine();
}

// The loop has no other exit: it returns only when a pass gives an outcome.
DesignInputsOutcome collectDesignInputs(console::Console& con, YagiInputs& inputs) {
  for (;;) {
    restartYagiInput(con);
    if (const auto outcome = askDesignInputs(con, inputs)) return *outcome;
  }
}

}  // namespace yagi
