// How a section and each Yagi result stage hand control back.
#pragma once

namespace shell {

// What a section returns to the main menu loop.
enum class SectionExit { toMainMenu, toQuitConfirmation };

// What the save dialogue and each Yagi result screen return.
enum class ResultsOutcome { proceed, toMainMenu, toQuitConfirmation };

}  // namespace shell
