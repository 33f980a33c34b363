// The pilot takes what the lander needs: a hull worn by a hit is mended at
// the level's repair kit before it flies on, and a lander that can barely
// hover fires its turbos; either way it still takes every coin and lands.

#include <gtest/gtest.h>

#include "flight/flight_world.h"
#include "pilot/pilot.h"

namespace orbitrek::test {
namespace {

// Flies until the lander has landed or is lost; true when it landed.
bool flyOut(FlightWorld& w, Pilot& pilot, int frames) {
  for (int i = 0; i < frames; ++i) {
    pilot.steer();
    w.step();
    const Player& p = w.player();
    if (p.isTod) return false;
    if (p.stop && p.pause > 0) return true;
  }
  return false;
}

bool plans(const Pilot& pilot, GoalKind kind) {
  for (const Goal& g : pilot.plan().goals)
    if (g.kind == kind) return true;
  return false;
}

TEST(PilotPickups, AWornHullIsMendedAtARepairKitFirst) {
  FlightWorld w({.scene = "Level901", .store = levelStore(0, 901)});
  Pilot pilot(w.engine());
  for (int i = 0; i < 60; ++i) {
    pilot.steer();
    w.step();
  }
  EXPECT_FALSE(plans(pilot, GoalKind::Repair));
  w.engine().send(w.lander(), "Schaden", 35);  // 15 of 50 left
  pilot.steer();
  w.step();
  EXPECT_TRUE(plans(pilot, GoalKind::Repair));
  ASSERT_TRUE(flyOut(w, pilot, 8000)) << pilot.status();
  EXPECT_EQ(w.player().restCoin, 0);
  EXPECT_GT(w.player().health, 15);  // mended on the way
}

TEST(PilotPickups, ALanderThatCanBarelyHoverFliesOnTurbo) {
  // Lander 2 on Merkur, with a turbo in stock.
  StoreSnapshot store = levelStore(4, 201, 2);
  store.ints["Turbos"] = 1;
  FlightWorld w({.scene = "Level201", .store = store});
  Pilot pilot(w.engine());
  bool onTurbo = false;
  for (int i = 0; i < 200 && !onTurbo; ++i) {
    pilot.steer();
    w.step();
    onTurbo = w.player().isTurbo > 0;
  }
  EXPECT_TRUE(onTurbo);
  EXPECT_EQ(w.player().turbos, 0);
}

}  // namespace
}  // namespace orbitrek::test
