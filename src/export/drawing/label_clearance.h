// The geometry that keeps a label clear of a curve and of other labels: boxes on paper, their
// distance to points, segments and closed curves.
#pragma once

#include <vector>

#include "export/drawing/drawing_page.h"

namespace exports {

// A label's box on paper, y growing downwards.
struct Box {
  double left, top, right, bottom;
  bool overlaps(const Box& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
};

double distanceToBox(Point p, const Box& box);
double distanceToSegment(Point p, Point a, Point b);
// Whether the segment from a to b crosses the box or has an end in it.
bool crosses(Point a, Point b, const Box& box);
// The room between a box and a closed curve, up to `roomMm`: 0 when they meet.
double clearanceOf(const Box& box, const std::vector<Point>& curve, double roomMm);
// Whether a point lies within a closed curve (even-odd rule).
bool isWithin(Point p, const std::vector<Point>& curve);

}  // namespace exports
