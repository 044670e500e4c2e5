// Blocks placed on sheets as a builder reads them: each block at the first free place, in
// reading order, that holds it. A placed block leaves free the strip to its right and the area
// below it (a guillotine cut), so that narrow blocks stand side by side and a block too tall for
// what is left of a page goes to the next one.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "export/drawing/drawing_page.h"

namespace exports {

struct Placement {
  std::size_t page = 0;
  double x = 0;
  double y = 0;
};

struct FreeRegion {
  std::size_t page;
  double x, y, width, height;
};

class SheetLayout {
 public:
  // Content between `marginMm` from the left, right and top edges and `bottomMarginMm` from the
  // bottom one; `gapMm` between blocks.
  SheetLayout(const Paper& paper, double marginMm, double bottomMarginMm, double gapMm);

  double contentWidth() const { return width_; }
  std::size_t pageCount() const { return pages_; }

  // The first free region, in reading order and not before `after`, for which `fits` holds.
  std::optional<FreeRegion> findRegion(const std::function<bool(const FreeRegion&)>& fits,
                                       const Placement* after = nullptr);
  // The same, on a new page when no free region holds it (the whole content area of a page, even when `fits`
  // refuses it, so that a block too large for any page still gets one).
  FreeRegion firstRegion(const std::function<bool(const FreeRegion&)>& fits, const Placement* after = nullptr);
  // Takes width × height at the region's top-left corner.
  Placement take(const FreeRegion& region, double width, double height);
  // A block of that size at the first free place that holds it.
  Placement place(double width, double height, const Placement* after = nullptr);

 private:
  void addPage();
  double margin_;
  double width_;
  double height_;
  double gap_;
  std::size_t pages_ = 0;
  std::vector<FreeRegion> free_;
};

}  // namespace exports
