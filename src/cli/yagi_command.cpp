// yagoplan yagi: the design from its options, in the format asked for.
#include <optional>
#include <stdexcept>

#include "cli/command_runs.h"
#include "cli/design_options.h"
#include "cli/drawing_outputs.h"
#include "cli/solver_setup.h"
#include "export/design_writers.h"
#include "export/drawing/design_drawing.h"
#include "export/solver/design_solver.h"
#include "export/solver/driven_tuning.h"
#include "export/solver/nec_deck.h"
#include "model/feed/coax_balun_design.h"
#include "model/program_header.h"
#include "model/yagi/result_lines.h"
#include "text/cp437.h"

using namespace cp437::literals;

namespace cli {

namespace {

// The results file as text: UTF-8 with LF, its header without the date, time and file name.
std::string resultsText(const yagi::YagiDesign& design) {
  std::string text = "\n" + std::string(model::programNameLabel) + "\n\n";
  for (char c : cp437::textToUtf8(yagi::resultsFileBody(design)))
    if (c != '\r') text.push_back(c);
  return text;
}

// What the solver is asked: its verdict (--pattern), the driven element tuned (--tune).
struct SolverAsk {
  SolverSetup* solverSetup = nullptr;
  bool pattern = false;
  bool tune = false;
};

// The solver's work, an OutputFailure with its reason when it fails.
template <typename Work>
auto solving(Work work) {
  try {
    return work();
  } catch (const std::runtime_error& error) {
    throw OutputFailure{error.what()};
  }
}

CommandOutput outputOf(const yagi::YagiDesign& d, OutputFormat format, SolverAsk ask, const exports::Paper& paper,
                       float velocityFactor) {
  const bool drawing = format == OutputFormat::svg || format == OutputFormat::pdf;
  if (format == OutputFormat::csv) return {exports::writeDesignCsv(d)};
  std::optional<exports::TunedDriven> tuned;
  if (ask.tune) {
    tuned = solving([&] {
      return exports::tuneDrivenElement(ask.solverSetup->runner(), d, ask.solverSetup->jobs(),
                                        format != OutputFormat::nec);
    });
  }
  if (format == OutputFormat::nec) {
    exports::DeckOptions deck;
    if (tuned) deck.drivenElectricalLengthMm = tuned->wireMm;
    return {exports::writeNecDeck(d, deck)};
  }
  if (format == OutputFormat::pdf) requirePdfWriter();
  const model::CalendarDate date = drawing ? drawingDate() : model::CalendarDate{};
  std::optional<exports::SolverResult> solver;
  if (ask.pattern)
    solver = solving([&] { return exports::solveDesign(ask.solverSetup->runner(), d, ask.solverSetup->jobs()); });
  const exports::TunedDriven* tunedDriven = tuned ? &*tuned : nullptr;
  if (format == OutputFormat::json)
    return {exports::writeDesignJson(d, solver ? &*solver : nullptr, velocityFactor, tunedDriven)};
  if (!drawing) return {resultsText(d)};
  exports::DrawingOptions options;
  options.date = date;
  options.paper = paper;
  options.solver = solver ? &*solver : nullptr;
  options.velocityFactor = velocityFactor;
  options.tuned = tunedDriven;
  return drawingOutput(exports::layOutDesignDrawing(d, options), format);
}

}  // namespace

CommandOutput runYagiCommand(const Arguments& arguments, const CommandContext& context) {
  const OutputFormat format = formatOption(arguments, CommandId::yagi);
  const bool drawing = format == OutputFormat::svg || format == OutputFormat::pdf;
  const bool pattern = arguments.has(OptionId::pattern);
  if (pattern && !drawing && format != OutputFormat::json)
    usageError(fr("l'option « --pattern » demande « --format svg », « pdf » ou « json »."_cp437));
  const exports::Paper paper = paperOption(arguments, format);
  // The balun's cable: its length is in the drawing and the JSON only.
  if (arguments.has(OptionId::velocityFactor) && !drawing && format != OutputFormat::json)
    usageError(OptionId::velocityFactor,
               fr("l'option « --velocity-factor » demande « --format svg », « pdf » ou « json »."_cp437));
  const yagi::YagiDesign d = designOrRefuse(arguments, readDesignOptions(arguments).inputs);
  const float velocityFactor = velocityFactorOption(arguments, feed::solidPolyethyleneVelocityFactor);
  // --tune with the verdict, or for the deck alone.
  const bool tune = arguments.has(OptionId::tune);
  if (tune && !pattern && format != OutputFormat::nec)
    usageError(OptionId::tune, fr("l'option « --tune » demande « --pattern » ou « --format nec »."_cp437));
  std::optional<SolverSetup> solverSetup;
  if ((pattern || tune) && format == OutputFormat::pdf) requirePdfWriter();
  if (pattern || tune) solverSetup.emplace(arguments, context);
  CommandOutput output =
      outputOf(d, format, {solverSetup ? &*solverSetup : nullptr, pattern, tune}, paper, velocityFactor);
  output.warnings = warningTextsOf(d);
  return output;
}

}  // namespace cli
