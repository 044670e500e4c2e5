// yagoplan yagi: the design from its options, in the format asked for.
#include <optional>
#include <stdexcept>

#include "cli/command_runs.h"
#include "cli/design_options.h"
#include "cli/drawing_outputs.h"
#include "cli/solver_door.h"
#include "cli/workshop_options.h"
#include "export/design_writers.h"
#include "export/drawing/design_drawing.h"
#include "export/solver/design_solver.h"
#include "export/solver/driven_tuning.h"
#include "export/solver/nec_deck.h"
#include "export/workshop_writers.h"
#include "model/feed/coax_balun_design.h"
#include "model/program_header.h"
#include "model/yagi/result_lines.h"
#include "text/cp437.h"

using namespace cp437::literals;

namespace cli {

namespace {

// The results file as text: UTF-8 with LF, its header without the date, time and file name; then
// the workshop section.
std::string resultsText(const yagi::YagiDesign& design, const yagi::WorkshopInputs& workshop) {
  std::string text = "\n" + std::string(model::programNameLabel) + "\n\n";
  for (char c : cp437::textToUtf8(yagi::resultsFileBody(design)))
    if (c != '\r') text.push_back(c);
  return text + cp437::textToUtf8(exports::writeWorkshopText(design, yagi::computeWorkshop(design, workshop)));
}

// What the solver is asked: its verdict (--pattern), the driven element tuned (--tune).
struct SolverAsk {
  SolverDoor* door = nullptr;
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
                       float velocityFactor, const yagi::WorkshopInputs& workshop) {
  const bool drawing = format == OutputFormat::svg || format == OutputFormat::pdf;
  if (format == OutputFormat::csv) return {exports::writeDesignCsv(d)};
  std::optional<exports::TunedDriven> tuned;
  if (ask.tune) {
    tuned = solving([&] {
      return exports::tuneDrivenElement(ask.door->runner(), d, ask.door->jobs(), format != OutputFormat::nec);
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
  if (ask.pattern) solver = solving([&] { return exports::solveDesign(ask.door->runner(), d, ask.door->jobs()); });
  const exports::TunedDriven* tunedDriven = tuned ? &*tuned : nullptr;
  if (format == OutputFormat::json)
    return {exports::writeDesignJson(d, solver ? &*solver : nullptr, velocityFactor, tunedDriven, &workshop)};
  if (!drawing) return {resultsText(d, workshop)};
  exports::DrawingOptions options;
  options.date = date;
  options.paper = paper;
  options.solver = solver ? &*solver : nullptr;
  options.velocityFactor = velocityFactor;
  options.tuned = tunedDriven;
  options.workshop = &workshop;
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
  // The workshop figures are in the text, the JSON and the drawing.
  if (hasWorkshopOption(arguments) && (format == OutputFormat::csv || format == OutputFormat::nec))
    usageError(
        fr("les options d'atelier (--stock-length, --kerf, --element-wall, --boom-wall, --boom-shape, "
           "--wind-speed) demandent « --format text », « json », « svg » ou « pdf »."_cp437));
  const yagi::YagiDesign d = designOrRefuse(arguments, readDesignOptions(arguments).inputs);
  const yagi::WorkshopInputs workshop = readWorkshopOptions(arguments, d);
  const float velocityFactor = velocityFactorOption(arguments, feed::solidPolyethyleneVelocityFactor);
  // --tune with the verdict, or for the deck alone.
  const bool tune = arguments.has(OptionId::tune);
  if (tune && !pattern && format != OutputFormat::nec)
    usageError(OptionId::tune, fr("l'option « --tune » demande « --pattern » ou « --format nec »."_cp437));
  std::optional<SolverDoor> door;
  if ((pattern || tune) && format == OutputFormat::pdf) requirePdfWriter();
  if (pattern || tune) door.emplace(arguments, context);
  CommandOutput output = outputOf(d, format, {door ? &*door : nullptr, pattern, tune}, paper, velocityFactor, workshop);
  output.warnings = warningTextsOf(d);
  return output;
}

}  // namespace cli
