// Earth's levels after the first, as a player meets them: each loads whole,
// counts its coins as the display shows them, leads on to the next level,
// keeps its coins in open air and its hazards away from the start, can be
// flown from the start platform to a gentle landing on the target, and has
// a way through every coin within its coin time, with every lander; and
// what each level brings in acts where it is drawn.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "earth_levels.h"
#include "flight_world.h"
#include "platform/physics.h"
#include "sim/autopilot.h"

namespace orbitrek::test {
namespace {

const EarthLevel kLevels[] = {
    {902, 7, "Turbo",
     {{3.5, 1.0}, {9.4, -0.5}, {9, -2.4}, {12.5, 2.5}, {16, 1.6}, {19, 0.5}, {21.5, -2.2},
      {21.5, 0.5}, {25, 0.5}, {29, 2.2}}},
    {903, 8, "Gravity",
     {{4, 1.4}, {8, 2.0}, {11, 0.5}, {11, -2.0}, {12.5, -4.1}, {12.5, 0}, {17, 1.8}, {21, 1.0},
      {23.5, -1.2}, {25, -0.2}, {25, 1.9}, {29.5, 1.8}, {33, 2.2}}},
    {904, 8, "HoehleDach",
     {{4, 1.0}, {9, 1.6}, {12.5, -1.5}, {15, -2.2}, {18, -2.4}, {21.2, -2.2}, {21.2, -1.2},
      {23.3, -2.4}, {21.2, -1.5}, {21.2, 1.5}, {28, 2.0}, {31.5, 1.8}, {34.5, -1.4},
      {34.5, 2.2}, {39.5, 2.2}, {39.5, 1.8}}},
    {905, 8, "Schaden",
     {{4, 1.2}, {10, 2.2}, {15.5, -2.7}, {18.5, -0.5}, {20.5, 2.6}, {27, 2.0}, {27, -0.6},
      {28.5, -2.4}, {31, -1.0}, {35, 2.6}, {41.5, -1.0}, {44, 2.0}}},
    {906, 9, "Laser",
     {{4, 1.0}, {8, -1.8}, {12, 2.4}, {14.5, 1.6}, {15.8, -1.0}, {16.3, -2.3}, {18.5, -2.5},
      {20.8, -2.4}, {20.8, 0}, {25, 2.7}, {27, 2.0}, {30, -1.6}, {30, 1.8}, {32, 1.8},
      {32, -1.6}, {32, 2.0}, {37, 2.6}, {43, -1.3}, {43, 2.0}, {46, 2.2}}},
};


// The height of the ground's upper edge at x: the ground is one polygon whose
// last two corners close it underneath.
float groundAt(const std::vector<Vec2>& ground, float x) {
  for (size_t i = 0; i + 3 < ground.size(); ++i) {
    const Vec2 a = ground[i];
    const Vec2 b = ground[i + 1];
    if (x >= a.x && x <= b.x && b.x > a.x) return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
  }
  ADD_FAILURE() << "no ground under x = " << x;
  return 0;
}

TEST_P(EarthLevels, LoadsWholeAndCountsItsCoins) {
  const EarthLevel& l = GetParam();
  FlightWorld w({.scene = sceneOf(l), .store = levelStore(0, l.code)});
  ASSERT_TRUE(w.loaded());
  w.step(5);
  for (const auto& line : w.log().lines()) {
    EXPECT_EQ(line.find("has no"), std::string::npos) << line;
    EXPECT_EQ(line.find("no receiver"), std::string::npos) << line;
  }
  EXPECT_EQ(w.scene().findAllWithTag("ZielPlattform").size(), 1u);
  EXPECT_EQ(w.scene().findAllWithTag("Coin").size(), static_cast<size_t>(l.coins));
  EXPECT_EQ(w.player().restCoin, l.coins);
  EXPECT_EQ(w.text("PanelOberflaeche/ImageCoinsAnzahl/RestCoin"), std::to_string(l.coins));
  EXPECT_GT(w.player().timerCoin, 0);
  // On to the following level; Earth's eighteenth leads back to the level select.
  EXPECT_EQ(w.player().nextLevelEnd, l.code % 100 == 18 ? 0 : l.code + 1);
  EXPECT_TRUE(!w.scene().findAllWithTag(l.introduces).empty() || w.scene().find(l.introduces))
      << l.introduces;
}

TEST_P(EarthLevels, CoinsInOpenAirAndHazardsClearOfTheStart) {
  const EarthLevel& l = GetParam();
  FlightWorld w({.scene = sceneOf(l), .store = levelStore(0, l.code)});
  const std::vector<Vec2>& ground = w.find("Boden")->get<PolygonCollider2D>()->points;
  const GameObject* start = w.find("StartPlattform");
  const GameObject* target = w.scene().findWithTag("ZielPlattform");
  ASSERT_NE(start, nullptr);
  ASSERT_NE(target, nullptr);
  const float across = target->position().x - start->position().x;
  EXPECT_GE(across, 20);
  EXPECT_LE(across, 80);
  // The target rests on the ground.
  EXPECT_NEAR(target->position().y - 0.1f, groundAt(ground, target->position().x), 0.02);
  // Room for the lander (half a unit high) at every coin.
  for (GameObject* coin : w.scene().findAllWithTag("Coin")) {
    const Vec2 at = coin->position().xy();
    EXPECT_GE(at.y - groundAt(ground, at.x), 0.45f) << "coin at " << at.x << ", " << at.y;
  }
  // A new player lifting off meets nothing harmful.
  for (const char* tag : {"Mine", "Schaden", "Laser", "Stoerung", "Gravity"}) {
    for (GameObject* hazard : w.scene().findAllWithTag(tag)) {
      const Vec2 d = hazard->position().xy() - start->position().xy();
      EXPECT_GT(std::hypot(d.x, d.y), 4) << tag << " too near the start";
    }
  }
}

TEST_P(EarthLevels, AutopilotLandsOnTheTargetWithEveryLander) {
  const EarthLevel& l = GetParam();
  for (int lander = 1; lander <= 4; ++lander) {
    SCOPED_TRACE("lander " + std::to_string(lander));
    FlightWorld w({.scene = sceneOf(l), .store = levelStore(0, l.code, lander)});
    Autopilot pilot(w.engine());
    for (int frame = 0; frame < 4000; ++frame) {
      pilot.steer();
      w.step();
    }
    const GameObject* target = w.scene().findWithTag("ZielPlattform");
    EXPECT_NEAR(w.body().position().x, target->position().x, 0.8);
    EXPECT_NEAR(w.body().position().y, target->position().y + 0.35, 0.05);
    EXPECT_NEAR(w.body().velocity().y, 0, 0.01);
    EXPECT_GT(w.player().fuel, 0);
    EXPECT_GE(w.player().health, 1);
  }
}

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
      if (v.x < wantVx - 0.1f) input.setAxis("Horizontal", 1);
      else if (v.x > wantVx + 0.1f) input.setAxis("Horizontal", -1);
    }
    return false;
  }

 private:
  static constexpr float kReached = 0.3f;
  Engine& engine_;
};

