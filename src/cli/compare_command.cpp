// yagoplan compare: every count of a range designed with the same options, side by side.
#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <stdexcept>
#include <vector>

#include "cli/command_runs.h"
#include "cli/design_options.h"
#include "cli/drawing_outputs.h"
#include "cli/solver_setup.h"
#include "export/compare_writers.h"
#include "export/drawing/compare_drawing.h"
#include "export/solver/design_solver.h"
#include "text/cp437.h"

using namespace cp437::literals;

namespace cli {

namespace {

// Each count's design, or the yagi command's refusal of it.
std::vector<exports::ComparedCount> compareCounts(const Arguments& arguments, const DesignOptions& options) {
  // There is one entry for each count from first to last, both included and in order; for 3..5
  // that is three entries, and refused counts are kept with their refusal.
  std::vector<exports::ComparedCount> counts;
  for (int count = options.counts.first; count <= options.counts.last; ++count) {
    exports::ComparedCount compared;
    compared.elementCount = count;
    yagi::YagiInputs inputs = options.inputs;
    inputs.elementCount = count;
    auto design = yagi::designYagi(inputs);
    if (auto* refused = std::get_if<yagi::DesignRefusal>(&design)) {
      // The refusal is stored in two texts, one from the untranslated pattern and one translated,
      // along with its code name.
      compared.refusal = refusalText(arguments, *refused, yagi::untranslatedPattern);
      compared.translatedRefusal = refusalText(arguments, *refused);
      compared.refusalCode = std::string(yagi::codeNameOf(refused->reason));
    } else {
      compared.design = std::get<yagi::YagiDesign>(std::move(design));
    }
    counts.push_back(std::move(compared));
  }
  return counts;
}

// The solver's figures of every design, their runs all at once: each design's frequencies shared
// among as many runs as the jobs leave it (one when there are more designs than jobs).
void solveCounts(SolverSetup& solverSetup, std::vector<exports::ComparedCount>& counts,
                 const exports::NoiseSettings& noise) {
  std::size_t designs = 0;
  for (const exports::ComparedCount& c : counts) designs += c.design ? 1 : 0;
  if (designs == 0) return;
  // Each accepted design gets jobs divided by designs runs, at least one; 8 jobs over 3 designs
  // gives 2 runs each, and over 10 designs gives 1.
  const int runs = std::max(1, solverSetup.jobs() / static_cast<int>(designs));
  std::vector<std::string> decks;
  // firstDeck holds one start per count plus an end marker, so count i owns the decks from
  // firstDeck[i] up to firstDeck[i+1]; a refused count owns none. With two designs of two decks
  // each, it holds {0, 2, 4}.
  std::vector<std::size_t> firstDeck;
  for (const exports::ComparedCount& c : counts) {
    firstDeck.push_back(decks.size());
    if (!c.design) continue;
    for (std::string& deck : exports::solverDecksOf(*c.design, runs)) decks.push_back(std::move(deck));
  }
  firstDeck.push_back(decks.size());
  try {
    // All decks go in one call, and the outputs are read back by the same positions as the decks.
    const std::vector<std::string> outputs = solverSetup.runner().run(decks);
    for (std::size_t i = 0; i < counts.size(); ++i) {
      if (!counts[i].design) continue;
      const std::span<const std::string> own(outputs.data() + firstDeck[i], firstDeck[i + 1] - firstDeck[i]);
      const exports::SolverResult verdict = exports::solverResultOf(*counts[i].design, own);
      // worstSwr starts at 0 and is raised by the sweep below.
      exports::ComparedSolver figures{verdict.pattern.forwardGainDbi,
                                      verdict.pattern.frontToBackDb,
                                      verdict.feed.realOhm,
                                      verdict.feed.imaginaryOhm,
                                      verdict.swr,
                                      0,
                                      exports::noiseFiguresOf(verdict.pattern.sphere, verdict.pattern.forwardGainDbi,
                                                              counts[i].design->inputs.centreFrequencyMhz, noise)};
      // Once any SWR is not finite, worstSwr becomes infinity and stays so; the SWRs 1.2, 1.5 give
      // 1.5, while 1.2, inf, 1.3 give inf.
      for (const exports::SweepPoint& point : verdict.sweep)
        figures.worstSwr = std::isfinite(point.swr) && std::isfinite(figures.worstSwr)
                               ? std::max(figures.worstSwr, point.swr)
                               : std::numeric_limits<float>::infinity();
      counts[i].solver = figures;
    }
  } catch (const std::runtime_error& error) {
    // The solver's runtime errors become an OutputFailure, so status 1 and the error's text.
    throw OutputFailure{error.what()};
  }
}

}  // namespace

CommandOutput runCompareCommand(const Arguments& arguments, const CommandContext& context) {
  // The format, paper, design options and PDF writer are all checked before any design is made.
  const OutputFormat format = formatOption(arguments, CommandId::compare);
  const exports::Paper paper = paperOption(arguments, format);
  const DesignOptions options = readDesignOptions(arguments, true);
  if (format == OutputFormat::pdf) requirePdfWriter();
  std::vector<exports::ComparedCount> counts = compareCounts(arguments, options);
  // When every count is refused, one refusal about --elements lists each count with its translated
  // reason.
  if (std::none_of(counts.begin(), counts.end(),
                   [](const exports::ComparedCount& c) { return c.design.has_value(); })) {
    std::string message = utf8Text(_("aucun nombre d'éléments de la plage n'est accepté :"));
    for (const exports::ComparedCount& c : counts)
      message += "\n  " + std::to_string(c.elementCount) + " : " + c.translatedRefusal;
    refusedValue(OptionId::elements, message);
  }
  const exports::NoiseSettings noise = noiseOptions(arguments);
  // The solver runs only with --pattern; without it, no count gets solver figures.
  if (arguments.has(OptionId::pattern)) {
    SolverSetup solverSetup(arguments, context);
    solveCounts(solverSetup, counts, noise);
  }
  CommandOutput output;
  switch (format) {
    case OutputFormat::json: output = {exports::writeComparisonJson(options.inputs.centreFrequencyMhz, counts)}; break;
    case OutputFormat::csv: output = {exports::writeComparisonCsv(counts)}; break;
    case OutputFormat::text: output = {exports::writeComparisonText(options.inputs, counts)}; break;
    // The other formats are drawings, laid out and then written by drawingOutput.
    default:
      output = drawingOutput(exports::layOutComparison(options.inputs, counts, {drawingDate(), paper}), format);
      break;
  }
  // The comparison's warnings are converted to UTF-8 and added after those of the output itself.
  for (const std::string& warning : exports::comparisonWarnings(counts)) output.warnings.push_back(utf8Text(warning));
  return output;
}

}  // namespace cli
