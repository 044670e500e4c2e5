#include "export/design_writers.h"
#include "export/number_text.h"

namespace app {

namespace {
// Inches per millimetre, as the program's result tables use it.
constexpr float inchPerMm = 0.03937f;
}  // namespace

std::string writeDesignCsv(const YagiSummary& d) {
  std::string csv = "name,lengthMm,lengthInch,electricalLengthMm,positionMm,spacingMm\n";
  for (const ElementResult& e : d.elements) {
    csv += e.name + "," + shortestText(e.lengthMm) + "," +
           shortestText(static_cast<float>(double(e.lengthMm) * double(inchPerMm))) + "," +
           shortestText(e.electricalLengthMm) + "," + shortestText(e.positionMm) + "," +
           (e.spacingMm ? shortestText(*e.spacingMm) : "") + "\n";
  }
  return csv;
}

}  // namespace app
