// The follow cameras: the zoom to the player's camera distance, following
// the chosen lander with look-ahead and critically damped smoothing, and the
// background dragged along.

#include <gtest/gtest.h>

#include "flight/smooth_damp.h"
#include "flight_world.h"

namespace orbitrek::test {
namespace {

Camera& mainCamera(FlightWorld& w) { return *w.find("Main Camera")->get<Camera>(); }
Camera& miniCamera(FlightWorld& w) { return *w.find("Mini Camera")->get<Camera>(); }

TEST(CameraFollow, ZoomsFromTheStartZoomToTheCameraDistance) {
  struct Case {
    int distance;
    float zoom;
  };
  // Below 3, a never-written 0 included, the camera zooms to 5.
  for (Case c : {Case{0, 5}, Case{1, 5}, Case{2, 5}, Case{3, 3}, Case{7, 7}, Case{10, 10}}) {
    SCOPED_TRACE(c.distance);
    StoreSnapshot s = earthLevel1();
    s.ints["Kameraentfernung"] = c.distance;
    FlightWorld w({.scene = "ZoomFrom12", .store = s, .fixture = true});
    EXPECT_FLOAT_EQ(mainCamera(w).orthographicSize, 12);
    // 0.015 per physics step until the first value at or below the target,
    // as single precision counts it.
    int steps = 0;
    for (float size = 12; size > c.zoom; size -= 0.015f) ++steps;
    w.step(steps - 1);
    EXPECT_GT(mainCamera(w).orthographicSize, c.zoom);
    w.step();
    EXPECT_LE(mainCamera(w).orthographicSize, c.zoom);
    const float reached = mainCamera(w).orthographicSize;
    w.step(100);
    EXPECT_FLOAT_EQ(mainCamera(w).orthographicSize, reached);
    EXPECT_FLOAT_EQ(miniCamera(w).orthographicSize, 10);  // the overview keeps its 10
  }
}

// How far the lander's box reaches from the middle of a camera's view, as a
// part of the view's half width and half height (1 is the view's edge); the
// view has the shape the desktop draws it in on the 1280 x 720 screen.
float reachInView(FlightWorld& w, const char* cameraName) {
  GameObject& cameraObject = *w.find(cameraName);
  const Camera& camera = *cameraObject.get<Camera>();
  const float aspect = camera.viewport[2] * 1280 / (camera.viewport[3] * 720);
  const float halfHeight = camera.orthographicSize, halfWidth = halfHeight * aspect;
  const Vec2 gap = w.lander().position().xy() - cameraObject.position().xy();
  // The lander is about 0.6 wide and 0.5 high.
  return std::max((std::fabs(gap.x) + 0.3f) / halfWidth, (std::fabs(gap.y) + 0.25f) / halfHeight);
}

TEST(CameraFollow, AFullThrottleClimbAndTheFallBackStayInTheMiddleOfBothViews) {
  // Ten seconds straight up at full thrust, then five falling back, from
  // Earth's first level, on every planet's forces, with every lander and a
  // near, the usual and a far camera.
  for (int planet = 0; planet <= 4; ++planet)
    for (int lander = 1; lander <= 4; ++lander)
      for (int distance : {1, 5, 10}) {
        SCOPED_TRACE("planet " + std::to_string(planet) + ", lander " + std::to_string(lander) +
                     ", distance " + std::to_string(distance));
        StoreSnapshot s = levelStore(planet, 901, lander);
        s.ints["Kameraentfernung"] = distance;
        FlightWorld w({.store = s});
        float worstMain = 0, worstMini = 0;
        const float startY = w.lander().position().y;
        float highest = startY;
        w.bothHalves();
        for (int frame = 0; frame < 750; ++frame) {
          if (frame == 500) w.release();
          w.step();
          worstMain = std::max(worstMain, reachInView(w, "Main Camera"));
          worstMini = std::max(worstMini, reachInView(w, "Mini Camera"));
          highest = std::max(highest, w.lander().position().y);
        }
        // Inside the inner 60 % of the picture: 0.6 of each half extent.
        EXPECT_LE(worstMain, 0.6f);
        EXPECT_LE(worstMini, 0.6f);
        // It went far: more than the usual view's height even on the
        // slowest planet, where the smoothing alone would lose it too.
        EXPECT_GT(highest - startY, 10);
      }
}

TEST(CameraFollow, NoZoomOutFromASmallerStartZoom) {
  StoreSnapshot s = earthLevel1();
  s.ints["Kameraentfernung"] = 10;
  FlightWorld w({.store = s});
  w.step(300);
  EXPECT_FLOAT_EQ(mainCamera(w).orthographicSize, 8);  // Level901 starts at 8
}

TEST(CameraFollow, StartsOnTheChosenLander) {
  StoreSnapshot s = earthLevel1(2);
  FlightWorld w({.scene = "OpenSky", .store = s, .fixture = true});
  GameObject& lander = w.lander();
  EXPECT_EQ(lander.name(), "Lander2");
  for (const char* name : {"Main Camera", "Mini Camera"}) {
    auto* follow = w.find(name)->get<Camera2DFollow>();
    EXPECT_EQ(follow->target, &lander);
    Vec3 at = w.find(name)->position();
    EXPECT_FLOAT_EQ(at.x, lander.position().x);
    EXPECT_FLOAT_EQ(at.y, lander.position().y);
    EXPECT_FLOAT_EQ(at.z, -10);
    EXPECT_FLOAT_EQ(follow->m_OffsetZ, -10);
    EXPECT_EQ(follow->background, w.find("Background"));
  }
}

TEST(CameraFollow, LooksAheadWhileTheLanderTravelsAndReturnsWhenItHovers) {
  FlightWorld w({.scene = "OpenSky", .store = earthLevel1(), .fixture = true});
  auto* follow = w.find("Main Camera")->get<Camera2DFollow>();
  float x = 0;
  for (int i = 0; i < 200; ++i) {
    x += 0.2f;  // faster than the 0.1 per frame threshold
    w.holdStill({x, 10});
    w.step();
  }
  EXPECT_FLOAT_EQ(follow->m_LookAheadPos.x, 3);
  // Aiming 3 ahead; critically damped, the camera trails a steadily moving
  // aim by speed times smoothing time (10 units/s for the level's 0.6 s).
  EXPECT_NEAR(w.find("Main Camera")->position().x - x, 3 - 6, 0.2);
  for (int i = 0; i < 50; ++i) {
    w.holdStill({x, 10});
    w.step();
  }
  EXPECT_NEAR(follow->m_LookAheadPos.x, 2.5f, 1e-3);  // back at 0.5 units per second
  for (int i = 0; i < 500; ++i) {
    w.holdStill({x, 10});
    w.step();
  }
  EXPECT_FLOAT_EQ(follow->m_LookAheadPos.x, 0);
  EXPECT_NEAR(w.find("Main Camera")->position().x, x, 0.01);
  EXPECT_NEAR(w.find("Main Camera")->position().y, 10, 0.01);
  EXPECT_FLOAT_EQ(w.find("Main Camera")->position().z, -10);
  // Travelling left looks left.
  w.holdStill({x - 0.5f, 10});
  w.step();
  EXPECT_FLOAT_EQ(follow->m_LookAheadPos.x, -3);
}

TEST(CameraFollow, BothCamerasDragTheBackgroundATwelfthEach) {
  FlightWorld w({.scene = "OpenSky", .store = earthLevel1(), .fixture = true});
  w.holdStill({0, 10});
  w.step();
  const Vec3 before = w.find("Background")->position();
  w.holdStill({1.2f, 9.4f});
  w.step();
  const Vec3 after = w.find("Background")->position();
  EXPECT_NEAR(after.x - before.x, 2 * 1.2f / 12, 1e-4);
  EXPECT_NEAR(after.y - before.y, 2 * -0.6f / 12, 1e-3);  // includes one step of falling
  EXPECT_FLOAT_EQ(after.z, before.z);
}

TEST(CameraFollow, ChangeTargetFollowsAnotherObject) {
  FlightWorld w({.store = earthLevel1()});
  w.engine().send(*w.find("Main Camera"), "ChangeTarget", std::string("Plattform"));
  EXPECT_EQ(w.find("Main Camera")->get<Camera2DFollow>()->target, w.find("Plattform"));
  w.step(600);
  EXPECT_NEAR(w.find("Main Camera")->position().x, 26, 0.05);
}

TEST(SmoothDamp, ClosesTheGapWithoutOvershoot) {
  Vec3 at{0, 0, -10}, velocity;
  const Vec3 aim{10, -4, -10};
  float last = 0;
  for (int i = 0; i < 250; ++i) {
    at = smoothDamp(at, aim, velocity, 1, 0.02f);
    ASSERT_GE(at.x, last);
    ASSERT_LE(at.x, 10);
    last = at.x;
  }
  EXPECT_NEAR(at.x, 10, 0.05);
  EXPECT_NEAR(at.y, -4, 0.02);
  EXPECT_FLOAT_EQ(at.z, -10);
  // After one smoothing time the gap is down to about (1 + 2) e^-2 of itself.
  Vec3 one{0, 0, 0}, v;
  for (int i = 0; i < 50; ++i) one = smoothDamp(one, {10, 0, 0}, v, 1, 0.02f);
  EXPECT_NEAR(10 - one.x, 10 * 3 * 0.1353f, 0.05);
}

TEST(SmoothDamp, StopsOnTheAimInsteadOfPassingIt) {
  Vec3 velocity{100, 0, 0};
  Vec3 r = smoothDamp({9.9f, 0, 0}, {10, 0, 0}, velocity, 1, 0.02f);
  EXPECT_EQ(r, (Vec3{10, 0, 0}));
  EXPECT_EQ(velocity, (Vec3{0, 0, 0}));
  // A paused frame moves nothing.
  Vec3 v{1, 2, 0};
  EXPECT_EQ(smoothDamp({1, 1, 1}, {5, 5, 1}, v, 1, 0), (Vec3{1, 1, 1}));
}

}  // namespace
}  // namespace orbitrek::test
