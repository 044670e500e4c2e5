/*
 * Reads and checks a Yagi's workshop options on top of defaults taken from the design. Lengths are
 * typed in the design's unit and held in millimetres, and each refusal quotes the value as typed
 * with its unit label. The boom shape is read before the boom wall because the wall's refusal
 * names either the boom's edge or its diameter. refuseWorkshopOptionsIn gates the options by
 * output format; readWorkshopOptions does the reading.
 */
#include "cli/workshop_options.h"

#include <string>

#include "cli/command_runs.h"
#include "model/length_text.h"
#include "model/units.h"
#include "text/cp437.h"
#include "text/translation.h"

using namespace cp437::literals;

namespace cli {

namespace {

// hasWorkshopOption scans only this list, so a workshop option missing from it escapes the format
// check.
constexpr OptionId workshopOptions[] = {OptionId::stockLength, OptionId::kerf,      OptionId::elementWall,
                                        OptionId::boomWall,    OptionId::boomShape, OptionId::windSpeed};

// A length typed in the design's unit, in mm.
float lengthOption(const Arguments& arguments, OptionId id, model::LengthUnit unit) {
  const float typed = numberOption(arguments, id);
  // Only inches are converted; any other unit is taken to be millimetres already.
  return unit == model::LengthUnit::inches ? model::millimetresOfInches(typed) : typed;
}

std::string typedLength(const Arguments& arguments, OptionId id, model::LengthUnit unit) {
  // Dereferences the typed value, so it is only called for an option that was given. It shows the
  // user's own text, such as "0.06" plus " in", rather than the converted millimetres.
  return quoteTyped(*arguments.value(id)) + std::string(model::lengthUnitText(unit));
}

// A tube's wall: more than 0 and at most half its size (a solid rod).
float wallOption(const Arguments& arguments, OptionId id, float sizeMm, model::LengthUnit unit,
                 std::string_view refusal) {
  const float wallMm = lengthOption(arguments, id, unit);
  // The negated test also refuses a NaN wall, since every comparison with NaN is false. Half the
  // size is taken in double; for a 10 mm element a 5 mm wall passes, 5.1 is refused, and the
  // message gives the 5 mm limit back in the design's unit.
  if (!(wallMm > 0 && double(wallMm) <= double(sizeMm) / 2))
    refusedValue(id, utf8Text(text::translated(refusal),
                              {typedLength(arguments, id, unit),
                               utf8Text(model::lengthText(static_cast<float>(double(sizeMm) / 2), unit))}));
  return wallMm;
}

}  // namespace

bool hasWorkshopOption(const Arguments& arguments) {
  // Returns true at the first option found among the workshop options.
  for (OptionId id : workshopOptions)
    if (arguments.has(id)) return true;
  return false;
}

void refuseWorkshopOptionsIn(const Arguments& arguments, OutputFormat format) {
  // Only text, JSON, SVG and PDF carry the workshop figures; with any workshop option given, every
  // other format is a usage error.
  if (hasWorkshopOption(arguments) && format != OutputFormat::text && format != OutputFormat::json &&
      format != OutputFormat::svg && format != OutputFormat::pdf)
    usageError(
        utf8Text(_("les options d'atelier (--stock-length, --kerf, --element-wall, --boom-wall, --boom-shape, "
                   "--wind-speed) demandent « --format text », « json », « svg » ou « pdf ».")));
}

yagi::WorkshopInputs readWorkshopOptions(const Arguments& arguments, const yagi::YagiDesign& d) {
  const model::LengthUnit unit = d.inputs.units;
  // Options not given keep the design's defaults from workshopDefaultsOf.
  yagi::WorkshopInputs in = yagi::workshopDefaultsOf(d);
  if (arguments.has(OptionId::stockLength)) {
    in.stockLengthMm = lengthOption(arguments, OptionId::stockLength, unit);
    // The negated test refuses zero, negative lengths and NaN.
    if (!(in.stockLengthMm > 0))
      refusedValue(OptionId::stockLength,
                   utf8Text(_("longueur des barres refusée ({}) : elle doit être supérieure à 0."),
                            {typedLength(arguments, OptionId::stockLength, unit)}));
  }
  if (arguments.has(OptionId::kerf)) {
    in.kerfMm = lengthOption(arguments, OptionId::kerf, unit);
    // A kerf of zero is accepted; only negative values and NaN are refused.
    if (!(in.kerfMm >= 0))
      refusedValue(OptionId::kerf, utf8Text(_("trait de scie refusé ({}) : il ne peut pas être négatif."),
                                            {typedLength(arguments, OptionId::kerf, unit)}));
  }
  if (arguments.has(OptionId::elementWall))
    in.elementWallMm = wallOption(arguments, OptionId::elementWall, d.elementDiameterMm, unit,
                                  N_("paroi des éléments refusée ({}) : elle doit être supérieure à 0 et au plus la "
                                     "moitié du diamètre des éléments, soit {}."));
  // With no --boom-shape given it is "round"; any choice other than "square" maps to a round boom.
  const std::string shape = choiceOption(arguments, OptionId::boomShape, specOf(OptionId::boomShape).choices, "round");
  in.boomShape = shape == "square" ? yagi::BoomShape::square : yagi::BoomShape::round;
  if (arguments.has(OptionId::boomWall))
    in.boomWallMm =
        wallOption(arguments, OptionId::boomWall, d.boomDiameterMm, unit,
                   in.boomShape == yagi::BoomShape::square
                       ? N_("paroi du boom refusée ({}) : elle doit être supérieure à 0 et au plus la moitié de "
                            "l'arête du boom, soit {}.")
                       : N_("paroi du boom refusée ({}) : elle doit être supérieure à 0 et au plus la moitié du "
                            "diamètre du boom, soit {}."));
  if (arguments.has(OptionId::windSpeed)) {
    // The wind speed is not a length: it is taken in km/h as typed, with no unit conversion.
    in.windSpeedKmh = numberOption(arguments, OptionId::windSpeed);
    if (!(in.windSpeedKmh > 0))
      refusedValue(OptionId::windSpeed,
                   utf8Text(_("vitesse du vent refusée ({} km/h) : elle doit être supérieure à 0."),
                            {quoteTyped(*arguments.value(OptionId::windSpeed))}));
  }
  return in;
}

}  // namespace cli
