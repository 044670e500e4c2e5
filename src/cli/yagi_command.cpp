// yagoplan yagi: the design from its options, in the format asked for.
#include <optional>
#include <stdexcept>

#include "cli/command_runs.h"
#include "cli/design_options.h"
#include "cli/drawing_outputs.h"
#include "cli/solver_door.h"
#include "export/design_writers.h"
#include "export/drawing/design_drawing.h"
#include "export/solver/design_solver.h"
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

// The solver's verdict, or an OutputFailure with its reason.
exports::SolverResult solved(SolverDoor& door, const yagi::YagiDesign& design) {
  try {
    return exports::solveDesign(door.runner(), design, door.jobs());
  } catch (const std::runtime_error& error) {
    throw OutputFailure{error.what()};
  }
}

CommandOutput outputOf(const yagi::YagiDesign& d, OutputFormat format, SolverDoor* door, const exports::Paper& paper,
                       float velocityFactor) {
  const bool drawing = format == OutputFormat::svg || format == OutputFormat::pdf;
  if (format == OutputFormat::csv) return {exports::writeDesignCsv(d)};
  if (format == OutputFormat::nec) return {exports::writeNecDeck(d)};
  if (format == OutputFormat::pdf) requirePdfWriter();
  const model::CalendarDate date = drawing ? drawingDate() : model::CalendarDate{};
  std::optional<exports::SolverResult> solver;
  if (door) solver = solved(*door, d);
  if (format == OutputFormat::json) return {exports::writeDesignJson(d, solver ? &*solver : nullptr, velocityFactor)};
  if (!drawing) return {resultsText(d)};
  exports::DrawingOptions options;
  options.date = date;
  options.paper = paper;
  options.solver = solver ? &*solver : nullptr;
  options.velocityFactor = velocityFactor;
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
  std::optional<SolverDoor> door;
  if (pattern && format == OutputFormat::pdf) requirePdfWriter();
  if (pattern) door.emplace(arguments, context);
  CommandOutput output = outputOf(d, format, door ? &*door : nullptr, paper, velocityFactor);
  output.warnings = warningTextsOf(d);
  return output;
}

}  // namespace cli
