// The effects of a flight on screen: the explosion when the lander is lost
// (its light where the lander was, the camera shaking briefly, gone after
// its time), sparks and a flashing lander on a hit, and a laser's hits
// every step making one long hit rather than a new burst each step.

#include <gtest/gtest.h>

#include "desktop/desktop_support.h"
#include "desktop/effects_view.h"
#include "desktop/frame_renderer.h"
#include "flight/player.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "progress/planets.h"

namespace orbitrek {
namespace {

using testing::Offscreen;
using testing::SceneRig;

class Effects : public testing::VideoTest {};

struct Level901 {
  SceneRig rig{testing::builtInContent(), "Level901"};
  Level901() {
    // Loaded again as a player past the tutorial flies it: the tutorial does no harm.
    EXPECT_TRUE(rig.startAsLevel(kPlanetEarth, 901));
    rig.engine->input().setScreenSize(1280, 720);
    rig.engine->input().setTouches({{0, {200, 600}}, {1, {1100, 600}}});
    frames(40);
    rig.engine->input().setTouches({});
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) rig.engine->runFrame(0.02);
  }
  GameObject& lander() { return *rig.engine->scene().findWithTag("Player"); }
  double now() { return rig.engine->time().time; }
};

// Pixels near `centre` as bright as a flash and a fireball are.
int firePixels(const Offscreen& screen, Vec2 centre, int reach) {
  const int x = static_cast<int>(centre.x), y = static_cast<int>(centre.y);
  return testing::countPixels(screen, std::max(0, x - reach), std::max(0, y - reach),
                              std::min(1280, x + reach), std::min(720, y + reach),
                              [](SDL_Color c) { return c.r + c.g + c.b > 640; });
}

TEST_F(Effects, TheLossBlowsUpWhereTheLanderWasShakesTheCameraAndEnds) {
  Level901 level;
  Offscreen screen(1280, 720);
  FrameRenderer frame(screen.renderer, level.rig.log);
  frame.draw(*level.rig.engine, 0, {}, nullptr);
  ASSERT_EQ(frame.world().landerOnScreen().size(), 1u);
  const Rect lander = frame.world().landerOnScreen()[0];
  const Vec2 centre{lander.x + lander.w / 2, lander.y + lander.h / 2};
  const int before = firePixels(screen, centre, 120);

  level.rig.engine->send(level.lander(), "Schaden", 1000);
  level.frames(4);
  const double blast = level.now();
  frame.draw(*level.rig.engine, 0, {}, nullptr);
  EXPECT_GT(firePixels(screen, centre, 120), before + 1500) << "no explosion around the lander";
  const EffectsView& effects = frame.world().effects();
  EXPECT_GT(effects.shake(blast).length(), 0.01f);
  EXPECT_LT(effects.shake(blast).length(), 0.25f);
  EXPECT_EQ(effects.shake(blast + 0.6).length(), 0);

  level.frames(140);  // 2.8 s: the blast is over, the wreck burns on
  frame.draw(*level.rig.engine, 0, {}, nullptr);
  EXPECT_EQ(frame.world().effects().running(), 0);
}

TEST_F(Effects, AHitFlashesTheLanderAndALaserMakesOneLongHit) {
  Level901 level;
  Offscreen screen(1280, 720);
  FrameRenderer frame(screen.renderer, level.rig.log);
  frame.draw(*level.rig.engine, 0, {}, nullptr);
  EXPECT_EQ(frame.world().effects().hitFlash(level.now()), 0);

  // A hit every physics step for half a second, as inside a laser, short of a wreck.
  ASSERT_GT(level.lander().get<Player>()->health, 25);
  for (int i = 0; i < 25; ++i) {
    level.rig.engine->send(level.lander(), "Schaden", 1);
    level.frames(1);
    frame.draw(*level.rig.engine, 0, {}, nullptr);
    EXPECT_GT(frame.world().effects().hitFlash(level.now()), 0.9f);
    EXPECT_LE(frame.world().effects().running(), 1) << "one burst of sparks for the whole burn";
  }
  level.frames(20);
  frame.draw(*level.rig.engine, 0, {}, nullptr);
  EXPECT_EQ(frame.world().effects().hitFlash(level.now()), 0);
  EXPECT_EQ(frame.world().effects().running(), 0);
}

TEST_F(Effects, ALevelLoadedAgainShowsItsOwnEffects) {
  Level901 level;
  Offscreen screen(1280, 720);
  FrameRenderer frame(screen.renderer, level.rig.log);
  for (int i = 0; i < 3; ++i) level.rig.engine->send(level.lander(), "Schaden", 1);
  level.frames(1);
  frame.draw(*level.rig.engine, 0, {}, nullptr);
  ASSERT_EQ(frame.world().effects().running(), 1);
  // The same level again: its first hit is its own first note.
  ASSERT_TRUE(level.rig.engine->loadSceneNow("Level901"));
  level.frames(1);
  frame.draw(*level.rig.engine, 0, {}, nullptr);
  EXPECT_EQ(frame.world().effects().running(), 0);
  level.rig.engine->send(level.lander(), "Schaden", 1);
  level.frames(1);
  frame.draw(*level.rig.engine, 0, {}, nullptr);
  EXPECT_EQ(frame.world().effects().running(), 1);
  EXPECT_GT(frame.world().effects().hitFlash(level.now()), 0.5f);
}

}  // namespace
}  // namespace orbitrek
