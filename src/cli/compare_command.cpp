// yagoplan compare: every count of a range designed with the same options, side by side.
#include <vector>

#include "cli/command_runs.h"
#include "cli/design_options.h"
#include "cli/drawing_outputs.h"
#include "export/compare_writers.h"
#include "export/drawing/compare_drawing.h"
#include "model/yagi/design_warnings.h"
#include "text/cp437.h"

using namespace cp437::literals;

namespace cli {

namespace {

// Each count's design, or the yagi command's refusal of it.
std::vector<exports::ComparedCount> compareCounts(const Arguments& arguments, const DesignOptions& options) {
  std::vector<exports::ComparedCount> counts;
  for (int count = options.counts.first; count <= options.counts.last; ++count) {
    exports::ComparedCount compared;
    compared.elementCount = count;
    yagi::YagiInputs inputs = options.inputs;
    inputs.elementCount = count;
    auto design = yagi::designYagi(inputs);
    if (auto* refused = std::get_if<yagi::DesignRefusal>(&design)) {
      compared.refusal = refusalText(arguments, *refused);
    } else {
      compared.design = std::get<yagi::YagiDesign>(std::move(design));
      for (const yagi::DesignWarning& warning : yagi::designWarnings(*compared.design)) {
        compared.warningCodes.emplace_back(yagi::codeNameOf(warning.code));
        compared.warnings.push_back(fr(warning.message));
      }
    }
    counts.push_back(std::move(compared));
  }
  return counts;
}

}  // namespace

CommandOutput runCompareCommand(const Arguments& arguments, const CommandContext& context) {
  const OutputFormat format = formatOption(arguments, CommandId::compare);
  const bool drawing = format == OutputFormat::svg || format == OutputFormat::pdf;
  if (arguments.has(OptionId::pattern))
    usageError(OptionId::pattern, fr("l'option « --pattern » de « compare » demande le solveur en parallèle, "
                                     "pas encore disponible."_cp437));
  const exports::Paper paper = paperOption(arguments, format);
  const DesignOptions options = readDesignOptions(arguments, true);
  if (format == OutputFormat::pdf) requirePdfWriter();
  const std::vector<exports::ComparedCount> counts = compareCounts(arguments, options);
  switch (format) {
    case OutputFormat::json: return {exports::writeComparisonJson(options.inputs.centreFrequencyMhz, counts)};
    case OutputFormat::csv: return {exports::writeComparisonCsv(counts)};
    case OutputFormat::text: return {exports::writeComparisonText(options.inputs, counts)};
    default: break;
  }
  (void)drawing;
  return drawingOutput(exports::layOutComparison(options.inputs, counts, {drawingDate(), paper}), format);
}

}  // namespace cli