TEST_P(EarthLevels, EveryCoinInItsCoinTimeWithEveryLander) {
  const EarthLevel& l = GetParam();
  for (int lander = 1; lander <= 4; ++lander) {
    SCOPED_TRACE("lander " + std::to_string(lander));
    FlightWorld w({.scene = sceneOf(l), .store = levelStore(0, l.code, lander)});
    CoinRunPilot pilot(w.engine());
    Autopilot landing(w.engine());
    size_t next = 0;
    for (int frame = 0; frame < 8000; ++frame) {
      if (next < l.coinRun.size()) {
        if (pilot.steer(w.body(), l.coinRun[next])) ++next;
      } else {
        landing.steer();
      }
      w.step();
    }
    EXPECT_EQ(next, l.coinRun.size()) << "stuck before point " << next;
    EXPECT_EQ(w.player().restCoin, 0);
    EXPECT_TRUE(w.player().coinsCollectInTime);
    EXPECT_GE(w.player().health, 1);
    EXPECT_FALSE(w.player().isTod);
    const GameObject* target = w.scene().findWithTag("ZielPlattform");
    EXPECT_NEAR(w.body().position().x, target->position().x, 0.8) << "not landed";
    EXPECT_NEAR(w.body().position().y, target->position().y + 0.35, 0.05) << "not landed";
  }
}

// Where the lander meets what a level brings in, and what it must find
// there: scaled and turned objects act over the shape they are drawn with.
struct Encounter {
  int code;
  Vec2 at;
  int steps;
  std::function<void(const Player&)> check;
  const char* what;
};

TEST(EarthLevelEncounters, EachNewThingActsWhereItIsDrawn) {
  const Encounter cases[] = {
      {902, {6, 1.8}, 2, [](const Player& p) { EXPECT_EQ(p.turbos, 1); }, "turbo pickup"},
      {902, {18.5, 2.8}, 2, [](const Player& p) { EXPECT_EQ(p.schilder, 1); }, "shield pickup"},
      {903, {12, -1.0}, 2, [](const Player& p) { EXPECT_FLOAT_EQ(p.gravityNebel, 0.15f); },
       "canyon updraft"},
      {903, {24, -0.5}, 2, [](const Player& p) { EXPECT_FLOAT_EQ(p.forwardNebel, -0.6f); },
       "head wind"},
      // Set down on the cave roof from just above it.
      {904, {16, 0.6}, 40, [](const Player& p) { EXPECT_EQ(p.health, 25); }, "cave roof"},
      {905, {15.5, -2.6}, 2, [](const Player& p) { EXPECT_GT(p.schadenAktiv, 0); },
       "damage zone"},
      // The upright laser reaches well above where a flat one would end.
      {906, {31, 0.6}, 2, [](const Player& p) { EXPECT_EQ(p.laseraktiv, 1); }, "laser gate"},
      {906, {17.1, -1.4}, 2, [](const Player& p) { EXPECT_EQ(p.laseraktiv, 1); },
       "valley laser's end"},
      // The valley laser is shortened to 3.2 units: beyond its end is open air.
      {906, {16.4, -1.4}, 2, [](const Player& p) { EXPECT_EQ(p.laseraktiv, 0); },
       "past the valley laser"},
  };
  for (const Encounter& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + " " + c.what);
    FlightWorld w({.scene = "Level" + std::to_string(c.code), .store = levelStore(0, c.code)});
    w.step();
    w.holdStill(c.at);
    w.step(c.steps);
    c.check(w.player());
  }
}

INSTANTIATE_TEST_SUITE_P(Earth, EarthLevels, testing::ValuesIn(kLevels),
                         [](const testing::TestParamInfo<EarthLevel>& info) {
                           return sceneOf(info.param);
                         });

}  // namespace
}  // namespace orbitrek::test
