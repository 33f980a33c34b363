/*
 * Cuts an outline into convex pieces and measures the area it encloses. convexPieces first turns
 * the outline counter-clockwise, because the corner and containment tests read a positive cross
 * product as a left turn. It then returns the outline whole if that is convex and small enough, or
 * clips triangles off it one at a time.
 */
#include "platform/polygon.h"

#include <algorithm>
#include <cmath>

namespace orbitrek {

namespace {

// Twice the signed area of triangle o, a, b: (0,0), (1,0), (0,1) gives 1, and swapping the last
// two gives -1.
float cross(Vec2 o, Vec2 a, Vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float signedArea(const std::vector<Vec2>& p) {
  float area = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vec2& a = p[i];
    const Vec2& b = p[(i + 1) % p.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area / 2;
}

bool isConvex(const std::vector<Vec2>& p) {
  for (size_t i = 0; i < p.size(); ++i)
    if (cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < -1e-6f) return false;
  return true;
}

// Needs a, b, c counter-clockwise. A point on an edge counts as inside, so an ear touched by
// another vertex is refused.
bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

}  // namespace

float polygonArea(const std::vector<Vec2>& polygon) {
  return polygon.size() < 3 ? 0.0f : std::fabs(signedArea(polygon));
}

std::vector<std::vector<Vec2>> convexPieces(std::vector<Vec2> polygon, size_t maxVertices) {
  if (polygon.size() < 3) return {};
  if (signedArea(polygon) < 0) std::reverse(polygon.begin(), polygon.end());
  if (polygon.size() <= maxVertices && isConvex(polygon)) return {polygon};
  // Ear clipping: good enough for terrain outlines, which are simple polygons.
  std::vector<std::vector<Vec2>> triangles;
  std::vector<Vec2> rest = polygon;
  size_t guard = rest.size() * rest.size();
  while (rest.size() > 3 && guard-- > 0) {
    bool clipped = false;
    for (size_t i = 0; i < rest.size(); ++i) {
      Vec2 a = rest[(i + rest.size() - 1) % rest.size()], b = rest[i],
           c = rest[(i + 1) % rest.size()];
      if (cross(a, b, c) <= 1e-7f) continue;  // reflex or flat corner
      bool empty = true;
      for (const Vec2& p : rest)
        if (!(p == a) && !(p == b) && !(p == c) && inTriangle(p, a, b, c)) {
          empty = false;
          break;
        }
      if (!empty) continue;
      triangles.push_back({a, b, c});
      // Without b the outline has one corner fewer: an L of 6 points loses three ears, and its
      // last 3 points make the fourth triangle.
      rest.erase(rest.begin() + static_cast<long>(i));
      clipped = true;
      break;
    }
    if (!clipped) break;  // not a simple polygon: keep what was found
  }
  if (rest.size() == 3 && cross(rest[0], rest[1], rest[2]) > 1e-7f) triangles.push_back(rest);
  return triangles;
}

}  // namespace orbitrek
