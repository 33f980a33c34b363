#include "pilot/flight_map.h"

#include <algorithm>
#include <limits>

#include "flight/collider.h"
#include "flight/gravity.h"
#include "flight/mine.h"
#include "platform/game_object.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "progress/tags.h"

namespace orbitrek {

namespace {

// Room kept between the lander and anything that hurts it; more round a
// mine, which moves.
constexpr float kHarmMargin = 0.15f;
constexpr float kMineMargin = 0.35f;
// The largest level the map covers, in units; anything beyond is clipped.
constexpr float kMaxExtent = 400;

// A segment of no length gives the plain distance to `a`, which lets a single point be drawn as a
// disc.
float distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float len2 = ab.x * ab.x + ab.y * ab.y;
  float t = len2 > 0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2 : 0;
  t = std::clamp(t, 0.0f, 1.0f);
  return (p - (a + ab * t)).length();
}

struct Shape {
  std::vector<Vec2> outline;
  bool closed = true;
};

// A collider's outline in the world; a circle becomes a polygon of 12 sides.
Shape outlineOf(const Collider2D& c) {
  const GameObject& o = c.gameObject();
  Shape s;
  if (auto* box = dynamic_cast<const BoxCollider2D*>(&c)) {
    const Vec2 h = box->size * 0.5f;
    for (Vec2 corner : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}})
      s.outline.push_back(o.transformPoint(corner + c.offset));
  } else if (auto* circle = dynamic_cast<const CircleCollider2D*>(&c)) {
    for (int k = 0; k < 12; ++k) {
      // The corners lie on the circle, so the sides cut inside it by at most 1 - cos 15°, about
      // 3.4% of the radius.
      const float a = k * 30 * kDegToRad;
      s.outline.push_back(
          o.transformPoint(c.offset + Vec2{std::cos(a), std::sin(a)} * circle->radius));
    }
  } else if (auto* polygon = dynamic_cast<const PolygonCollider2D*>(&c)) {
    for (Vec2 p : polygon->points) s.outline.push_back(o.transformPoint(p + c.offset));
  } else if (auto* edge = dynamic_cast<const EdgeCollider2D*>(&c)) {
    for (Vec2 p : edge->points) s.outline.push_back(o.transformPoint(p + c.offset));
    // The ends are not joined and nothing counts as inside.
    s.closed = false;
  }
  return s;
}

bool isLanderPart(const GameObject& o, const GameObject& lander) {
  for (const GameObject* p = &o; p; p = p->parent())
    if (p == &lander || p->compareTag(tags::kPlayer)) return true;
  return false;
}

}  // namespace

// Works in two passes, a band of width `reach` along each edge and then the inside of a closed
// outline. A cell can be marked several times with different distances, so `mark` has to combine
// values, not overwrite them.
template <class Mark>
void FlightMap::rasterize(const std::vector<Vec2>& outline, bool closed, float reach, Mark mark) {
  const size_t n = outline.size();
  if (n == 0) return;
  const size_t edges = closed ? n : n - 1;
  // A lone open point has no edges but still gets one round, with a and b both that point.
  for (size_t e = 0; e < std::max<size_t>(edges, 1); ++e) {
    const Vec2 a = outline[e];
    const Vec2 b = outline[(e + 1) % n];
    const int x0 = std::max(0, cellX(std::min(a.x, b.x) - reach));
    const int x1 = std::min(width_ - 1, cellX(std::max(a.x, b.x) + reach));
    const int y0 = std::max(0, cellY(std::min(a.y, b.y) - reach));
    const int y1 = std::min(height_ - 1, cellY(std::max(a.y, b.y) + reach));
    for (int cy = y0; cy <= y1; ++cy)
      for (int cx = x0; cx <= x1; ++cx) {
        const float d = distanceToSegment(centre(cx, cy), a, b);
        if (d <= reach) mark(index(cx, cy), d);
      }
  }
  if (!closed || n < 3) return;
  // The inside, row by row: between each pair of crossings of the row's
  // centre line.
  float lowest = outline[0].y, highest = outline[0].y;
  for (Vec2 p : outline) {
    lowest = std::min(lowest, p.y);
    highest = std::max(highest, p.y);
  }
  std::vector<float> crossings;
  for (int cy = std::max(0, cellY(lowest)); cy <= std::min(height_ - 1, cellY(highest)); ++cy) {
    const float y = centre(0, cy).y;
    crossings.clear();
    for (size_t e = 0; e < n; ++e) {
      const Vec2 a = outline[e];
      const Vec2 b = outline[(e + 1) % n];
      // The half-open test counts a corner lying exactly on the row once where the outline passes
      // through it, and skips level edges, so the division below never meets zero. Crossings of a
      // closed outline thus come in pairs: at 1, 3, 5 and 8 the fill covers 1 to 3 and 5 to 8.
      if ((a.y <= y && y < b.y) || (b.y <= y && y < a.y))
        crossings.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(crossings.begin(), crossings.end());
    for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
      const int x0 = std::max(0, cellX(crossings[k]));
      const int x1 = std::min(width_ - 1, cellX(crossings[k + 1]));
      for (int cx = x0; cx <= x1; ++cx) {
        const float x = centre(cx, cy).x;
        // The end cells may hold a crossing while their centre lies outside it.
        if (x >= crossings[k] && x <= crossings[k + 1]) mark(index(cx, cy), 0.0f);
      }
    }
  }
}

