/*
 * Solves a stack of Yagis with nec2c. It builds one deck for the array, one for a single Yagi, and
 * one per scanned stack distance, and sends them all to the runner in a single call. The outputs
 * are matched to the decks by position: 0 is the array, 1 the single Yagi, and the scan decks
 * follow in their order. Each output is read through patternOf, which takes its first frequency's
 * centre pattern.
 */
#include "export/solver/array_solver.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "export/solver/nec2c_output.h"
#include "export/solver/nec_deck.h"
#include "text/cp437.h"
#include "text/translation.h"

using namespace cp437::literals;

namespace exports {

namespace {

RadiationPattern patternOf(const std::string& output) {
  const std::vector<Nec2cFrequency> frequencies = readNec2cFrequencies(output);
  // Only the first frequency of an output is used; an output with none throws like a missing
  // pattern.
  const auto pattern = frequencies.empty() ? std::nullopt : centrePatternOf(frequencies.front());
  if (!pattern)
    throw std::runtime_error(
        cp437::textToUtf8(_("la sortie de nec2c ne contient pas les diagrammes du groupement attendus")));
  return *pattern;
}

// The strongest side lobe of either cut.
float sideLobeOf(const RadiationPattern& p) {
  // Takes the smaller of the two cuts' figures, which count dB below the main lobe, so it is the
  // stronger lobe.
  return std::min(strongestSideLobeDb(p.ePlane), strongestSideLobeDb(p.hPlane));
}

struct ScanRun {
  bool vertical;
  float distanceMm;
};

}  // namespace

ArraySolver solveArray(SolverRunner& runner, const yagi::YagiDesign& d, const yagi::StackInputs& in) {
  // The array, the single Yagi, then the scan of each distance the layout uses.
  std::vector<std::string> decks = {necArrayDeck(d, yagi::stackPositionsOf(in), true, ArrayDeck::symmetric),
                                    necCentreDeck(d)};
  std::vector<ScanRun> scan;
  for (const bool vertical : {false, true}) {
    // A horizontal-only layout skips the vertical scan and a vertical-only one the horizontal
    // scan; any other layout scans both.
    if (vertical ? in.layout == yagi::StackLayout::horizontal : in.layout == yagi::StackLayout::vertical) continue;
    const double chosen = vertical ? in.distanceVerticalMm : in.distanceHorizontalMm;
    for (int i = 0; i < scanPoints; ++i) {
      // With 0.6, 1.4 and 9 points the factor rises by 0.1, so i = 4 gives 1.0, the chosen
      // distance itself.
      const double factor = scanFirstFactor + (scanLastFactor - scanFirstFactor) * i / (scanPoints - 1);
      yagi::StackInputs scanned = in;
      const float distance = static_cast<float>(chosen * factor);
      (vertical ? scanned.distanceVerticalMm : scanned.distanceHorizontalMm) = distance;
      // scan records each deck's plane and distance in the same order the decks are pushed, which
      // is what pairs them with outputs below.
      scan.push_back({vertical, distance});
      decks.push_back(necArrayDeck(d, yagi::stackPositionsOf(scanned), false, ArrayDeck::symmetric));
    }
  }
  const std::vector<std::string> outputs = runner.run(decks);
  const RadiationPattern array = patternOf(outputs[0]);
  ArraySolver result;
  result.gainDbi = array.forwardGainDbi;
  const RadiationPattern single = patternOf(outputs[1]);
  result.singleGainDbi = single.forwardGainDbi;
  result.singleSphere = single.sphere;
  result.beamWidthEDeg = array.ePlaneWidthDeg;
  result.beamWidthHDeg = array.hPlaneWidthDeg;
  result.sideLobeDb = sideLobeOf(array);
  result.pattern = array;
  for (std::size_t i = 0; i < scan.size(); ++i) {
    // Scan outputs start after the array and the single Yagi, hence the offset of 2.
    const RadiationPattern point = patternOf(outputs[i + 2]);
    result.scan.push_back({scan[i].distanceMm, scan[i].vertical, point.forwardGainDbi, sideLobeOf(point)});
  }
  return result;
}

}  // namespace exports
