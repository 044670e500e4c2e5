// yagoplan yagi: the design from its options, in the format asked for.
#include <optional>
#include <stdexcept>

#include "cli/command_runs.h"
#include "cli/design_options.h"
#include "cli/drawing_outputs.h"
#include "export/drawing/design_drawing.h"
#include "export/solver/nec_deck.h"
#include "export/solver/design_solver.h"
#include "export/design_writers.h"
#include "export/solver/solver_process.h"
#include "text/cp437.h"
#include "model/feed/coax_balun_design.h"
#include "model/program_header.h"
#include "model/yagi/result_lines.h"

using namespace cp437::literals;

namespace cli {

namespace {

// The results file as text: UTF-8 with LF, its header without the date, time and file name.
std::string resultsText(const yagi::YagiDesign& design) {
  std::string text = "\n" + std::string(model::programNameLabel) + "\n\n";
  for (char c : cp437::utf8Of(yagi::resultsFileBody(design)))
    if (c != '\r') text.push_back(c);
  return text;
}

// The solver's verdict, when nec2c is there. The web page has no process to run it in.
exports::SolverResult solved(const yagi::YagiDesign& design) {
#ifdef __EMSCRIPTEN__
  (void)design;
  refusedValue(OptionId::pattern,
               fr("le diagramme de rayonnement demande le solveur nec2c, qui reste au programme YAGOPLAN : "
                  "téléchargez le modèle NEC-2 (--format nec)."_cp437));
#else
  const auto solver = exports::findNec2c();
  if (!solver)
#ifdef _WIN32
    refusedValue(fr("le diagramme de rayonnement demande le solveur nec2c, absent de la version Windows."_cp437));
#else
    refusedValue(fr(
        "le diagramme de rayonnement demande le solveur nec2c : installez le paquet « nec2c » (apt install nec2c)."_cp437));
#endif
  try {
    return exports::solveDesign(*solver, design);
  } catch (const std::runtime_error& error) {
    throw OutputFailure{error.what()};
  }
#endif
}

CommandOutput outputOf(const yagi::YagiDesign& d, OutputFormat format, bool pattern, const exports::Paper& paper,
                       float velocityFactor) {
  const bool drawing = format == OutputFormat::svg || format == OutputFormat::pdf;
  if (format == OutputFormat::csv) return {exports::writeDesignCsv(d)};
  if (format == OutputFormat::nec) return {exports::writeNecDeck(d)};
  if (format == OutputFormat::pdf) requirePdfWriter();
  const model::CalendarDate date = drawing ? drawingDate() : model::CalendarDate{};
  std::optional<exports::SolverResult> solver;
  if (pattern) solver = solved(d);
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

CommandOutput runYagiCommand(const Arguments& arguments) {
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
  CommandOutput output = outputOf(d, format, pattern, paper, velocityFactor);
  output.warnings = warningTextsOf(d);
  return output;
}

}  // namespace cli
