// yagoplan yagi: the design from its options, in the format asked for.
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/command_runs.h"
#include "cli/design_options.h"
#include "cli/drawing_outputs.h"
#include "cli/measured_sweep_file.h"
#include "cli/solver_setup.h"
#include "cli/workshop_options.h"
#include "export/design_writers.h"
#include "export/drawing/design_drawing.h"
#include "export/format/number_text.h"
#include "export/solver/design_solver.h"
#include "export/solver/driven_tuning.h"
#include "export/solver/measured_fit.h"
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
  // Builds the same header the adapter's conversion writes: empty line, program line, empty line.
  // The body follows with its CRs removed, then the workshop section computed from the workshop
  // inputs.
  std::string text = "\n" + std::string(model::programNameLabel) + "\n\n";
  for (char c : cp437::textToUtf8(exports::writeResultsBody(design)))
    if (c != '\r') text.push_back(c);
  return text + cp437::textToUtf8(exports::writeWorkshopText(design, yagi::computeWorkshop(design, workshop)));
}

// What the solver is asked: its verdict (--pattern), the driven element tuned (--tune), a
// measured sweep set against the design (--measured).
struct SolverAsk {
  // Null unless --pattern, --measured or --tune asked for the solver.
  SolverSetup* solverSetup = nullptr;
  bool pattern = false;
  bool tune = false;
  // Null without --measured; line is used only with it.
  const touchstone::MeasuredSweep* measured = nullptr;
  exports::MeasuringLine line;
  exports::NoiseSettings noise;
};

// The measurement's figures and the advice, after the results (UTF-8).
std::string measurementText(const exports::MeasuredComparison& m) {
  // An absent figure prints as "-"; a present one prints with two decimals.
  const auto optional = [](const std::optional<double>& value) {
    return value ? exports::fixedText(*value, 2) : std::string("-");
  };
  std::string text = utf8Text(_("\nMesure : {} points de {} à {} MHz\n"),
                              {std::to_string(m.pointCount), exports::fixedText(m.frequencyStartMhz, 3),
                               exports::fixedText(m.frequencyStopMhz, 3)});
  // The frequency of the minimum is named only when a minimum exists.
  text += m.minimumSwr ? utf8Text(_("ROS minimal mesuré : {} à {} MHz\n"),
                                  {optional(m.minimumSwr), exports::fixedText(m.minimumSwrMhz, 3)})
                       : utf8Text(_("ROS minimal mesuré : {}\n"), {optional(m.minimumSwr)});
  text += utf8Text(_("ROS mesuré à la fréquence centrale : {}\n"), {optional(m.swrAtCentre)});
  text += utf8Text(_("Résidu de l'ajustement : {}\n"), {exports::fixedText(m.fitResidual, 3)});
  text += utf8Text(_("Conseil : {}.\n"), {utf8Text(exports::drivenCorrectionAdvice(m.drivenCorrectionMm))});
  return text;
}

// The design's predicted S11 over the measured window, or the sweep's band.
std::vector<double> predictionBandMhz(const yagi::YagiDesign& d, const touchstone::MeasuredSweep* measured) {
  // from and to span the sweep points within centre × fitWindowFraction of the centre. from is the
  // first point inside and to the last, so an ascending sweep gives the window's ends. With no
  // sweep, or no point inside, both stay 0 and that pair is passed on.
  const double centre = d.inputs.centreFrequencyMhz;
  double from = 0, to = 0;
  if (measured)
    for (const touchstone::ReflectionPoint& p : measured->points) {
      const double mhz = p.frequencyHz / 1e6;
      if (std::abs(mhz - centre) > centre * exports::fitWindowFraction) continue;
      if (from == 0) from = mhz;
      to = mhz;
    }
  return exports::predictionFrequenciesMhz(centre, from, to);
}

// The solver's work, an OutputFailure with its reason when it fails.
template <typename Work>
auto solving(Work work) {
  // Only std::runtime_error becomes an OutputFailure; other exceptions pass through. The return
  // type is the work's own.
  try {
    return work();
  } catch (const std::runtime_error& error) {
    throw OutputFailure{error.what()};
  }
}

