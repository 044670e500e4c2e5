#include "cli/workshop_options.h"

#include <string>

#include "cli/command_runs.h"
#include "model/length_text.h"
#include "model/units.h"
#include "text/cp437.h"

using namespace cp437::literals;

namespace cli {

namespace {

constexpr OptionId workshopOptions[] = {OptionId::stockLength, OptionId::kerf,      OptionId::elementWall,
                                        OptionId::boomWall,    OptionId::boomShape, OptionId::windSpeed};

// A length typed in the design's unit, in mm.
float lengthOption(const Arguments& arguments, OptionId id, model::LengthUnit unit) {
  const float typed = numberOption(arguments, id);
  return unit == model::LengthUnit::inches ? model::millimetresOfInches(typed) : typed;
}

std::string typedLength(const Arguments& arguments, OptionId id, model::LengthUnit unit) {
  return quoteTyped(*arguments.value(id)) + std::string(model::lengthUnitText(unit));
}

// A tube's wall: more than 0 and at most half its size (a solid rod).
float wallOption(const Arguments& arguments, OptionId id, float sizeMm, model::LengthUnit unit,
                 std::string_view refusedCp437, std::string_view sizeCp437) {
  const float wallMm = lengthOption(arguments, id, unit);
  if (!(wallMm > 0 && double(wallMm) <= double(sizeMm) / 2))
    refusedValue(id, fr(refusedCp437) + " (" + typedLength(arguments, id, unit) +
                         fr(") : elle doit être supérieure à 0 et au plus la moitié "_cp437) + fr(sizeCp437) +
                         ", soit " + fr(model::lengthText(static_cast<float>(double(sizeMm) / 2), unit)) + ".");
  return wallMm;
}

}  // namespace

bool hasWorkshopOption(const Arguments& arguments) {
  for (OptionId id : workshopOptions)
    if (arguments.has(id)) return true;
  return false;
}

void refuseWorkshopOptionsIn(const Arguments& arguments, OutputFormat format) {
  if (hasWorkshopOption(arguments) && format != OutputFormat::text && format != OutputFormat::json &&
      format != OutputFormat::svg && format != OutputFormat::pdf)
    usageError(
        fr("les options d'atelier (--stock-length, --kerf, --element-wall, --boom-wall, --boom-shape, "
           "--wind-speed) demandent « --format text », « json », « svg » ou « pdf »."_cp437));
}

yagi::WorkshopInputs readWorkshopOptions(const Arguments& arguments, const yagi::YagiDesign& d) {
  const model::LengthUnit unit = d.inputs.units;
  yagi::WorkshopInputs in = yagi::workshopDefaultsOf(d);
  if (arguments.has(OptionId::stockLength)) {
    in.stockLengthMm = lengthOption(arguments, OptionId::stockLength, unit);
    if (!(in.stockLengthMm > 0))
      refusedValue(OptionId::stockLength, fr("longueur des barres refusée ("_cp437) +
                                              typedLength(arguments, OptionId::stockLength, unit) +
                                              fr(") : elle doit être supérieure à 0."_cp437));
  }
  if (arguments.has(OptionId::kerf)) {
    in.kerfMm = lengthOption(arguments, OptionId::kerf, unit);
    if (!(in.kerfMm >= 0))
      refusedValue(OptionId::kerf, fr("trait de scie refusé ("_cp437) + typedLength(arguments, OptionId::kerf, unit) +
                                       fr(") : il ne peut pas être négatif."_cp437));
  }
  if (arguments.has(OptionId::elementWall))
    in.elementWallMm = wallOption(arguments, OptionId::elementWall, d.elementDiameterMm, unit,
                                  "paroi des éléments refusée"_cp437, "du diamètre des éléments"_cp437);
  const std::string shape = choiceOption(arguments, OptionId::boomShape, specOf(OptionId::boomShape).choices, "round");
  in.boomShape = shape == "square" ? yagi::BoomShape::square : yagi::BoomShape::round;
  if (arguments.has(OptionId::boomWall))
    in.boomWallMm =
        wallOption(arguments, OptionId::boomWall, d.boomDiameterMm, unit, "paroi du boom refusée"_cp437,
                   in.boomShape == yagi::BoomShape::square ? "de l'arête du boom"_cp437 : "du diamètre du boom"_cp437);
  if (arguments.has(OptionId::windSpeed)) {
    in.windSpeedKmh = numberOption(arguments, OptionId::windSpeed);
    if (!(in.windSpeedKmh > 0))
      refusedValue(OptionId::windSpeed, fr("vitesse du vent refusée ("_cp437) +
                                            quoteTyped(*arguments.value(OptionId::windSpeed)) +
                                            fr(" km/h) : elle doit être supérieure à 0."_cp437));
  }
  return in;
}

}  // namespace cli
