// The PDF writer of a drawing: one page per sheet at true size, texts kept as text. It draws
// with cairo's PDF surface, loaded at run time (libcairo.so.2) the first time a PDF is asked for,
// so that no other run of the program maps it. Not part of the Windows build.
#pragma once

#include <string>

#include "export/drawing/drawing_page.h"

namespace exports {

// cairo could not be loaded: `missing` names the library or the function that was not found.
struct PdfWriterUnavailable {
  std::string missing;
};

// Loads cairo now, once; throws PdfWriterUnavailable.
void loadPdfWriter();

// Throws PdfWriterUnavailable, or std::runtime_error with a French message (UTF-8) when cairo
// fails to write the document.
std::string writeDrawingPdf(const DrawingDocument& document);

}  // namespace exports
