/*
 * Renders a DrawingDocument to PDF bytes through cairo's PDF surface, whose functions come from a
 * CairoLibrary table loaded at run time. writeDrawingPdf creates a stream surface sized to the
 * paper in points that appends every chunk to a string, sets metadata when that optional function
 * was found, then scales a context so one user unit is one millimetre. PageDrawer is visited over
 * each page's items in order, and the page is shown after its items. The context's status is read
 * before it is destroyed and the surface's after it is finished, and either failure throws.
 */
#include "export/drawing/pdf_writer.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <type_traits>
#include <variant>

#include "export/drawing/cairo_library.h"
#include "text/cp437.h"
#include "version.h"

using namespace cp437::literals;

namespace exports {

namespace {

// 72 points per inch over 25.4 mm per inch: a 210 mm width becomes about 595.3 points.
constexpr double pointsPerMm = 72.0 / 25.4;
constexpr const char* fontFamily = "sans-serif";

// Each call asks loadCairoLibrary; when it returns null, `missing` carries what it reported into
// the thrown PdfWriterUnavailable.
const CairoLibrary& cairoLibrary() {
  std::string missing;
  const CairoLibrary* library = loadCairoLibrary(missing);
  if (library == nullptr) throw PdfWriterUnavailable{missing};
  return *library;
}

// Stream callback of the PDF surface: closure is the std::string from writeDrawingPdf, and each
// chunk cairo emits is appended in order, so the string ends up holding the whole file. It always
// reports success.
cairo_status_t appendToString(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// Visitor for std::visit over DrawingItem, one overload per alternative, each drawing onto the
// same context in millimetres. The group markers draw nothing.
class PageDrawer {
 public:
  PageDrawer(const CairoLibrary& c, cairo_t* cr) : c_(c), cr_(cr) {}

  void operator()(const DrawnText& t) {
    // The item's text is held as CP437; cairo's text calls take UTF-8.
    const std::string utf8 = cp437::textToUtf8(t.text);
    c_.cairo_select_font_face(cr_, fontFamily, CAIRO_FONT_SLANT_NORMAL,
                              t.style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    c_.cairo_set_font_size(cr_, t.style.fontMm);
    cairo_text_extents_t extents{};
    c_.cairo_text_extents(cr_, utf8.c_str(), &extents);
    // The anchor offset comes from the advance width measured at the face and size just selected:
    // end shifts by the full width, middle by half, start by none.
    const double shift = t.style.anchor == TextAnchor::middle ? extents.x_advance / 2
                         : t.style.anchor == TextAnchor::end  ? extents.x_advance
                                                              : 0;
    // save and restore confine the translation, rotation and black source to this text, so the
    // next item starts again from the page's millimetre scale.
    c_.cairo_save(cr_);
    c_.cairo_set_source_rgb(cr_, 0, 0, 0);
    c_.cairo_translate(cr_, t.x, t.y);
    // Rotation turns about the anchor point, after the translation, so the anchor shift runs along
    // the rotated baseline.
    if (t.style.rotateDeg != 0) c_.cairo_rotate(cr_, t.style.rotateDeg * std::numbers::pi / 180);
    c_.cairo_move_to(cr_, -shift, 0);
    c_.cairo_show_text(cr_, utf8.c_str());
    c_.cairo_restore(cr_);
  }
  void operator()(const DrawnLine& l) {
    c_.cairo_new_path(cr_);
    c_.cairo_move_to(cr_, l.x1, l.y1);
    c_.cairo_line_to(cr_, l.x2, l.y2);
    stroke(l.stroke);
  }
  void operator()(const DrawnRect& r) {
    c_.cairo_new_path(cr_);
    c_.cairo_rectangle(cr_, r.x, r.y, r.width, r.height);
    // The fill preserves the path so the stroke traces the same rectangle; the new_path after
    // clears it when only the fill ran.
    if (r.filled) fill(r.fill, 1);
    if (r.stroked) stroke(r.stroke);
    c_.cairo_new_path(cr_);
  }
  void operator()(const DrawnCircle& circle) {
    c_.cairo_new_path(cr_);
    // A full circle from 0 to 2π radians, stroked only, never filled.
    c_.cairo_arc(cr_, circle.cx, circle.cy, circle.radius, 0, 2 * std::numbers::pi);
    stroke(circle.stroke);
  }
  void operator()(const DrawnPath& p) {
    // An empty path draws nothing; a single point starts a path with no segments.
    if (p.points.empty()) return;
    c_.cairo_new_path(cr_);
    c_.cairo_move_to(cr_, p.points.front().x, p.points.front().y);
    for (std::size_t i = 1; i < p.points.size(); ++i) c_.cairo_line_to(cr_, p.points[i].x, p.points[i].y);
    if (p.closed) c_.cairo_close_path(cr_);
    // The fill opacity comes from the path, while the stroke is always opaque.
    if (p.filled) fill(p.fill, p.fillOpacity);
    stroke(p.stroke);
  }
  void operator()(const GroupStart&) {}
  void operator()(const GroupEnd&) {}

 private:
  void setColour(Colour colour, double alpha) {
    // Colour channels run 0 to 255 and cairo takes 0 to 1, so 128 becomes about 0.502.
    c_.cairo_set_source_rgba(cr_, colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0, alpha);
  }
  // Fills the current path and keeps it for the stroke.
  void fill(Colour colour, double alpha) {
    setColour(colour, alpha);
    c_.cairo_fill_preserve(cr_);
  }
  void stroke(const Stroke& s) {
    setColour(s.colour, 1);
    c_.cairo_set_line_width(cr_, s.widthMm);
    // A single dash length gives equal on and off runs. The dash is context state, so a width of
    // zero or less clears any dash left by an earlier item.
    if (s.dashMm > 0) {
      const double dashes[] = {s.dashMm};
      c_.cairo_set_dash(cr_, dashes, 1, 0);
    } else {
      c_.cairo_set_dash(cr_, nullptr, 0, 0);
    }
    c_.cairo_stroke(cr_);
  }

  const CairoLibrary& c_;
  cairo_t* cr_;
};

[[noreturn]] void failWith(const CairoLibrary& c, cairo_status_t status) {
  // cairo's own text for the status is put inside a French message; the literal is CP437 and
  // converted to UTF-8.
  throw std::runtime_error(cp437::textToUtf8("cairo n'a pas pu écrire le PDF ("_cp437) +
                           c.cairo_status_to_string(status) + ")");
}

}  // namespace

// Called only for its throw, so a caller learns of a missing cairo before drawing anything.
void loadPdfWriter() { cairoLibrary(); }

std::string writeDrawingPdf(const DrawingDocument& document) {
  const CairoLibrary& c = cairoLibrary();
  std::string pdf;
  // Both are destroyed on every way out, a throw from the drawing included.
  const auto destroySurface = [&c](cairo_surface_t* surface) { c.cairo_surface_destroy(surface); };
  // pdf is declared first, so it is destroyed after the surface that writes into it.
  const std::unique_ptr<cairo_surface_t, decltype(destroySurface)> surface(
      c.cairo_pdf_surface_create_for_stream(appendToString, &pdf, document.paper.widthMm * pointsPerMm,
                                            document.paper.heightMm * pointsPerMm),
      destroySurface);
  // The status is checked rather than the pointer, since cairo reports a failed creation through
  // the surface's status.
  if (const cairo_status_t status = c.cairo_surface_status(surface.get()); status != CAIRO_STATUS_SUCCESS)
    failWith(c, status);
  // The metadata function is optional in the loaded table; when it is null the PDF gets no title,
  // creator or dates.
  if (c.cairo_pdf_surface_set_metadata) {
    c.cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE,
                                     cp437::textToUtf8(document.title).c_str());
    c.cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR,
                                     ("YAGOPLAN " + std::string(programVersion)).c_str());
    // The drawing's own date, so that the same drawing gives the same file.
    const std::string date = model::isoDateText(document.date) + "T00:00:00";
    c.cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATE_DATE, date.c_str());
    c.cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_MOD_DATE, date.c_str());
  }
  // Filled inside the block so the status is read while the context is still alive.
  cairo_status_t drawn = CAIRO_STATUS_SUCCESS;
  {
    const auto destroyContext = [&c](cairo_t* cr) { c.cairo_destroy(cr); };
    const std::unique_ptr<cairo_t, decltype(destroyContext)> cr(c.cairo_create(surface.get()), destroyContext);
    // From here one user unit is one millimetre, matching the items' coordinates.
    c.cairo_scale(cr.get(), pointsPerMm, pointsPerMm);
    PageDrawer drawer(c, cr.get());
    for (const DrawingPage& page : document.pages) {
      for (const DrawingItem& item : page.items()) std::visit(drawer, item);
      // show_page ends each DrawingPage, giving one PDF page per sheet, all at the surface's size.
      c.cairo_show_page(cr.get());
    }
    drawn = c.cairo_status(cr.get());
  }
  // Finishing flushes the remaining output through appendToString; only after it does the string
  // hold a full file and the surface report a write error.
  c.cairo_surface_finish(surface.get());
  const cairo_status_t written = c.cairo_surface_status(surface.get());
  // A drawing error is thrown in preference to a write error when both occurred.
  if (drawn != CAIRO_STATUS_SUCCESS) failWith(c, drawn);
  if (written != CAIRO_STATUS_SUCCESS) failWith(c, written);
  return pdf;
}

}  // namespace exports
