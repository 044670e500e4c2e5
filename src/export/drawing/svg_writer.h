// The SVG writer of a drawing: one self-contained SVG document with the pages one under the
// other, each the paper's size, for a browser to print page by page.
#pragma once

#include <string>
#include <string_view>

#include "export/drawing/drawing_page.h"

namespace exports {

// Two decimals, as every coordinate is written.
std::string svgCoordinate(double value);
// Text escaped for an XML text node or attribute.
std::string xmlEscaped(std::string_view utf8);

std::string writeDrawingSvg(const DrawingDocument& document);

}  // namespace exports
