// Earth's levels after the first, as a player meets them: each loads whole,
// counts its coins as the display shows them, leads on to the next level,
// keeps its coins in open air and its hazards away from the start, and can
// be flown from the start platform to a gentle landing on the target.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "flight_world.h"
#include "platform/physics.h"
#include "sim/autopilot.h"

namespace orbitrek::test {
namespace {

struct EarthLevel {
  int code;
  int coins;
  const char* introduces;  // what the level brings in: a tag, or an object's name
};

const EarthLevel kLevels[] = {
    {902, 7, "Turbo"}, {903, 8, "Gravity"}, {904, 8, "HoehleDach"},
    {905, 8, "Schaden"}, {906, 9, "Laser"},
};

std::string sceneOf(const EarthLevel& l) { return "Level" + std::to_string(l.code); }

class EarthLevels : public testing::TestWithParam<EarthLevel> {};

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
  EXPECT_EQ(w.player().nextLevelEnd, l.code + 1);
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

TEST_P(EarthLevels, AutopilotLandsOnTheTarget) {
  const EarthLevel& l = GetParam();
  FlightWorld w({.scene = sceneOf(l), .store = levelStore(0, l.code)});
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

INSTANTIATE_TEST_SUITE_P(Earth, EarthLevels, testing::ValuesIn(kLevels),
                         [](const testing::TestParamInfo<EarthLevel>& info) {
                           return sceneOf(info.param);
                         });

}  // namespace
}  // namespace orbitrek::test
