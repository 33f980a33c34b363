// What the pilot plans for a lander by its engines: a coin in a pocket
// fenced in by lasers is reached through the roof by a lander too weak to
// cross a fence sideways before the beam has taken its hull, and by any
// way at all by one quick enough.

#include "pilot/route_plan.h"

#include <cmath>
#include <gtest/gtest.h>

#include "flight/flight_world.h"
#include "pilot/flight_map.h"

namespace orbitrek::test {
namespace {

struct LaserCase {
  const char* name;
  LanderFacts facts;
  bool crossesSideways;  // may cross a beam flying mostly sideways
};

// A lander by its engines, with a full tank and hull.
LanderFacts lander(float mass, float weight, float powery, float powerx, float drag) {
  return {.mass = mass,
          .weight = weight,
          .powery = powery,
          .powerx = powerx,
          .drag = drag,
          .fuel = 100,
          .fuelMax = 100,
          .health = 50,
          .healthMax = 50};
}

// Merkur's lander 4 without upgrades: 0.7 units a second at most across
// (more than a second in a fence, whose beam ends the hull in half of
// one), 2 units a second up. The quick one: Earth's lander 1.
const LaserCase kLaserCases[] = {
    {"weak", lander(30, 103, 165, 56.25f, 1), false},
    {"quick", lander(400, 471, 1500, 675, 0.2f), true},
};

class LaserPocket : public testing::TestWithParam<LaserCase> {};

TEST_P(LaserPocket, AWeakLanderCrossesTheBeamsOnlyUpOrDown) {
  FlightWorld w({.scene = "LaserPocket", .store = levelStore(0, 901), .fixture = true});
  const LaserCase& c = GetParam();
  const RoutePlan plan = planRoute(w.scene(), w.lander(), c.facts);
  ASSERT_EQ(plan.fault, "");
  ASSERT_FALSE(plan.goals.empty());
  EXPECT_EQ(plan.goals.front().kind, GoalKind::Coin);
  // Every leg that crosses a beam.
  int crossings = 0;
  bool sideways = false;
  for (size_t k = 1; k < plan.waypoints.size(); ++k) {
    if (!plan.waypoints[k].harmful) continue;
    ++crossings;
    const Vec2 leg = plan.waypoints[k].at - plan.waypoints[k - 1].at;
    sideways = sideways || std::fabs(leg.x) > std::fabs(leg.y);
  }
  EXPECT_GT(crossings, 0);  // the pocket has no other way in
  if (!c.crossesSideways) {
    EXPECT_FALSE(sideways);
  }
}

INSTANTIATE_TEST_SUITE_P(Landers, LaserPocket, testing::ValuesIn(kLaserCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbitrek::test
