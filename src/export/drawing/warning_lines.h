// The warnings of a sheet, a few lines at its foot above the footer.
#pragma once

#include <string>
#include <vector>

#include "export/drawing/drawing_page.h"

namespace exports {

// At most mostWarningLines of them, the last saying how many more there are.
inline constexpr std::size_t mostWarningLines = 3;

// "Attention : " and each CP437 warning (already in the language in use), bold, at the sheet's foot.
void drawWarningLines(DrawingPage& page, const Paper& paper, const std::vector<std::string>& cp437Warnings);

}  // namespace exports
