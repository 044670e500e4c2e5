// What the builder needs at the bench beyond the element table: the cut plan from stock rods,
// the lengths grouped, the masses and the balance point of the aluminium, and the wind area and
// load. Insulators and hardware are left out.
#pragma once

#include <optional>
#include <vector>

#include "model/yagi/cut_plan.h"
#include "model/yagi/design.h"

namespace yagi {

// The boom's size is its diameter, or the edge of a square tube.
enum class BoomShape { round, square };

inline constexpr float defaultStockLengthMm = 2000;
inline constexpr float defaultStockLengthInch = 72;
inline constexpr float defaultKerfMm = 2;
inline constexpr float defaultKerfInch = 0.08f;
inline constexpr float thinBoomWallMm = 1.5f;
inline constexpr float thickBoomWallMm = 2;
inline constexpr float thickBoomFromMm = 25;  // booms of this size and more take the thick wall
inline constexpr float defaultWindSpeedKmh = 130;
inline constexpr double aluminiumDensityKgPerM3 = 2700;
inline constexpr double airDensityKgPerM3 = 1.225;
inline constexpr double cylinderDragCoefficient = 1.2;

struct WorkshopInputs {
  float stockLengthMm = defaultStockLengthMm;
  float kerfMm = defaultKerfMm;
  std::optional<float> elementWallMm;  // solid elements without it
  float boomWallMm = thinBoomWallMm;
  BoomShape boomShape = BoomShape::round;
  float windSpeedKmh = defaultWindSpeedKmh;
};

// The defaults of a design: stock and kerf in its unit, the boom's wall from its size.
WorkshopInputs workshopDefaultsOf(const YagiDesign& design);
float defaultBoomWallMm(float boomSizeMm);

// Elements of one cut length (as the element table shows it, to the hundredth of a mm).
struct LengthGroup {
  float lengthMm = 0;
  std::vector<int> elements;  // reflector 0, driven element 1, directors from 2
  float totalMm = 0;
};

struct Workshop {
  WorkshopInputs inputs;
  CutPlan cuts;  // its pieces are the elements, reflector first
  std::vector<LengthGroup> groups;
  float totalElementLengthMm = 0;
  float elementsMassKg = 0;
  float boomMassKg = 0;
  float massKg = 0;
  float balanceFromBoomEndMm = 0;  // the centre of mass, from the reflector's end of the boom
  float windAreaElementsM2 = 0;
  float windAreaBoomM2 = 0;
  float windLoadN = 0;  // broadside to the larger of the two areas
};

// The metal's cross-section of a round rod or tube (wall 0 or past the centre: solid), mm².
double roundSectionMm2(double diameterMm, double wallMm);
// The same of a square tube of that edge.
double squareSectionMm2(double edgeMm, double wallMm);
// F = 1/2 rho v^2 C A, in newtons, for an area in m² at a speed in km/h.
double windLoadNOf(double areaM2, double speedKmh);

Workshop computeWorkshop(const YagiDesign& design, const WorkshopInputs& inputs);

}  // namespace yagi
