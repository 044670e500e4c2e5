// yagoplan yagi: the design from its options, in the format asked for.
#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <variant>

#include "cli/command_runs.h"
#include "export/drawing/design_drawing.h"
#include "export/solver/nec_deck.h"
#include "export/solver/design_solver.h"
#include "export/design_writers.h"
#include "export/drawing/pdf_writer.h"
#include "export/solver/solver_process.h"
#include "export/drawing/svg_writer.h"
#include "text/cp437.h"
#include "model/calendar_date.h"
#include "model/feed/coax_balun_design.h"
#include "model/program_header.h"
#include "model/yagi/design_checks.h"
#include "model/yagi/design_warnings.h"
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

// The drawing's date: SOURCE_DATE_EPOCH's day in universal time when it is set (for output that
// is the same at every run), else today.
model::CalendarDate drawingDate() {
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  const bool fixed = epoch != nullptr && *epoch != 0;
  std::time_t when = std::time(nullptr);
  if (fixed) {
    char* end = nullptr;
    const long long seconds = std::strtoll(epoch, &end, 10);
    if (*end != 0 || *epoch < '0' || *epoch > '9' || seconds < 0)
      refusedValue(fr("SOURCE_DATE_EPOCH refusée ("_cp437) + quoteTyped(epoch) +
                   fr(") : un nombre entier de secondes depuis 1970 est demandé."_cp437));
    when = static_cast<std::time_t>(seconds);
  }
  std::tm parts{};
#ifdef _WIN32
  const bool read = (fixed ? ::gmtime_s(&parts, &when) : ::localtime_s(&parts, &when)) == 0;
#else
  const bool read = (fixed ? ::gmtime_r(&when, &parts) : ::localtime_r(&when, &parts)) != nullptr;
#endif
  if (!read && fixed)
    refusedValue(fr("SOURCE_DATE_EPOCH refusée ("_cp437) + quoteTyped(epoch) + fr(") : date hors calendrier."_cp437));
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday};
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

// cairo, which writes the PDF, is loaded before anything else is done.
void requirePdfWriter() {
#ifdef _WIN32
  refusedValue(fr("le plan en PDF n'est pas disponible dans la version Windows : utilisez --format svg."_cp437));
#elif defined(__EMSCRIPTEN__)
  refusedValue(OptionId::format, fr("le plan en PDF n'est pas disponible dans la page web : utilisez --format svg."_cp437));
#else
  try {
    exports::loadPdfWriter();
  } catch (const exports::PdfWriterUnavailable&) {
    refusedValue(
        fr("le plan en PDF demande la bibliothèque cairo : installez le paquet « libcairo2 » (apt install libcairo2)."_cp437));
  }
#endif
}

std::string pdfOf(const exports::DrawingDocument& document) {
#if defined(_WIN32) || defined(__EMSCRIPTEN__)
  (void)document;
  return {};
#else
  try {
    return exports::writeDrawingPdf(document);
  } catch (const std::runtime_error& error) {
    throw OutputFailure{error.what()};
  }
#endif
}

// The option whose value a design refusal is about.
OptionId optionOf(yagi::DesignField field) {
  switch (field) {
    case yagi::DesignField::frequency: return OptionId::frequency;
    case yagi::DesignField::elementCount: return OptionId::elements;
    case yagi::DesignField::elementDiameter: return OptionId::elementDiameter;
    case yagi::DesignField::boomDiameter: return OptionId::boomDiameter;
    case yagi::DesignField::mounting: return OptionId::mounting;
    case yagi::DesignField::shoulder: break;
  }
  return OptionId::shoulder;
}

// The refusal with the value as the user typed it (a number accepted by the prompts' rule, so
// plain ASCII); a boom too long for the method is about the count.
void refuse(const Arguments& arguments, const std::optional<yagi::DesignRefusal>& refusal) {
  if (!refusal) return;
  const OptionId option = optionOf(refusal->field);
  const std::string* typed = arguments.value(option);
  refusedValue(option, fr(yagi::refusalMessage(*refusal, typed ? std::string_view(*typed) : std::string_view())));
}

