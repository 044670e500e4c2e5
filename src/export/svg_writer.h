// A small SVG writer: texts, lines and rectangles in millimetres of paper, texts given in CP437.
#pragma once

#include <string>
#include <string_view>

namespace exports {

// Two decimals, as every coordinate is written.
std::string svgCoordinate(double value);
// Text escaped for an XML text node or attribute.
std::string xmlEscaped(std::string_view utf8);

struct TextStyle {
  double fontMm = 2.8;
  const char* anchor = "start";
  bool bold = false;
  double rotateDeg = 0;
};

class Svg {
 public:
  void text(double x, double y, std::string_view cp437Text, TextStyle style = {}, std::string_view cls = {});
  void line(double x1, double y1, double x2, double y2, double widthMm, std::string_view cls = {});
  void rect(double x, double y, double w, double h, std::string_view attributes);
  void raw(std::string_view markup) { body_ += markup; }
  const std::string& body() const { return body_; }

 private:
  std::string body_;
};

}  // namespace exports
