#include "export/solver/design_solver.h"

#include <stdexcept>

#include "export/solver/nec_deck.h"
#include "export/solver/solver_process.h"
#include "text/cp437.h"

using namespace cp437::literals;

namespace exports {

SolverResult solveDesign(const std::string& nec2cPath, const yagi::YagiDesign& design) {
  const std::string output = runNec2c(nec2cPath, writeNecDeck(design));
  const auto result = solverResultOf(readNec2cFrequencies(output), necDeckFrequenciesMhz(design));
  if (!result)
    throw std::runtime_error(cp437::utf8Of(
        "la sortie de nec2c ne contient pas les diagrammes et le balayage de fréquence attendus"_cp437));
  return *result;
}

}  // namespace exports
