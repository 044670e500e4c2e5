#include "export/design_writers.h"
#include "export/element_names.h"
#include "export/json_writer.h"
#include "shell/bands.h"

namespace exports {

const char* unitNameOf(shell::LengthUnit unit) { return unit == shell::LengthUnit::inches ? "inch" : "mm"; }

std::string writeDesignJson(const yagi::YagiDesign& d) {
  JsonArray elements(1);
  for (int i = 0; i < yagi::listedElementCount(d); ++i) {
    const auto at = static_cast<std::size_t>(i);
    JsonObject element(2);
    element.string("name", elementKeyOf(i))
        .number("lengthMm", d.elementLengthMm[at])
        .number("electricalLengthMm", d.electricalLengthMm[at])
        .number("positionMm", d.positionMm[at]);
    if (i > 0) element.number("spacingMm", d.spacingMm[at - 1]);
    else element.null("spacingMm");
    if (d.protrusions) element.number("protrusionMm", d.protrusions->protrusionMm[at]);
    else element.null("protrusionMm");
    elements.raw(element.close());
  }

  JsonObject design;
  design.number("frequencyMhz", d.inputs.centreFrequencyMhz)
      .integer("elementCount", d.inputs.elementCount)
      .string("units", unitNameOf(d.inputs.units))
      .number("elementDiameterMm", d.elementDiameterMm)
      .number("boomDiameterMm", d.boomDiameterMm)
      .integer("mounting", yagi::choiceNumberOf(d.inputs.mounting))
      .number("wavelengthMm", d.wavelengthMm)
      .number("boomCorrectionMm", d.boomCorrection.correctionMm)
      .number("gainDbd", d.gainDbd)
      .number("beamWidthHorizontalDeg", d.beamWidthHorizontalDeg)
      .number("beamWidthVerticalDeg", d.beamWidthVerticalDeg)
      .number("boomLengthMm", d.boomLengthMm)
      .number("boomLengthWavelengths", d.boomLengthWl)
      .number("stackingHorizontalMm", d.stackingHorizontalMm)
      .number("stackingVerticalMm", d.stackingVerticalMm)
      .number("bandwidthMhz", d.bandwidthMhz)
      .number("toleranceMm", d.toleranceMm);
  if (d.band) design.string("band", shell::bands[*d.band].name);
  else design.null("band");
  if (d.protrusions) design.number("shoulderMm", d.protrusions->shoulderLengthMm);
  else design.null("shoulderMm");
  design.raw("elements", elements.close());
  return design.close() + "\n";
}

}  // namespace exports
