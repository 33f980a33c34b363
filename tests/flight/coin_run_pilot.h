#pragma once
// A pilot for level checks that flies through given points one after
// another, as a careful player would, through the keyboard axes.

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/physics.h"

namespace orbitrek::test {

// Flies through one point after another as a careful player would: climbs
// or sinks towards the point's height first, closes in sideways at a walking
// pace, one engine at a time, as the controls allow.
class CoinRunPilot {
 public:
  explicit CoinRunPilot(Engine& engine) : engine_(engine) {}

  // Sets the axes for the coming frame; true once `to` is reached.
  bool steer(Rigidbody2D& body, Vec2 to) {
    Input& input = engine_.input();
    input.setAxis("Vertical", 0);
    input.setAxis("Horizontal", 0);
    const Vec2 p = body.position();
    const Vec2 v = body.velocity();
    const Vec2 d = to - p;
    if (std::hypot(d.x, d.y) < kReached) return true;
    if (v.y < std::clamp(d.y * 1.5f, -1.2f, 1.2f)) {
      input.setAxis("Vertical", 1);
    } else {
      const float wantVx = std::clamp(d.x * 0.8f, -1.8f, 1.8f);
      if (v.x < wantVx - 0.1f)
        input.setAxis("Horizontal", 1);
      else if (v.x > wantVx + 0.1f)
        input.setAxis("Horizontal", -1);
    }
    return false;
  }

 private:
  static constexpr float kReached = 0.3f;
  Engine& engine_;
};

}  // namespace orbitrek::test
