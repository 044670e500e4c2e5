#include "export/design_writers.h"
#include "export/number_text.h"

namespace app {

namespace {

std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

class JsonObject {
 public:
  explicit JsonObject(std::string indent) : indent_(std::move(indent)) {}
  JsonObject& field(const std::string& name, const std::string& valueText) {
    text_ += (text_.empty() ? "{\n" : ",\n") + indent_ + "  " + quoted(name) + ": " + valueText;
    return *this;
  }
  JsonObject& number(const std::string& name, float value) { return field(name, shortestText(value)); }
  std::string close() const { return text_.empty() ? "{}" : text_ + "\n" + indent_ + "}"; }

 private:
  std::string indent_;
  std::string text_;
};

}  // namespace

std::string writeDesignJson(const YagiSummary& d) {
  std::string elements = "[";
  for (std::size_t i = 0; i < d.elements.size(); ++i) {
    const ElementResult& e = d.elements[i];
    elements += (i == 0 ? "\n    " : ",\n    ") + JsonObject("    ")
                                                     .field("name", quoted(e.name))
                                                     .number("lengthMm", e.lengthMm)
                                                     .number("electricalLengthMm", e.electricalLengthMm)
                                                     .number("positionMm", e.positionMm)
                                                     .field("spacingMm", e.spacingMm ? shortestText(*e.spacingMm) : "null")
                                                     .close();
  }
  elements += d.elements.empty() ? "]" : "\n  ]";

  return JsonObject("")
             .number("frequencyMhz", d.frequencyMhz)
             .field("elementCount", std::to_string(d.elementCount))
             .field("units", quoted(d.units == LengthUnits::inches ? "inch" : "mm"))
             .number("elementDiameterMm", d.elementDiameterMm)
             .number("boomDiameterMm", d.boomDiameterMm)
             .field("mounting", std::to_string(d.mounting))
             .number("wavelengthMm", d.wavelengthMm)
             .number("boomCorrectionMm", d.boomCorrectionMm)
             .number("gainDbd", d.gainDbd)
             .number("beamWidthHorizontalDeg", d.beamWidthHorizontalDeg)
             .number("beamWidthVerticalDeg", d.beamWidthVerticalDeg)
             .number("boomLengthMm", d.boomLengthMm)
             .number("boomLengthWavelengths", d.boomLengthWavelengths)
             .number("stackingHorizontalMm", d.stackingHorizontalMm)
             .number("stackingVerticalMm", d.stackingVerticalMm)
             .number("bandwidthMhz", d.bandwidthMhz)
             .number("toleranceMm", d.toleranceMm)
             .field("band", d.band ? quoted(*d.band) : "null")
             .field("elements", elements)
             .close() +
         "\n";
}

}  // namespace app
