// The workshop panel of the drawing: the lengths grouped, the cut plan from stock rods, the
// masses and the balance point, the wind's area and load with its formula and assumptions. It
// flows into as many columns as the width it is given holds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "export/drawing/drawing_page.h"
#include "model/yagi/design.h"
#include "model/yagi/workshop.h"

namespace exports {

// A paragraph of a panel: a bold heading or a line, wrapped to the column's width.
struct PanelParagraph {
  std::string text;  // CP437
  bool heading = false;
};

// A titled panel of paragraphs flowed into as many columns as `width` holds, and its height.
double paragraphPanelHeightMm(const std::vector<PanelParagraph>& paragraphs, double width);
void drawParagraphPanel(DrawingPage& page, double left, double top, double width, std::string_view cp437Title,
                        const std::vector<PanelParagraph>& paragraphs);

// The narrowest width the panel is drawn at, and that of each of its columns.
inline constexpr double narrowestWorkshopPanelMm = 55;

// The panel's height at `width`.
double workshopPanelHeightMm(const yagi::YagiDesign& design, const yagi::Workshop& workshop, double width);

// The panel with its top-left corner at (left, top), `width` wide.
void drawWorkshopPanel(DrawingPage& page, double left, double top, double width, const yagi::YagiDesign& design,
                       const yagi::Workshop& workshop);

// The balance point's mark under the boom of the top view: a triangle pointing up at x, the
// boom's lower edge at y, and its label.
void drawBalanceMark(DrawingPage& page, double x, double y);

}  // namespace exports
