// The one style of every sheet: a font size for each role of a text and a stroke for each role
// of a line, so that the workshop drawing, the comparison and the array read alike.
#pragma once

#include "export/drawing/drawing_page.h"

namespace exports::style {

// Texts: a sheet's title, its ordinary lines and table cells, its notes and labels, and the
// values along a plot's axes and beside its points.
inline constexpr double titleFontMm = 4.5;
inline constexpr double textFontMm = 2.8;
inline constexpr double smallFontMm = 2.5;
inline constexpr double tickFontMm = 2.2;

// Lines: the sheet's frame, outlines (plot frames, boxes, rules), dimension and extension lines,
// the grid of a plot, and its curves (the solver's blue, the estimate's red).
inline constexpr Stroke frameStroke{0.5};
inline constexpr Stroke outlineStroke{0.25};
inline constexpr Stroke extensionStroke{0.13};
inline constexpr Stroke gridStroke{0.1, colours::lightGrid};
inline constexpr double curveWidthMm = 0.35;
inline constexpr Stroke curveStroke{curveWidthMm, colours::curveBlue};
inline constexpr Stroke estimateStroke{curveWidthMm, colours::estimateRed};

}  // namespace exports::style
