// Where each section's answer paths lead: back to the menu or to the quit confirmation, with
// every key of the script used. One table for all sections.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "feed/coax_balun.h"
#include "feed/folded_dipole.h"
#include "feed/t_match.h"
#include "reference/adjustment_procedure.h"
#include "reference/material_sources.h"
#include "reference/wavelength_table.h"
#include "support/case_names.h"
#include "support/headless_run.h"

namespace {

using shell::SectionExit;
using testsupport::HeadlessRun;

// One row of the table: the section's entry function, the answers typed into it, and the exit it
// must return once those answers are used up.
struct ExitCase {
  // Used as the test's name by LabelName, so each label must be unique in the table and use only
  // characters that test names allow.
  const char* label;
  // Called by runSection after it sets the prompt colours, the state a main-menu visit leaves the
  // screen in.
  HeadlessRun::SectionEntry section;
  // Every answer ends with "\r". The script must be exactly long enough to reach the section's
  // exit.
  std::string keys;
  // Compared with runSection's optional result. If the script ran out before the section returned,
  // the result is nullopt, which never equals an exit, so the case fails.
  SectionExit exit;
};

// The fixture adds nothing; each case's data comes only from GetParam.
class SectionExits : public testing::TestWithParam<ExitCase> {};

// A case passes only if the section returns the expected exit and has read every key. A section
// that returned early on a prefix of the script would leave keys behind and fail the second check.
TEST_P(SectionExits, LeadWhereTheAnswersSay) {
  const ExitCase& c = GetParam();
  HeadlessRun run;
  // On a mismatch the keys and the screen dump show which prompt the section stopped at.
  EXPECT_EQ(run.runSection(c.section, c.keys), c.exit) << "keys " << c.keys << "\n" << run.screenDump();
  // Zero keys left means the section read the whole script. For example, "NON\r1296\rn\rn\r" must
  // reach its fourth answer, not stop at "NON".
  EXPECT_EQ(run.platform.keysLeft(), 0u);
}

// Answers that take the coax balun section through one design to its result question. Several
// cases append further answers to it, so they share the same path up to that point.
const std::string balunDesign = "c\r432\rRG-8/U\r0.66\r";

// LabelName makes each case's name its label, for example
// AllSections/SectionExits.LeadWhereTheAnswersSay/BalunQ, so a failure names the section and the
// answer at once.
INSTANTIATE_TEST_SUITE_P(
    AllSections, SectionExits,
    testing::Values(
        // Folded dipole: only single letters count; Enter alone designs another one.
        ExitCase{"FoldedDipoleIntroN", feed::runFoldedDipole, "n\r", SectionExit::toMainMenu},
        ExitCase{"FoldedDipoleIntroQ", feed::runFoldedDipole, "q\r", SectionExit::toQuitConfirmation},
        ExitCase{"FoldedDipoleIntroNon", feed::runFoldedDipole, "NON\r1296\rn\rn\r", SectionExit::toMainMenu},
        ExitCase{"FoldedDipoleDesignQ", feed::runFoldedDipole, "\r1296\rQ\r", SectionExit::toQuitConfirmation},
        ExitCase{"FoldedDipoleAnotherDesign", feed::runFoldedDipole, "\r1296\r\r144\rn\rn\r", SectionExit::toMainMenu},
        ExitCase{"FoldedDipoleBalunN", feed::runFoldedDipole, "\r1296\rn\rN\r", SectionExit::toMainMenu},
        ExitCase{"FoldedDipoleBalunQ", feed::runFoldedDipole, "\r1296\rn\rq\r", SectionExit::toQuitConfirmation},
        ExitCase{"FoldedDipoleAfterBalunQ", feed::runFoldedDipole, "\r1296\rn\r\rq\r", SectionExit::toQuitConfirmation},
        ExitCase{"FoldedDipoleAfterBalunN", feed::runFoldedDipole, "\r1296\rn\r\rn\r", SectionExit::toMainMenu},
        ExitCase{"FoldedDipoleAfterBalunEnter", feed::runFoldedDipole, "\r1296\rn\r\r\r", SectionExit::toMainMenu},
        // Coaxial balun.
        ExitCase{"BalunOther", feed::runCoaxBalun, "a\r", SectionExit::toMainMenu},
        ExitCase{"BalunEnter", feed::runCoaxBalun, "\r", SectionExit::toMainMenu},
        ExitCase{"BalunTwoLetters", feed::runCoaxBalun, "CT\r", SectionExit::toMainMenu},
        ExitCase{"BalunQ", feed::runCoaxBalun, "q\r", SectionExit::toQuitConfirmation},
        ExitCase{"BalunVerificationOther", feed::runCoaxBalun, "t\ra\r", SectionExit::toMainMenu},
        ExitCase{"BalunVerificationQ", feed::runCoaxBalun, "t\rQ\r", SectionExit::toQuitConfirmation},
        ExitCase{"BalunResultQ", feed::runCoaxBalun, balunDesign + "q\r", SectionExit::toQuitConfirmation},
        ExitCase{"BalunResultNThenOther", feed::runCoaxBalun, balunDesign + "n\ra\r", SectionExit::toMainMenu},
        ExitCase{"BalunResultNThenQ", feed::runCoaxBalun, balunDesign + "n\rq\r", SectionExit::toQuitConfirmation},
        ExitCase{"BalunResultNThenVerification", feed::runCoaxBalun, balunDesign + "n\rt\ra\r",
                 SectionExit::toMainMenu},
        ExitCase{"BalunSecondDesignQ", feed::runCoaxBalun, balunDesign + "\r1296\rX\r0.7\rq\r",
                 SectionExit::toQuitConfirmation},
        // T-match: Q is no answer of the introduction.
        ExitCase{"TMatchIntroN", feed::runTMatch, "n\r", SectionExit::toMainMenu},
        ExitCase{"TMatchIntroQ", feed::runTMatch, "q\r432\rn\r", SectionExit::toMainMenu},
        ExitCase{"TMatchDesignQ", feed::runTMatch, "\r432\rq\r", SectionExit::toQuitConfirmation},
        ExitCase{"TMatchDesignUpperQ", feed::runTMatch, "\r432\rQ\r", SectionExit::toQuitConfirmation},
        ExitCase{"TMatchDesignEnter", feed::runTMatch, "\r432\r\r", SectionExit::toMainMenu},
        // Adjustment procedure: only the letter Q alone quits.
        ExitCase{"AdjustmentQ", reference::runAdjustmentProcedure, "q\r", SectionExit::toQuitConfirmation},
        ExitCase{"AdjustmentUpperQ", reference::runAdjustmentProcedure, "Q\r", SectionExit::toQuitConfirmation},
        ExitCase{"AdjustmentO", reference::runAdjustmentProcedure, "O\r", SectionExit::toMainMenu},
        ExitCase{"AdjustmentN", reference::runAdjustmentProcedure, "N\r", SectionExit::toMainMenu},
        ExitCase{"AdjustmentEnter", reference::runAdjustmentProcedure, "\r", SectionExit::toMainMenu},
        ExitCase{"AdjustmentMenu", reference::runAdjustmentProcedure, "Menu\r", SectionExit::toMainMenu},
        ExitCase{"AdjustmentSpaceQ", reference::runAdjustmentProcedure, " q\r", SectionExit::toMainMenu},
        // Wavelength table.
        ExitCase{"WavelengthsQ", reference::runWavelengthTable, "q\r", SectionExit::toQuitConfirmation},
        ExitCase{"WavelengthsUpperQ", reference::runWavelengthTable, "Q\r", SectionExit::toQuitConfirmation},
        ExitCase{"WavelengthsO", reference::runWavelengthTable, "O\r", SectionExit::toMainMenu},
        ExitCase{"WavelengthsN", reference::runWavelengthTable, "N\r", SectionExit::toMainMenu},
        ExitCase{"WavelengthsEnter", reference::runWavelengthTable, "\r", SectionExit::toMainMenu},
        ExitCase{"WavelengthsMenu", reference::runWavelengthTable, "Menu\r", SectionExit::toMainMenu},
        // Material sources: M (alone) leaves pages 1 and 2, Q any page; the last page returns.
        ExitCase{"SourcesPage1M", reference::runMaterialSources, "m\r", SectionExit::toMainMenu},
        ExitCase{"SourcesPage1UpperM", reference::runMaterialSources, "M\r", SectionExit::toMainMenu},
        ExitCase{"SourcesPage1Q", reference::runMaterialSources, "q\r", SectionExit::toQuitConfirmation},
        ExitCase{"SourcesPage2M", reference::runMaterialSources, "\rm\r", SectionExit::toMainMenu},
        ExitCase{"SourcesPage2Q", reference::runMaterialSources, "\rQ\r", SectionExit::toQuitConfirmation},
        ExitCase{"SourcesPage3Q", reference::runMaterialSources, "\r\rq\r", SectionExit::toQuitConfirmation},
        ExitCase{"SourcesPage3O", reference::runMaterialSources, "\r\rO\r", SectionExit::toMainMenu},
        ExitCase{"SourcesPage3M", reference::runMaterialSources, "\r\rm\r", SectionExit::toMainMenu},
        ExitCase{"SourcesPage3Enter", reference::runMaterialSources, "\r\r\r", SectionExit::toMainMenu}),
    testsupport::LabelName{});

}  // namespace
