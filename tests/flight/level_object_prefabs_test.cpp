// The level objects as scenes place them: every prefab with its tag, its
// kind of collider, its sprite and a size that fits the world scale, the
// approach zone above the target platform, the drift zone's values reaching
// the lander, and StartLevel as a bare marker.

#include <cmath>
#include <gtest/gtest.h>

#include "flight/collider.h"
#include "flight/gravity.h"
#include "flight/hoehle.h"
#include "flight/level_objects_world.h"
#include "flight/mine.h"
#include "flight/start_level.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/ui.h"

namespace orbitrek::test {
namespace {

// The extent of an object's colliders along x and y, in its own units.
Vec2 colliderSize(const GameObject& o) {
  Vec2 size;
  for (auto* c : o.getAll<Collider2D>()) {
    if (auto* box = dynamic_cast<BoxCollider2D*>(c)) size = box->size;
    if (auto* circle = dynamic_cast<CircleCollider2D*>(c))
      size = {2 * circle->radius, 2 * circle->radius};
    if (auto* polygon = dynamic_cast<PolygonCollider2D*>(c)) {
      float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
      for (Vec2 p : polygon->points) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
      }
      size = {maxX - minX, maxY - minY};
    }
  }
  return size;
}

TEST(LevelObjectPrefabs, EachHasItsTagColliderSpriteAndSize) {
  enum Kind { Trigger, Solid };
  struct Case {
    const char* prefab;
    const char* tag;
    Kind kind;
    const char* sprite;
    Vec2 minSize, maxSize;
    bool ownSound;
  };
  // Pickups and the mine about the lander's size (0.6 × 0.5), platforms 1.2
  // to 2 wide, zones a few lander lengths.
  const Case cases[] = {
      {"coin", "Coin", Trigger, "coin", {0.3f, 0.3f}, {0.6f, 0.6f}, false},
      {"fuel", "Fuel", Trigger, "fuel", {0.3f, 0.3f}, {0.6f, 0.6f}, false},
      {"repair", "Health", Trigger, "repair", {0.3f, 0.3f}, {0.6f, 0.6f}, false},
      {"shield", "Schild", Trigger, "shield", {0.3f, 0.3f}, {0.6f, 0.6f}, false},
      {"turbo", "Turbo", Trigger, "turbo", {0.3f, 0.3f}, {0.6f, 0.6f}, false},
      {"mine", "Mine", Trigger, "mine", {0.4f, 0.4f}, {0.8f, 0.8f}, true},
      {"cave", "Untagged", Solid, "cave", {1, 0.5f}, {10, 10}, false},
      {"restart_zone", "Untagged", Trigger, "restart_zone", {1, 0.5f}, {10, 10}, false},
      {"drift_zone", "Gravity", Trigger, "drift_zone", {1, 1}, {10, 10}, false},
      {"damage_zone", "Schaden", Trigger, "damage_zone", {1, 1}, {10, 10}, true},
      {"laser", "Laser", Trigger, "laser", {2, 0.05f}, {10, 0.3f}, true},
      {"disturbance_zone", "Stoerung", Trigger, "disturbance_zone", {1, 1}, {10, 10}, false},
      {"finish_zone", "NextLevel", Trigger, "finish_zone", {1, 1}, {10, 10}, false},
      {"platform", "Plattform", Solid, "platform", {1.2f, 0.1f}, {2, 0.4f}, false},
      // The target platform plays the landing music and the touchdown jingle itself.
      {"target_platform", "ZielPlattform", Solid, "platform", {1.2f, 0.1f}, {2, 0.4f}, true},
  };
  LevelObjectsWorld world("empty");
  ASSERT_TRUE(world.loaded());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prefab);
    GameObject* o = world.engine().instantiate(c.prefab, {0, 0, 0});
    ASSERT_NE(o, nullptr) << world.log().lines().back();
    EXPECT_EQ(o->tag(), c.tag);
    auto colliders = o->getAll<Collider2D>();
    ASSERT_FALSE(colliders.empty());
    for (auto* collider : colliders) EXPECT_EQ(collider->isTrigger, c.kind == Trigger);
    auto* sprite = o->get<SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->sprite, c.sprite);
    Vec2 size = colliderSize(*o);
    EXPECT_GE(size.x, c.minSize.x);
    EXPECT_GE(size.y, c.minSize.y);
    EXPECT_LE(size.x, c.maxSize.x);
    EXPECT_LE(size.y, c.maxSize.y);
    // The sprite covers what can be touched.
    EXPECT_NEAR(sprite->size.x, size.x, 0.15f);
    EXPECT_NEAR(sprite->size.y, size.y, 0.15f);
    EXPECT_EQ(o->get<AudioSource>() != nullptr, c.ownSound);
  }
}

