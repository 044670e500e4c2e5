// yagoplan stack: two or four Yagis of one design, their distances and their feed harness.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "cli/command_runs.h"
#include "cli/design_options.h"
#include "cli/drawing_outputs.h"
#include "cli/solver_setup.h"
#include "cli/workshop_options.h"
#include "export/design_writers.h"
#include "export/drawing/stack_drawing.h"
#include "export/solver/array_solver.h"
#include "export/solver/nec_deck.h"
#include "export/stack_writers.h"
#include "model/feed/coax_balun_design.h"
#include "model/length_text.h"
#include "model/number_format.h"
#include "model/units.h"
#include "model/yagi/design_warnings.h"
#include "text/cp437.h"

using namespace cp437::literals;

namespace cli {

namespace {

// Velocity factor of the harness cable when --velocity-factor is not given.
constexpr float defaultVelocityFactor = feed::solidPolyethyleneVelocityFactor;
// Inner conductor diameter of the divider, in mm whatever the design's unit, when --divider-inner
// is not given.
constexpr float defaultDividerInnerMm = 12;

// A length typed in the design's unit, in mm.
float lengthOption(const Arguments& arguments, OptionId id, model::LengthUnit unit) {
  const float typed = numberOption(arguments, id);
  // A value typed in inches is converted to mm. Otherwise the typed number is already in mm.
  return unit == model::LengthUnit::inches ? model::millimetresOfInches(typed) : typed;
}

// The value as typed and its unit, for a refusal.
std::string typedLength(const Arguments& arguments, OptionId id, model::LengthUnit unit) {
  // Shows the text exactly as typed, not the converted number, followed by the unit's text.
  return quoteTyped(*arguments.value(id)) + std::string(model::lengthUnitText(unit));
}

yagi::StackLayout layoutOption(const Arguments& arguments, int count) {
  // The default follows the count: four antennas default to square, two to horizontal.
  const std::string layout =
      choiceOption(arguments, OptionId::layout, specOf(OptionId::layout).choices, count == 4 ? "square" : "horizontal");
  const bool square = layout == "square";
  // Square is accepted exactly when the count is 4. So --count 4 with horizontal or vertical is
  // refused, and so is --count 2 with square.
  if (square != (count == 4))
    refusedValue(OptionId::layout,
                 utf8Text(square ? _("disposition « square » refusée : elle demande 4 antennes (--count 4).")
                                 : _("disposition refusée : 4 antennes se groupent en carré (--layout square).")));
  if (square) return yagi::StackLayout::square;
  return layout == "vertical" ? yagi::StackLayout::vertical : yagi::StackLayout::horizontal;
}

// A distance beyond what an array can be (a hundred wavelengths) is refused.
void refuseFarDistance(const Arguments& arguments, const yagi::YagiDesign& d, OptionId id, float distanceMm,
                       std::string_view refusal) {
  // The limit is farthestDistanceWl wavelengths at the centre frequency, computed in double. With
  // the 100 wavelengths the refusal names, at 144 MHz (a wavelength near 2082 mm) the limit is
  // about 208 m.
  const float farthestMm =
      static_cast<float>(yagi::farthestDistanceWl * double(model::wavelengthMmOf(d.inputs.centreFrequencyMhz)));
  // A distance exactly at the limit is accepted.
  if (distanceMm <= farthestMm) return;
  refusedValue(id, utf8Text(text::translated(refusal), {typedLength(arguments, id, d.inputs.units),
                                                        utf8Text(model::lengthText(farthestMm, d.inputs.units)),
                                                        model::formatNumberForText(d.inputs.centreFrequencyMhz)}));
}

// The distances: the design's own by default; apart enough that neither the elements nor the
// booms touch, and no farther than an array can be.
void readDistances(const Arguments& arguments, const yagi::YagiDesign& d, yagi::StackInputs& in) {
  const model::LengthUnit unit = d.inputs.units;
  // Starts from the design's own stacking distances. Each distance option given replaces only its
  // own value.
  in.distanceHorizontalMm = d.stackingHorizontalMm;
  in.distanceVerticalMm = d.stackingVerticalMm;
  if (arguments.has(OptionId::distanceHorizontal)) {
    in.distanceHorizontalMm = lengthOption(arguments, OptionId::distanceHorizontal, unit);
    // Only the listed elements are searched for the longest, counted by listedElementCount.
    const float longestMm =
        *std::max_element(d.elementLengthMm.begin(), d.elementLengthMm.begin() + yagi::listedElementCount(d));
    // The distance must strictly exceed the longest element. The negated test also refuses NaN.
    if (!(in.distanceHorizontalMm > longestMm))
      refusedValue(OptionId::distanceHorizontal,
                   utf8Text(_("distance horizontale refusée ({}) : les éléments de deux antennes se toucheraient ; "
                              "elle doit dépasser le plus long élément, soit {}."),
                            {typedLength(arguments, OptionId::distanceHorizontal, unit),
                             utf8Text(model::lengthText(longestMm, unit))}));
    refuseFarDistance(arguments, d, OptionId::distanceHorizontal, in.distanceHorizontalMm,
                      N_("distance horizontale refusée ({}) : elle doit rester sous 100 longueurs d'onde, soit {} à "
                         "{} MHz."));
  }
  if (arguments.has(OptionId::distanceVertical)) {
    in.distanceVerticalMm = lengthOption(arguments, OptionId::distanceVertical, unit);
    // The vertical distance must strictly exceed the boom diameter, so that the booms stacked
    // above each other do not touch.
    if (!(in.distanceVerticalMm > d.boomDiameterMm))
      refusedValue(OptionId::distanceVertical,
                   utf8Text(_("distance verticale refusée ({}) : les booms se toucheraient ; elle doit dépasser le "
                              "diamètre du boom, soit {}."),
                            {typedLength(arguments, OptionId::distanceVertical, unit),
                             utf8Text(model::lengthText(d.boomDiameterMm, unit))}));
    refuseFarDistance(arguments, d, OptionId::distanceVertical, in.distanceVerticalMm,
                      N_("distance verticale refusée ({}) : elle doit rester sous 100 longueurs d'onde, soit {} à {} "
                         "MHz."));
  }
}

}  // namespace

CommandOutput runStackCommand(const Arguments& arguments, const CommandContext& context) {
  // Every usage check comes before the design is computed, so a bad option is refused without any
  // design work. The checks run on the format and --pattern, paper, count, layout, line impedance
  // and workshop options.
  const OutputFormat format = formatOption(arguments, CommandId::stack);
  const bool pattern = arguments.has(OptionId::pattern);
  // --pattern is accepted only with the text, json, svg and pdf formats. csv and nec are refused.
  if (pattern && format != OutputFormat::svg && format != OutputFormat::pdf && format != OutputFormat::json &&
      format != OutputFormat::text)
    usageError(OptionId::pattern,
               utf8Text(_("l'option « --pattern » demande « --format text », « json », « svg » ou « pdf ».")));
  const exports::Paper paper = paperOption(arguments, format);
  // Any accepted --count other than "4" gives two antennas.
  const int count = choiceOption(arguments, OptionId::count, specOf(OptionId::count).choices, "2") == "4" ? 4 : 2;
  const yagi::StackLayout layout = layoutOption(arguments, count);
  const std::string line =
      choiceOption(arguments, OptionId::lineImpedance, specOf(OptionId::lineImpedance).choices, "50");
  refuseWorkshopOptionsIn(arguments, format);
  const yagi::YagiDesign design = designOrRefuse(arguments, readDesignOptions(arguments).inputs);
  // The workshop options are read against the computed design, so they come after designOrRefuse.
  const yagi::WorkshopInputs workshop = readWorkshopOptions(arguments, design);
  if (format == OutputFormat::pdf) requirePdfWriter();

  // The array starts with the design and its workshop figures. The parts between them start empty
  // and are filled in below.
  exports::StackedArray array{design, {}, {}, {}, {}, yagi::computeWorkshop(design, workshop)};
  yagi::StackInputs& in = array.inputs;
  in.count = count;
  in.layout = layout;
  // Any accepted value other than "75" gives 50 ohms.
  in.lineImpedanceOhm = line == "75" ? 75 : 50;
  readDistances(arguments, design, in);
  in.velocityFactor = velocityFactorOption(arguments, defaultVelocityFactor);
  in.dividerInnerMm = defaultDividerInnerMm;
  if (arguments.has(OptionId::dividerInner)) {
    // Typed in the design's unit and converted to mm. It must be above 0, and NaN is refused by
    // the negated test.
    in.dividerInnerMm = lengthOption(arguments, OptionId::dividerInner, design.inputs.units);
    if (!(in.dividerInnerMm > 0))
      refusedValue(OptionId::dividerInner,
                   utf8Text(_("diamètre du conducteur central refusé ({}) : il doit être supérieur à 0."),
                            {typedLength(arguments, OptionId::dividerInner, design.inputs.units)}));
  }
  // The harness is computed only after count, layout, impedance, distances, velocity factor and
  // divider diameter are all set in `in`.
  array.harness = yagi::computeHarness(in, design.inputs.centreFrequencyMhz);
  // The array keeps the French sentences for its data files; the command line says them in the language in use.
  std::vector<std::string> warnings = warningTextsOf(design);
  for (const yagi::DesignWarning& warning : yagi::designWarnings(design)) array.warnings.push_back(warning.message);
  // The low velocity factor warning appears only when the value was typed, never for the default.
  // The French sentence goes into the array and the translated one into the command line's
  // warnings.
  if (arguments.has(OptionId::velocityFactor))
    if (std::string low = feed::lowVelocityFactorWarning(in.velocityFactor); !low.empty()) {
      array.warnings.push_back(std::move(low));
      warnings.push_back(utf8Text(
          feed::lowVelocityFactorWarning(in.velocityFactor, text::translated(feed::lowVelocityFactorPattern()))));
    }
  // The NEC deck needs only the design and the antennas' positions. It returns before the noise
  // options are read and before any solver is set up.
  if (format == OutputFormat::nec) {
    CommandOutput deck{exports::necArrayDeck(design, yagi::stackPositionsOf(in))};
    deck.warnings = warnings;
    return deck;
  }
  // Read even without --pattern, so that noise options given without it are refused here.
  const exports::NoiseSettings noise = noiseOptions(arguments);
  if (pattern) {
    // The setup lives only in this block. Its destructor erases the progress line before any
    // output is written.
    SolverSetup solverSetup(arguments, context);
    try {
      array.solver = exports::solveArray(solverSetup.runner(), design, in);
      const double mhz = design.inputs.centreFrequencyMhz;
      // Noise figures are worked out twice: once for the array's pattern and gain, once for a
      // single antenna's.
      array.solver->noise = exports::noiseFiguresOf(array.solver->pattern.sphere, array.solver->gainDbi, mhz, noise);
      array.solver->singleNoise =
          exports::noiseFiguresOf(array.solver->singleSphere, array.solver->singleGainDbi, mhz, noise);
    } catch (const std::runtime_error& error) {
      // A runtime_error from the solver or the noise figures becomes an OutputFailure with the
      // same message.
      throw OutputFailure{error.what()};
    }
  }

  CommandOutput output;
  switch (format) {
    case OutputFormat::json:
      output = {exports::writeStackJson(
          array, exports::writeDesignJson(design, nullptr, feed::solidPolyethyleneVelocityFactor, nullptr, nullptr,
                                          &workshop))};
      break;
    case OutputFormat::csv: output = {exports::writeStackCsv(array)}; break;
    case OutputFormat::text: output = {exports::writeStackText(array)}; break;
    // svg and pdf go through the stack drawing, laid out with the date and the chosen paper.
    default: output = drawingOutput(exports::layOutStack(array, {drawingDate(), paper}), format); break;
  }
  // The translated warnings go with every format's output.
  output.warnings = warnings;
  return output;
}

}  // namespace cli
