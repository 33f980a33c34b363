// The restart zone logs every object that enters it and reloads the level,
// at the end of that frame, when the lander is the one.

#include "flight/collider.h"

#include <gtest/gtest.h>

#include "flight/level_objects_world.h"
#include "platform/physics.h"

namespace orbitrek::test {
namespace {

TEST(RestartZone, LogsWhatEntersAndReloadsTheLevelForTheLander) {
  LevelObjectsWorld world("restart");
  ASSERT_TRUE(world.loaded());
  Scene* first = &world.engine().scene();

  // The crate falls in first: logged, nothing else.
  int frames = 0;
  while (!world.logHas("Kollision mit Untagged") && frames < 100) {
    world.step();
    ++frames;
  }
  ASSERT_TRUE(world.logHas("Kollision mit Untagged"));
  EXPECT_EQ(&world.engine().scene(), first);
  EXPECT_EQ(world.engine().loads().size(), 1u);

  // Then the lander: by the end of the frame in which it entered, the level
  // has started again.
  while (!world.logHas("Kollision mit Player") && frames < 200) {
    world.step();
    ++frames;
  }
  ASSERT_TRUE(world.logHas("Kollision mit Player"));
  EXPECT_TRUE(world.logHas("DummyLander destroyed"));
  EXPECT_EQ(world.engine().loads(), (std::vector<std::string>{"restart", "restart"}));
  EXPECT_NE(&world.engine().scene(), first);
  Vec2 restarted = world.object("Lander").position().xy();
  EXPECT_FLOAT_EQ(restarted.x, -1);
  EXPECT_FLOAT_EQ(restarted.y, 3);
  EXPECT_TRUE(world.lander().entered.empty());
}

}  // namespace
}  // namespace orbitrek::test
