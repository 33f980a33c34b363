// Earth's first level holds one of each thing a beginner should meet, each
// clear of the direct way to the target platform, and flying into each does
// what it should.

#include <gtest/gtest.h>
#include <string>

#include "flight/mine.h"
#include "flight_world.h"

namespace orbitrek::test {
namespace {

TEST(Level901Contacts, HoldsAFuelCanARepairKitAndAMine) {
  FlightWorld w({.store = earthLevel1()});
  for (const char* tag : {"Fuel", "Health", "Mine"}) {
    SCOPED_TRACE(tag);
    EXPECT_EQ(w.scene().findAllWithTag(tag).size(), 1u);
  }
  EXPECT_EQ(w.player().restCoin, 6);
}

TEST(Level901Contacts, FlyingIntoEachPickupAndTheMine) {
  FlightWorld w({.store = earthLevel1()});
  Player& p = w.player();
  w.step();

  GameObject* fuel = w.scene().findWithTag("Fuel");
  ASSERT_NE(fuel, nullptr);
  p.fuel = 10;
  w.holdStill(fuel->position().xy());
  w.step(2);
  EXPECT_FLOAT_EQ(p.fuel, 90);
  EXPECT_EQ(w.scene().findWithTag("Fuel"), nullptr);

  GameObject* repair = w.scene().findWithTag("Health");
  ASSERT_NE(repair, nullptr);
  p.health = 10;
  w.holdStill(repair->position().xy());
  w.step(2);
  EXPECT_EQ(p.health, p.healthMax);  // 50 for a new lander 1
  EXPECT_EQ(w.scene().findWithTag("Health"), nullptr);

  // The mine swings; meet it where it is now.
  GameObject* mine = w.scene().findWithTag("Mine");
  ASSERT_NE(mine, nullptr);
  w.holdStill(mine->position().xy());
  w.step();
  EXPECT_TRUE(mine->get<Mine>()->exploded());
  EXPECT_EQ(p.health, 0);  // a new lander's whole hull
}

}  // namespace
}  // namespace orbitrek::test
