/*
 * Renders a Yagi design and, when given, its solver verdict, tuned driven element, measured
 * comparison and workshop figures as one JSON document. Each nested value is built by its own
 * JsonObject or JsonArray, given the depth at which it sits, closed into a string and inserted
 * into its parent with raw. The depths passed down must therefore follow the nesting: the design
 * object at its default depth, its arrays and objects at 1, their entries at 2, and so on.
 * Optional parts are either left out (solver, measured, noise, tuned) or kept as keys with null
 * (band, shoulder, spacing, protrusion). The measurement warning joins the design's warnings array
 * by splicing the text of two arrays.
 */
#include <cmath>

#include "export/design_writers.h"
#include "export/format/element_names.h"
#include "export/format/json_writer.h"
#include "export/format/number_text.h"
#include "export/solver/solver_figures.h"
#include "export/sweep_writers.h"
#include "export/workshop_writers.h"
#include "model/bands.h"
#include "model/yagi/design_warnings.h"
#include "text/cp437.h"
#include "text/translation.h"

using namespace cp437::literals;

namespace exports {

// Every unit other than inches gives "mm".
const char* unitNameOf(model::LengthUnit unit) { return unit == model::LengthUnit::inches ? "inch" : "mm"; }

namespace {

// The sweep's points, at `depth`.
std::string sweepJson(const SolverResult& s, int depth) {
  // The array sits at `depth` and its entries one level deeper, so the caller passes where the
  // array lands: 2 under the solver object, 3 under the tuned one.
  JsonArray sweep(depth);
  for (const SweepPoint& point : s.sweep) {
    JsonObject entry(depth + 1);
    entry.number("frequencyMhz", static_cast<float>(point.frequencyMhz))
        .number("gainDbi", point.gainDbi)
        .number("frontToBackDb", point.frontToBackDb)
        .number("frontToRearDb", point.frontToRearDb);
    entry.finiteNumber("swr", point.swr);
    sweep.raw(entry.close());
  }
  return sweep.close();
}

// The driven element as the solver tuned it, with its own sweep.
std::string tunedJson(const TunedDriven& t) {
  // Depth 3 because the impedance sits inside the tuned object (2), which itself sits inside the
  // solver object (1).
  JsonObject impedance(3);
  impedance.number("real", t.feed.realOhm).number("imaginary", t.feed.imaginaryOhm);
  JsonObject tuned(2);
  tuned.number("drivenLengthMm", t.drivenLengthMm)
      .number("wireLengthMm", t.wireMm)
      .raw("feedImpedanceOhm", impedance.close());
  tuned.finiteNumber("swr", t.swr);
  tuned.raw("sweep", sweepJson(t.verdict, 3));
  return tuned.close();
}

// Combines the solver's own figures with those solverFiguresOf derives from design and result
// (gain in dBd, stacking distances); noise and tuned appear only when present.
std::string solverJson(const yagi::YagiDesign& d, const SolverResult& s, const TunedDriven* tuned) {
  const SolverFigures figures = solverFiguresOf(d, s);
  JsonObject impedance(2);
  impedance.number("real", s.feed.realOhm).number("imaginary", s.feed.imaginaryOhm);
  JsonObject solver(1);
  solver.number("frequencyMhz", static_cast<float>(s.centreFrequencyMhz))
      .number("gainDbi", s.pattern.forwardGainDbi)
      .number("gainDbd", figures.gainDbd)
      .number("frontToBackDb", s.pattern.frontToBackDb)
      .number("frontToRearDb", s.pattern.frontToRearDb)
      .number("beamWidthHorizontalDeg", s.pattern.ePlaneWidthDeg)
      .number("beamWidthVerticalDeg", s.pattern.hPlaneWidthDeg)
      .number("stackingHorizontalMm", figures.stackingHorizontalMm)
      .number("stackingVerticalMm", figures.stackingVerticalMm)
      .raw("feedImpedanceOhm", impedance.close());
  solver.finiteNumber("swr", s.swr);
  solver.raw("sweep", sweepJson(s, 2));
  if (s.noise) solver.raw("noise", noiseJson(*s.noise, 2));
  if (tuned) solver.raw("tuned", tunedJson(*tuned));
  return solver.close();
}

}  // namespace

// Returned untranslated; N_ only marks it for the catalogs, and measurementWarningOf fills its
// "{}".
std::string_view measurementWarningPattern() {
  return N_(
      "la longueur de l'élément rayonnant n'explique pas la mesure (résidu {}) : vérifiez le balun, le câble de "
      "mesure ou le connecteur.");
}

std::optional<std::string> measurementWarningOf(const MeasuredComparison& m, std::string_view pattern) {
  // Written as a negated comparison so a NaN residual also gives no warning; a residual exactly
  // equal to unexplainedResidual gives none either, only a strictly greater one does.
  if (!(m.fitResidual > unexplainedResidual)) return std::nullopt;
  return text::filledMessage(pattern, {fixedText(m.fitResidual, 3)});
}

namespace {

// An absent value becomes the JSON literal null rather than a number.
std::string optionalNumber(const std::optional<double>& value) {
  return value ? measuredNumberText(*value) : std::string("null");
}

// Object at depth 1 under the design, its sweep array at 2 and each point at 3.
std::string measuredJson(const MeasuredComparison& m) {
  JsonArray sweep(2);
  for (const MeasuredPoint& p : m.sweep) {
    JsonObject entry(3);
    entry.raw("frequencyMhz", measuredNumberText(p.frequencyMhz))
        .raw("swr", optionalNumber(p.swr))
        .raw("predictedSwr", optionalNumber(p.predictedSwr));
    sweep.raw(entry.close());
  }
  JsonObject measured(1);
  measured.integer("pointCount", m.pointCount)
      .raw("frequencyStartMhz", measuredNumberText(m.frequencyStartMhz))
      .raw("frequencyStopMhz", measuredNumberText(m.frequencyStopMhz))
      .raw("minimumSwr", optionalNumber(m.minimumSwr))
      .raw("minimumSwrMhz", m.minimumSwr ? measuredNumberText(m.minimumSwrMhz) : "null")
      .raw("swrAtCentre", optionalNumber(m.swrAtCentre))
      .raw("drivenCorrectionMm", fixedText(m.drivenCorrectionMm, 2))
      .raw("fitResidual", fixedText(m.fitResidual, 4))
      .raw("sweep", sweep.close());
  return measured.close();
}

}  // namespace

std::string writeDesignJson(const yagi::YagiDesign& d, const SolverResult* solver, float velocityFactor,
                            const TunedDriven* tuned, const MeasuredComparison* measured,
                            const yagi::WorkshopInputs* workshop) {
  JsonArray elements(1);
  // Index i reads every per-element array of the design, so these arrays must hold at least
  // listedElementCount entries.
  for (int i = 0; i < yagi::listedElementCount(d); ++i) {
    const auto at = static_cast<std::size_t>(i);
    JsonObject element(2);
    element.string("name", elementKeyOf(i))
        .number("lengthMm", d.elementLengthMm[at])
        .number("electricalLengthMm", d.electricalLengthMm[at])
        .number("positionMm", d.positionMm[at])
        .number("fromBoomEndMm", d.boomPositionMm[at]);
    // spacingMm[i - 1] is the gap to the previous element, so the first element has none and gets
    // null; the key stays so every entry has the same shape.
    if (i > 0) element.number("spacingMm", d.spacingMm[at - 1]);
    else element.null("spacingMm");
    // Protrusions exist only for designs that have them; otherwise each element's key is null.
    if (d.protrusions) element.number("protrusionMm", d.protrusions->protrusionMm[at]);
    else element.null("protrusionMm");
    elements.raw(element.close());
  }

  JsonObject design;
  design.number("frequencyMhz", d.inputs.centreFrequencyMhz)
      .integer("elementCount", d.inputs.elementCount)
      .string("units", unitNameOf(d.inputs.units))
      .number("elementDiameterMm", d.elementDiameterMm)
      .number("boomDiameterMm", d.boomDiameterMm)
      .integer("mounting", yagi::choiceNumberOf(d.inputs.mounting))
      .number("wavelengthMm", d.wavelengthMm)
      .number("boomCorrectionMm", d.boomCorrection.correctionMm)
      .number("gainDbd", d.gainDbd)
      .number("beamWidthHorizontalDeg", d.beamWidthHorizontalDeg)
      .number("beamWidthVerticalDeg", d.beamWidthVerticalDeg)
      .number("boomLengthMm", d.boomLengthMm)
      .number("boomLengthWavelengths", d.boomLengthWl)
      .number("boomToCutMm", d.boomToCutMm)
      .number("stackingHorizontalMm", d.stackingHorizontalMm)
      .number("stackingVerticalMm", d.stackingVerticalMm)
      .number("bandwidthMhz", d.bandwidthMhz)
      .number("toleranceMm", d.toleranceMm);
  // The band is an index into model::bands; null when the design falls in none.
  if (d.band) design.string("band", model::bands[*d.band].name);
  else design.null("band");
  if (d.protrusions) design.number("shoulderMm", d.protrusions->shoulderLengthMm);
  else design.null("shoulderMm");
  // The balun length depends on the centre frequency and the velocity factor passed in, not on
  // anything stored in the design.
  design.number("velocityFactor", velocityFactor)
      .number("balunLengthMm", feed::computeBalunLength(d.inputs.centreFrequencyMhz, velocityFactor).halfWaveLengthMm);
  std::string warnings = writeWarningsJson(d, 1);
  // A warning is added only when a measurement is given and its residual is unexplained.
  if (const auto warning = measured ? measurementWarningOf(*measured) : std::nullopt) {
    // One more entry at the array's end.
    JsonObject entry(2);
    entry.string("code", "measurementUnexplained").string("message", cp437::textToUtf8(*warning));
    JsonArray extra(1);
    extra.raw(entry.close());
    const std::string one = extra.close();
    // With no design warnings the one-entry array replaces "[]"; otherwise the existing text is
    // cut at its last newline, before its closing line, and the new array follows without its
    // first two characters. This relies on JsonArray's layout putting the closing bracket on the
    // last line and spending two characters on the opening.
    warnings = warnings == "[]" ? one : warnings.substr(0, warnings.rfind('\n')) + ",\n" + one.substr(2);
  }
  design.raw("warnings", warnings);
  design.raw("elements", elements.close());
  design.raw("workshop",
             writeWorkshopJson(yagi::computeWorkshop(d, workshop ? *workshop : yagi::workshopDefaultsOf(d)), 1));
  if (solver) design.raw("solver", solverJson(d, *solver, tuned));
  if (measured) design.raw("measured", measuredJson(*measured));
  return design.close() + "\n";
}

// Messages are stored as CP437 and converted to UTF-8 for JSON; a design without warnings yields
// the empty array that writeDesignJson compares with "[]".
std::string writeWarningsJson(const yagi::YagiDesign& design, int depth) {
  JsonArray warnings(depth);
  for (const yagi::DesignWarning& warning : yagi::designWarnings(design)) {
    JsonObject entry(depth + 1);
    entry.string("code", yagi::codeNameOf(warning.code)).string("message", cp437::textToUtf8(warning.message));
    warnings.raw(entry.close());
  }
  return warnings.close();
}

}  // namespace exports
