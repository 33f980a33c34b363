// The pilot flies every level of every planet from the scene alone: with
// lander 1 and no upgrades it takes every coin within the coin time and
// lands with at least three stars; with landers 2 to 4 it takes every coin
// and lands. What each flight left over (coin time, stars, fuel) is printed
// per level, for the level's designer; a flight that fails names the level,
// the lander and where the pilot was.

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "flight/coin_time_table.h"
#include "flight/flight_world.h"
#include "pilot/pilot.h"
#include "progress/planets.h"

namespace orbitrek::test {
namespace {

struct LevelFlight {
  int planet;
  int code;
};

std::string sceneOf(const LevelFlight& l) { return "Level" + std::to_string(l.code); }

std::vector<LevelFlight> everyLevel() {
  std::vector<LevelFlight> levels;
  const Content content(builtInContentDir());
  for (int planet = 0; planet < kPlanetCount; ++planet)
    for (int number = 1; number <= 18; ++number) {
      const int code = number + planetFactor(planet);
      if (content.hasScene("Level" + std::to_string(code))) levels.push_back({planet, code});
    }
  return levels;
}

struct Flight {
  bool landed = false;
  bool inTime = false;
  int coinsLeft = 0;
  int stars = 0;
  float coinTimeLeft = 0;
  float fuelLeft = 0;
  std::string failure;
};

Flight fly(const LevelFlight& l, int lander) {
  FlightWorld w({.scene = sceneOf(l), .store = levelStore(l.planet, l.code, lander)});
  Pilot pilot(w.engine());
  const auto times = builtInCoinTimes(l.planet);
  const float coinTime = times.empty() ? 540 : times[l.code - planetFactor(l.planet)];
  const int frames = std::max(8000, static_cast<int>((coinTime + 60) / Time::kFixedDeltaTime));
  Flight f;
  bool coinsDone = false;
  for (int frame = 0; frame < frames; ++frame) {
    pilot.steer();
    w.step();
    Player& p = w.player();
    if (!coinsDone && p.restCoin == 0) {
      coinsDone = true;
      f.coinTimeLeft = p.timerCoin;
    }
    if (p.isTod || p.health < 1 || p.fuel <= 0) break;
    if (p.stop && p.pause > 0) {
      f.landed = true;
      f.stars = p.stars;
      f.fuelLeft = static_cast<float>(p.statusFuel);
      break;
    }
  }
  Player& p = w.player();
  f.coinsLeft = p.restCoin;
  f.inTime = p.coinsCollectInTime;
  if (!f.landed) {
    const Vec2 at = w.body().position();
    char where[200];
    std::snprintf(where, sizeof where, "at %.1f, %.1f, %s (fuel %.0f, hull %d, %d coins left%s)",
                  at.x, at.y, pilot.status().c_str(), p.fuel, p.health, p.restCoin,
                  pilot.plan().fault.empty() ? "" : (", " + pilot.plan().fault).c_str());
    f.failure = where;
  }
  return f;
}

class EveryLevel : public testing::TestWithParam<LevelFlight> {};

TEST_P(EveryLevel, PilotTakesEveryCoinAndLands) {
  const LevelFlight& l = GetParam();
  const bool timed = !builtInCoinTimes(l.planet).empty();
  std::string line = sceneOf(l) + " " + std::string(planetInfo(l.planet).germanName) + ":";
  for (int lander = 1; lander <= 4; ++lander) {
    const Flight f = fly(l, lander);
    const std::string who = sceneOf(l) + " on " + std::string(planetInfo(l.planet).germanName) +
                            ", lander " + std::to_string(lander);
    SCOPED_TRACE(who);
    EXPECT_TRUE(f.landed) << f.failure;
    EXPECT_EQ(f.coinsLeft, 0) << f.failure;
    if (lander == 1) {
      if (timed) {
        EXPECT_TRUE(f.inTime) << "coins not in time";
      }
      EXPECT_GE(f.stars, 3);
    }
    char part[120];
    std::snprintf(part, sizeof part, " L%d %s %.0f s %d* fuel %.0f", lander,
                  f.landed ? "ok" : "FAILED", f.coinTimeLeft, f.stars, f.fuelLeft);
    line += part;
  }
  std::printf("%s\n", line.c_str());
}

INSTANTIATE_TEST_SUITE_P(Content, EveryLevel, testing::ValuesIn(everyLevel()),
                         [](const auto& info) {
                           return sceneOf(info.param) + "_" +
                                  std::string(planetInfo(info.param.planet).germanName);
                         });

}  // namespace
}  // namespace orbitrek::test
