/*
 * Gives every drawing command the same paper choice, drawing date, PDF check and writing step.
 * drawingDate prefers SOURCE_DATE_EPOCH, read as whole seconds, over the local clock.
 * requirePdfWriter refuses a PDF on Windows and in the browser build, and elsewhere tries to load
 * cairo. drawingOutput writes SVG for every format except PDF.
 */
#include "cli/drawing_outputs.h"

#include <cstdlib>
#include <stdexcept>

#include "export/drawing/pdf_writer.h"
#include "export/drawing/svg_writer.h"
#include "platform/clock/local_clock.h"
#include "text/cp437.h"

using namespace cp437::literals;

namespace cli {

exports::Paper paperOption(const Arguments& arguments, OutputFormat format) {
  const std::string paper = choiceOption(arguments, OptionId::paper, specOf(OptionId::paper).choices,
                                         specOf(OptionId::paper).choices.front());
  // A --paper given with a format that is not a drawing is a usage error; without it the default
  // paper is returned without complaint.
  if (arguments.has(OptionId::paper) && format != OutputFormat::svg && format != OutputFormat::pdf)
    usageError(utf8Text(_("l'option « --paper » demande « --format svg » ou « pdf ».")));
  return paper == "letter" ? exports::letterLandscape : exports::a4Landscape;
}

model::CalendarDate drawingDate() {
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  if (epoch == nullptr || *epoch == 0) {
    // A clock that cannot be read leaves the date empty.
    const auto now = platform::readLocalClock();
    return now ? now->date : model::CalendarDate{};
  }
  char* end = nullptr;
  const long long seconds = std::strtoll(epoch, &end, 10);
  // strtoll skips leading spaces and takes a sign, so the first character must be a digit:
  // "12abc", " 12" and "-5" are all refused.
  if (*end != 0 || *epoch < '0' || *epoch > '9' || seconds < 0)
    refusedValue(utf8Text(_("SOURCE_DATE_EPOCH refusée ({}) : un nombre entier de secondes depuis 1970 est demandé."),
                          {quoteTyped(epoch)}));
  const auto when = model::calendarTimeOf(seconds);
  // calendarTimeOf gives nothing for seconds it cannot place in the calendar.
  if (!when) refusedValue(utf8Text(_("SOURCE_DATE_EPOCH refusée ({}) : date hors calendrier."), {quoteTyped(epoch)}));
  return when->date;
}

void requirePdfWriter() {
#ifdef _WIN32
  refusedValue(utf8Text(_("le plan en PDF n'est pas disponible dans la version Windows : utilisez --format svg.")));
#elif defined(__EMSCRIPTEN__)
  refusedValue(OptionId::format,
               utf8Text(_("le plan en PDF n'est pas disponible dans la page web : utilisez --format svg.")));
#else
  try {
    exports::loadPdfWriter();
  } catch (const exports::PdfWriterUnavailable&) {
    refusedValue(utf8Text(_(
        "le plan en PDF demande la bibliothèque cairo : installez le paquet « libcairo2 » (apt install libcairo2).")));
  }
#endif
}

CommandOutput drawingOutput(const exports::DrawingDocument& document, OutputFormat format) {
  if (format != OutputFormat::pdf) return {exports::writeDrawingSvg(document)};
#if defined(_WIN32) || defined(__EMSCRIPTEN__)
  return {};
#else
  try {
    return {exports::writeDrawingPdf(document), true};
  } catch (const std::runtime_error& error) {
    // Any runtime_error from the PDF writer becomes an OutputFailure carrying its message.
    throw OutputFailure{error.what()};
  }
#endif
}

}  // namespace cli
