/*
 * Runs one visit of the Yagi designer as a fixed chain: the dialogue, the criteria screen, the
 * computation, the save question, four result screens and the boom length. Each step returns a
 * ResultsOutcome, and the first that is not proceed ends the visit through exitOf. The design
 * lives in a local optional that showDesignComputation fills.
 */
#include "yagi/yagi_designer.h"

#include "console/console.h"

#include <optional>

#include "yagi/criteria_screen.h"
#include "yagi/design_computation.h"
#include "yagi/design_inputs.h"
#include "yagi/result_screens.h"
#include "yagi/results_file.h"
#include "yagi/too_many_elements.h"

namespace yagi {

namespace {

// Only toQuitConfirmation is kept; any other outcome passed here becomes toMainMenu.
shell::SectionExit exitOf(shell::ResultsOutcome outcome) {
  return outcome == shell::ResultsOutcome::toQuitConfirmation ? shell::SectionExit::toQuitConfirmation
                                                              : shell::SectionExit::toMainMenu;
}

}  // namespace

shell::SectionExit runYagiDesigner(console::Console& con) {
  YagiInputs inputs;
  if (collectDesignInputs(con, inputs) == DesignInputsOutcome::tooManyElements) return showTooManyElements(con);
  if (const auto outcome = showCriteriaScreen(con, inputs); outcome != shell::ResultsOutcome::proceed)
    return exitOf(outcome);
  std::optional<YagiDesign> design;
  if (const auto outcome = showDesignComputation(con, inputs, design); outcome != shell::ResultsOutcome::proceed)
    return exitOf(outcome);
  if (const auto outcome = askToSaveResults(con); outcome != shell::ResultsOutcome::proceed) return exitOf(outcome);

  using Stage = shell::ResultsOutcome (*)(console::Console&, const YagiDesign&);
  // The array's order is the order of the screens, and *design holds a value here because
  // showDesignComputation returned proceed.
  constexpr Stage stages[] = {showAntennaDetails, showElementLengths, showElementSpacing, showProgressiveSpacing};
  for (Stage stage : stages) {
    const shell::ResultsOutcome outcome = stage(con, *design);
    if (outcome != shell::ResultsOutcome::proceed) return exitOf(outcome);
  }
  return showRequiredBoomLength(con, *design);
}

}  // namespace yagi
