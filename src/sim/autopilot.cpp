#include "sim/autopilot.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "progress/tags.h"

namespace orbitrek {

namespace {
// How the pilot flies: cruise this high above the target, sink this fast
// for the touchdown (well inside the gentle-landing gauges).
constexpr float kCruiseHeight = 3.0f;
constexpr float kTouchdownSinkRate = -0.8f;
constexpr float kMaxSideSpeed = 2.0f;
}  // namespace

void Autopilot::steer() {
  Input& input = engine_.input();
  input.setAxis("Vertical", 0);
  input.setAxis("Horizontal", 0);
  if (!engine_.hasScene()) return;
  GameObject* lander = engine_.scene().findWithTag(tags::kPlayer);
  GameObject* target = engine_.scene().findWithTag(tags::kZielPlattform);
  if (!lander || !target) return;
  auto* body = lander->get<Rigidbody2D>();
  if (!body) return;
  Vec2 p = body->position();
  Vec2 v = body->velocity();
  Vec2 t = target->position().xy();
  float dx = t.x - p.x;
  bool above = std::fabs(dx) < 0.25f && std::fabs(v.x) < 0.3f;
  // Over the mark: sink slowly. Elsewhere: hold cruise height while moving over.
  float wantVy =
      above ? kTouchdownSinkRate : std::clamp((t.y + kCruiseHeight - p.y) * 1.0f, -1.5f, 1.5f);
  if (v.y < wantVy) {
    input.setAxis("Vertical", 1);
    return;
  }
  float wantVx = std::clamp(dx * 0.6f, -kMaxSideSpeed, kMaxSideSpeed);
  if (v.x < wantVx - 0.1f)
    input.setAxis("Horizontal", 1);
  else if (v.x > wantVx + 0.1f)
    input.setAxis("Horizontal", -1);
}

}  // namespace orbitrek
