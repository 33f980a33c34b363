// Earth's last levels: the hazards met before now stand together around
// each coin, in tight caves and with little room to drift, yet every coin
// can be taken within the coin time and the target is landed with each
// lander. Each goes through every check of earth_levels.h.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "earth_levels.h"
#include "flight_world.h"
#include "sim/autopilot.h"

namespace orbitrek::test {
namespace {

const EarthLevel kLevels[] = {
    // A disturbance lid and a mine frame the way into the first valley; a low
    // gallery with a laser hanging from its roof, a mine at its way out.
    {915, 9, "LaserZapfen",
     {{4, 1.2}, {14.8, 1.2}, {14.8, -2.4}, {13.2, -2.5}, {14.8, -2.4}, {14.8, 1.2}, {21, 1.8},
      {25.6, 1.2}, {25.6, -2.4}, {28, -2.4}, {32, -2.4}, {34.9, -2.4}, {34.9, 1.2}, {41, 2.0},
      {47.5, 1.2}, {47.5, -1.5}, {47.5, 1.2}, {53, 1.2}, {55, 0.4}, {60, 0.6}}},
    // The longest: two laser gates with a coin in each gap, a head wind in the
    // first; a gallery over a disturbance patch, a sweeping mine over a down
    // draught, and a coin under an overhang behind a swinging mine.
    {916, 10, "GegenwindTor",
     {{4, 1.0}, {10, 2.1}, {12.5, 2.0}, {14.8, 1.2}, {14.8, -2.1}, {17, -2.1}, {21, -2.1},
      {23.2, -2.1}, {23.2, 1.2}, {28, 1.8}, {32.6, 1.4}, {32.6, -1.8}, {33.1, -1.8}, {32.6, -1.6},
      {32.6, 1.4}, {39, 1.0},
      {44, 0.9}, {53, 1.0}, {53, -2.5}, {58.5, -2.5}, {53, -2.5}, {53, 1.0}, {65, 1.0},
      {71, 0.4}}},
    // A closed cave entered through a narrow shaft in its roof, a laser hanging
    // inside; a disturbance zone between two coins with a head wind pushing
    // towards it; a gate of two mines beside a coin in a narrow valley.
    {917, 9, "HoehleDeckeRechts",
     {{4, 1.0}, {13.1, 1.2}, {13.1, -2.5}, {10, -2.6}, {13.1, -2.6}, {18, -2.6}, {13.1, -2.6},
      {13.1, 1.4}, {23, 1.6}, {28.5, 1.2}, {28.5, -2.2}, {28.5, 1.2}, {33.5, 1.2}, {33.5, -2.2},
      {33.5, 1.2}, {41.3, 1.0}, {41.3, -1.4}, {41.3, 1.0}, {47, 0.8}, {51, 0.2}}},
};

INSTANTIATE_TEST_SUITE_P(Earth915To918, EarthLevels, testing::ValuesIn(kLevels),
                         [](const auto& info) { return sceneOf(info.param); });

// Earth's last level leads back to the level select instead of to a level 19,
// so it stays out of the table above, whose checks expect a following level;
// it is held to the same loading, coin route and landing checks here.
const EarthLevel kLastLevel = {
    918, 8, "GegenwindHoehle",
    {{4, 1.0}, {8, 2.3}, {10, 2.0}, {14.5, 1.4}, {14.5, -2.6}, {12.5, -2.6}, {14.5, -2.6},
     {19.5, -2.6}, {14.5, -2.6}, {14.5, 1.4}, {23, 1.4}, {27.6, 1.2}, {27.6, -1.6}, {27.6, 1.2},
     {33, 1.4}, {38.5, 0.4}}};

TEST(EarthLastLevel, LoadsWholeAndLeadsBackToTheLevelSelect) {
  FlightWorld w({.scene = sceneOf(kLastLevel), .store = levelStore(0, kLastLevel.code)});
  ASSERT_TRUE(w.loaded());
  w.step(5);
  for (const auto& line : w.log().lines()) {
    EXPECT_EQ(line.find("has no"), std::string::npos) << line;
    EXPECT_EQ(line.find("no receiver"), std::string::npos) << line;
  }
  EXPECT_EQ(w.scene().findAllWithTag("ZielPlattform").size(), 1u);
  EXPECT_EQ(w.scene().findAllWithTag("Coin").size(), static_cast<size_t>(kLastLevel.coins));
  EXPECT_EQ(w.player().restCoin, kLastLevel.coins);
  EXPECT_GT(w.player().timerCoin, 0);
  EXPECT_EQ(w.player().nextLevelEnd, 0);
  // Nothing harmful within reach of a lander lifting off.
  const Vec2 start = w.find("StartPlattform")->position().xy();
  for (const char* tag : {"Mine", "Schaden", "Laser", "Stoerung", "Gravity"}) {
    for (GameObject* hazard : w.scene().findAllWithTag(tag)) {
      const Vec2 d = hazard->position().xy() - start;
      EXPECT_GT(std::hypot(d.x, d.y), 4) << tag << " too near the start";
    }
  }
}

// Flies the coin route as a careful player would (the height first, then
// sideways at a walking pace), then lets the autopilot land.
TEST(EarthLastLevel, EveryCoinInItsCoinTimeAndLandedWithEveryLander) {
  for (int lander = 1; lander <= 4; ++lander) {
    SCOPED_TRACE("lander " + std::to_string(lander));
    FlightWorld w({.scene = sceneOf(kLastLevel), .store = levelStore(0, 918, lander)});
    Autopilot landing(w.engine());
    size_t next = 0;
    for (int frame = 0; frame < 8000; ++frame) {
      Input& input = w.engine().input();
      if (next < kLastLevel.coinRun.size()) {
        input.setAxis("Vertical", 0);
        input.setAxis("Horizontal", 0);
        const Vec2 v = w.body().velocity();
        const Vec2 d = kLastLevel.coinRun[next] - w.body().position();
        if (std::hypot(d.x, d.y) < 0.3f) {
          ++next;
        } else if (v.y < std::clamp(d.y * 1.5f, -1.2f, 1.2f)) {
          input.setAxis("Vertical", 1);
        } else {
          const float wantVx = std::clamp(d.x * 0.8f, -1.8f, 1.8f);
          if (v.x < wantVx - 0.1f) input.setAxis("Horizontal", 1);
          else if (v.x > wantVx + 0.1f) input.setAxis("Horizontal", -1);
        }
      } else {
        landing.steer();
      }
      w.step();
    }
    EXPECT_EQ(next, kLastLevel.coinRun.size()) << "stuck before point " << next;
    EXPECT_EQ(w.player().restCoin, 0);
    EXPECT_TRUE(w.player().coinsCollectInTime);
    EXPECT_FALSE(w.player().isTod);
    const GameObject* target = w.scene().findWithTag("ZielPlattform");
    EXPECT_NEAR(w.body().position().x, target->position().x, 0.8) << "not landed";
    EXPECT_NEAR(w.body().position().y, target->position().y + 0.35, 0.05) << "not landed";
  }
}

TEST(EarthLastLevel, AutopilotLandsOnTheTargetWithEveryLander) {
  for (int lander = 1; lander <= 4; ++lander) {
    SCOPED_TRACE("lander " + std::to_string(lander));
    FlightWorld w({.scene = sceneOf(kLastLevel), .store = levelStore(0, 918, lander)});
    Autopilot pilot(w.engine());
    for (int frame = 0; frame < 4000; ++frame) {
      pilot.steer();
      w.step();
    }
    const GameObject* target = w.scene().findWithTag("ZielPlattform");
    EXPECT_NEAR(w.body().position().x, target->position().x, 0.8);
    EXPECT_NEAR(w.body().position().y, target->position().y + 0.35, 0.05);
    EXPECT_GT(w.player().fuel, 0);
    EXPECT_GE(w.player().health, 1);
  }
}

// Where the lander meets what these levels bring in: the short lasers hanging
// from cave roofs end where they are drawn, the disturbance zones and winds
// act over their scaled shapes.
TEST(EarthLevels915To918Encounters, EachNewThingActsWhereItIsDrawn) {
  struct Encounter {
    int code;
    Vec2 at;
    std::function<void(const Player&)> check;
    const char* what;
  };
  const Encounter cases[] = {
      {915, {30, -1.55}, [](const Player& p) { EXPECT_EQ(p.laseraktiv, 1); }, "hanging laser"},
      {915, {30, -2.4}, [](const Player& p) { EXPECT_EQ(p.laseraktiv, 0); },
       "beneath the hanging laser"},
      {915, {11.6, -1.2}, [](const Player& p) { EXPECT_EQ(p.stoerung, 1); }, "valley lid"},
      {915, {13.2, -2.5}, [](const Player& p) { EXPECT_EQ(p.stoerung, 0); }, "beside the lid"},
      {916, {10, 2.1}, [](const Player& p) { EXPECT_FLOAT_EQ(p.forwardNebel, -0.5f); },
       "head wind in the laser gap"},
      {916, {19, -2.1}, [](const Player& p) { EXPECT_EQ(p.stoerung, 0); },
       "above the disturbance patch"},
      {917, {31, -0.6}, [](const Player& p) { EXPECT_EQ(p.stoerung, 1); }, "zone between coins"},
      {917, {15.5, -2.6}, [](const Player& p) { EXPECT_EQ(p.laseraktiv, 0); },
       "beneath the cave laser"},
      {918, {18.5, -2.6}, [](const Player& p) { EXPECT_FLOAT_EQ(p.forwardNebel, -0.5f); },
       "head wind in the cave"},
  };
  for (const Encounter& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + " " + c.what);
    FlightWorld w({.scene = "Level" + std::to_string(c.code), .store = levelStore(0, c.code)});
    w.step();
    w.holdStill(c.at);
    w.step(2);
    c.check(w.player());
  }
}

}  // namespace
}  // namespace orbitrek::test
