/*
 * Provides the geometry that keeps labels clear of curves: point-to-box and point-to-segment
 * distances, a Liang-Barsky test of a segment against a box, a box's clearance from a closed curve
 * capped at a given room, and an even-odd point-in-curve test. Curves are taken as closed, their
 * last point joined to the first.
 */
#include "export/drawing/label_clearance.h"

#include <algorithm>
#include <cmath>

namespace exports {

double distanceToBox(Point p, const Box& b) {
  // Each axis contributes only how far the point lies outside the box's span on it. For p = (0, 0)
  // and a box with left 3 and top 4, dx = 3 and dy = 4, so the distance is 5.
  const double dx = std::max({b.left - p.x, 0.0, p.x - b.right});
  const double dy = std::max({b.top - p.y, 0.0, p.y - b.bottom});
  return std::hypot(dx, dy);
}

double distanceToSegment(Point p, Point a, Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  // t is the point's projection onto the segment, clamped to its ends. A zero-length segment
  // measures to a.
  const double t = length2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0;
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Liang-Barsky clipping of the segment to the box.
bool crosses(Point a, Point b, const Box& box) {
  // from and to bound the part of the segment, as parameters from 0 to 1, that lies inside the
  // box.
  double from = 0, to = 1;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {a.x - box.left, box.right - a.x, a.y - box.top, box.bottom - a.y};
  for (int i = 0; i < 4; ++i) {
    // A segment parallel to this edge and wholly outside it cannot meet the box.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
    } else if (const double t = q[i] / p[i]; p[i] < 0) {
      from = std::max(from, t);
    } else {
      to = std::min(to, t);
    }
  }
  // Any part left, an end inside included, means they meet.
  return from <= to;
}

double clearanceOf(const Box& box, const std::vector<Point>& curve, double roomMm) {
  double room = roomMm;
  for (std::size_t i = 0; i < curve.size(); ++i) {
    const Point a = curve[i];
    // The modulo joins the last point back to the first.
    const Point b = curve[(i + 1) % curve.size()];
    // A segment farther than the room found so far is passed by.
    if (std::min(a.x, b.x) > box.right + room || std::max(a.x, b.x) < box.left - room ||
        std::min(a.y, b.y) > box.bottom + room || std::max(a.y, b.y) < box.top - room)
      continue;
    // A segment that meets the box leaves no room at all.
    if (crosses(a, b, box)) return 0;
    room = std::min({room, distanceToBox(a, box), distanceToBox(b, box)});
    // When a segment and a box do not meet, their nearest points include a segment end or a box
    // corner, so these eight distances give the gap.
    for (const Point corner : {Point{box.left, box.top}, Point{box.right, box.top}, Point{box.left, box.bottom},
                               Point{box.right, box.bottom}})
      room = std::min(room, distanceToSegment(corner, a, b));
  }
  return room;
}

bool isWithin(Point p, const std::vector<Point>& curve) {
  bool within = false;
  // j trails i, starting at the last point, so each edge is visited once.
  for (std::size_t i = 0, j = curve.size() - 1; i < curve.size(); j = i++) {
    const Point a = curve[i];
    const Point b = curve[j];
    // The edge is counted when it straddles p's height and crosses the ray running right from p.
    // The straddle test also keeps b.y - a.y from being zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) within = !within;
  }
  return within;
}

}  // namespace exports
