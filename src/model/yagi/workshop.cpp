/*
 * Derives the bench figures for a design. computeWorkshop cuts the listed elements from stock with
 * planCuts and groups them by printed length. It then sums the masses, the balance point and the
 * wind load from the element and boom cross-sections. workshopDefaultsOf supplies the inputs it
 * starts from, with stock and kerf in the design's unit.
 */
#include "model/yagi/workshop.h"

#include <algorithm>
#include <cmath>

#include "model/units.h"

namespace yagi {

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double mm3PerM3 = 1e9;
constexpr double mm2PerM2 = 1e6;
constexpr double kmhPerMs = 3.6;

// Lengths that print alike in the element table are one group.
long hundredthsOf(float lengthMm) { return std::lround(double(lengthMm) * 100.0); }

std::vector<LengthGroup> groupsOf(const YagiDesign& d) {
  std::vector<LengthGroup> groups;
  for (int i = 0; i < listedElementCount(d); ++i) {
    const float length = d.elementLengthMm[static_cast<std::size_t>(i)];
    auto group = std::find_if(groups.begin(), groups.end(),
                              [&](const LengthGroup& g) { return hundredthsOf(g.lengthMm) == hundredthsOf(length); });
    // A group keeps its first member's length. For example, 1010.004 and 1010.001 mm both round to
    // 101000 hundredths and share one group, whose total is 2020.008 mm.
    if (group == groups.end()) group = groups.insert(groups.end(), LengthGroup{length, {}, 0});
    group->elements.push_back(i);
  }
  for (LengthGroup& g : groups) g.totalMm = static_cast<float>(double(g.lengthMm) * double(g.elements.size()));
  // The longest group comes first, and element indices inside each group stay 0-based in list
  // order.
  std::stable_sort(groups.begin(), groups.end(),
                   [](const LengthGroup& a, const LengthGroup& b) { return a.lengthMm > b.lengthMm; });
  return groups;
}

}  // namespace

// For example, a 25 mm boom takes a 2 mm wall and a 24.9 mm boom a 1.5 mm wall.
float defaultBoomWallMm(float boomSizeMm) { return boomSizeMm >= thickBoomFromMm ? thickBoomWallMm : thinBoomWallMm; }

WorkshopInputs workshopDefaultsOf(const YagiDesign& design) {
  WorkshopInputs inputs;
  // An inch design gets 72 in stock and a 0.08 in kerf, both converted to mm, while a millimetre
  // design keeps 2000 mm and 2 mm.
  if (design.inputs.units == model::LengthUnit::inches) {
    inputs.stockLengthMm = model::millimetresOfInches(defaultStockLengthInch);
    inputs.kerfMm = model::millimetresOfInches(defaultKerfInch);
  }
  inputs.boomWallMm = defaultBoomWallMm(design.boomDiameterMm);
  return inputs;
}

double roundSectionMm2(double diameterMm, double wallMm) {
  // A wall of 0, a negative wall or one reaching past the centre gives a solid section. For
  // example, 20 mm with a 1.5 mm wall has a 17 mm bore and π/4 × (400 − 289) ≈ 87.2 mm².
  const double bore = wallMm > 0 ? std::max(0.0, diameterMm - 2 * wallMm) : 0;
  return pi / 4 * (diameterMm * diameterMm - bore * bore);
}

double squareSectionMm2(double edgeMm, double wallMm) {
  const double bore = wallMm > 0 ? std::max(0.0, edgeMm - 2 * wallMm) : 0;
  return edgeMm * edgeMm - bore * bore;
}

double windLoadNOf(double areaM2, double speedKmh) {
  const double speedMs = speedKmh / kmhPerMs;
  // For example, 130 km/h is 36.1 m/s, which gives about 958 N per square metre.
  return 0.5 * airDensityKgPerM3 * speedMs * speedMs * cylinderDragCoefficient * areaM2;
}

Workshop computeWorkshop(const YagiDesign& d, const WorkshopInputs& inputs) {
  Workshop w;
  w.inputs = inputs;
  const auto count = static_cast<std::size_t>(listedElementCount(d));
  // Only the listed elements count toward cuts, total length, mass and moment.
  const std::vector<float> lengths(d.elementLengthMm.begin(), d.elementLengthMm.begin() + std::ptrdiff_t(count));
  w.cuts = planCuts(lengths, inputs.stockLengthMm, inputs.kerfMm);
  w.groups = groupsOf(d);

  const double kgPerMm3 = aluminiumDensityKgPerM3 / mm3PerM3;
  const double elementSection = roundSectionMm2(d.elementDiameterMm, inputs.elementWallMm.value_or(0));
  const double boomSection = inputs.boomShape == BoomShape::square
                                 ? squareSectionMm2(d.boomDiameterMm, inputs.boomWallMm)
                                 : roundSectionMm2(d.boomDiameterMm, inputs.boomWallMm);
  double lengthMm = 0;
  double momentKgMm = 0;  // about the reflector's end of the boom
  for (std::size_t i = 0; i < count; ++i) {
    lengthMm += double(lengths[i]);
    // Each element's mass acts at its boom position, measured from the reflector's end.
    momentKgMm += double(lengths[i]) * elementSection * kgPerMm3 * double(d.boomPositionMm[i]);
  }
  const double elementsKg = lengthMm * elementSection * kgPerMm3;
  const double boomKg = double(d.boomToCutMm) * boomSection * kgPerMm3;
  // The boom is taken as a uniform tube from the reflector's end, its mass acting at half its cut
  // length.
  momentKgMm += boomKg * double(d.boomToCutMm) / 2;
  w.totalElementLengthMm = static_cast<float>(lengthMm);
  w.elementsMassKg = static_cast<float>(elementsKg);
  w.boomMassKg = static_cast<float>(boomKg);
  w.massKg = static_cast<float>(elementsKg + boomKg);
  // With no metal at all, the balance is 0 instead of a division by zero.
  w.balanceFromBoomEndMm = elementsKg + boomKg > 0 ? static_cast<float>(momentKgMm / (elementsKg + boomKg)) : 0;

  const double elementsArea = lengthMm * double(d.elementDiameterMm) / mm2PerM2;
  const double boomArea = double(d.boomToCutMm) * double(d.boomDiameterMm) / mm2PerM2;
  w.windAreaElementsM2 = static_cast<float>(elementsArea);
  w.windAreaBoomM2 = static_cast<float>(boomArea);
  // The load uses the larger of the two areas, not their sum.
  w.windLoadN = static_cast<float>(windLoadNOf(std::max(elementsArea, boomArea), inputs.windSpeedKmh));
  return w;
}

}  // namespace yagi
