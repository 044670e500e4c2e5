// A drawing as pages of primitives in millimetres of paper, laid out once and written by any of
// the writers (SVG, PDF). Texts are CP437; coordinates run from the page's top-left corner.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/calendar_date.h"

namespace exports {

// A sheet in landscape: width across, height down.
struct Paper {
  std::string_view name;     // as --paper names it
  std::string_view cssName;  // as CSS's @page names it
  double widthMm;
  double heightMm;
};

inline constexpr Paper a4Landscape = {"a4", "A4", 297, 210};
inline constexpr Paper letterLandscape = {"letter", "letter", 279.4, 215.9};

struct Colour {
  unsigned char red = 0, green = 0, blue = 0;
  friend bool operator==(const Colour&, const Colour&) = default;
};

namespace colours {
inline constexpr Colour black{0, 0, 0};
inline constexpr Colour white{255, 255, 255};
inline constexpr Colour boomGrey{216, 216, 216};
inline constexpr Colour gridGrey{153, 153, 153};
inline constexpr Colour lightGrid{210, 210, 210};
inline constexpr Colour patternFill{200, 220, 240};
inline constexpr Colour curveBlue{0, 60, 140};
inline constexpr Colour estimateRed{170, 40, 40};
}  // namespace colours

enum class TextAnchor { start, middle, end };

struct TextStyle {
  double fontMm = 2.8;
  TextAnchor anchor = TextAnchor::start;
  bool bold = false;
  double rotateDeg = 0;  // about the text's anchor point, clockwise as on paper (-90 reads upwards)
};

struct Stroke {
  double widthMm = 0.25;
  Colour colour = colours::black;
  double dashMm = 0;  // 0: solid; otherwise dashes and gaps of this length
};

struct DrawnText {
  double x, y;  // the baseline's anchor point
  std::string text;
  TextStyle style;
  std::string cls;  // a class name for readers of the SVG; empty for none
};

struct DrawnLine {
  double x1, y1, x2, y2;
  Stroke stroke;
  std::string cls;
};

struct DrawnRect {
  double x, y, width, height;
  bool filled;
  Colour fill;
  bool stroked;
  Stroke stroke;
  std::string cls;
};

struct DrawnCircle {
  double cx, cy, radius;
  Stroke stroke;
  std::string cls;
};

struct Point {
  double x, y;
};

// An open polyline, or a closed polygon that may be filled.
struct DrawnPath {
  std::vector<Point> points;
  bool closed;
  bool filled;
  Colour fill;
  double fillOpacity;
  Stroke stroke;
  std::string cls;
};

// Groups items under a class name (the table's rows): the SVG keeps them, the PDF ignores them.
struct GroupStart {
  std::string cls;
};
struct GroupEnd {};

using DrawingItem = std::variant<DrawnText, DrawnLine, DrawnRect, DrawnCircle, DrawnPath, GroupStart, GroupEnd>;

class DrawingPage {
 public:
  void text(double x, double y, std::string_view cp437Text, TextStyle style = {}, std::string_view cls = {});
  void line(double x1, double y1, double x2, double y2, Stroke stroke, std::string_view cls = {});
  void rect(double x, double y, double width, double height, const Colour* fill, const Stroke* stroke,
            std::string_view cls = {});
  void circle(double cx, double cy, double radius, Stroke stroke, std::string_view cls = {});
  void polyline(std::vector<Point> points, Stroke stroke, std::string_view cls = {});
  void polygon(std::vector<Point> points, Colour fill, double fillOpacity, Stroke stroke, std::string_view cls = {});
  void beginGroup(std::string_view cls) { items_.emplace_back(GroupStart{std::string(cls)}); }
  void endGroup() { items_.emplace_back(GroupEnd{}); }

  const std::vector<DrawingItem>& items() const { return items_; }

 private:
  std::vector<DrawingItem> items_;
};

struct DrawingDocument {
  Paper paper = a4Landscape;
  std::string title;         // CP437, the document's title for viewers
  model::CalendarDate date;  // the drawing's date, in its metadata too
  std::vector<DrawingPage> pages;
};

// Where the content of a page begins, from the left, right and top edges; the frame's inset.
inline constexpr double drawingMarginMm = 15;
inline constexpr double drawingFrameInsetMm = 10;

// The frame every sheet carries, drawingFrameInsetMm inside the paper's edges.
void drawSheetFrame(DrawingPage& page, const Paper& paper);

// "YAGOPLAN <version> - <day-month-year>", as a sheet is signed.
std::string sheetSignature(const model::CalendarDate& date);

// About the advance of a text in a sans-serif font, for the layout's room (digits are widest).
double estimatedTextWidthMm(std::string_view cp437Text, double fontMm, bool bold = false);

}  // namespace exports
