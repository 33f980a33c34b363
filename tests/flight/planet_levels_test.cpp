// The checks every planet's levels go through, as a player meets them: each
// loads whole, counts its coins as the display shows them, leads on to the
// next level, keeps its coins in open air and its hazards away from the
// start, can be flown from the start platform to a gentle landing on the
// target, and has a way through every coin within its coin time, with every
// lander. The tables of levels are in each planet's files (see
// planet_levels.h).

#include "planet_levels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "coin_run_pilot.h"
#include "flight/coin_time_table.h"
#include "flight_world.h"
#include "platform/physics.h"
#include "sim/autopilot.h"

namespace orbitrek::test {
namespace {

// Merkur flies the Mars scenes without a coin timer.
bool hasCoinTimer(int planet) { return !builtInCoinTimes(planet).empty(); }

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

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

TEST_P(PlanetLevels, LoadsWholeAndCountsItsCoins) {
  const PlanetLevel& l = GetParam();
  FlightWorld w({.scene = sceneOf(l), .store = levelStore(l.planet, l.code)});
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
  const int number = l.code - planetFactor(l.planet);
  if (hasCoinTimer(l.planet)) {
    EXPECT_GT(w.player().timerCoin, 0);
  } else {
    // No coin timer, and the title the scene carries, in English.
    EXPECT_EQ(w.player().timerCoin, 0);
    EXPECT_EQ(w.text("PanelOberflaeche/TextLevel"), "Mercury - " + twoDigits(number));
  }
  // On to the following level; a planet's eighteenth leads back to the level
  // select.
  EXPECT_EQ(w.player().nextLevelEnd, l.code % 100 == 18 ? 0 : l.code + 1);
  EXPECT_TRUE(!w.scene().findAllWithTag(l.introduces).empty() || w.scene().find(l.introduces))
      << l.introduces;
}

TEST_P(PlanetLevels, CoinsInOpenAirAndHazardsClearOfTheStart) {
  const PlanetLevel& l = GetParam();
  FlightWorld w({.scene = sceneOf(l), .store = levelStore(l.planet, l.code)});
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

TEST_P(PlanetLevels, AutopilotLandsOnTheTargetWithEveryLander) {
  const PlanetLevel& l = GetParam();
  for (int lander = 1; lander <= 4; ++lander) {
    SCOPED_TRACE("lander " + std::to_string(lander));
    FlightWorld w({.scene = sceneOf(l), .store = levelStore(l.planet, l.code, lander)});
    expectAutopilotLands(w, 4000);
  }
}

// What a route left over, for the level's designer: the coin time still on
// the clock when the last coin was taken, and the least fuel the tank held
// on the way (a landing fills it up again).
struct RouteResult {
  float coinTimeLeft = 0;
  float fuelLeft = 1e9f;
};

TEST_P(PlanetLevels, EveryCoinInItsCoinTimeWithEveryLander) {
  const PlanetLevel& l = GetParam();
  RouteResult first;
  float lowestFuel = 1e9f;
  for (int lander = 1; lander <= 4; ++lander) {
    SCOPED_TRACE("lander " + std::to_string(lander));
    FlightWorld w({.scene = sceneOf(l), .store = levelStore(l.planet, l.code, lander)});
    CoinRunPilot pilot(w.engine());
    Autopilot landing(w.engine());
    // The whole coin time and a minute for the landing, and no less than
    // 8000 frames; ten minutes where there is no coin timer.
    const float coinTime =
        hasCoinTimer(l.planet) ? builtInCoinTimes(l.planet)[l.code - planetFactor(l.planet)] : 540;
    const int frames = std::max(8000, static_cast<int>((coinTime + 60) / Time::kFixedDeltaTime));
    const GameObject* target = w.scene().findWithTag("ZielPlattform");
    int atRest = 0;
    RouteResult result;
    size_t next = 0;
    bool coinsDone = false;
    for (int frame = 0; frame < frames; ++frame) {
      if (next < l.coinRun.size()) {
        if (pilot.steer(w.body(), l.coinRun[next])) ++next;
      } else {
        landing.steer();
      }
      w.step();
      result.fuelLeft = std::min(result.fuelLeft, w.player().fuel);
      if (!coinsDone && w.player().restCoin == 0) {
        coinsDone = true;
        result.coinTimeLeft = w.player().timerCoin;
      }
      // Two seconds at rest on the target after the last point: landed.
      const bool onTarget =
          next == l.coinRun.size() &&
          std::fabs(w.body().position().y - (target->position().y + 0.35f)) < 0.05f &&
          std::hypot(w.body().velocity().x, w.body().velocity().y) < 0.01f;
      atRest = onTarget ? atRest + 1 : 0;
      if (atRest > 100) break;
    }
    if (lander == 1) first = result;
    lowestFuel = std::min(lowestFuel, result.fuelLeft);
    EXPECT_EQ(next, l.coinRun.size()) << "stuck before point " << next << " at "
                                      << w.body().position().x << ", " << w.body().position().y;
    EXPECT_EQ(w.player().restCoin, 0);
    // Without a coin timer there is no time bonus to earn.
    EXPECT_EQ(w.player().coinsCollectInTime, hasCoinTimer(l.planet));
    EXPECT_GE(w.player().health, 1);
    EXPECT_FALSE(w.player().isTod);
    EXPECT_NEAR(w.body().position().x, target->position().x, 0.8) << "not landed";
    EXPECT_NEAR(w.body().position().y, target->position().y + 0.35, 0.05) << "not landed";
  }
  RecordProperty("coinTimeLeftLander1", std::to_string(first.coinTimeLeft));
  RecordProperty("lowestFuelLeft", std::to_string(lowestFuel));
  std::printf("%s: %.1f s of coin time left with lander 1, lowest fuel left %.1f\n",
              sceneOf(l).c_str(), first.coinTimeLeft, lowestFuel);
}

}  // namespace
}  // namespace orbitrek::test
