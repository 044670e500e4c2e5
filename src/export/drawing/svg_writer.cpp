/*
 * Turns a DrawingDocument into one SVG document. The pages are stacked top to bottom, each shifted
 * down by its index times the paper height. writeDrawingSvg sets the size and viewBox in mm, so
 * one user unit is one millimetre. It then puts a white page rectangle under each page and visits
 * the page's items with an ItemWriter, which adds the page's top to every y and leaves x
 * unchanged. Text is converted from cp437 to UTF-8 and escaped before it is written.
 */
#include "export/drawing/svg_writer.h"

#include <array>
#include <type_traits>

#include "export/format/number_text.h"
#include "text/cp437.h"

namespace exports {

namespace {

// Each channel becomes two lowercase hex digits, high nibble first, e.g. red 255, green 128, blue
// 0 gives "#ff8000".
std::string colourText(Colour c) {
  constexpr char hex[] = "0123456789abcdef";
  std::string text = "#";
  for (unsigned char part : {c.red, c.green, c.blue}) {
    text += hex[part >> 4];
    text += hex[part & 15];
  }
  return text;
}

std::string attribute(std::string_view name, const std::string& value) {
  return " " + std::string(name) + "=\"" + value + "\"";
}

// An empty class writes no attribute at all.
std::string classAttribute(const std::string& cls) { return cls.empty() ? "" : attribute("class", cls); }

// The stroke's colour (black is the document's own), width and dashes.
std::string strokeAttributes(const Stroke& s) {
  std::string text;
  // Black is left out because the root element already sets stroke="black".
  if (s.colour != colours::black) text += attribute("stroke", colourText(s.colour));
  text += attribute("stroke-width", svgCoordinate(s.widthMm));
  // The dash and the gap are the same length.
  if (s.dashMm > 0) text += attribute("stroke-dasharray", svgCoordinate(s.dashMm) + " " + svgCoordinate(s.dashMm));
  return text;
}

// Points are written as "x,y" separated by spaces, with y moved onto the page's place in the
// stack.
std::string pointsText(const std::vector<Point>& points, double top) {
  std::string text;
  for (const Point& p : points) text += (text.empty() ? "" : " ") + svgCoordinate(p.x) + "," + svgCoordinate(p.y + top);
  return text;
}

// start is SVG's default, so callers write the attribute only for the other two.
const char* anchorName(TextAnchor anchor) {
  switch (anchor) {
    case TextAnchor::middle: return "middle";
    case TextAnchor::end: return "end";
    case TextAnchor::start: break;
  }
  return "start";
}

// One item of a page whose top edge stands at `top` in the document.
class ItemWriter {
 public:
  ItemWriter(std::string& out, double top) : out_(out), top_(top) {}

  void operator()(const DrawnText& t) {
    const double y = t.y + top_;
    out_ += "<text" + attribute("x", svgCoordinate(t.x)) + attribute("y", svgCoordinate(y)) +
            attribute("font-size", svgCoordinate(t.style.fontMm));
    if (t.style.anchor != TextAnchor::start) out_ += attribute("text-anchor", anchorName(t.style.anchor));
    if (t.style.bold) out_ += attribute("font-weight", "bold");
    // The text turns about its own anchor point, using the y already shifted onto the page.
    if (t.style.rotateDeg != 0)
      out_ += attribute("transform", "rotate(" + svgCoordinate(t.style.rotateDeg) + " " + svgCoordinate(t.x) + " " +
                                         svgCoordinate(y) + ")");
    out_ += classAttribute(t.cls) + ">" + xmlEscaped(cp437::textToUtf8(t.text)) + "</text>\n";
  }
  void operator()(const DrawnLine& l) {
    out_ += "<line" + classAttribute(l.cls) + attribute("x1", svgCoordinate(l.x1)) +
            attribute("y1", svgCoordinate(l.y1 + top_)) + attribute("x2", svgCoordinate(l.x2)) +
            attribute("y2", svgCoordinate(l.y2 + top_)) + strokeAttributes(l.stroke) + "/>\n";
  }
  // An unfilled or unstroked rectangle writes "none" explicitly, so nothing is inherited from the
  // root.
  void operator()(const DrawnRect& r) {
    out_ += "<rect" + classAttribute(r.cls) + attribute("x", svgCoordinate(r.x)) +
            attribute("y", svgCoordinate(r.y + top_)) + attribute("width", svgCoordinate(r.width)) +
            attribute("height", svgCoordinate(r.height)) + attribute("fill", r.filled ? colourText(r.fill) : "none") +
            (r.stroked ? strokeAttributes(r.stroke) : attribute("stroke", "none")) + "/>\n";
  }
  void operator()(const DrawnCircle& c) {
    out_ += "<circle" + classAttribute(c.cls) + attribute("cx", svgCoordinate(c.cx)) +
            attribute("cy", svgCoordinate(c.cy + top_)) + attribute("r", svgCoordinate(c.radius)) +
            attribute("fill", "none") + strokeAttributes(c.stroke) + "/>\n";
  }
  void operator()(const DrawnPath& p) {
    out_ += std::string(p.closed ? "<polygon" : "<polyline") + classAttribute(p.cls) +
            attribute("points", pointsText(p.points, top_));
    if (p.filled) {
      out_ += attribute("fill", colourText(p.fill));
      if (p.fillOpacity < 1) out_ += attribute("fill-opacity", svgCoordinate(p.fillOpacity));
    } else {
      out_ += attribute("fill", "none");
    }
    out_ += strokeAttributes(p.stroke) + "/>\n";
  }
  void operator()(const GroupStart& g) { out_ += "<g" + classAttribute(g.cls) + ">\n"; }
  void operator()(const GroupEnd&) { out_ += "</g>\n"; }

 private:
  std::string& out_;
  double top_;
};

}  // namespace

std::string svgCoordinate(double value) { return fixedText(value, 2); }

// Works byte by byte, which leaves UTF-8 sequences intact because the four escaped characters are
// all single bytes below 0x80.
std::string xmlEscaped(std::string_view utf8) {
  std::string out;
  for (char c : utf8) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '"') out += "&quot;";
    else out += c;
  }
  return out;
}

std::string writeDrawingSvg(const DrawingDocument& document) {
  const Paper& paper = document.paper;
  // The document's height is the pages' heights added together.
  const double height = double(document.pages.size()) * paper.heightMm;
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + svgCoordinate(paper.widthMm) +
         "mm\" height=\"" + svgCoordinate(height) + "mm\" viewBox=\"0 0 " + svgCoordinate(paper.widthMm) + " " +
         svgCoordinate(height) + "\" font-family=\"sans-serif\" stroke=\"black\">\n";
  svg += "<title>" + xmlEscaped(cp437::textToUtf8(document.title)) + "</title>\n";
  // Text is given stroke none so the root's black stroke does not outline the letters.
  svg += "<style>@page { size: " + std::string(paper.cssName) +
         " landscape; margin: 0; } text { stroke: none; fill: black; }</style>\n";
  for (std::size_t page = 0; page < document.pages.size(); ++page) {
    const double top = double(page) * paper.heightMm;
    svg += "<rect class=\"page\" x=\"0.00\" y=\"" + svgCoordinate(top) + "\" width=\"" + svgCoordinate(paper.widthMm) +
           "\" height=\"" + svgCoordinate(paper.heightMm) + "\" fill=\"white\" stroke=\"none\"/>\n";
    ItemWriter writer(svg, top);
    // std::visit calls the ItemWriter overload matching each item's kind.
    for (const DrawingItem& item : document.pages[page].items()) std::visit(writer, item);
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace exports
