/*
 * Builds SVG markup in a string, in the order of the calls. Each drawing call appends one element,
 * with every coordinate and size written to two decimals. Texts arrive in CP437, are converted to
 * UTF-8 and are escaped. The attributes passed to rect and the markup passed to raw go in
 * unescaped, so the caller must give valid markup.
 */
#include "export/svg_writer.h"

#include "export/number_text.h"
#include "text/cp437.h"

namespace exports {

std::string svgCoordinate(double value) { return fixedText(value, 2); }

// Only the four characters &, <, > and " are replaced, and the apostrophe is left as is. That
// suffices because every attribute here is double-quoted.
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

void Svg::text(double x, double y, std::string_view cp437Text, TextStyle style, std::string_view cls) {
  body_ += "<text x=\"" + svgCoordinate(x) + "\" y=\"" + svgCoordinate(y) + "\" font-size=\"" +
           svgCoordinate(style.fontMm) + "\"";
  // The default "start" anchor is left out of the output.
  if (std::string_view(style.anchor) != "start") body_ += " text-anchor=\"" + std::string(style.anchor) + "\"";
  if (style.bold) body_ += " font-weight=\"bold\"";
  // The rotation turns about the text's own x and y, so the text pivots on its anchor point.
  if (style.rotateDeg != 0)
    body_ += " transform=\"rotate(" + svgCoordinate(style.rotateDeg) + " " + svgCoordinate(x) + " " +
             svgCoordinate(y) + ")\"";
  if (!cls.empty()) body_ += " class=\"" + std::string(cls) + "\"";
  body_ += ">" + xmlEscaped(cp437::utf8Of(cp437Text)) + "</text>\n";
}

void Svg::line(double x1, double y1, double x2, double y2, double widthMm, std::string_view cls) {
  body_ += "<line";
  if (!cls.empty()) body_ += " class=\"" + std::string(cls) + "\"";
  body_ += " x1=\"" + svgCoordinate(x1) + "\" y1=\"" + svgCoordinate(y1) + "\" x2=\"" + svgCoordinate(x2) +
           "\" y2=\"" + svgCoordinate(y2) + "\" stroke-width=\"" + svgCoordinate(widthMm) + "\"/>\n";
}

void Svg::rect(double x, double y, double w, double h, std::string_view attributes) {
  body_ += "<rect x=\"" + svgCoordinate(x) + "\" y=\"" + svgCoordinate(y) + "\" width=\"" + svgCoordinate(w) +
           "\" height=\"" + svgCoordinate(h) + "\" " + std::string(attributes) + "/>\n";
}

}  // namespace exports
