/*
 * Runs each feed calculator once for a frequency and writes the result in one of two forms. The
 * JSON form is an object with one number per result field, followed by a newline. The text form
 * takes the calculator's screen lines, translates them, joins them into report text and converts
 * that from CP437 to UTF-8.
 */
#include "export/calculator_reports.h"

#include <string_view>

#include "export/format/json_writer.h"
#include "export/format/translated_text.h"
#include "model/feed/coax_balun_lines.h"
#include "model/feed/folded_dipole_lines.h"
#include "model/feed/t_match_lines.h"
#include "text/cp437.h"

namespace exports {

std::string writeFoldedDipole(float frequencyMhz, CalculatorFormat format) {
  const feed::FoldedDipoleResult r = feed::computeFoldedDipole(frequencyMhz);
  if (format == CalculatorFormat::json) {
    return JsonObject()
               .number("frequencyMhz", frequencyMhz)
               .number("wavelengthMm", r.wavelengthMm)
               .number("overallLengthMm", r.overallLengthMm)
               .number("smallestSpacingMm", r.smallestSpacingMm)
               .number("largestSpacingMm", r.largestSpacingMm)
               .close() +
           "\n";
  }
  return cp437::textToUtf8(model::reportTextOf(translatedLines(feed::foldedDipoleLines(frequencyMhz, r))));
}

std::string writeTMatch(float frequencyMhz, CalculatorFormat format) {
  const feed::TMatchResult r = feed::computeTMatch(frequencyMhz);
  // With no band index, the diameters are value-initialised and never written, because the JSON
  // gets null for them.
  const feed::TMatchDiameters diameters = r.bandIndex ? feed::tMatchDiameters[*r.bandIndex] : feed::TMatchDiameters{};
  if (format == CalculatorFormat::json) {
    JsonObject json;
    json.number("frequencyMhz", frequencyMhz)
        .number("wavelengthMm", r.wavelengthMm)
        .number("dipoleLengthMm", r.dipoleLengthMm)
        .number("armLengthMm", r.armLengthMm);
    // Outside the bands no tube is proposed.
    const auto diameterOrNull = [&](std::string_view name, float value) {
      // Every diameter key is always present, as a number inside a band or as null outside one, so
      // the JSON has the same keys for every frequency.
      if (r.bandIndex) json.number(name, value);
      else json.null(name);
    };
    diameterOrNull("dipoleDiameterMm", diameters.dipoleMm);
    diameterOrNull("dipoleDiameterInch", diameters.dipoleInch);
    diameterOrNull("armDiameterMm", diameters.armMm);
    diameterOrNull("armDiameterInch", diameters.armInch);
    return json.close() + "\n";
  }
  return cp437::textToUtf8(model::reportTextOf(translatedLines(feed::tMatchLines(frequencyMhz, r))));
}

std::string writeBalun(float frequencyMhz, float velocityFactor, CalculatorFormat format) {
  const feed::BalunResult r = feed::computeBalunLength(frequencyMhz, velocityFactor);
  if (format == CalculatorFormat::json) {
    return JsonObject()
               .number("frequencyMhz", frequencyMhz)
               .number("velocityFactor", velocityFactor)
               .number("halfWaveLengthMm", r.halfWaveLengthMm)
               .close() +
           "\n";
  }
  return cp437::textToUtf8(
      model::reportTextOf(translatedLines(feed::coaxBalunLines(frequencyMhz, {}, velocityFactor, r))));
}

}  // namespace exports
