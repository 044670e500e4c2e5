/*
 * Places rectangular blocks on sheets by keeping a list of free regions across all pages. place
 * asks firstRegion for the first region, in page, y, x order, that holds the block, and take cuts
 * that region into a strip to its right and an area below it. findRegion sorts the list on every
 * call, because take appends its new regions at the end. A page is added only when no free region
 * fits, and its whole content area is then used whatever the predicate says.
 */
#include "export/drawing/drawing_layout.h"

#include <algorithm>
#include <tuple>

namespace exports {

namespace {

// Free strips narrower or lower than this hold nothing worth drawing.
constexpr double smallestRegionMm = 4;

// Strictly earlier in page, then y, then x: with `after` at page 0, y 40, x 100, a region at y 40,
// x 20 is skipped, but one at y 60, x 15 is not.
bool before(const FreeRegion& r, const Placement& p) { return std::tie(r.page, r.y, r.x) < std::tie(p.page, p.y, p.x); }

}  // namespace

// The content area loses the margin on both sides but the top margin and the bottom one apart: on
// A4 landscape with 15 mm margins, 267 mm across.
SheetLayout::SheetLayout(const Paper& paper, double marginMm, double bottomMarginMm, double gapMm)
    : margin_(marginMm),
      width_(paper.widthMm - 2 * marginMm),
      height_(paper.heightMm - marginMm - bottomMarginMm),
      gap_(gapMm) {}

void SheetLayout::addPage() {
  // pages_ is still the index of the page being added, and its single region starts at the
  // top-left margin corner.
  free_.push_back({pages_, margin_, margin_, width_, height_});
  ++pages_;
}

std::optional<FreeRegion> SheetLayout::findRegion(const std::function<bool(const FreeRegion&)>& fits,
                                                  const Placement* after) {
  std::sort(free_.begin(), free_.end(), [](const FreeRegion& a, const FreeRegion& b) {
    return std::tie(a.page, a.y, a.x) < std::tie(b.page, b.y, b.x);
  });
  for (const FreeRegion& r : free_)
    if ((after == nullptr || !before(r, *after)) && fits(r)) return r;
  return std::nullopt;
}

FreeRegion SheetLayout::firstRegion(const std::function<bool(const FreeRegion&)>& fits, const Placement* after) {
  if (const auto region = findRegion(fits, after)) return *region;
  addPage();
  // The new page's region, just pushed by addPage, is returned without asking `fits`.
  return free_.back();
}

Placement SheetLayout::take(const FreeRegion& region, double width, double height) {
  // A region is matched by its page and top-left corner.
  free_.erase(
      std::remove_if(free_.begin(), free_.end(),
                     [&](const FreeRegion& r) { return r.page == region.page && r.x == region.x && r.y == region.y; }),
      free_.end());
  // The right strip is only as tall as the block, while the area below spans the region's full
  // width. For a 267 × 180 region, a 100 × 50 block and a 5 mm gap, that gives 162 × 50 at x +
  // 105, and 267 × 125 at y + 55.
  const FreeRegion right{region.page, region.x + width + gap_, region.y, region.width - width - gap_, height};
  const FreeRegion below{region.page, region.x, region.y + height + gap_, region.width, region.height - height - gap_};
  for (const FreeRegion& r : {right, below})
    if (r.width >= smallestRegionMm && r.height >= smallestRegionMm) free_.push_back(r);
  return {region.page, region.x, region.y};
}

Placement SheetLayout::place(double width, double height, const Placement* after) {
  const FreeRegion region =
      firstRegion([&](const FreeRegion& r) { return r.width >= width - 1e-9 && r.height >= height - 1e-9; }, after);
  return take(region, width, height);
}

}  // namespace exports
