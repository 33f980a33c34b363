/*
 * Covers the lander table, the ownership flags, the upgrade prices and the reading of stored
 * upgrade levels. Table tests compare lookups with expected rows and also ask for numbers outside
 * the table. Store tests write a raw value, read it back through the function under test, and
 * check both the corrected result and whether a line was logged. A stray lander number becomes
 * lander 1, while a stray upgrade level moves to the nearer end of its range.
 */
#include "progress/landers.h"

#include <climits>
#include <gtest/gtest.h>

#include "platform/memory_store.h"
#include "progress/keys.h"
#include "progress/prices.h"
#include "progress/upgrades.h"

namespace orbitrek {

TEST(Landers, TableHoldsPricesOwnershipImagesAndBoards) {
  struct Case {
    int lander;
    int32_t price;
    std::string_view ownedKey, image;
    LeaderboardNames board;
  };
  const Case cases[] = {
      {1, 0, "", "Lander1", LeaderboardNames::Lander1},
      {2, 3000, "Lander2", "Lander2", LeaderboardNames::Lander2},
      {3, 6000, "Lander3", "Lander3", LeaderboardNames::Lander3},
      {4, 10000, "Lander4", "Lander4", LeaderboardNames::Lander4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lander);
    const LanderInfo& l = landerInfo(c.lander);
    EXPECT_EQ(l.lander, c.lander);
    EXPECT_EQ(l.priceCoins, c.price);
    EXPECT_EQ(l.ownedKey, c.ownedKey);
    EXPECT_EQ(l.imageName, c.image);
    EXPECT_EQ(l.leaderboard, c.board);
  }
  // Lander numbers start at 1, so 0 is as unknown as 9, and both get lander 1's row.
  EXPECT_EQ(landerInfo(0).lander, 1);
  EXPECT_EQ(landerInfo(9).lander, 1);
}

// A stray value is not clamped: 5 becomes lander 1, not 4. Zero gives lander 1 as well, but
// without a log line.
TEST(Landers, StoredLanderZeroIsLanderOneAndOtherStrayValuesAreLogged) {
  struct Case {
    int32_t stored;
    int expected;
    bool logged;
  };
  const Case cases[] = {
      {0, 1, false}, {1, 1, false}, {4, 4, false},        {5, 1, true},
      {-1, 1, true}, {12, 1, true}, {INT32_MIN, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // A new store and log for each case keep the line count tied to this one value.
    MemoryStore store;
    store.setInt(keys::kLander, c.stored);
    Log log;
    EXPECT_EQ(readLander(store, log), c.expected);
    EXPECT_EQ(log.lines().size(), c.logged ? 1u : 0u);
  }
  MemoryStore store;
  store.setInt(keys::kLander, 7);
  Log log;
  readLander(store, log);
  EXPECT_EQ(log.lines().at(0), "\"Lander\" in the store is 7, outside 1 to 4: playing lander 1");
}

// Lander 1 is owned even with an empty store. Number 0 is not owned, although landerInfo(0)
// answers with lander 1's row.
TEST(Landers, OwnedWhenTheirKeyHoldsMinusOne) {
  MemoryStore store;
  EXPECT_TRUE(isLanderOwned(store, 1));
  for (int lander : {2, 3, 4}) EXPECT_FALSE(isLanderOwned(store, lander)) << lander;
  EXPECT_FALSE(isLanderOwned(store, 0));
  store.setInt(keys::kLander3, 1);
  EXPECT_FALSE(isLanderOwned(store, 3));
  store.setInt(keys::kLander3, -1);
  EXPECT_TRUE(isLanderOwned(store, 3));
  EXPECT_FALSE(isLanderOwned(store, 4));
}

// Entry i costs 100 * (i + 1), so entry 9 is 1000 and entry 19 is 2000; entry 20 closes the table
// with 9999999.
TEST(Prices, UpgradePricesRiseByHundredThenEndUnreachable) {
  for (int i = 0; i < 20; ++i) EXPECT_EQ(kLevelpreise[i], 100 * (i + 1)) << i;
  EXPECT_EQ(kLevelpreise[20], 9999999);
  struct Case {
    int index;
    int32_t price;
  };
  const Case cases[] = {{0, 100},      {9, 1000},          {19, 2000}, {20, 9999999},
                        {21, 9999999}, {INT_MAX, 9999999}, {-1, 100}};
  // An index outside the table takes the nearest entry: -1 costs 100 like entry 0, and 21 costs
  // the same as entry 20.
  for (const Case& c : cases) EXPECT_EQ(levelpreis(c.index), c.price) << c.index;
  EXPECT_EQ(kKostenMars, 20000);
}

// The upper end depends on the upgrade: 20 for Health and Steuerung, 9 for Schilde and Turbos, 4
// for Leben. A stored 25 for Turbos therefore reads as 9.
TEST(Upgrades, StoredLevelsAreClampedToTheirRangeAndLogged) {
  struct Case {
    Upgrade upgrade;
    int32_t stored;
    int expected;
    bool logged;
  };
  const Case cases[] = {
      {Upgrade::Health, 20, 20, false},
      {Upgrade::Health, 21, 20, true},
      {Upgrade::Fuel, 0, 0, false},
      {Upgrade::Power, -1, 0, true},
      {Upgrade::Steuerung, INT32_MAX, 20, true},
      {Upgrade::Schilde, 9, 9, false},
      {Upgrade::Schilde, 10, 9, true},
      {Upgrade::Turbos, 25, 9, true},
      {Upgrade::Leben, 4, 4, false},
      {Upgrade::Leben, 5, 4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << upgradeKey(c.upgrade, 2) << "=" << c.stored);
    MemoryStore store;
    store.setInt(upgradeKey(c.upgrade, 2), c.stored);
    Log log;
    EXPECT_EQ(readUpgradeLevel(store, c.upgrade, 2, log), c.expected);
    // Counted before the read for lander 3, which writes to the same log.
    EXPECT_EQ(log.lines().size(), c.logged ? 1u : 0u);
    // Another lander's level is its own.
    EXPECT_EQ(readUpgradeLevel(store, c.upgrade, 3, log), 0);
  }
  MemoryStore store;
  store.setInt(keys::levelHealth(2), 25);
  Log log;
  readUpgradeLevel(store, Upgrade::Health, 2, log);
  EXPECT_EQ(log.lines().at(0), "\"LevelHealth2\" in the store is 25, outside 0 to 20: using 20");
}

}  // namespace orbitrek
