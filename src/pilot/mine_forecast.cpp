/*
 * Reduces each live mine to a circle around its object's position, then answers how much room a
 * box at some point has from those circles a given time later. The constructor takes the snapshot;
 * roomAt moves and resizes each circle through centreAt and scaleAt and keeps the smallest gap.
 * Drift and pulse are extrapolated from the snapshot in physics steps, but a swing is asked of the
 * mine itself, so the mines must outlive the forecast.
 */
#include "pilot/mine_forecast.h"

#include <algorithm>
#include <cmath>

#include "flight/mine.h"
#include "platform/game_object.h"
#include "platform/physics.h"
#include "platform/scene.h"

namespace orbitrek {

namespace {

// Rises from 0 to `length` and falls back, repeating every 2 × `length`.
float pingPong(float v, float length) {
  // Needs `v` of 0 or more and a `length` above 0. With length 0.4, 0.1 gives 0.1 and 0.7 gives
  // 0.1 again, on the way down.
  return length - std::fabs(std::fmod(v, 2 * length) - length);
}

// A drift from `from`, `perStep` a step, jumping back to `start` after
// `length` (signed; 0: none), `steps` steps on.
float driftAt(float from, float start, float perStep, float length, float steps) {
  if (length == 0) return from;
  // Distances are added unsigned and the sign comes back from `length`: start 2, length -4, from 1
  // and 4 units more make 5, which wraps to 1 and gives 1 again.
  const float travelled = std::fabs(from - start) + std::fabs(perStep) * steps;
  return start + std::copysign(std::fmod(travelled, std::fabs(length)), length);
}

}  // namespace

MineForecast::MineForecast(const Scene& scene, double clock) : clock_(clock) {
  for (Mine* mine : scene.root().getInChildren<Mine>()) {
    const GameObject& o = mine->gameObject();
    if (mine->exploded() || !o.activeInHierarchy()) continue;
    Ahead m;
    m.mine = mine;
    m.swings = mine->swings();
    m.now = o.position().xy();
    m.start = mine->startPos();
    const float step = mine->speed / Mine::kStepsPerSecond;
    m.driftLength = {static_cast<float>(mine->xMove), static_cast<float>(mine->yMove)};
    m.driftPerStep = {mine->xMove > 0 ? step : -step, mine->yMove > 0 ? step : -step};
    const Vec2 scale = o.lossyScale();
    m.scale = std::max({std::fabs(scale.x), std::fabs(scale.y), 1e-3f});
    for (Collider2D* c : o.getAll<Collider2D>()) {
      float reach = 0;
      // Adding the whole offset makes the reach hold at any rotation of the mine, at the price of
      // some excess.
      if (auto* circle = dynamic_cast<CircleCollider2D*>(c))
        reach = circle->radius + c->offset.length();
      if (auto* box = dynamic_cast<BoxCollider2D*>(c))
        reach = (box->size * 0.5f).length() + c->offset.length();
      if (auto* polygon = dynamic_cast<PolygonCollider2D*>(c))
        for (Vec2 p : polygon->points) reach = std::max(reach, (p + c->offset).length());
      m.radius = std::max(m.radius, reach);
    }
    // The pulse, as a phase of its up and down (both axes turn together;
    // the one that pulses more stands for both).
    if (mine->scalex > 0 || mine->scaley > 0) {
      const bool alongX = mine->scalex >= mine->scaley;
      m.pulseStep = step;
      m.pulseAmplitude = alongX ? mine->scalex : mine->scaley;
      m.pulseBase = alongX ? mine->startScale().x : mine->startScale().y;
      const float offset = std::clamp((alongX ? o.localScale().x : o.localScale().y) - m.pulseBase,
                                      0.0f, m.pulseAmplitude);
      // A shrinking mine sits on the falling half: amplitude 0.4 and offset 0.1 give phase 0.7,
      // which pingPong turns back into 0.1.
      m.pulsePhase = mine->growing() ? offset : 2 * m.pulseAmplitude - offset;
    }
    mines_.push_back(m);
  }
}

Vec2 MineForecast::centreAt(const Ahead& m, float seconds) const {
  if (m.swings) return m.mine->swingAt(clock_ + seconds);
  const float steps = seconds * Mine::kStepsPerSecond;
  return {driftAt(m.now.x, m.start.x, m.driftPerStep.x, m.driftLength.x, steps),
          driftAt(m.now.y, m.start.y, m.driftPerStep.y, m.driftLength.y, steps)};
}

float MineForecast::scaleAt(const Ahead& m, float seconds) const {
  // Also keeps a zero amplitude out of pingPong, where fmod would yield NaN.
  if (m.pulseAmplitude <= 0) return m.scale;
  const float offsetNow = pingPong(m.pulsePhase, m.pulseAmplitude);
  const float offset =
      pingPong(m.pulsePhase + m.pulseStep * seconds * Mine::kStepsPerSecond, m.pulseAmplitude);
  // The scale now carries the parent's scale too; the pulse adds to the
  // mine's own.
  return m.scale * (m.pulseBase + offset) / std::max(m.pulseBase + offsetNow, 1e-3f);
}

// The box is upright, so the caller must allow for tilt in `half`. With half sizes 0.4 and 0.3, a
// mine 0.7 away on both axes leaves gaps of 0.3 and 0.4, so 0.5 less its scaled radius. Without
// mines the result stays 1e9.
float MineForecast::roomAt(Vec2 at, Vec2 half, float seconds) const {
  float least = 1e9f;
  for (const Ahead& m : mines_) {
    const Vec2 c = centreAt(m, seconds);
    const float dx = std::max(std::fabs(c.x - at.x) - half.x, 0.0f);
    const float dy = std::max(std::fabs(c.y - at.y) - half.y, 0.0f);
    least = std::min(least, std::sqrt(dx * dx + dy * dy) - m.radius * scaleAt(m, seconds));
  }
  return least;
}

}  // namespace orbitrek
