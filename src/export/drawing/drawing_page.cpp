/*
 * Holds the pieces every sheet shares, its frame, its signature and an estimate of a text's width,
 * together with DrawingPage's recorders. Each recorder appends one DrawingItem to items_, kept in
 * the order of the calls, so the writers get the primitives back in the order the layout made
 * them. Text widths are estimated per character by kind, with no font at hand.
 */
#include "export/drawing/drawing_page.h"

#include <utility>

#include "export/drawing/drawing_style.h"
#include "version.h"

namespace exports {

namespace {

// Advances in em of DejaVu Sans, the widest of the common sans-serif fonts, by kind of character.
constexpr double digitEm = 0.64;
constexpr double narrowEm = 0.33;  // point, comma, colon, space, i, l...
constexpr double lowerEm = 0.6;
constexpr double upperEm = 0.72;
constexpr double boldFactor = 1.08;

// Digits are tested first, then the narrow characters, then capitals. Every other byte, including
// CP437 bytes above 127, counts at lowerEm.
double advanceEm(unsigned char c) {
  if (c >= '0' && c <= '9') return digitEm;
  switch (c) {
    case '.':
    case ',':
    case ':':
    case ';':
    case ' ':
    case 'i':
    case 'l':
    case 'j':
    case '\'':
    case '!':
    case '|':
    case 'f':
    case 't':
    case 'r':
    case '(':
    case ')': return narrowEm;
    default: break;
  }
  if (c >= 'A' && c <= 'Z') return upperEm;
  // Lowercase m and w count 0.92 em.
  if (c == 'm' || c == 'w' || c == 'M' || c == 'W') return 0.92;
  return lowerEm;
}

}  // namespace

void drawSheetFrame(DrawingPage& page, const Paper& paper) {
  // The frame has no fill, only frameStroke.
  page.rect(drawingFrameInsetMm, drawingFrameInsetMm, paper.widthMm - 2 * drawingFrameInsetMm,
            paper.heightMm - 2 * drawingFrameInsetMm, nullptr, &style::frameStroke, "frame");
}

std::string sheetSignature(const model::CalendarDate& date) {
  // Program name, version and the day-first date, joined by " - ".
  return "YAGOPLAN " + std::string(programVersion) + " - " + model::dayFirstDateText(date);
}

double estimatedTextWidthMm(std::string_view cp437Text, double fontMm, bool bold) {
  double em = 0;
  // The unsigned cast keeps CP437 bytes above 127 from turning negative. For "12.5" at 2.8 mm: 3 ×
  // 0.64 + 0.33 = 2.25 em, 6.3 mm, or about 6.8 mm in bold.
  for (char c : cp437Text) em += advanceEm(static_cast<unsigned char>(c));
  return em * fontMm * (bold ? boldFactor : 1.0);
}

void DrawingPage::text(double x, double y, std::string_view cp437Text, TextStyle style, std::string_view cls) {
  items_.emplace_back(DrawnText{x, y, std::string(cp437Text), style, std::string(cls)});
}

void DrawingPage::line(double x1, double y1, double x2, double y2, Stroke stroke, std::string_view cls) {
  items_.emplace_back(DrawnLine{x1, y1, x2, y2, stroke, std::string(cls)});
}

void DrawingPage::rect(double x, double y, double width, double height, const Colour* fill, const Stroke* stroke,
                       std::string_view cls) {
  // A null fill or stroke leaves its flag false and stores a default value.
  items_.emplace_back(DrawnRect{x, y, width, height, fill != nullptr, fill ? *fill : Colour{}, stroke != nullptr,
                                stroke ? *stroke : Stroke{}, std::string(cls)});
}

void DrawingPage::circle(double cx, double cy, double radius, Stroke stroke, std::string_view cls) {
  items_.emplace_back(DrawnCircle{cx, cy, radius, stroke, std::string(cls)});
}

void DrawingPage::polyline(std::vector<Point> points, Stroke stroke, std::string_view cls) {
  // An open polyline is neither closed nor filled, so its fill and opacity are placeholders.
  items_.emplace_back(DrawnPath{std::move(points), false, false, Colour{}, 0, stroke, std::string(cls)});
}

void DrawingPage::polygon(std::vector<Point> points, Colour fill, double fillOpacity, Stroke stroke,
                          std::string_view cls) {
  // A polygon is always closed and filled.
  items_.emplace_back(DrawnPath{std::move(points), true, true, fill, fillOpacity, stroke, std::string(cls)});
}

}  // namespace exports
