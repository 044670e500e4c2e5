/*
 * Turns a design into nec2c decks shared across runs, and merges the runs' outputs back into one
 * verdict. The frequencies read from all outputs are concatenated in output order and matched
 * against the deck's frequency list.
 */
#include "export/solver/design_solver.h"

#include <stdexcept>

#include "text/cp437.h"
#include "text/translation.h"

using namespace cp437::literals;

namespace exports {

std::vector<std::string> solverDecksOf(const yagi::YagiDesign& design, int runs, const DeckOptions& options) {
  return necDecksForRuns(design, runs, options);
}

SolverResult solverResultOf(const yagi::YagiDesign& design, std::span<const std::string> outputs) {
  std::vector<Nec2cFrequency> frequencies;
  for (const std::string& output : outputs)
    for (Nec2cFrequency& frequency : readNec2cFrequencies(output)) frequencies.push_back(std::move(frequency));
  // The merged frequencies must line up with the deck's list; when the matching yields nothing,
  // this throws.
  const auto result = solverResultOf(frequencies, necDeckFrequenciesMhz(design));
  if (!result)
    throw std::runtime_error(
        cp437::textToUtf8(_("la sortie de nec2c ne contient pas les diagrammes et le balayage de fréquence attendus")));
  return *result;
}

SolverResult solveDesign(SolverRunner& runner, const yagi::YagiDesign& design, int runs, const DeckOptions& options) {
  // Outputs come back in deck order, which the merging above relies on.
  const std::vector<std::string> outputs = runner.run(solverDecksOf(design, runs, options));
  return solverResultOf(design, outputs);
}

}  // namespace exports
