#include "yagi/yagi_designer.h"

#include "yagi/criteria.h"
#include "yagi/criteria_screen.h"
#include "yagi/design_computation.h"
#include "yagi/design_inputs.h"
#include "yagi/result_screens.h"
#include "yagi/too_many_elements.h"

namespace yagi {

namespace {

shell::SectionExit exitOf(shell::ResultsOutcome outcome) {
  return outcome == shell::ResultsOutcome::toQuitConfirmation ? shell::SectionExit::toQuitConfirmation
                                                              : shell::SectionExit::toMainMenu;
}

}  // namespace

shell::SectionExit runYagiDesigner(console::Console& con) {
  YagiDesign design{};
  const DesignInputsOutcome inputs = collectDesignInputs(con, design);
  if (inputs == DesignInputsOutcome::tooManyElements) return showTooManyElements(con);
  if (inputs == DesignInputsOutcome::boomCorrectionNeeded) computeBoomCorrection(design);

  using Stage = shell::ResultsOutcome (*)(console::Console&, YagiDesign&);
  constexpr Stage stages[] = {showCriteriaScreen, computeDesign,      askToSaveResults,      showAntennaDetails,
                              showElementLengths, showElementSpacing, showProgressiveSpacing};
  for (Stage stage : stages) {
    const shell::ResultsOutcome outcome = stage(con, design);
    if (outcome != shell::ResultsOutcome::proceed) return exitOf(outcome);
  }
  return showRequiredBoomLength(con, design);
}

}  // namespace yagi
