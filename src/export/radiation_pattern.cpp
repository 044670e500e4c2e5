#include "export/radiation_pattern.h"

#include <stdexcept>

#include "export/solver_process.h"
#include "text/cp437.h"

using namespace cp437::literals;

namespace exports {

namespace {

// The deck up to its last pattern card: the frequency sweep after it is not drawn.
std::string patternDeckOf(const std::string& deck) {
  std::size_t end = std::string::npos;
  for (std::size_t pos = 0; pos < deck.size();) {
    const std::size_t next = deck.find('\n', pos);
    const std::size_t lineEnd = next == std::string::npos ? deck.size() : next + 1;
    if (deck.compare(pos, 3, "RP ") == 0) end = lineEnd;
    pos = lineEnd;
  }
  return end == std::string::npos ? deck : deck.substr(0, end) + "EN\n";
}

}  // namespace

RadiationPattern solvePattern(const std::string& nec2cPath, const std::string& deck) {
  const auto pattern = readNec2cOutput(runNec2c(nec2cPath, patternDeckOf(deck)));
  if (!pattern)
    throw std::runtime_error(
        cp437::utf8Of("la sortie de nec2c ne contient pas les deux diagrammes attendus"_cp437));
  return *pattern;
}

}  // namespace exports