// CSV returns before any solving. Tuning comes next, since NEC and Touchstone need it; the other
// formats then solve the measurement, then the pattern, then write.
CommandOutput outputOf(const yagi::YagiDesign& d, OutputFormat format, SolverAsk ask, const exports::Paper& paper,
                       float velocityFactor, const yagi::WorkshopInputs& workshop) {
  const bool drawing = format == OutputFormat::svg || format == OutputFormat::pdf;
  if (format == OutputFormat::csv) return {exports::writeDesignCsv(d)};
  std::optional<exports::TunedDriven> tuned;
  if (ask.tune) {
    tuned = solving([&] {
      // The last argument is false for the NEC and Touchstone outputs and true for all others.
      return exports::tuneDrivenElement(ask.solverSetup->runner(), d, ask.solverSetup->jobs(),
                                        format != OutputFormat::nec && format != OutputFormat::touchstone);
    });
  }
  if (format == OutputFormat::nec) {
    exports::DeckOptions deck;
    // The tuned wire length replaces the driven element's length in the deck.
    if (tuned) deck.drivenElectricalLengthMm = tuned->wireMm;
    return {exports::writeNecDeck(d, deck)};
  }
  if (format == OutputFormat::touchstone) {
    // The predicted impedances use the tuned wire when --tune was given.
    const std::optional<float> wire = tuned ? std::optional<float>(tuned->wireMm) : std::nullopt;
    const auto points = solving([&] {
      return exports::predictFeedImpedances(ask.solverSetup->runner(), d, predictionBandMhz(d, ask.measured),
                                            ask.solverSetup->jobs(), wire);
    });
    return {exports::writePredictedTouchstone(d, points)};
  }
  // Checked after the deck and Touchstone returns, and before the measurement and pattern are
  // solved.
  if (format == OutputFormat::pdf) requirePdfWriter();
  // Only drawings carry a date; other formats get a default one.
  const model::CalendarDate date = drawing ? drawingDate() : model::CalendarDate{};
  std::optional<exports::MeasuredComparison> measured;
  if (ask.measured)
    measured = solving([&] {
      return exports::compareMeasurement(ask.solverSetup->runner(), d, *ask.measured, ask.line,
                                         ask.solverSetup->jobs());
    });
  std::optional<exports::SolverResult> solver;
  if (ask.pattern) {
    solver = solving([&] { return exports::solveDesign(ask.solverSetup->runner(), d, ask.solverSetup->jobs()); });
    // Noise figures come from the solved pattern's sphere and forward gain at the centre
    // frequency.
    solver->noise = exports::noiseFiguresOf(solver->pattern.sphere, solver->pattern.forwardGainDbi,
                                            d.inputs.centreFrequencyMhz, ask.noise);
  }
  const exports::TunedDriven* tunedDriven = tuned ? &*tuned : nullptr;
  const exports::MeasuredComparison* comparison = measured ? &*measured : nullptr;
  CommandOutput output;
  // A warning is added only when the comparison gives one.
  if (comparison)
    if (const auto warning =
            exports::measurementWarningOf(*comparison, text::translated(exports::measurementWarningPattern())))
      output.warnings.push_back(utf8Text(*warning));
  if (format == OutputFormat::json) {
    output.bytes =
        exports::writeDesignJson(d, solver ? &*solver : nullptr, velocityFactor, tunedDriven, comparison, &workshop);
    return output;
  }
  if (!drawing) {
    // Text order: results with workshop section, then the solver text, then the measurement and
    // advice.
    output.bytes = resultsText(d, workshop) + (solver ? exports::writeSolverText(*solver) : std::string()) +
                   (comparison ? measurementText(*comparison) : std::string());
    return output;
  }
  exports::DrawingOptions options;
  options.date = date;
  options.paper = paper;
  options.solver = solver ? &*solver : nullptr;
  options.velocityFactor = velocityFactor;
  options.tuned = tunedDriven;
  options.measured = comparison;
  options.workshop = &workshop;
  CommandOutput drawn = drawingOutput(exports::layOutDesignDrawing(d, options), format);
  // The measurement warning, gathered before drawing, moves into the drawn output.
  drawn.warnings = std::move(output.warnings);
  return drawn;
}

// --line-length in the design's unit, in metres; 0 when not given.
double lineLengthM(const Arguments& arguments, model::LengthUnit unit) {
  if (!arguments.has(OptionId::lineLength)) return 0;
  const float length = numberOption(arguments, OptionId::lineLength);
  if (length < 0)
    refusedValue(OptionId::lineLength,
                 utf8Text(_("longueur du câble de mesure refusée ({}) : une longueur positive ou nulle est demandée."),
                          {quoteTyped(*arguments.value(OptionId::lineLength))}));
  // Negative lengths are refused. 10 inches give 0.254 m and 1500 mm give 1.5 m.
  return double(length) * (unit == model::LengthUnit::inches ? 0.0254 : 0.001);
}

// --line-velocity-factor, more than 0 and at most 1; 0.66 when not given.
double lineVelocityFactor(const Arguments& arguments) {
  // With no option given, the default comes from MeasuringLine itself.
  if (!arguments.has(OptionId::lineVelocityFactor)) return exports::MeasuringLine{}.velocityFactor;
  const float factor = numberOption(arguments, OptionId::lineVelocityFactor);
  // The negated test refuses 0, values above 1 and NaN; exactly 1 is accepted.
  if (!(factor > 0 && factor <= 1))
    refusedValue(OptionId::lineVelocityFactor,
                 utf8Text(_("coefficient de vélocité du câble de mesure refusé ({}) : plus de 0 et au plus 1."),
                          {quoteTyped(*arguments.value(OptionId::lineVelocityFactor))}));
  return factor;
}

}  // namespace

