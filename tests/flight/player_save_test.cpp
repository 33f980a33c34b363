// The lander on its platforms, and what survives the lander object: every
// scene change saves the run's coins and stock, so a restart zone reloads
// the level without losing them, while the unchosen models that remove
// themselves at start leave the store alone. Scenes:
// tests/fixtures/flight/contacts.

#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "contacts_world.h"

namespace orbitrek::test {
namespace {

StoreSnapshot moonLevel5(int lander = 1) { return levelStore(1, 5, lander); }

TEST(PlayerPlatforms, LeavingOneOfTwoPlatformsCountsAsOffTheGround) {
  ContactsWorld w("TwoPlatforms", moonLevel5());
  Player& p = w.player();
  EXPECT_FALSE(p.isgrounded);
  w.step(100);
  ASSERT_TRUE(p.isgrounded);
  const float resting = w.body().position().y;
  // The left platform goes away under one foot; the right one still holds
  // the lander, but one flag serves every platform.
  w.object("Links").get<Collider2D>()->setEnabled(false);
  w.step();
  EXPECT_FALSE(p.isgrounded);
  EXPECT_NEAR(w.body().position().y, resting, 0.01);
  w.step(20);
  EXPECT_FALSE(p.isgrounded);
  // Back on it: grounded again.
  w.object("Links").get<Collider2D>()->setEnabled(true);
  w.object("Rechts").get<Collider2D>()->setEnabled(false);
  w.step(60);
  EXPECT_TRUE(p.isgrounded);
}

TEST(PlayerPlatforms, OtherSolidsDoNotGround) {
  ContactsWorld w("Ground", moonLevel5());
  w.step(150);
  EXPECT_NEAR(w.body().velocity().y, 0, 0.05);  // resting on the bare ground
  EXPECT_FALSE(w.player().isgrounded);
}

TEST(PlayerSave, RestartZoneReloadsTheLevelKeepingCoinsAndStock) {
  StoreSnapshot s = moonLevel5();
  s.ints["Coins"] = 7;
  s.ints["CoinsGesammelt"] = 3;
  s.ints["LevelSchilde1"] = 1;
  s.ints["LevelTurbos1"] = 1;
  ContactsWorld w("RestartBelow", s);
  // The lander falls through two coins, a shield and a turbo into the zone.
  for (int frame = 0; frame < 400 && w.engine().loads().size() < 2; ++frame) w.step();
  ASSERT_EQ(w.engine().loads(), (std::vector<std::string>{"RestartBelow", "RestartBelow"}));

  const Player& p = w.player();
  EXPECT_EQ(p.coins, 9);
  EXPECT_EQ(p.coinsGesammelt, 5);
  EXPECT_EQ(p.schilder, 1);
  EXPECT_EQ(p.turbos, 1);
  EXPECT_EQ(w.text("Punkte"), "9");
  // The level itself starts afresh: every coin back, full tank and hull.
  EXPECT_EQ(p.restCoin, 3);
  EXPECT_EQ(w.scene().findAllWithTag("Coin").size(), 3u);
  EXPECT_FLOAT_EQ(p.fuel, p.fuelMax);
  EXPECT_EQ(p.health, p.healthMax);
  EXPECT_NEAR(w.lander().position().y, 0, 1e-4);
}

struct SaveCase {
  const char* what;
  int coins;
  std::optional<int> storedCoins;  // none: "Coins" keeps what it held
};

TEST(PlayerSave, LeavingTheSceneSavesTheRunOfTheChosenLanderOnly) {
  const SaveCase cases[] = {
      {"coins to save", 41, 41},
      {"no coins", 0, std::nullopt},
  };
  for (const SaveCase& c : cases) {
    SCOPED_TRACE(c.what);
    StoreSnapshot s = moonLevel5(2);
    s.ints["Schilder"] = 3;
    s.ints["Turbos"] = 2;
    s.ints["CoinsGesammelt"] = 12;
    ContactsWorld w("Elsewhere", s);
    // The three other models have removed themselves by now, saving nothing.
    w.step();
    StoreSnapshot after = w.store().snapshot();
    EXPECT_EQ(after.ints["Schilder"], 3);
    EXPECT_EQ(after.ints["Turbos"], 2);
    EXPECT_EQ(after.ints.count("MerkeHealth"), 0u);
    EXPECT_EQ(after.floats.count("MerkeFuel"), 0u);
    EXPECT_EQ(w.scene().findAllWithTag("Player").size(), 1u);

    Player& p = w.player();
    EXPECT_EQ(p.id, 2);
    p.coins = c.coins;
    p.schilder = 1;
    p.turbos = 0;
    p.fuel = 33.5f;
    p.health = 20;
    p.coinsGesammelt = 13;
    w.engine().loadScene("Elsewhere");
    w.step();
    after = w.store().snapshot();
    if (c.storedCoins) {
      EXPECT_EQ(after.ints["Coins"], *c.storedCoins);
    } else {
      EXPECT_EQ(after.ints.count("Coins"), 0u);
    }
    EXPECT_EQ(after.ints["Schilder"], 1);
    EXPECT_EQ(after.ints["Turbos"], 0);
    EXPECT_FLOAT_EQ(after.floats["MerkeFuel"], 33.5f);
    EXPECT_EQ(after.ints["MerkeHealth"], 20);
    EXPECT_EQ(after.ints["CoinsGesammelt"], 13);
  }
}

}  // namespace
}  // namespace orbitrek::test
