// The mine's own behaviour: swing by the game clock; drift, pulsing, spin
// and blinking by physics steps; the explosion when the lander touches it.

#include "flight/mine.h"

#include <box2d/box2d.h>
#include <functional>
#include <gtest/gtest.h>

#include "flight/level_objects_world.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/ui.h"

namespace orbitrek::test {
namespace {

constexpr float kTolerance = 1e-4f;

Vec2 offsetFromStart(LevelObjectsWorld& world, const std::string& name) {
  auto& mine = world.component<Mine>(name);
  Vec2 p = mine.gameObject().position().xy();
  return p - mine.startPos();
}

TEST(MineSwing, FollowsThePingPongOfTheGameClock) {
  struct Case {
    const char* mine;
    double clock;
    Vec2 offset;
  };
  const Case cases[] = {
      // xRange 4, speed 1: from 2 left of the start point through it to 2 right and back.
      {"SwingX4", 0, {-2, 0}},
      {"SwingX4", 1, {-1, 0}},
      {"SwingX4", 2, {0, 0}},
      {"SwingX4", 4, {2, 0}},
      {"SwingX4", 6, {0, 0}},
      {"SwingX4", 8, {-2, 0}},
      // A negative range mirrors the swing: it starts 2 right.
      {"SwingXMinus4", 0, {2, 0}},
      {"SwingXMinus4", 2, {0, 0}},
      {"SwingXMinus4", 4, {-2, 0}},
      {"SwingXMinus4", 8, {2, 0}},
      {"SwingY3", 0, {0, -1.5f}},
      {"SwingY3", 1.5, {0, 0}},
      {"SwingY3", 3, {0, 1.5f}},
      // No x swing and a negative y range: the mine stays put.
      {"StillX0YMinus3", 0, {0, 0}},
      {"StillX0YMinus3", 1.5, {0, 0}},
      {"StillX0YMinus3", 4.2, {0, 0}},
      // With an x swing the negative y range swings too, starting at the top.
      {"SwingX1YMinus3", 0, {-0.5f, 1.5f}},
      {"SwingX1YMinus3", 1, {0.5f, 0.5f}},
      {"SwingX1YMinus3", 1.5, {0, 0}},
  };
  LevelObjectsWorld world("mine_swing");
  ASSERT_TRUE(world.loaded());
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mine) + " at clock " + std::to_string(c.clock));
    world.engine().time().time = c.clock;
    world.engine().runFrame(0);  // a frame without a physics step: the swing alone
    Vec2 offset = offsetFromStart(world, c.mine);
    EXPECT_NEAR(offset.x, c.offset.x, kTolerance);
    EXPECT_NEAR(offset.y, c.offset.y, kTolerance);
  }
}

TEST(MineSwing, UndoesTheDriftEveryFrame) {
  LevelObjectsWorld world("mine_swing");
  ASSERT_TRUE(world.loaded());
  for (int frame = 0; frame < 120; ++frame) {
    double clock = world.engine().time().time;  // the clock this frame's swing reads
    world.step();
    double v = clock * 1.0;
    double pingPong = 4 - std::fabs(std::fmod(v, 8.0) - 4);
    ASSERT_NEAR(offsetFromStart(world, "SwingWithDrift").x, pingPong - 2, kTolerance)
        << "frame " << frame;
  }
}

TEST(MineDrift, RunsOneWayAndJumpsBackToThePlacedPoint) {
  struct Case {
    const char* mine;
    int steps;
    Vec2 offset;
  };
  const Case cases[] = {
      // Until the first step the mine keeps its placed point.
      {"DriftX3", 0, {0, 0}},
      // xMove 3, start 1, speed 5: the first lap starts 1 ahead, 0.1 per step.
      {"DriftX3", 1, {1.1f, 0}},
      {"DriftX3", 10, {2.0f, 0}},
      {"DriftX3", 19, {2.9f, 0}},
      {"DriftX3", 20, {0, 0}},  // 3 travelled: back to the placed point
      {"DriftX3", 21, {0.1f, 0}},
      {"DriftX3", 49, {2.9f, 0}},
      {"DriftX3", 50, {0, 0}},  // later laps run the whole 3
      // xMove -3: leftwards, and `start` has no effect.
      {"DriftXMinus3", 1, {-0.1f, 0}},
      {"DriftXMinus3", 29, {-2.9f, 0}},
      {"DriftXMinus3", 30, {0, 0}},
      {"DriftXMinus3", 31, {-0.1f, 0}},
      {"DriftY3", 1, {0, 1.1f}},
      {"DriftY3", 20, {0, 0}},
      {"DriftY3", 25, {0, 0.5f}},
      // Both ways at once, turning as it goes.
      {"DriftSpin", 1, {0.1f, -0.1f}},
      {"DriftSpin", 29, {2.9f, -2.9f}},
      {"DriftSpin", 30, {0, 0}},
      // A mine placed without a body of its own moves by its transform alike.
      {"BareDriftX3", 1, {1.1f, 0}},
      {"BareDriftX3", 20, {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mine) + " after " + std::to_string(c.steps) + " steps");
    LevelObjectsWorld world("mine_steps");
    ASSERT_TRUE(world.loaded());
    world.step(c.steps);
    Vec2 offset = offsetFromStart(world, c.mine);
    EXPECT_NEAR(offset.x, c.offset.x, kTolerance);
    EXPECT_NEAR(offset.y, c.offset.y, kTolerance);
  }
}