CommandOutput outputOf(const yagi::YagiDesign& d, OutputFormat format, bool pattern, const std::string& paper,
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
  options.paper = paper == "letter" ? exports::letterLandscape : exports::a4Landscape;
  options.solver = solver ? &*solver : nullptr;
  options.velocityFactor = velocityFactor;
  const exports::DrawingDocument document = exports::layOutDesignDrawing(d, options);
  if (format == OutputFormat::pdf) return {pdfOf(document), true};
  return {exports::writeDrawingSvg(document)};
}

}  // namespace

CommandOutput runYagiCommand(const Arguments& arguments) {
  const OutputFormat format = formatOption(arguments, CommandId::yagi);
  const bool drawing = format == OutputFormat::svg || format == OutputFormat::pdf;
  const bool pattern = arguments.has(OptionId::pattern);
  if (pattern && !drawing && format != OutputFormat::json)
    usageError(fr("l'option « --pattern » demande « --format svg », « pdf » ou « json »."_cp437));
  const std::string paper =
      choiceOption(arguments, OptionId::paper, specOf(OptionId::paper).choices, specOf(OptionId::paper).choices.front());
  if (arguments.has(OptionId::paper) && !drawing)
    usageError(fr("l'option « --paper » demande « --format svg » ou « pdf »."_cp437));
  // The balun's cable: its length is in the drawing and the JSON only.
  if (arguments.has(OptionId::velocityFactor) && !drawing && format != OutputFormat::json)
    usageError(OptionId::velocityFactor,
               fr("l'option « --velocity-factor » demande « --format svg », « pdf » ou « json »."_cp437));
  const std::string units =
      choiceOption(arguments, OptionId::units, specOf(OptionId::units).choices, specOf(OptionId::units).choices.front());
  for (OptionId id : specOf(CommandId::yagi).required) requiredOption(arguments, id);
  const std::string mounting = choiceOption(arguments, OptionId::mounting, specOf(OptionId::mounting).choices, "");

  yagi::YagiInputs inputs;
  inputs.centreFrequencyMhz = numberOption(arguments, OptionId::frequency);
  const float typedCount = numberOption(arguments, OptionId::elements);
  inputs.units = units == "inch" ? model::LengthUnit::inches : model::LengthUnit::millimetres;
  inputs.elementDiameter = numberOption(arguments, OptionId::elementDiameter);
  inputs.boomDiameter = numberOption(arguments, OptionId::boomDiameter);
  inputs.mounting = *yagi::mountingOfChoice(mounting);
  if (arguments.has(OptionId::shoulder)) {
    const float shoulder = numberOption(arguments, OptionId::shoulder);
    if (!yagi::takesShoulder(inputs.mounting))
      refusedValue(
          OptionId::shoulder, fr("l'option « --shoulder » ne vaut que pour le montage 1 (éléments isolés, fixés à travers le boom)."_cp437));
    inputs.shoulder = yagi::Shoulder{shoulder, inputs.units};
  }

  // The dialogue's order: the frequency, then the count as typed, then the rest.
  refuse(arguments, yagi::checkFrequency(inputs.centreFrequencyMhz));
  const auto count = yagi::acceptElementCount(typedCount);
  if (const auto* refused = std::get_if<yagi::DesignRefusal>(&count)) refuse(arguments, *refused);
  inputs.elementCount = std::get<int>(count);
  const auto design = yagi::designYagi(inputs);
  if (const auto* refused = std::get_if<yagi::DesignRefusal>(&design)) refuse(arguments, *refused);
  const yagi::YagiDesign& d = std::get<yagi::YagiDesign>(design);
  const float velocityFactor = arguments.has(OptionId::velocityFactor) ? velocityFactorOption(arguments)
                                                                       : feed::solidPolyethyleneVelocityFactor;

  CommandOutput output = outputOf(d, format, pattern, paper, velocityFactor);
  for (const yagi::DesignWarning& warning : yagi::designWarnings(d)) output.warnings.push_back(fr(warning.message));
  return output;
}

}  // namespace cli
