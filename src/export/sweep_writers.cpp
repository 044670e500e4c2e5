#include "export/sweep_writers.h"

#include <cstdio>

#include "export/format/json_writer.h"
#include "export/format/number_text.h"
#include "model/touchstone/reflection_figures.h"
#include "text/cp437.h"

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

std::string utf8(std::string_view cp437Text) { return cp437::textToUtf8(cp437Text); }

}  // namespace

std::string measuredNumberText(double value) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.10g", value == 0 ? 0.0 : value);
  return buffer;
}

std::optional<SweepMinimum> minimumSwrOf(const touchstone::MeasuredSweep& sweep) {
  std::optional<SweepMinimum> minimum;
  for (const touchstone::ReflectionPoint& point : sweep.points) {
    const auto swr = touchstone::figuresOf(point.s11, sweep.referenceOhm).swr;
    if (swr && (!minimum || *swr < minimum->swr)) minimum = SweepMinimum{*swr, point.frequencyHz / 1e6};
  }
  return minimum;
}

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

std::string writeSweepText(const touchstone::MeasuredSweep& sweep, std::string_view fileNameUtf8) {
  std::string text = utf8("Balayage mesuré : "_cp437) + std::string(fileNameUtf8) + "\n";
  text += std::to_string(sweep.ports) + utf8(sweep.ports == 1 ? " port"_cp437 : " ports (S11)"_cp437) +
          utf8(", référence "_cp437) + measuredNumberText(sweep.referenceOhm) + " ohms, " +
          std::to_string(sweep.points.size()) + utf8(" points de "_cp437) +
          megahertzText(sweep.points.front().frequencyHz) + utf8(" à "_cp437) +
          megahertzText(sweep.points.back().frequencyHz) + " MHz\n";
  if (const auto minimum = minimumSwrOf(sweep))
    text += utf8("ROS minimal : "_cp437) + fixedText(minimum->swr, 2) + utf8(" à "_cp437) +
            fixedText(minimum->frequencyMhz, 6) + " MHz\n";
  else text += utf8("ROS minimal : aucun (|S11| >= 1 partout)\n"_cp437);
  text += utf8("\n    Fréquence MHz        R ohms        X ohms     ROS  Affaiblissement de retour dB\n"_cp437);
  for (const touchstone::ReflectionPoint& point : sweep.points) {
    const touchstone::ReflectionFigures f = touchstone::figuresOf(point.s11, sweep.referenceOhm);
    text += rightAligned(megahertzText(point.frequencyHz), 17) +
            rightAligned(f.impedanceOhm ? fixedText(f.impedanceOhm->real(), 2) : "-", 14) +
            rightAligned(f.impedanceOhm ? fixedText(f.impedanceOhm->imag(), 2) : "-", 14) +
            rightAligned(optionalText(f.swr, 2), 8) + rightAligned(optionalText(f.returnLossDb, 2), 30) + "\n";
  }
  return text;
}

}  // namespace exports
