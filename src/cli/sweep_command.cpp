// yagoplan sweep FILE: an analyser's measured sweep, read and shown in the format asked for.
#include "cli/command_runs.h"
#include "cli/drawing_outputs.h"
#include "cli/measured_sweep_file.h"
#include "export/drawing/sweep_drawing.h"
#include "export/sweep_writers.h"
#include "platform/locale/user_locale.h"
#include "text/cp437.h"

using namespace cp437::literals;

namespace cli {

// Every check that needs only the options runs before the file is read: first the format, then the
// paper, then the operand, then the PDF writer when PDF is asked. A missing operand or writer is
// therefore reported without opening anything.
CommandOutput runSweepCommand(const Arguments& arguments, const CommandContext&) {
  const OutputFormat format = formatOption(arguments, CommandId::sweep);
  const exports::Paper paper = paperOption(arguments, format);
  if (!arguments.operand) usageError(utf8Text(_("la commande « sweep » demande le fichier mesuré (Touchstone).")));
  if (format == OutputFormat::pdf) requirePdfWriter();
  const touchstone::MeasuredSweep sweep = readMeasuredSweepFile(*arguments.operand);
  // The operand is a path in the locale's encoding. It is made UTF-8 once, used as it is by the
  // text writer, and brought to CP437 for the drawing.
  const std::string nameUtf8 = platform::utf8FromLocale(*arguments.operand);
  switch (format) {
    case OutputFormat::json: return {exports::writeSweepJson(sweep)};
    case OutputFormat::csv: return {exports::writeSweepCsv(sweep)};
    case OutputFormat::svg:
    case OutputFormat::pdf: {
      // SVG and PDF share one layout, stamped with drawingDate and the paper option; drawingOutput
      // renders it in the format asked.
      exports::SweepDrawingOptions options;
      options.date = drawingDate();
      options.paper = paper;
      return drawingOutput(exports::layOutSweepDrawing(sweep, cp437::textFromUtf8(nameUtf8), options), format);
    }
    // Every format not named above, text among them, leaves the switch and gets the plain text
    // writer.
    default: break;
  }
  return {exports::writeSweepText(sweep, nameUtf8)};
}

}  // namespace cli
