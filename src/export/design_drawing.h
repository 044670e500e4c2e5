// The workshop drawing of a Yagi design: one self-contained SVG of A4 landscape pages with the
// antenna to scale, the table of its numbers, a title block and, when solved, its radiation pattern.
#pragma once

#include <ctime>
#include <string>

#include "export/nec2c_output.h"
#include "yagi/design.h"

namespace exports {

// Page geometry in millimetres: the SVG's user unit is one millimetre of paper.
inline constexpr double drawingPageWidthMm = 297;
inline constexpr double drawingPageHeightMm = 210;
// The closest two neighbouring elements may stand on paper, so their labels stay readable.
inline constexpr double readableElementGapMm = 6;

// The drawing; `dateText` goes in the title block as it is. `pattern` may be null.
std::string writeDesignDrawing(const yagi::YagiDesign& design, const std::string& dateText,
                               const RadiationPattern* pattern);

// A date as the results file writes it ("24-12-2015"), in local or universal time.
std::string dayFirstDateText(std::time_t when, bool universalTime);

}  // namespace exports
