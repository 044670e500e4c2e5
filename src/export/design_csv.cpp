/*
 * Writes a design as CSV: a fixed header, then one line per listed element, with every number in
 * its shortest text.
 */
#include "export/design_writers.h"
#include "export/format/element_names.h"
#include "export/format/number_text.h"
#include "model/units.h"

namespace exports {

std::string writeDesignCsv(const yagi::YagiDesign& d) {
  std::string csv = "name,lengthMm,lengthInch,electricalLengthMm,positionMm,fromBoomEndMm,spacingMm,protrusionMm\n";
  for (int i = 0; i < yagi::listedElementCount(d); ++i) {
    const auto at = static_cast<std::size_t>(i);
    // Element 0 has no predecessor, so its spacing cell is empty. A design without protrusions
    // leaves the last cell empty on every line.
    csv += elementKeyOf(i) + "," + shortestText(d.elementLengthMm[at]) + "," +
           shortestText(model::inchesOf(d.elementLengthMm[at])) + "," + shortestText(d.electricalLengthMm[at]) + "," +
           shortestText(d.positionMm[at]) + "," + shortestText(d.boomPositionMm[at]) + "," +
           (i > 0 ? shortestText(d.spacingMm[at - 1]) : "") + "," +
           (d.protrusions ? shortestText(d.protrusions->protrusionMm[at]) : "") + "\n";
  }
  return csv;
}

}  // namespace exports
