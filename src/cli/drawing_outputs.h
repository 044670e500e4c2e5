// What the drawing outputs of every command share: the paper, the date, cairo for a PDF, and
// the drawing written in the format asked for.
#pragma once

#include "cli/arguments.h"
#include "cli/command_runs.h"
#include "export/drawing/drawing_page.h"
#include "model/calendar_date.h"

namespace cli {

// --paper (A4 by default); a usage error for a format that is not a drawing.
exports::Paper paperOption(const Arguments& arguments, OutputFormat format);

// The drawing's date: SOURCE_DATE_EPOCH's day in universal time when it is set (for output that
// is the same at every run), else today.
model::CalendarDate drawingDate();

// cairo, which writes the PDF, loaded before anything else is done; a refusal where there is none.
void requirePdfWriter();

// The document as an SVG or a PDF (binary).
CommandOutput drawingOutput(const exports::DrawingDocument& document, OutputFormat format);

}  // namespace cli
