#include <box2d/box2d.h>
#include <cmath>

#include "platform/engine_harness.h"

namespace orbitrek::test {

// Shapes squashed to nothing (a pulsing object scaled to 0, a polygon
// smaller than the physics engine's weld distance) must not abort the game:
// they simply stop colliding until they have a size again.
TEST_F(EngineTest, ShapesScaledToNothingStopCollidingInsteadOfAborting) {
  load("Squash");
  GameObject& flat = object("Flat");
  GameObject& crate = object("Crate");
  for (Vec2 scale : {Vec2{0, 1}, Vec2{1, 0}, Vec2{0, 0}}) {
    flat.setLocalScale(scale);
    crate.setLocalScale(scale);
    frames(3);
  }
  flat.setLocalScale({1, 1});
  crate.setLocalScale({1, 1});
  crate.setPosition(Vec2{0, 2});
  frames(100);
  // Back to full size, the crate rests on the floor again.
  EXPECT_NEAR(crate.position().y, 0.25f + 0.5f, 0.05f);
}

}  // namespace orbitrek::test

namespace orbitrek::test {

TEST(MessageArgs, FloatsWithoutAnIntValueConvertSafely) {
  EXPECT_EQ(messageArgAsInt(MessageArg{std::nanf("")}), 0);
  EXPECT_EQ(messageArgAsInt(MessageArg{1e20f}), 2147483520);
  EXPECT_EQ(messageArgAsInt(MessageArg{-1e20f}), -2147483520);
  EXPECT_EQ(messageArgAsInt(MessageArg{-2.7f}), -2);
}

}  // namespace orbitrek::test

namespace orbitrek::test {

TEST_F(EngineTest, ABodyWithOnlyTriggersKeepsItsMassAndCanTurn) {
  load("Spinner");
  auto* rb = object("Probe").get<Rigidbody2D>();
  ASSERT_NE(rb, nullptr);
  EXPECT_FLOAT_EQ(rb->body()->GetMass(), 2.0f);
  rb->addTorque(1.0f);
  frames(1);
  EXPECT_GT(rb->angularVelocity(), 0.0f);
}

}  // namespace orbitrek::test
