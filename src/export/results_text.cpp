/*
 * Builds a design's results file body from its result lines, each text item translated.
 */
#include "export/design_writers.h"
#include "export/format/translated_text.h"
#include "model/yagi/result_lines.h"

namespace exports {

std::string writeResultsBody(const yagi::YagiDesign& design) {
  return model::fileTextOf(translatedLines(yagi::resultsFileLines(design)));
}

}  // namespace exports