TEST(MinePulse, GrowsToItsAmplitudeAndShrinksBackToTheStartSize) {
  struct Case {
    const char* mine;
    int steps;
    Vec2 scale;
  };
  const Case cases[] = {
      // scalex 0.5, speed 2: 0.04 per step until 0.5 above the start size.
      {"PulseX", 1, {1.04f, 1}},
      {"PulseX", 12, {1.48f, 1}},
      {"PulseX", 13, {1.52f, 1}},  // reached: it turns
      {"PulseX", 14, {1.48f, 1}},
      {"PulseX", 26, {1.0f, 1}},  // back at the start size: it turns again
      {"PulseX", 27, {1.04f, 1}},
      {"PulseX", 39, {1.52f, 1}},
      // Along y, from a placed scale of 2.
      {"PulseY", 1, {2, 2.04f}},
      {"PulseY", 13, {2, 2.52f}},
      {"PulseY", 26, {2, 2.0f}},
      // Both axes share one direction: when x turns, y turns with it, well
      // short of its own amplitude of 1, and the two stay in step.
      {"PulseShared", 12, {1.48f, 1.48f}},
      {"PulseShared", 13, {1.52f, 1.52f}},
      {"PulseShared", 14, {1.48f, 1.48f}},
      {"PulseShared", 26, {1.0f, 1.0f}},
      {"PulseShared", 27, {1.04f, 1.04f}},
      // Long after, neither axis has slipped away from the other.
      {"PulseShared", 1000, {1.48f, 1.48f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mine) + " after " + std::to_string(c.steps) + " steps");
    LevelObjectsWorld world("mine_steps");
    ASSERT_TRUE(world.loaded());
    world.step(c.steps);
    Vec2 scale = world.object(c.mine).localScale();
    EXPECT_NEAR(scale.x, c.scale.x, kTolerance);
    EXPECT_NEAR(scale.y, c.scale.y, kTolerance);
  }
}

TEST(MineSpin, TurnsByRotateEveryStepWithoutWrapping) {
  LevelObjectsWorld world("mine_steps");
  ASSERT_TRUE(world.loaded());
  world.step();
  EXPECT_NEAR(world.object("Spin").rotation(), 15, 1e-3);
  world.step(9);
  EXPECT_NEAR(world.object("Spin").rotation(), 60, 1e-3);
  world.step(90);
  EXPECT_NEAR(world.object("Spin").rotation(), 510, 1e-2);
}

TEST(MineSpin, ADriftingSpinningMinesBodyStaysOnItsObject) {
  // Its shapes are where the lander meets them: the body must carry the
  // drift and the turn of every step, not one of them.
  LevelObjectsWorld world("mine_steps");
  ASSERT_TRUE(world.loaded());
  auto& body = world.component<Rigidbody2D>("DriftSpin");
  for (int steps : {1, 7, 30}) {
    SCOPED_TRACE(std::to_string(steps) + " steps more");
    world.step(steps);
    const GameObject& mine = world.object("DriftSpin");
    EXPECT_NEAR(body.position().x, mine.position().x, kTolerance);
    EXPECT_NEAR(body.position().y, mine.position().y, kTolerance);
    EXPECT_NEAR(body.body()->GetAngle() * kRadToDeg, mine.rotation(), 1e-3);
  }
  EXPECT_NEAR(world.object("DriftSpin").rotation(), 5 * 38, 1e-2);
}

bool spriteShown(LevelObjectsWorld& world, const std::string& mine) {
  return world.component<SpriteRenderer>(mine).color.a > 0;
}

bool collidersOn(LevelObjectsWorld& world, const std::string& mine) {
  bool on = true;
  for (auto* c : world.object(mine).getAll<Collider2D>()) on = on && c->enabled();
  return on;
}

