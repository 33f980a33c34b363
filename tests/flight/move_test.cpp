// The flight control on a lander floating in open sky: touches and axes
// into thrust, the brake boost and the turbo, tilt and levelling, fuel,
// flames and engine sound, the hazard ticks, and the loss of the lander.

#include <cmath>
#include <gtest/gtest.h>

#include "flight_world.h"

namespace orbitrek::test {
namespace {

// Height at which the tests pin the lander before measuring, so that what moves it comes from the
// controls and not from contact with ground.
constexpr Vec2 kSky{0, 20};

// Lander 1 on the Moon with no upgrades: powery 1500, powerx 675.
StoreSnapshot moonStore(int lander = 1) { return levelStore(1, 4, lander); }

// Each call builds a fresh world from its own copy of the store, so settings such as an upgrade
// level have to be written into the snapshot before the call, and the cases of a loop cannot
// affect one another.
FlightWorld openSky(StoreSnapshot store = moonStore()) {
  return FlightWorld({.scene = "OpenSky", .store = std::move(store), .fixture = true});
}

// One physics step from rest (or from `velocity`) at kSky; the force the
// flight control added in it.
Vec2 forceOfOneStep(FlightWorld& w, Vec2 velocity = {}) {
  w.holdStill(kSky);
  // Set after holdStill, which leaves the lander at rest; in the other order the starting velocity
  // would be lost. The velocity is then read back from the body, so the force is worked out from
  // what the step really began with.
  w.body().setVelocity(velocity);
  const Vec2 before = w.body().velocity();
  w.step();
  return appliedForce(w.body(), before, w.body().velocity());
}

// Whether a part of the lander shows: childShown(w, &LanderParts::mainFlame).
bool childShown(FlightWorld& w, GameObject* LanderParts::*part) {
  // The pointer to member picks the part out of the lander's LanderParts, which lets one helper
  // serve flames, shield, turbo and loss effect alike.
  return (w.player().parts().*part)->activeSelf();
}

// The halves meet at x = 640: a touch there pushes right, one at 639 pushes left. Two touches on
// different halves give upward thrust in either order, while with three the last one listed
// decides the side. Each thrust must also light its own flame and no other, and the engine sound
// goes with the main flame alone.
TEST(Move, TouchHalvesChooseTheThrust) {
  enum Thrust { None, Up, Left, Right };
  struct Case {
    std::vector<Vec2> touches;
    Thrust thrust;
  };
  const Vec2 left{100, 400}, right{1100, 400};
  const Case cases[] = {
      {{}, None},
      {{left}, Left},
      {{right}, Right},
      {{{640, 400}}, Right},  // the exact middle counts as right
      {{{639, 400}}, Left},
      {{left, right}, Up},
      {{right, left}, Up},
      {{left, right, left}, Left},  // a third finger undoes "both"
      {{right, left, right}, Right},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.touches.size());
    FlightWorld w = openSky();
    w.touch(c.touches);
    const Vec2 f = forceOfOneStep(w);
    const Vec2 expected = c.thrust == Up      ? Vec2{0, 1500}
                          : c.thrust == Left  ? Vec2{-675, 0}
                          : c.thrust == Right ? Vec2{675, 0}
                                              : Vec2{0, 0};
    EXPECT_NEAR(f.x, expected.x, 2);
    EXPECT_NEAR(f.y, expected.y, 2);
    EXPECT_EQ(childShown(w, &LanderParts::mainFlame), c.thrust == Up);
    EXPECT_EQ(childShown(w, &LanderParts::leftFlame), c.thrust == Left);
    EXPECT_EQ(childShown(w, &LanderParts::rightFlame), c.thrust == Right);
    EXPECT_EQ(w.player().parts().engineSound->isPlaying(), c.thrust == Up);
  }
}

// The boost applies when the thrust opposes the motion, and it grows with speed and brake level.
// The cases fit 1 + speed * brake / 100: falling at 50 with level 10 gives 6, so 9000 upward, and
// drifting at 2 gives 1.2, so 810 sideways. Turbo multiplies the boosted force again by 1.4,
// making 12600 and 1134. Moving along with the thrust, or having brake level 0, leaves the plain
// power.
TEST(Move, ThrustAgainstTheMotionIsBoostedAndTheTurboAdds40Percent) {
  struct Case {
    std::vector<Vec2> touches;
    Vec2 velocity;
    int brake;
    bool turbo;
    Vec2 force;
  };
  const std::vector<Vec2> both{{100, 400}, {1100, 400}};
  const std::vector<Vec2> right{{1100, 400}};
  const std::vector<Vec2> left{{100, 400}};
  const Case cases[] = {
      // Falling at 50 units/s with brake level 10: 1 + 0.5 * 10 = 6 times.
      {both, {0, -50}, 10, false, {0, 6 * 1500}},
      {both, {0, -50}, 10, true, {0, 6 * 1500 * 1.4f}},
      {both, {0, 3}, 10, false, {0, 1500}},
      {both, {0, -50}, 0, false, {0, 1500}},
      {right, {2, 0}, 10, false, {675, 0}},
      {right, {-2, 0}, 10, false, {675 * 1.2f, 0}},
      {left, {2, 0}, 10, true, {-675 * 1.2f * 1.4f, 0}},
      {left, {-2, 0}, 10, false, {-675, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.velocity.x) + "," + std::to_string(c.velocity.y));
    StoreSnapshot s = moonStore();
    s.ints["LevelSteuerung1"] = c.brake;
    FlightWorld w = openSky(s);
    if (c.turbo) w.player().isTurbo = 1;  // its last step still counts
    w.touch(c.touches);
    const Vec2 f = forceOfOneStep(w, c.velocity);
    // The tolerance grows with the expected force, as rounding does in a velocity difference:
    // 12600 may be off by about 14.6, while an axis that should stay at zero may be off by 2.
    EXPECT_NEAR(f.x, c.force.x, std::fabs(c.force.x) * 1e-3f + 2);
    EXPECT_NEAR(f.y, c.force.y, std::fabs(c.force.y) * 1e-3f + 2);
  }
}

// A push to the right turns the lander to negative angles, half a degree per step. The 200 further
// steps would add up to 100 degrees, enough to run into even lander 2's limit of 65, so the angle
// reached is the limit itself.
TEST(Move, SidewaysPushTiltsUpToItsLimit) {
  struct Case {
    int lander;
    float limit;
  };
  for (Case c : {Case{1, 5}, Case{3, 5}, Case{2, 65}}) {
    SCOPED_TRACE(c.lander);
    FlightWorld w = openSky(moonStore(c.lander));
    w.holdStill(kSky);
    w.touch({{1100, 400}});
    w.step();
    EXPECT_NEAR(w.body().rotation(), -0.5f, 1e-3);
    w.step(200);
    // The tolerance of just over half a degree lets the tilt stop one step to either side of the
    // limit.
    EXPECT_NEAR(w.body().rotation(), -c.limit, 0.51);
    w.touch({{100, 400}});
    w.step(2);
    // Two steps of the opposite push bring back one degree, so a lander at its limit is not stuck
    // there.
    EXPECT_NEAR(w.body().rotation(), -c.limit + 1, 0.51);
    // Lander 2 leans into its turn with the main engine; the others fire
    // their side flame.
    EXPECT_EQ(childShown(w, &LanderParts::mainFlame), c.lander == 2);
    EXPECT_EQ(childShown(w, &LanderParts::leftFlame), c.lander != 2);
  }
}

// Levelling slows down as the lander comes upright. Lander 1 turns back by 4 degrees per step from
// 30 to 18, by 2 down to 10 and then by 1; lander 2 goes by 2 down to 20, then by 1, and by half a
// degree from 9.5. Negative angles mirror this, and a remainder smaller than the step, such as
// 0.8, ends at exactly 0 instead of overshooting.
TEST(Move, ThrustLevelsTheLander) {
  struct Case {
    int lander;
    float start;
    std::vector<float> then;
  };
  const Case cases[] = {
      {1, 30, {26, 22, 18, 16, 14, 12, 10, 9}}, {1, -12, {-10, -9, -8}}, {1, 0.8f, {0}},
      {2, 30, {28, 26, 24, 22, 20, 19}},        {2, 10.5f, {9.5f, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lander) + " from " + std::to_string(c.start));
    FlightWorld w = openSky(moonStore(c.lander));
    w.holdStill(kSky);
    w.body().setRotation(c.start);
    w.bothHalves();
    // The angles are those after successive steps of one run, so each expected value is also the
    // start of the next.
    for (float r : c.then) {
      w.step();
      EXPECT_NEAR(w.body().rotation(), r, 1e-3);
    }
  }
}

// Unlike levelling under thrust, this step is not cut short at upright: 0.5 goes to -0.5 and back
// again, so the lander rocks about zero. From 2.5 it simply comes down to 1.5.
TEST(Move, WithoutPushTheTiltStepsBackByOneDegree) {
  FlightWorld w = openSky();
  w.holdStill(kSky);
  w.body().setRotation(0.5f);
  for (float r : {-0.5f, 0.5f, -0.5f}) {
    w.step();
    EXPECT_NEAR(w.body().rotation(), r, 1e-3);
  }
  w.body().setRotation(2.5f);
  w.step();
  EXPECT_NEAR(w.body().rotation(), 1.5f, 1e-3);
}

TEST(Move, StandingOnAPlatformBlocksTheNormalSidewaysPush) {
  struct Case {
    int linksRechts;
    bool pushes;
  };
  for (Case c : {Case{0, false}, Case{-1, true}}) {
    SCOPED_TRACE(c.linksRechts);
    StoreSnapshot s = moonStore();
    s.ints["LinksRechts"] = c.linksRechts;
    FlightWorld w = openSky(s);
    // Set by hand, since the lander floats and touches no platform. It stays set for the upward
    // thrust below as well.
    w.player().isgrounded = true;
    w.touch({{100, 400}});  // left, or right when swapped
    const Vec2 f = forceOfOneStep(w);
    EXPECT_NEAR(f.x, c.pushes ? 675 : 0, 2);
    // A blocked push burns nothing, while the one that acts costs a step's 0.03. This has to be
    // checked before the next thrust burns fuel of its own.
    EXPECT_FLOAT_EQ(w.player().fuel, c.pushes ? 100 - 0.03f : 100);
    w.bothHalves();
    EXPECT_NEAR(forceOfOneStep(w).y, 1500, 2);  // upward thrust is never blocked
  }
}

// An axis works as a switch by its sign: -0.5 gives the full 675 to the left, not half of it.
// Pulling the vertical axis down gives no thrust. With LinksRechts at -1 the horizontal sign is
// reversed, as the sides are for touches.
TEST(Move, KeyboardAxesSteerTooAndSwapWithTheTouches) {
  struct Case {
    int linksRechts;
    const char* axis;
    float value;
    Vec2 force;
  };
  const Case cases[] = {
      {0, "Vertical", 1, {0, 1500}},    {0, "Vertical", -1, {0, 0}},
      {0, "Horizontal", 1, {675, 0}},   {0, "Horizontal", -0.5f, {-675, 0}},
      {-1, "Horizontal", -1, {675, 0}}, {-1, "Horizontal", 1, {-675, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.axis) + " " + std::to_string(c.value));
    StoreSnapshot s = moonStore();
    s.ints["LinksRechts"] = c.linksRechts;
    FlightWorld w = openSky(s);
    w.engine().input().setAxis(c.axis, c.value);
    const Vec2 f = forceOfOneStep(w);
    EXPECT_NEAR(f.x, c.force.x, 2);
    EXPECT_NEAR(f.y, c.force.y, 2);
  }
}

// Upward and sideways thrust cost the same 0.03 a step, so five of each take the tank from 100 to
// 99.7, which the gauge shows as 99. With code 0 the tank stays at its full 180 and the gauge at
// 100. The last step, without touches, shows that coasting is free.
TEST(Move, ThrustBurnsFuelExceptInTheTutorial) {
  struct Case {
    int code;
    float fuelAfter10;
  };
  for (Case c : {Case{4, 100 - 10 * 0.03f}, Case{0, 180}}) {
    SCOPED_TRACE(c.code);
    FlightWorld w = openSky(levelStore(1, c.code));
    w.holdStill(kSky);
    w.bothHalves();
    w.step(5);
    w.touch({{1100, 400}});
    w.step(5);
    EXPECT_NEAR(w.player().fuel, c.fuelAfter10, 1e-4);
    EXPECT_FLOAT_EQ(w.player().ProgressBarFuel->value, c.code == 0 ? 100 : 99);
    w.release();
    w.step();
    EXPECT_NEAR(w.player().fuel, c.fuelAfter10, 1e-4);
  }
}

TEST(Move, EngineSoundRunsOnlyWithTheMainEngine) {
  FlightWorld w = openSky();
  w.holdStill(kSky);
  AudioSource& engineSound = *w.player().parts().engineSound;
  w.bothHalves();
  w.step(3);
  EXPECT_TRUE(engineSound.isPlaying());
  // The sound is started once and left running; a restart in each step would have counted three.
  EXPECT_EQ(engineSound.playCount(), 1);
  w.touch({{1100, 400}});
  w.step();
  EXPECT_FALSE(engineSound.isPlaying());
  w.bothHalves();
  w.step();
  w.release();
  w.step();
  EXPECT_FALSE(engineSound.isPlaying());
  EXPECT_FALSE(childShown(w, &LanderParts::mainFlame));
}

TEST(Move, DriftZonesPushWhateverTheControls) {
  FlightWorld w = openSky();
  w.player().gravityNebel = 0.5f;
  w.player().forwardNebel = -0.2f;
  w.player().stop = true;  // controls dead
  w.bothHalves();
  const Vec2 f = forceOfOneStep(w);
  EXPECT_NEAR(f.x, -0.2f * 675, 1);
  EXPECT_NEAR(f.y, 0.5f * 1500, 1);
}

// The zone takes one point in the fourth and eighth step, so the hull goes from 50 to 48, and the
// gauge shows that as 96 percent. The laser takes two points every step: three steps bring 48 down
// to 42.
TEST(Move, DamageZoneEveryFourthStepAndLaserEveryStep) {
  FlightWorld w = openSky();
  w.holdStill(kSky);
  Player& p = w.player();
  p.schadenAktiv = 1;  // entered the zone
  std::vector<int> health;
  for (int i = 0; i < 9; ++i) {
    w.step();
    health.push_back(p.health);
  }
  EXPECT_EQ(health, (std::vector<int>{50, 50, 50, 49, 49, 49, 49, 48, 48}));
  EXPECT_FLOAT_EQ(p.ProgressBarHealth->value, 96);
  // The zone is switched off first so that its every-fourth-step damage cannot mix into the
  // laser's count.
  p.schadenAktiv = 0;
  p.laseraktiv = 1;
  w.step(3);
  EXPECT_EQ(p.health, 42);
  // One point left against a laser hit of two, so the subtraction would pass zero.
  p.health = 1;
  w.step();
  EXPECT_EQ(p.health, 0);  // never below 0
}

TEST(Move, TheTutorialTakesNoDamage) {
  FlightWorld w = openSky(levelStore(0, 0));
  w.player().schadenAktiv = 1;
  w.player().laseraktiv = 1;
  // Twelve steps would otherwise cost 3 points from the zone and 24 from the laser.
  w.step(12);
  EXPECT_EQ(w.player().health, w.player().healthMax);
}

// The drain of 0.01 per step replaces the 0.03 of thrust, although both halves stay touched.
TEST(Move, DisturbanceKillsTheControlsAndDrainsTheTank) {
  FlightWorld w = openSky();
  w.player().stoerung = 1;
  w.bothHalves();
  const Vec2 f = forceOfOneStep(w);
  EXPECT_NEAR(f.y, 0, 1);
  EXPECT_NEAR(w.player().fuel, 100 - 0.01f, 1e-5);
  EXPECT_FALSE(childShown(w, &LanderParts::mainFlame));
  // Enough for one step of drain but not two: 0.015 falls to 0.005 and then below zero, and the
  // countdown begins in that same second step.
  w.player().fuel = 0.015f;
  w.step(2);
  EXPECT_EQ(w.move().timerTod, 1);  // the tank ran dry inside: the loss counts down
}

// The tank or hull runs out at a level other than the tutorial.
TEST(Move, LanderIsLostIn401stStepAfterTankOrHullRanOut) {
  enum Empty { Tank, Hull };
  for (Empty empty : {Tank, Hull}) {
    SCOPED_TRACE(empty == Tank ? "tank" : "hull");
    StoreSnapshot s = moonStore();
    // Starting from 6 shows that the loss adds one to the stored count rather than setting it.
    s.ints["Tod"] = 6;
    FlightWorld w = openSky(s);
    Player& p = w.player();
    // Copied before anything moves, as the lander must be back at this point after the loss.
    const Vec3 start = p.startposition;
    w.bothHalves();
    if (empty == Tank) {
      p.fuel = 0.05f;
      // At 0.03 a step, 0.05 falls to 0.02 and then to about -0.01, hence the bounds checked
      // below.
      w.step(2);  // the second thrust step empties the tank
      ASSERT_LE(p.fuel, 0);
      ASSERT_GT(p.fuel, -0.03f);
    } else {
      p.Schaden(60);
    }
    w.step();
    EXPECT_FALSE(childShown(w, &LanderParts::mainFlame));  // the flames go out at once
    EXPECT_EQ(childShown(w, &LanderParts::lossEffect),
              empty == Hull);  // the wreck shows while the hull is empty
    // With the single step above this makes 400, the last one before the loss.
    w.step(399);
    EXPECT_FALSE(p.isTod);
    EXPECT_EQ(w.store().getInt("Tod"), 6);
    w.step();  // the 401st
    EXPECT_TRUE(p.isTod);
    EXPECT_EQ(w.store().getInt("Tod"), 7);
    EXPECT_EQ(w.move().timerTod, -1);
    EXPECT_TRUE(p.stop);
    EXPECT_NEAR(w.body().position().x, start.x, 1e-4);
    EXPECT_NEAR(w.body().position().y, start.y, 1e-4);
    EXPECT_FLOAT_EQ(w.body().gravityScale, 0);
    EXPECT_EQ(w.body().velocity(), (Vec2{0, 0}));
    // The status fields keep what was left at the moment of the loss, because fuel and hull
    // themselves are already refilled by then.
    EXPECT_EQ(p.statusFuel, empty == Tank ? 0 : 100);
    EXPECT_EQ(p.statusHealth, empty == Tank ? 50 : 0);
    EXPECT_FLOAT_EQ(p.fuel, p.fuelMax);
    EXPECT_EQ(p.health, p.healthMax);
    EXPECT_FLOAT_EQ(p.ProgressBarFuel->value, 100);
    // Lost for good: no more control and no second loss.
    w.step(600);
    EXPECT_EQ(w.store().getInt("Tod"), 7);
    EXPECT_NEAR(w.body().position().y, start.y, 1e-3);
    EXPECT_FALSE(childShown(w, &LanderParts::mainFlame));
  }
}

TEST(Move, NoLossAfterTheLevelHasEnded) {
  FlightWorld w = openSky();
  w.player().ende = 5;
  w.player().fuel = 0;
  // Well past the 401 steps a loss takes; the timer staying at 0 shows that the countdown never
  // even began.
  w.step(500);
  EXPECT_FALSE(w.player().isTod);
  EXPECT_EQ(w.move().timerTod, 0);
}

// Both effects last 700 steps, counted from the one after the key press. The turbo is fired one
// step later and so ends one step later: when the shield reaches 0 the turbo still has one step
// left. Each effect disappears in the very step its counter reaches 0.
TEST(Move, DigitKeysFireShieldAndTurboWhichRunOut) {
  FlightWorld w = openSky(earthLevel1());  // one shield, one turbo
  Player& p = w.player();
  w.engine().input().pressKey(Key::Digit1);
  w.step();
  EXPECT_EQ(p.isSchildaktiv, 700);
  EXPECT_EQ(p.schilder, 0);
  EXPECT_TRUE(childShown(w, &LanderParts::shieldEffect));
  EXPECT_FALSE(w.shown("ButtonSchild"));
  EXPECT_FALSE(w.shown("PanelOberflaeche/ButtonSchild/Tooltip"));
  EXPECT_EQ(w.store().getInt("tooltipshild"), 1);
  w.engine().input().pressKey(Key::Digit2);
  w.step();
  EXPECT_EQ(p.isTurbo, 700);
  EXPECT_TRUE(childShown(w, &LanderParts::turboEffect));
  EXPECT_EQ(p.isSchildaktiv, 699);
  w.step(698);
  EXPECT_TRUE(childShown(w, &LanderParts::shieldEffect));
  w.step();
  EXPECT_EQ(p.isSchildaktiv, 0);
  EXPECT_FALSE(childShown(w, &LanderParts::shieldEffect));
  EXPECT_TRUE(childShown(w, &LanderParts::turboEffect));
  w.step();
  EXPECT_FALSE(childShown(w, &LanderParts::turboEffect));
  EXPECT_FALSE(w.logged("no receiver"));
}

TEST(Move, BackKeyLeavesForTheHangar) {
  // A lander alone: the in-level menu of the level prefab answers the back
  // key too.
  FlightWorld w({.scene = "BareLander", .store = moonStore(), .fixture = true});
  w.engine().input().pressKey(Key::Escape);
  w.step();
  EXPECT_EQ(w.engine().loads().back(), "ShipMenu");
}

// The first task needs upward thrust above y = -2, the second a push to the right beyond x = 0.
// The first position already lies right of zero and the second left of it, so the height alone
// decides the first task. A single step follows each placement, which keeps the lander about where
// it was put.
TEST(Move, TutorialTasksAdvanceOnlyPastTheirLines) {
  FlightWorld w = openSky(levelStore(0, 0));
  Player& p = w.player();
  w.bothHalves();
  w.holdStill({5, -3});
  w.step();
  EXPECT_EQ(p.aufgabe, 0);  // still below y = -2
  w.holdStill({-5, -1});
  w.step();
  EXPECT_EQ(p.aufgabe, 1);
  w.touch({{1100, 400}});
  w.holdStill({0, 5});
  w.step();
  EXPECT_EQ(p.aufgabe, 1);  // not yet right of x = 0
  w.holdStill({0.5f, 5});
  w.step();
  EXPECT_EQ(p.aufgabe, 2);
}

// One thrust step clears one thing: while nextLevel is set it hides the two buttons and resets the
// flag, and the star panel has to wait for the following step.
TEST(Move, FirstThrustHidesTheStarPanelOrTheNextLevelButtons) {
  StoreSnapshot s = earthLevel1();
  s.ints["Levelgeschafft1901"] = 3;
  FlightWorld w = openSky(s);
  w.player().nextLevel = true;
  w.find("PanelOberflaeche/ButtonNextLevel")->setActive(true);
  w.find("PanelOberflaeche/ButtonNextLevelEnd")->setActive(true);
  // Without the panel showing at the start, the final check would pass without proving anything.
  ASSERT_TRUE(w.shown("PanelOberflaeche/PanelStars"));
  w.holdStill(kSky);
  w.bothHalves();
  w.step();
  EXPECT_FALSE(w.player().nextLevel);
  EXPECT_FALSE(w.shown("PanelOberflaeche/ButtonNextLevel"));
  EXPECT_FALSE(w.shown("PanelOberflaeche/ButtonNextLevelEnd"));
  EXPECT_TRUE(w.shown("PanelOberflaeche/PanelStars"));
  w.step();
  EXPECT_FALSE(w.shown("PanelOberflaeche/PanelStars"));
}

}  // namespace
}  // namespace orbitrek::test
