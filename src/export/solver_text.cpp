#include <cmath>

#include "export/design_writers.h"
#include "model/number_format.h"
#include "text/trim.h"

namespace exports {

namespace {

std::string figure(double value, const char* picture = "#######.##") {
  return std::string(text::trimSpaces(model::formatPicture(picture, static_cast<float>(value))));
}

std::string swrText(float swr) { return std::isfinite(swr) ? figure(swr) : std::string("-"); }

// "52.60 + j10.40" or "52.60 - j10.40" ohms.
std::string impedanceText(const FeedImpedance& z) {
  return figure(z.realOhm) + (z.imaginaryOhm < 0 ? " - j" : " + j") + figure(std::fabs(z.imaginaryOhm));
}

}  // namespace

std::string writeSolverText(const SolverResult& s) {
  const RadiationPattern& p = s.pattern;
  std::string text = "\n  CALCUL PAR NEC2C, en espace libre\n";
  text += "  Gain .................................. " + figure(p.forwardGainDbi) + " dBi\n";
  text += "  Rapport avant/arrière ................. " + figure(p.frontToBackDb) + " dB\n";
  text += "  Ouvertures à -3 dB, plans E et H ...... " + figure(p.ePlaneWidthDeg, "###.#") + "° et " +
          figure(p.hPlaneWidthDeg, "###.#") + "°\n";
  text += "  Impédance au centre de l'élément ...... " + impedanceText(s.feed) + " ohms\n";
  text += "  ROS à 50 ohms (balun 4:1) ............. " + swrText(s.swr) + "\n";
  if (s.noise) {
    const NoiseFigures& n = *s.noise;
    text += "  Ciel " + figure(n.skyTemperatureK, "#####.#") + " K, sol " + figure(n.earthTemperatureK, "#####.#") +
            " K, élévation " + figure(n.chosen.elevationDeg, "##.#") + "°\n";
    text += "  Température d'antenne ................. " + figure(n.chosen.antennaTemperatureK, "#####.#") + " K\n";
    text += "  G/T ................................... " + figure(n.chosen.gOverTDb) + " dB/K\n";
  }
  text += "\n        MHz   Gain dBi   AV/AR dB   ROS\n";
  for (const SweepPoint& point : s.sweep) {
    const std::string columns[] = {figure(point.frequencyMhz, "#####.###"), figure(point.gainDbi),
                                   figure(point.frontToBackDb), swrText(point.swr)};
    const std::size_t widths[] = {11, 11, 11, 6};
    text += " ";
    for (std::size_t i = 0; i < 4; ++i)
      text += std::string(widths[i] > columns[i].size() ? widths[i] - columns[i].size() : 0, ' ') + columns[i];
    text += "\n";
  }
  return text;
}

}  // namespace exports
