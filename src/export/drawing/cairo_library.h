// The cairo functions the PDF writer calls, resolved once in libcairo.so.2 at run time: the
// program is not linked with cairo (only its headers are used), so that a run that writes no
// PDF never maps it.
#pragma once

#include <cairo-pdf.h>
#include <cairo.h>

#include <string>

namespace exports {

#define YAGOPLAN_CAIRO_FUNCTIONS(X)      \
  X(cairo_pdf_surface_create_for_stream) \
  X(cairo_surface_status)                \
  X(cairo_surface_finish)                \
  X(cairo_surface_destroy)               \
  X(cairo_create)                        \
  X(cairo_destroy)                       \
  X(cairo_status)                        \
  X(cairo_status_to_string)              \
  X(cairo_show_page)                     \
  X(cairo_save)                          \
  X(cairo_restore)                       \
  X(cairo_scale)                         \
  X(cairo_translate)                     \
  X(cairo_rotate)                        \
  X(cairo_new_path)                      \
  X(cairo_move_to)                       \
  X(cairo_line_to)                       \
  X(cairo_close_path)                    \
  X(cairo_rectangle)                     \
  X(cairo_arc)                           \
  X(cairo_set_source_rgb)                \
  X(cairo_set_source_rgba)               \
  X(cairo_set_line_width)                \
  X(cairo_set_dash)                      \
  X(cairo_stroke)                        \
  X(cairo_fill_preserve)                 \
  X(cairo_select_font_face)              \
  X(cairo_set_font_size)                 \
  X(cairo_text_extents)                  \
  X(cairo_show_text)

struct CairoLibrary {
#define YAGOPLAN_CAIRO_MEMBER(name) decltype(&::name) name = nullptr;
  YAGOPLAN_CAIRO_FUNCTIONS(YAGOPLAN_CAIRO_MEMBER)
#undef YAGOPLAN_CAIRO_MEMBER
  // Since cairo 1.16: the document's title, creator and date. Null with an older cairo.
  decltype(&::cairo_pdf_surface_set_metadata) cairo_pdf_surface_set_metadata = nullptr;
};

// The library, loaded at the first call; null when libcairo.so.2 or one of its functions is
// missing, `missing` then naming what was not found.
const CairoLibrary* loadCairoLibrary(std::string& missing);

}  // namespace exports