CommandOutput runYagiCommand(const Arguments& arguments, const CommandContext& context) {
  // Format combinations are checked before the design is computed and the sweep read, so a wrong
  // combination costs nothing.
  const OutputFormat format = formatOption(arguments, CommandId::yagi);
  const bool drawing = format == OutputFormat::svg || format == OutputFormat::pdf;
  const bool measuring = arguments.has(OptionId::measured);
  // --measured runs the solver as --pattern does; its text output ends with the advice.
  const bool pattern = arguments.has(OptionId::pattern) || measuring;
  if (measuring && format != OutputFormat::text && format != OutputFormat::touchstone && !drawing &&
      format != OutputFormat::json)
    usageError(OptionId::measured, utf8Text(_("l'option « --measured » demande « --format text », « json », « svg », "
                                              "« pdf » ou « touchstone ».")));
  if (pattern && !measuring && !drawing && format != OutputFormat::json && format != OutputFormat::text &&
      format != OutputFormat::touchstone)
    usageError(
        utf8Text(_("l'option « --pattern » demande « --format text », « json », « svg », « pdf » ou « touchstone ».")));
  // pattern already includes --measured, so either option satisfies the Touchstone format.
  if (format == OutputFormat::touchstone && !pattern)
    usageError(utf8Text(_("« --format touchstone » demande « --pattern » ou « --measured ».")));
  // The measuring line options describe the cable of a measured sweep, so each one is refused
  // without --measured.
  for (const OptionId line : {OptionId::lineLength, OptionId::lineVelocityFactor, OptionId::lineImpedance})
    if (arguments.has(line) && !measuring)
      usageError(line, utf8Text(_("l'option {} demande « --measured »."),
                                {quoteTyped("--" + std::string(specOf(line).name))}));
  const exports::Paper paper = paperOption(arguments, format);
  // The balun's cable: its length is in the drawing and the JSON only.
  if (arguments.has(OptionId::velocityFactor) && !drawing && format != OutputFormat::json)
    usageError(OptionId::velocityFactor,
               utf8Text(_("l'option « --velocity-factor » demande « --format svg », « pdf » ou « json ».")));
  refuseWorkshopOptionsIn(arguments, format);
  const yagi::YagiDesign d = designOrRefuse(arguments, readDesignOptions(arguments).inputs);
  exports::MeasuringLine line;
  std::optional<touchstone::MeasuredSweep> measured;
  if (measuring) {
    line.lengthM = lineLengthM(arguments, d.inputs.units);
    line.velocityFactor = lineVelocityFactor(arguments);
    // The choice, "50" when absent, is parsed as a number of ohms.
    line.impedanceOhm =
        std::stod(choiceOption(arguments, OptionId::lineImpedance, specOf(OptionId::lineImpedance).choices, "50"));
    measured = readMeasuredSweepFile(*arguments.value(OptionId::measured), OptionId::measured);
    // A sweep that does not cover the design is refused, with the centre frequency to three
    // decimals.
    if (const auto refusal = exports::measurementCoverageRefusal(d, *measured))
      refusedValue(OptionId::measured, utf8Text(_("fichier {} : {} ({} MHz)."),
                                                {quoteTyped(*arguments.value(OptionId::measured)), utf8Text(*refusal),
                                                 exports::fixedText(d.inputs.centreFrequencyMhz, 3)}));
  }
  const yagi::WorkshopInputs workshop = readWorkshopOptions(arguments, d);
  const float velocityFactor = velocityFactorOption(arguments, feed::solidPolyethyleneVelocityFactor);
  // --tune with the verdict, or for the deck alone.
  const bool tune = arguments.has(OptionId::tune);
  // This check comes after the design and the sweep are read, so their refusals are reported
  // first.
  if (tune && !pattern && format != OutputFormat::nec)
    usageError(OptionId::tune, utf8Text(_("l'option « --tune » demande « --pattern » ou « --format nec ».")));
  const exports::NoiseSettings noise = noiseOptions(arguments);
  std::optional<SolverSetup> solverSetup;
  // PDF is checked here only when solving; without solving, outputOf checks it.
  if ((pattern || tune) && format == OutputFormat::pdf) requirePdfWriter();
  // The solver setup is made only when the pattern or tuning needs it; otherwise outputOf gets a
  // null pointer.
  if (pattern || tune) solverSetup.emplace(arguments, context);
  CommandOutput output = outputOf(
      d, format, {solverSetup ? &*solverSetup : nullptr, pattern, tune, measured ? &*measured : nullptr, line, noise},
      paper, velocityFactor, workshop);
  // Warnings are ordered: the design's, then the velocity factor's, then the output's.
  std::vector<std::string> warnings = warningTextsOf(d);
  for (std::string& warning : velocityFactorWarnings(arguments, velocityFactor)) warnings.push_back(std::move(warning));
  warnings.insert(warnings.end(), output.warnings.begin(), output.warnings.end());
  output.warnings = std::move(warnings);
  return output;
}

}  // namespace cli