TEST(LevelObjectPrefabs, EachObjectCarriesItsBehaviour) {
  LevelObjectsWorld world("empty");
  ASSERT_TRUE(world.loaded());
  GameObject* mine = world.engine().instantiate("mine", {0, 0, 0});
  ASSERT_NE(mine, nullptr);
  EXPECT_NE(mine->get<Mine>(), nullptr);
  // A kinematic body: it moves by its transform and still meets a resting lander.
  ASSERT_NE(mine->get<Rigidbody2D>(), nullptr);
  EXPECT_EQ(mine->get<Rigidbody2D>()->bodyType, BodyType::Kinematic);
  ASSERT_NE(mine->child(0), nullptr);
  EXPECT_FALSE(mine->child(0)->activeSelf());  // the explosion, shown when it blows up
  EXPECT_EQ(mine->child(0)->get<SpriteRenderer>()->sprite, "explosion");
  EXPECT_NE(world.engine().instantiate("cave", {0, 0, 0})->get<Hoehle>(), nullptr);
  EXPECT_NE(world.engine().instantiate("restart_zone", {0, 0, 0})->get<Collider>(), nullptr);
  EXPECT_NE(world.engine().instantiate("drift_zone", {0, 0, 0})->get<Gravity>(), nullptr);
}

TEST(LevelObjectPrefabs, TheApproachZoneIsAThreeWideBoxReaching2Point5AboveTheTargetPlatform) {
  LevelObjectsWorld world("empty");
  ASSERT_TRUE(world.loaded());
  GameObject* platform = world.engine().instantiate("target_platform", {26, -2.35f, 0});
  ASSERT_NE(platform, nullptr);
  float top = platform->position().y + platform->get<BoxCollider2D>()->size.y / 2;

  GameObject* ziel = platform->findChild("Ziel");
  ASSERT_NE(ziel, nullptr);
  EXPECT_FLOAT_EQ(ziel->position().x, 26);  // the mark the landing is measured from
  EXPECT_NEAR(ziel->position().y, top, 1e-5);
  EXPECT_NE(ziel->get<SpriteRenderer>(), nullptr);

  GameObject* chest = platform->findChild("Chest");
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->tag(), "Chest");
  auto* zone = chest->get<BoxCollider2D>();
  ASSERT_NE(zone, nullptr);
  EXPECT_TRUE(zone->isTrigger);
  float centre = chest->position().y + zone->offset.y;
  EXPECT_FLOAT_EQ(zone->size.x, 3);
  EXPECT_NEAR(centre - zone->size.y / 2, top, 1e-5);
  EXPECT_NEAR(centre + zone->size.y / 2 - top, 2.5f, 1e-5);
  EXPECT_FLOAT_EQ(chest->position().x + zone->offset.x, 26);
}

TEST(LevelObjectPrefabs, ALanderFallingThroughAColumnOfThemMeetsEachInTurn) {
  LevelObjectsWorld world("prefab_column");
  ASSERT_TRUE(world.loaded());
  // Not "Lander": the target platform has a child of that name (the video host).
  auto& lander = world.lander("StandInLander");
  Vec2 drift;  // what the lander held in the step it entered the drift zone
  for (int i = 0; i < 600 && lander.touched.empty(); ++i) {
    world.component<Rigidbody2D>("StandInLander").setVelocity({0, -5});
    size_t before = lander.entered.size();
    world.step();
    if (lander.entered.size() > before && lander.entered.back() == "Gravity")
      drift = {lander.gravityNebel, lander.forwardNebel};
  }
  EXPECT_FLOAT_EQ(drift.x, 0.5f);
  EXPECT_FLOAT_EQ(drift.y, -0.3f);
  EXPECT_EQ(lander.entered, (std::vector<std::string>{"Coin", "Fuel", "Health", "Schild", "Turbo",
                                                      "Mine", "Gravity", "Stoerung", "Schaden",
                                                      "Laser", "NextLevel", "Chest"}));
  EXPECT_EQ(lander.touched, std::vector<std::string>{"ZielPlattform"});
  EXPECT_EQ(lander.gravityNebel, 0);  // left the drift zone
  EXPECT_EQ(lander.schaden, std::vector<int>{50});
}

TEST(StartLevel, IsAMarkerWithoutFields) {
  LevelObjectsWorld world("prefab_column");
  ASSERT_TRUE(world.loaded());
  EXPECT_NE(world.object("Start").get<StartLevel>(), nullptr);

  LevelObjectsWorld broken("start_level_with_field");
  EXPECT_FALSE(broken.loaded());
  ASSERT_FALSE(broken.log().lines().empty());
  const std::string& line = broken.log().lines().back();
  EXPECT_NE(line.find("start_level_with_field.json"), std::string::npos) << line;
  EXPECT_NE(line.find("level"), std::string::npos) << line;
  EXPECT_NE(line.find("StartLevel"), std::string::npos) << line;
}

}  // namespace
}  // namespace orbitrek::test