FlightMap::FlightMap(const Scene& scene, const GameObject& lander, float upwardForce,
                     float weight) {
  const std::vector<Collider2D*> colliders = scene.root().getInChildren<Collider2D>();
  // The map spans everything the level holds, and a margin.
  float lo[2] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  float hi[2] = {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  for (const Collider2D* c : colliders) {
    if (!c->gameObject().activeInHierarchy() || isLanderPart(c->gameObject(), lander)) continue;
    for (Vec2 p : outlineOf(*c).outline) {
      lo[0] = std::min(lo[0], p.x), hi[0] = std::max(hi[0], p.x);
      lo[1] = std::min(lo[1], p.y), hi[1] = std::max(hi[1], p.y);
    }
  }
  const Vec2 at = lander.position().xy();
  lo[0] = std::max(std::min(lo[0], at.x - 5), at.x - kMaxExtent);
  hi[0] = std::min(std::max(hi[0], at.x + 5), at.x + kMaxExtent);
  lo[1] = std::max(std::min(lo[1], at.y - 5), at.y - kMaxExtent);
  hi[1] = std::min(std::max(hi[1], at.y + 5), at.y + kMaxExtent);
  origin_ = {lo[0] - 1, lo[1] - 1};
  width_ = static_cast<int>((hi[0] - lo[0] + 2) / kCell) + 1;
  height_ = static_cast<int>((hi[1] - lo[1] + 2) / kCell) + 1;
  clearance_.assign(static_cast<size_t>(width_) * height_, kFarFromSolid);
  harm_.assign(clearance_.size(), Harm::None);
  sidewaysDrift_.assign(clearance_.size(), 0);

  for (Collider2D* c : colliders) {
    const GameObject& o = c->gameObject();
    if (!o.activeInHierarchy() || isLanderPart(o, lander)) continue;
    // A mine is mapped once, over its whole path, whatever its blinking.
    if (o.get<Mine>()) continue;
    if (!c->enabled()) continue;
    const Shape s = outlineOf(*c);
    if (!c->isTrigger || o.get<Collider>()) {
      addSolid(s.outline, s.closed);
      continue;
    }
    if (o.compareTag(tags::kLaser)) {
      addHarm(s.outline, s.closed, kLanderRadius + kHarmMargin, Harm::Laser);
    } else if (o.compareTag(tags::kSchaden)) {
      addHarm(s.outline, s.closed, kLanderRadius + kHarmMargin, Harm::Damage);
    } else if (o.compareTag(tags::kStoerung)) {
      addHarm(s.outline, s.closed, kLanderRadius + kHarmMargin, Harm::Disturbance);
    } else if (o.compareTag(tags::kGravity)) {
      // A drift the engines can fly against costs only time; one that
      // holds the lander down, lifts it past its weight or pushes it
      // sideways harder than its steering is a place to keep out of. The
      // steering has only the steps the main engine leaves it: a lander
      // that needs most of them to hover steers with a fraction of its
      // thrust (the drift is a share of that thrust).
      const Gravity* g = o.get<Gravity>();
      if (!g) continue;
      const float up = g->gravity * upwardForce;
      const float steering = std::max(0.0f, 1 - weight / std::max(upwardForce, 1e-3f));
      const bool sideways = std::fabs(g->forward) > 0.9f * steering;
      const bool tooStrong = up + upwardForce < 1.3f * weight || up > 0.7f * weight || sideways;
      if (tooStrong) addHarm(s.outline, s.closed, kLanderRadius + kHarmMargin, Harm::Drift);
      if (sideways)
        rasterize(s.outline, s.closed, kLanderRadius + kHarmMargin,
                  [this](int i, float) { sidewaysDrift_[i] = 1; });
    }
  }
  for (Mine* mine : scene.root().getInChildren<Mine>()) addMine(mine->gameObject());
}

void FlightMap::addMine(const GameObject& o) {
  const Mine* mine = o.get<Mine>();
  if (!mine || mine->exploded() || !o.activeInHierarchy()) return;
  // The mine's reach from its centre at its largest.
  const Vec2 at = o.position().xy();
  float radius = 0;
  for (Collider2D* c : o.getAll<Collider2D>())
    for (Vec2 p : outlineOf(*c).outline) radius = std::max(radius, (p - at).length());
  const Vec2 scale = o.lossyScale();
  // The smaller axis gives the larger growth, so the reach errs on the wide side: scale 0.5 with a
  // pulse of 0.25 makes it 1.5 times as large. The floor of 0.1 keeps a flat scale from dividing
  // by zero.
  const float smallest = std::max(0.1f, std::min(std::fabs(scale.x), std::fabs(scale.y)));
  radius *= 1 + std::max({mine->scalex, mine->scaley, 0.0f}) / smallest;
  // Where its centre goes: the swing about its start point, or else the
  // drift from it.
  const Vec2 start = mine->startPos();
  Vec2 from = start, to = start;
  // A range is the full width of the swing, so an xRange of 2 goes 1 to each side of the start.
  if (mine->xRange != 0 || mine->yRange > 0) {
    from = from - Vec2{std::fabs(mine->xRange), std::fabs(mine->yRange)} * 0.5f;
    to = to + Vec2{std::fabs(mine->xRange), std::fabs(mine->yRange)} * 0.5f;
  } else {
    // Drift runs one way only: an xMove of -3 from x = 5 spans 2 to 5.
    from = from + Vec2{static_cast<float>(std::min(0, mine->xMove)),
                       static_cast<float>(std::min(0, mine->yMove))};
    to = to + Vec2{static_cast<float>(std::max(0, mine->xMove)),
                   static_cast<float>(std::max(0, mine->yMove))};
  }
  // The box between both ends covers any path within it. It may shrink to a line or a point, and
  // the band along its edges still marks the mine's reach.
  addHarm({from, {to.x, from.y}, to, {from.x, to.y}}, true, radius + kLanderRadius + kMineMargin,
          Harm::Mine);
}

void FlightMap::addSolid(const std::vector<Vec2>& outline, bool closed) {
  rasterize(outline, closed, kFarFromSolid,
            [this](int i, float d) { clearance_[i] = std::min(clearance_[i], d); });
}

// Keeping the larger value relies on Harm being declared from mildest to worst; where Drift and
// Laser overlap, the cell says Laser.
void FlightMap::addHarm(const std::vector<Vec2>& outline, bool closed, float inflate, Harm harm) {
  rasterize(outline, closed, inflate,
            [this, harm](int i, float) { harm_[i] = std::max(harm_[i], harm); });
}

// Lifts clearance just to the limit open() accepts and leaves harm as it was. A radius below about
// 0.14, half a cell's diagonal, could miss every cell centre and open nothing.
void FlightMap::openAround(Vec2 at, float radius) {
  rasterize({at}, false, radius,
            [this](int i, float) { clearance_[i] = std::max(clearance_[i], kLanderRadius); });
}

}  // namespace orbitrek
