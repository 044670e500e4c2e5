/*
 * Writes a measured Touchstone sweep as JSON, CSV and French text. Each point's impedance, SWR and
 * return loss come from figuresOf, applied to S11 and the sweep's reference impedance. A figure
 * that figuresOf cannot give becomes null in JSON, an empty field in CSV and "-" in the text.
 * minimumSwrOf scans the same figures and serves both JSON and text.
 */
#include "export/sweep_writers.h"

#include <cstdio>

#include "export/format/json_writer.h"
#include "export/format/number_text.h"
#include "export/format/translated_text.h"
#include "model/touchstone/reflection_figures.h"
#include "text/cp437.h"
#include "text/translation.h"

using namespace cp437::literals;

namespace exports {

namespace {

std::string megahertzText(double hz) { return fixedText(hz / 1e6, 6); }

std::string optionalText(const std::optional<double>& value, int decimals) {
  return value ? fixedText(*value, decimals) : std::string("-");
}

std::string rightAligned(std::string text, std::size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

}  // namespace

// Numbers are written with up to ten significant digits in the shortest form, so 144.3 prints as
// "144.3". Since -0.0 == 0 holds, a negative zero is replaced by 0.0 and prints "0", not "-0".
std::string measuredNumberText(double value) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.10g", value == 0 ? 0.0 : value);
  return buffer;
}

// Points without an SWR are skipped. The strict < keeps the first of equal minima. An empty sweep,
// or one where no point has an SWR, yields no minimum.
std::optional<SweepMinimum> minimumSwrOf(const touchstone::MeasuredSweep& sweep) {
  std::optional<SweepMinimum> minimum;
  for (const touchstone::ReflectionPoint& point : sweep.points) {
    const auto swr = touchstone::figuresOf(point.s11, sweep.referenceOhm).swr;
    if (swr && (!minimum || *swr < minimum->swr)) minimum = SweepMinimum{*swr, point.frequencyHz / 1e6};
  }
  return minimum;
}

// Every measured number is written raw through measuredNumberText, so JSON and CSV show the same
// digits.
std::string writeSweepJson(const touchstone::MeasuredSweep& sweep) {
  JsonArray points(1);
  for (const touchstone::ReflectionPoint& point : sweep.points) {
    const touchstone::ReflectionFigures f = touchstone::figuresOf(point.s11, sweep.referenceOhm);
    JsonObject entry(2);
    entry.raw("frequencyMhz", measuredNumberText(point.frequencyHz / 1e6));
    if (f.impedanceOhm) {
      JsonObject impedance(3);
      impedance.raw("real", measuredNumberText(f.impedanceOhm->real()))
          .raw("imaginary", measuredNumberText(f.impedanceOhm->imag()));
      entry.raw("impedanceOhm", impedance.close());
    } else {
      entry.null("impedanceOhm");
    }
    if (f.swr) entry.raw("swr", measuredNumberText(*f.swr));
    else entry.null("swr");
    if (f.returnLossDb) entry.raw("returnLossDb", measuredNumberText(*f.returnLossDb));
    else entry.null("returnLossDb");
    points.raw(entry.close());
  }
  JsonObject json;
  json.raw("referenceOhm", measuredNumberText(sweep.referenceOhm))
      .integer("ports", sweep.ports)
      .raw("points", points.close());
  // When no point has an SWR, both minimum keys are written as null and are never left out.
  if (const auto minimum = minimumSwrOf(sweep))
    json.raw("minimumSwr", measuredNumberText(minimum->swr))
        .raw("minimumSwrMhz", measuredNumberText(minimum->frequencyMhz));
  else json.null("minimumSwr").null("minimumSwrMhz");
  return json.close() + "\n";
}

std::string writeSweepCsv(const touchstone::MeasuredSweep& sweep) {
  std::string csv = "frequencyMhz,s11Real,s11Imaginary,resistanceOhm,reactanceOhm,swr,returnLossDb\n";
  for (const touchstone::ReflectionPoint& point : sweep.points) {
    const touchstone::ReflectionFigures f = touchstone::figuresOf(point.s11, sweep.referenceOhm);
    // A missing figure becomes an empty CSV field, so the column count stays seven on every row.
    const auto optional = [](const std::optional<double>& value) {
      return value ? measuredNumberText(*value) : std::string();
    };
    csv += measuredNumberText(point.frequencyHz / 1e6) + "," + measuredNumberText(point.s11.real()) + "," +
           measuredNumberText(point.s11.imag()) + "," +
           (f.impedanceOhm ? measuredNumberText(f.impedanceOhm->real()) : "") + "," +
           (f.impedanceOhm ? measuredNumberText(f.impedanceOhm->imag()) : "") + "," + optional(f.swr) + "," +
           optional(f.returnLossDb) + "\n";
  }
  return csv;
}

// The header reads the first and last points, so the sweep must hold at least one point.
std::string writeSweepText(const touchstone::MeasuredSweep& sweep, std::string_view fileNameUtf8) {
  std::string text = utf8Message(N_("Balayage mesuré : {}"), {fileNameUtf8}) + "\n";
  // The singular pattern is used only for one port; with more ports the text notes that only S11
  // is shown.
  text += utf8Message(
              sweep.ports == 1 ? N_("{} port, référence {} ohms, {} points de {} à {} MHz")
                               : N_("{} ports (S11), référence {} ohms, {} points de {} à {} MHz"),
              {std::to_string(sweep.ports), measuredNumberText(sweep.referenceOhm), std::to_string(sweep.points.size()),
               megahertzText(sweep.points.front().frequencyHz), megahertzText(sweep.points.back().frequencyHz)}) +
          "\n";
  if (const auto minimum = minimumSwrOf(sweep))
    text += utf8Message(N_("ROS minimal : {} à {} MHz"),
                        {fixedText(minimum->swr, 2), fixedText(minimum->frequencyMhz, 6)}) +
            "\n";
  else text += utf8Message(N_("ROS minimal : aucun (|S11| >= 1 partout)")) + "\n";
  text += "\n" +
          utf8Message(N_("    Fréquence MHz        R ohms        X ohms     ROS  Affaiblissement de retour dB")) + "\n";
  for (const touchstone::ReflectionPoint& point : sweep.points) {
    const touchstone::ReflectionFigures f = touchstone::figuresOf(point.s11, sweep.referenceOhm);
    // Columns are right-aligned to widths of 17, 14, 14, 8 and 30, and longer text is never cut.
    // For example, 144300000 Hz gives "144.300000", padded by 7 spaces.
    text += rightAligned(megahertzText(point.frequencyHz), 17) +
            rightAligned(f.impedanceOhm ? fixedText(f.impedanceOhm->real(), 2) : "-", 14) +
            rightAligned(f.impedanceOhm ? fixedText(f.impedanceOhm->imag(), 2) : "-", 14) +
            rightAligned(optionalText(f.swr, 2), 8) + rightAligned(optionalText(f.returnLossDb, 2), 30) + "\n";
  }
  return text;
}

}  // namespace exports
