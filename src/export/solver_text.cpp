/*
 * Formats a SolverResult as a French text block that opens with a blank line. It lists the
 * radiation pattern's gain, front-to-back ratio and beam widths, the feed impedance and SWR, then
 * the noise figures when the result has them. It ends with one right-aligned row per sweep point.
 * Every number goes through figure, and every line through utf8Line with its translated pattern.
 */
#include <cmath>

#include "export/design_writers.h"
#include "export/format/translated_text.h"
#include "model/number_format.h"
#include "text/translation.h"
#include "text/trim.h"

using namespace cp437::literals;

namespace exports {

namespace {

// The value is narrowed to float before formatting, and the picture's padding is trimmed, so the
// figure never starts with spaces.
std::string figure(double value, const char* picture = "#######.##") {
  return std::string(text::trimSpaces(model::formatPicture(picture, static_cast<float>(value))));
}

// A non-finite SWR, whether infinite or NaN, prints as "-" and never goes through the picture.
std::string swrText(float swr) { return std::isfinite(swr) ? figure(swr) : std::string("-"); }

// "52.60 + j10.40" or "52.60 - j10.40" ohms.
std::string impedanceText(const FeedImpedance& z) {
  // The sign goes into the separator and the reactance is written by its absolute value, so -10.4
  // gives " - j10.40" and never "+ j-10.40".
  return figure(z.realOhm) + (z.imaginaryOhm < 0 ? " - j" : " + j") + figure(std::fabs(z.imaginaryOhm));
}

}  // namespace

std::string writeSolverText(const SolverResult& s) {
  const RadiationPattern& p = s.pattern;
  std::string text = "\n" + utf8Line(N_("  CALCUL PAR NEC2C, en espace libre"));
  text += utf8Line(N_("  Gain .................................. {} dBi"), {figure(p.forwardGainDbi)});
  text += utf8Line(N_("  Rapport avant/arrière ................. {} dB"), {figure(p.frontToBackDb)});
  text += utf8Line(N_("  Ouvertures à -3 dB, plans E et H ...... {}° et {}°"),
                   {figure(p.ePlaneWidthDeg, "###.#"), figure(p.hPlaneWidthDeg, "###.#")});
  text += utf8Line(N_("  Impédance au centre de l'élément ...... {} ohms"), {impedanceText(s.feed)});
  text += utf8Line(N_("  ROS à 50 ohms (balun 4:1) ............. {}"), {swrText(s.swr)});
  // The three noise lines appear only when the result carries noise figures.
  if (s.noise) {
    const NoiseFigures& n = *s.noise;
    text += utf8Line(N_("  Ciel {} K, sol {} K, élévation {}°"),
                     {figure(n.skyTemperatureK, "#####.#"), figure(n.earthTemperatureK, "#####.#"),
                      figure(n.chosen.elevationDeg, "##.#")});
    text += utf8Line(N_("  Température d'antenne ................. {} K"),
                     {figure(n.chosen.antennaTemperatureK, "#####.#")});
    text += utf8Line(N_("  G/T ................................... {} dB/K"), {figure(n.chosen.gOverTDb)});
  }
  text += "\n" + utf8Line(N_("        MHz   Gain dBi   AV/AR dB   ROS"));
  for (const SweepPoint& point : s.sweep) {
    const std::string columns[] = {figure(point.frequencyMhz, "#####.###"), figure(point.gainDbi),
                                   figure(point.frontToBackDb), swrText(point.swr)};
    // Each column is right-aligned to its width and is never cut when it is wider. For example, a
    // 7-character frequency gets 4 spaces in its 11-wide column. The leading space and these
    // widths line the rows up under the header.
    const std::size_t widths[] = {11, 11, 11, 6};
    text += " ";
    for (std::size_t i = 0; i < 4; ++i)
      text += std::string(widths[i] > columns[i].size() ? widths[i] - columns[i].size() : 0, ' ') + columns[i];
    text += "\n";
  }
  return text;
}

}  // namespace exports
