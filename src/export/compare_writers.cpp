/*
 * Writes a comparison of Yagi designs, one per element count, as JSON, CSV or translated text, and
 * gathers the warnings the counts share. Each ComparedCount holds either a design or a refusal,
 * and may also hold a solver result. Every writer follows that split, writing the refusal or empty
 * fields where there is no design. CSV and text include solver columns only when at least one
 * count has a solver result.
 */
#include "export/compare_writers.h"

#include <algorithm>
#include <cmath>

#include "export/design_writers.h"
#include "export/format/json_writer.h"
#include "export/format/number_text.h"
#include "export/format/translated_text.h"
#include "model/length_text.h"
#include "model/number_format.h"
#include "model/yagi/design_warnings.h"
#include "model/yagi/yagi_inputs.h"
#include "text/cp437.h"
#include "text/translation.h"
#include "text/trim.h"

using namespace cp437::literals;

namespace exports {

namespace {

std::string solverJson(const ComparedSolver& s) {
  JsonObject impedance(4);
  impedance.number("real", s.feedResistanceOhm).number("imaginary", s.feedReactanceOhm);
  JsonObject solver(3);
  solver.number("gainDbi", s.gainDbi)
      .number("frontToBackDb", s.frontToBackDb)
      .raw("feedImpedanceOhm", impedance.close());
  solver.finiteNumber("swr", s.swr);
  solver.finiteNumber("worstSwr", s.worstSwr);
  if (s.noise) solver.raw("noise", noiseJson(*s.noise, 4));
  return solver.close();
}

std::string countJson(const ComparedCount& c) {
  JsonObject entry(2);
  entry.integer("elementCount", c.elementCount);
  if (!c.design) {
    entry.string("refusal", c.refusal).string("refusalCode", c.refusalCode);
    return entry.close();
  }
  const yagi::YagiDesign& d = *c.design;
  entry.number("boomLengthMm", d.boomLengthMm)
      .number("boomLengthWavelengths", d.boomLengthWl)
      .number("gainDbd", d.gainDbd)
      .number("beamWidthHorizontalDeg", d.beamWidthHorizontalDeg)
      .number("beamWidthVerticalDeg", d.beamWidthVerticalDeg)
      .number("stackingHorizontalMm", d.stackingHorizontalMm)
      .number("stackingVerticalMm", d.stackingVerticalMm)
      .number("bandwidthMhz", d.bandwidthMhz);
  entry.raw("warnings", writeWarningsJson(d, 3));
  if (c.solver) entry.raw("solver", solverJson(*c.solver));
  return entry.close();
}

// A CSV field: as it is, or quoted with its quotes doubled when it holds a comma or a quote.
std::string csvField(const std::string& text) {
  // A newline also triggers quoting, so a field spanning lines stays one CSV record. For example,
  // a"b becomes "a""b".
  if (text.find_first_of(",\"\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// A non-finite value, such as infinity or NaN, leaves the field empty.
std::string csvNumber(float value) { return std::isfinite(value) ? shortestText(value) : ""; }

// Two decimals in a field of `width`, or dashes.
std::string column(float value, int width, const char* picture = "######.##") {
  // The value is formatted by the picture, trimmed of spaces and right-aligned by padding to
  // width. Text longer than width is kept whole and pushes the following columns to the right.
  const std::string text(text::trimSpaces(model::formatPicture(picture, value)));
  return std::string(static_cast<std::size_t>(std::max(0, width - static_cast<int>(text.size()))), ' ') + text;
}

// Each warning of a design, UTF-8: in French for the data files, or in the language in use.
std::vector<std::string> warningTextsOf(const yagi::YagiDesign& d, bool translated) {
  std::vector<std::string> texts;
  for (const yagi::DesignWarning& warning : yagi::designWarnings(d))
    texts.push_back(cp437::textToUtf8(translated ? translatedWarning(warning) : warning.message));
  return texts;
}

// "2 à 6, 9": the counts as runs of consecutive ones.
std::string countsText(const std::vector<int>& counts) {
  std::string text;
  // For 2, 3, 4, 5, 6, 9 the run 2 to 6 gives "2 à 6" and 9 stands alone, giving "2 à 6, 9". A run
  // of exactly two, such as 7 and 8, is written "7, 8".
  for (std::size_t i = 0; i < counts.size();) {
    std::size_t end = i;
    while (end + 1 < counts.size() && counts[end + 1] == counts[end] + 1) ++end;
    text += (text.empty() ? "" : ", ") + std::to_string(counts[i]);
    if (end > i) text += (end == i + 1 ? ", " : _(" à ")) + std::to_string(counts[end]);
    i = end + 1;
  }
  return text;
}

}  // namespace

std::vector<std::string> comparisonWarnings(const std::vector<ComparedCount>& counts) {
  // Each French message once, with its sentence in the language in use and its counts.
  struct SameWarning {
    std::string message, translation;
    std::vector<int> elementCounts;
  };
  std::vector<SameWarning> messages;
  for (const ComparedCount& c : counts) {
    // Refused counts have no design and add no warnings.
    if (!c.design) continue;
    for (const yagi::DesignWarning& warning : yagi::designWarnings(*c.design)) {
      auto same =
          std::find_if(messages.begin(), messages.end(), [&](const auto& m) { return m.message == warning.message; });
      // Warnings are matched by their French message, so a message raised by several counts
      // becomes one line listing all of them, in first-seen order.
      if (same == messages.end())
        same = messages.insert(messages.end(), {warning.message, translatedWarning(warning), {}});
      same->elementCounts.push_back(c.elementCount);
    }
  }
  std::vector<std::string> lines;
  for (const SameWarning& same : messages) {
    std::string line = same.translation;
    // The sentence's own final period is removed because the pattern adds one after the count
    // list: "X." becomes "X (éléments 3 à 5)." in the French pattern.
    if (!line.empty() && line.back() == '.') line.pop_back();
    lines.push_back(text::filledMessage(_("{} (éléments {})."), {line, countsText(same.elementCounts)}));
  }
  return lines;
}

std::string writeComparisonJson(float frequencyMhz, const std::vector<ComparedCount>& counts) {
  JsonArray designs(1);
  for (const ComparedCount& c : counts) designs.raw(countJson(c));
  JsonObject comparison;
  comparison.number("frequencyMhz", frequencyMhz).raw("designs", designs.close());
  return comparison.close() + "\n";
}

std::string writeComparisonCsv(const std::vector<ComparedCount>& counts) {
  // With no counts, or with none solved, the six solver columns are left out of the header and of
  // every row.
  const bool solved = !counts.empty() && std::any_of(counts.begin(), counts.end(),
                                                     [](const ComparedCount& c) { return c.solver.has_value(); });
  std::string csv =
      "elementCount,boomLengthMm,boomLengthWavelengths,gainDbd,beamWidthHorizontalDeg,beamWidthVerticalDeg,"
      "stackingHorizontalMm,stackingVerticalMm,bandwidthMhz";
  if (solved) csv += ",solverGainDbi,solverFrontToBackDb,feedResistanceOhm,feedReactanceOhm,swr,worstSwr";
  csv += ",refusal,warnings\n";
  for (const ComparedCount& c : counts) {
    csv += std::to_string(c.elementCount);
    if (c.design) {
      const yagi::YagiDesign& d = *c.design;
      for (float value : {d.boomLengthMm, d.boomLengthWl, d.gainDbd, d.beamWidthHorizontalDeg, d.beamWidthVerticalDeg,
                          d.stackingHorizontalMm, d.stackingVerticalMm, d.bandwidthMhz})
        csv += "," + csvNumber(value);
    } else {
      // A refused count fills its eight design fields with eight commas, keeping the refusal and
      // warning columns in line with the header.
      csv += std::string(8, ',');
    }
    if (solved) {
      if (c.solver)
        for (float value : {c.solver->gainDbi, c.solver->frontToBackDb, c.solver->feedResistanceOhm,
                            c.solver->feedReactanceOhm, c.solver->swr, c.solver->worstSwr})
          csv += "," + csvNumber(value);
      else csv += std::string(6, ',');
    }
    std::string warnings;
    if (c.design)
      for (const std::string& warning : warningTextsOf(*c.design, false))
        warnings += (warnings.empty() ? "" : " ; ") + warning;
    csv += "," + csvField(c.refusal) + "," + csvField(warnings) + "\n";
  }
  return csv;
}

std::string writeComparisonText(const yagi::YagiInputs& inputs, const std::vector<ComparedCount>& counts) {
  const std::string unit = utf8Message(model::lengthUnitText(inputs.units));
  const bool solved =
      std::any_of(counts.begin(), counts.end(), [](const ComparedCount& c) { return c.solver.has_value(); });
  std::string text = utf8Message(N_("COMPARAISON DES NOMBRES D'ÉLÉMENTS - {} MHz"),
                                 {model::formatPlainNumber(inputs.centreFrequencyMhz)}) +
                     "\n\n";
  text += utf8Message(
              N_("  éléments de {}{}, boom de {}{}, {}"),
              {model::formatPlainNumber(inputs.elementDiameter), unit, model::formatPlainNumber(inputs.boomDiameter),
               unit, utf8Message(yagi::mountingDescriptionOf(inputs.mounting))}) +
          "\n\n";
  text += utf8Message(N_("  Éléments   Boom mm   Boom {}   Gain dBd  Ouv. H  Ouv. V  Couplage H  Couplage V"), {"λ"});
  if (solved) text += utf8Message(N_("  NEC dBi  NEC AV/AR   ROS"));
  text += "\n";
  for (const ComparedCount& c : counts) {
    text += column(float(c.elementCount), 10, "####");
    // A refused count prints its reason after the count and skips the numeric columns.
    if (!c.design) {
      text += utf8Message(N_("   refusé : {}"), {c.refusal}) + "\n";
      continue;
    }
    const yagi::YagiDesign& d = *c.design;
    text += column(d.boomLengthMm, 10) + column(d.boomLengthWl, 9) + column(d.gainDbd, 11) +
            column(d.beamWidthHorizontalDeg, 8, "####") + column(d.beamWidthVerticalDeg, 8, "####") +
            column(d.stackingHorizontalMm, 12) + column(d.stackingVerticalMm, 12);
    // A count without a solver result prints no solver columns even when other counts have them. A
    // non-finite SWR prints as a dash right-aligned in six columns.
    if (c.solver)
      text += column(c.solver->gainDbi, 9) + column(c.solver->frontToBackDb, 11) +
              (std::isfinite(c.solver->swr) ? column(c.solver->swr, 6) : std::string("     -"));
    text += "\n";
    // Each warning gets its own line under its row, in the language in use.
    for (const std::string& warning : warningTextsOf(d, true))
      text += utf8Message(N_("             attention : {}"), {warning}) + "\n";
  }
  text += "\n" +
          utf8Message(N_("  Ouv. H, Ouv. V : ouvertures à -3 dB en degrés ; couplage : distances d'empilement "
                         "en mm.")) +
          "\n";
  // The solver note appears only when solver columns were printed.
  if (solved)
    text += utf8Message(N_("  NEC : le gain, le rapport avant/arrière en dB et le ROS à 50 ohms calculés par nec2c.")) +
            "\n";
  return text;
}

}  // namespace exports