TEST(MineBlink, SwitchesOffAndOnByTheStepCounter) {
  struct Case {
    const char* mine;
    std::function<bool(int step)> on;
  };
  const Case cases[] = {
      // an 2, aus 1: placed state until step 150, then off 50 and on 100.
      {"Blink_an2_aus1", [](int k) { return k < 150 || (k - 150) % 150 >= 50; }},
      // an 0, aus 1: off at step 50, and on and off again in the same step from then on.
      {"Blink_an0_aus1", [](int k) { return k < 50; }},
      // an 2, aus 0: gone at step 100 for good.
      {"Blink_an2_aus0", [](int k) { return k < 100; }},
      // aus 0.33 is 16.5 steps, which the counter never hits: off at 67, never back.
      {"Blink_an1_aus033", [](int k) { return k < 67; }},
      // aus 0.3 is a whole 15 steps, although 0.3 × 50 misses 15 in float.
      {"Blink_an07_aus03", [](int k) { return k < 50 || (k - 50) % 50 >= 15; }},
  };
  LevelObjectsWorld world("mine_steps");
  ASSERT_TRUE(world.loaded());
  for (int step = 1; step <= 500; ++step) {
    world.step();
    for (const auto& c : cases) {
      bool expected = c.on(step);
      ASSERT_EQ(world.component<Mine>(c.mine).switchedOn(), expected)
          << c.mine << " at step " << step;
      ASSERT_EQ(spriteShown(world, c.mine), expected) << c.mine << " at step " << step;
      ASSERT_EQ(collidersOn(world, c.mine), expected) << c.mine << " at step " << step;
    }
  }
}

TEST(MineBlink, ASwitchedOffMineCannotBeTouchedAndBlowsUpWhenItComesBackOn) {
  // an 0.2, aus 1: on until step 60, off until step 110.
  LevelObjectsWorld world("mine_contact");
  ASSERT_TRUE(world.loaded());
  world.step(62);
  ASSERT_FALSE(world.component<Mine>("Blinking").switchedOn());
  world.object("Lander").setPosition(Vec2{0, 0});  // right inside the switched-off mine
  world.step(109 - 62);
  EXPECT_TRUE(world.lander().entered.empty());
  EXPECT_FALSE(world.component<Mine>("Blinking").exploded());
  // The lander has long fallen asleep by now; the mine still finds it.
  EXPECT_TRUE(world.component<Rigidbody2D>("Lander").isSleeping());
  world.step();
  EXPECT_TRUE(world.component<Mine>("Blinking").exploded());
  EXPECT_EQ(world.lander().entered, std::vector<std::string>{"Mine"});
  EXPECT_EQ(world.lander().schaden, std::vector<int>{50});
}

TEST(MineExplosion, ShowsTheEffectPlaysItsSoundAndGoesWhenTheSoundIsOver) {
  LevelObjectsWorld world("mine_contact");
  ASSERT_TRUE(world.loaded());
  world.object("Lander").setPosition(Vec2{-5, 0});
  world.step();
  auto& mine = world.component<Mine>("Plain");
  ASSERT_TRUE(mine.exploded());
  EXPECT_EQ(world.lander().schaden, std::vector<int>{50});
  EXPECT_FALSE(spriteShown(world, "Plain"));
  for (auto* c : world.object("Plain").getAll<Collider2D>()) EXPECT_FALSE(c->enabled());
  EXPECT_TRUE(world.object("Plain").child(0)->activeSelf());
  auto& sound = world.component<AudioSource>("Plain");
  EXPECT_TRUE(sound.isPlaying());

  // Once blown up, it cannot be touched again.
  world.object("Lander").setPosition(Vec2{5, 0});
  world.step(2);
  world.object("Lander").setPosition(Vec2{-5, 0});
  world.step(2);
  EXPECT_EQ(world.lander().entered.size(), 1u);

  // It is removed once its sound is over.
  int soundSteps = static_cast<int>(std::lround(sound.clipLength() * Mine::kStepsPerSecond));
  world.step(soundSteps - 6);
  EXPECT_NE(world.engine().scene().findIncludingHidden("Plain"), nullptr);
  world.step(2);
  EXPECT_EQ(world.engine().scene().findIncludingHidden("Plain"), nullptr);
}

TEST(MineExplosion, AProtectedLanderStillBlowsItUpAndItNeverBlinksBackOn) {
  // an 0.2, aus 0.2: the blink cycle would switch it on again from step 30 to 40.
  LevelObjectsWorld world("mine_contact");
  ASSERT_TRUE(world.loaded());
  world.lander().isSchildaktiv = 700;
  world.object("Lander").setPosition(Vec2{-10, 0});
  world.step();
  ASSERT_TRUE(world.component<Mine>("BlinkAfterBoom").exploded());
  EXPECT_TRUE(world.lander().schaden.empty());
  world.step(34);
  EXPECT_FALSE(spriteShown(world, "BlinkAfterBoom"));
  EXPECT_FALSE(collidersOn(world, "BlinkAfterBoom"));

  // A second Explode changes nothing.
  world.engine().send(world.object("BlinkAfterBoom"), "Explode");
  EXPECT_FALSE(spriteShown(world, "BlinkAfterBoom"));
}

TEST(MineScene, ABadFieldValueIsALoadErrorNamingIt) {
  LevelObjectsWorld world("mine_bad_field");
  EXPECT_FALSE(world.loaded());
  ASSERT_FALSE(world.log().lines().empty());
  const std::string& line = world.log().lines().back();
  EXPECT_NE(line.find("mine_bad_field.json"), std::string::npos) << line;
  EXPECT_NE(line.find("aus"), std::string::npos) << line;
  EXPECT_NE(line.find("a number"), std::string::npos) << line;
}

}  // namespace
}  // namespace orbitrek::test
