// The cave wall reports every touch by the lander; the lander pays 25 for
// it unless it is wrecked, out of fuel, shielded or still protected by the
// 40 steps after the last hit.

#include "flight/hoehle.h"

#include <gtest/gtest.h>

#include "flight/level_objects_world.h"
#include "platform/physics.h"

namespace orbitrek::test {
namespace {

// Puts the body against the top of the wall for two steps, then takes it
// well clear again.
void touchWall(LevelObjectsWorld& world, const std::string& body) {
  auto& rb = world.component<Rigidbody2D>(body);
  float x = world.object(body).position().x;
  world.object(body).setPosition(Vec2{0, 0.7f});
  rb.setVelocity({0, 0});
  world.step(2);
  world.object(body).setPosition(Vec2{x, 3});
  rb.setVelocity({0, 0});
  world.step();
}

TEST(Hoehle, ATouchCostsTheLander25UnlessItCannotOrNeedNotPay) {
  struct Case {
    const char* what;
    int health;
    float fuel;
    int isSchildaktiv;
    int healthAfter;
  };
  const Case cases[] = {
      {"a touch at hull 30", 30, 100, 0, 5},
      {"a touch with an empty tank", 30, 0, 0, 30},
      {"a touch of a wreck", 0, 100, 0, 0},
      {"a touch under a shield", 30, 100, 700, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LevelObjectsWorld world("hoehle");
    ASSERT_TRUE(world.loaded());
    auto& lander = world.lander();
    lander.health = c.health;
    lander.fuel = c.fuel;
    lander.isSchildaktiv = c.isSchildaktiv;
    touchWall(world, "Lander");
    EXPECT_EQ(lander.hoehleHits, 1);
    EXPECT_EQ(lander.health, c.healthAfter);
  }
}

TEST(Hoehle, ASecondTouchWithinFortyStepsIsFree) {
  // Each touch meets the wall in its first step and lasts three.
  LevelObjectsWorld world("hoehle");
  ASSERT_TRUE(world.loaded());
  auto& lander = world.lander();
  touchWall(world, "Lander");  // step 1: paid, protected for the next 40 steps
  EXPECT_EQ(lander.health, 75);
  world.step(15);
  touchWall(world, "Lander");  // step 19
  EXPECT_EQ(lander.health, 75);
  world.step(18);
  touchWall(world, "Lander");  // step 40, the last protected one
  EXPECT_EQ(lander.health, 75);
  world.step(1);
  touchWall(world, "Lander");  // step 44: paid again
  EXPECT_EQ(lander.hoehleHits, 4);
  EXPECT_EQ(lander.schaden, (std::vector<int>{Hoehle::kSchaden, Hoehle::kSchaden}));
  EXPECT_EQ(lander.health, 50);
}

TEST(Hoehle, AnythingButTheLanderScrapesFreely) {
  LevelObjectsWorld world("hoehle");
  ASSERT_TRUE(world.loaded());
  touchWall(world, "Rock");
  EXPECT_EQ(world.lander("Rock").hoehleHits, 0);
  EXPECT_EQ(world.lander("Rock").touched.size(), 1u);  // it did touch the wall
  EXPECT_EQ(world.lander().hoehleHits, 0);
}

}  // namespace
}  // namespace orbitrek::test
