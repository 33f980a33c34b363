#pragma once
// A level scene to fly in tests: the test world (tests/support) with
// helpers to hold touches and run physics steps. Scenes come from the game's
// content or from tests/fixtures/flight/lander (whose scenes use the game's
// prefabs).

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "flight/camera2d_follow.h"
#include "flight/move.h"
#include "flight/player.h"
#include "sim/autopilot.h"
#include "support/test_world.h"

namespace orbitrek::test {

inline const std::string kLanderFixtures = testFixtures("flight/lander");

struct FlightSetup {
  std::string scene = "Level901";
  StoreSnapshot store;   // preset before the scene starts
  bool fixture = false;  // the scene is one of tests/fixtures/flight/lander
  std::string language = "en";
};

// A normal start of Earth's first level.
inline StoreSnapshot earthLevel1(int lander = 1) { return levelStore(0, 901, lander); }

class FlightWorld : public TestWorld {
 public:
  explicit FlightWorld(FlightSetup setup = {})
      : TestWorld({.scene = setup.scene,
                   .content = setup.fixture ? kLanderFixtures : std::string(),
                   .store = setup.store,
                   .lang = setup.language}) {}

  // Fingers held from now on, in pixels on the 1280 x 720 screen.
  void touch(std::vector<Vec2> points) {
    std::vector<Touch> touches;
    for (size_t i = 0; i < points.size(); ++i) touches.push_back({static_cast<int>(i), points[i]});
    engine().input().setTouches(std::move(touches));
  }
  void bothHalves() { touch({{200, 500}, {1100, 500}}); }
  void release() { touch({}); }

  Move& move() { return *lander().get<Move>(); }
  Rigidbody2D& body() { return *lander().get<Rigidbody2D>(); }

  // Puts the lander at rest in open air, away from anything it could touch.
  void holdStill(Vec2 at) {
    body().setPosition(at);
    body().setVelocity({0, 0});
    body().setRotation(0);
    body().setAngularVelocity(0);
  }
};

// The force the physics step applied to the body, worked back from its
// velocity change: Box2D adds gravity and force, then damps.
inline Vec2 appliedForce(const Rigidbody2D& body, Vec2 before, Vec2 after) {
  const float h = Time::kFixedDeltaTime;
  const float m = body.mass;
  const float damping = 1 + h * body.drag;
  const float g = -9.81f * body.gravityScale;
  return {(after.x * damping - before.x) / h * m, ((after.y * damping - before.y) / h - g) * m};
}

// Flies the level's simple approach pilot for that many frames, then checks
// the lander rests on the target platform, whole and with fuel left.
inline void expectAutopilotLands(FlightWorld& w, int frames) {
  Autopilot pilot(w.engine());
  for (int frame = 0; frame < frames; ++frame) {
    pilot.steer();
    w.step();
  }
  const GameObject* target = w.scene().findWithTag("ZielPlattform");
  ASSERT_NE(target, nullptr);
  EXPECT_NEAR(w.body().position().x, target->position().x, 0.8);
  EXPECT_NEAR(w.body().position().y, target->position().y + 0.35, 0.05);
  EXPECT_NEAR(w.body().velocity().y, 0, 0.01);
  EXPECT_GT(w.player().fuel, 0);
  EXPECT_GE(w.player().health, 1);
}

}  // namespace orbitrek::test
