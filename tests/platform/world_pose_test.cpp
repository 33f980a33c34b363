// World poses of nested objects: remembered between questions, they must
// follow every change made above an object, whatever was asked before.

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "platform/engine_harness.h"

namespace orbitrek::test {
namespace {

class WorldPoses : public EngineTest {
 protected:
  WorldPoses() { load("Nested"); }

  // The pose worked out afresh from the local transforms, asking nothing
  // remembered: transformPoint walks the tree every time.
  static void expectFresh(const GameObject& o) {
    SCOPED_TRACE(o.name());
    float rotation = 0, z = 0;
    Vec2 scale{1, 1};
    for (const GameObject* a = &o; a; a = a->parent()) {
      rotation += a->localRotation();
      z += a->localPosition().z;
      scale = {scale.x * a->localScale().x, scale.y * a->localScale().y};
    }
    const Vec2 at = o.transformPoint({0, 0});
    EXPECT_FLOAT_EQ(o.rotation(), rotation);
    EXPECT_EQ(o.lossyScale(), scale);
    EXPECT_FLOAT_EQ(o.position().x, at.x);
    EXPECT_FLOAT_EQ(o.position().y, at.y);
    EXPECT_FLOAT_EQ(o.position().z, z);
  }
};

TEST_F(WorldPoses, FollowEveryMoveTurnAndResizeAbove) {
  GameObject& arm = object("Arm");
  GameObject& hand = object("Hand");
  GameObject& finger = object("Finger");
  // Each step changes one object and then asks one object one thing, so that
  // some poses are remembered and others not when the next change comes.
  struct Step {
    const char* what;
    std::function<void()> change;
    std::function<void()> ask;
  };
  const Step steps[] = {
      {"all asked", [] {}, [&] { finger.position(); }},
      {"arm moved",
       [&] {
         arm.setPosition(Vec3{-4, 1, 2});
       },
       [&] { hand.rotation(); }},
      {"arm turned", [&] { arm.setLocalRotation(75); }, [&] { finger.rotation(); }},
      {"hand moved",
       [&] {
         hand.setLocalPosition({1, 1, 0});
       },
       [&] { hand.lossyScale(); }},
      {"hand resized",
       [&] {
         hand.setLocalScale({0.5f, 3});
       },
       [&] { finger.position(); }},
      {"arm moved again",
       [&] {
         arm.setLocalPosition({2, 2, 2});
       },
       [&] { finger.rotation(); }},
      {"finger put",
       [&] {
         finger.setPosition(Vec3{0, 0, 0});
       },
       [&] { arm.position(); }},
      {"arm resized",
       [&] {
         arm.setLocalScale({-1, 1});
       },
       [&] { hand.position(); }},
      {"finger turned", [&] { finger.setRotation(5); }, [&] { finger.lossyScale(); }},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.change();
    s.ask();
    expectFresh(finger);
    expectFresh(hand);
    expectFresh(arm);
  }
}

}  // namespace
}  // namespace orbitrek::test
