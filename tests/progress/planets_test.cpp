/*
 * Fixes the planet table row by row, the reading of the stored planet and the rule that opens a
 * planet. Indexes 0 to 4 stand for Earth, Moon, Pluto, Mars and Merkur, and an unknown index is
 * looked up as Earth. The opening rule differs: it reads a flag from the store for Mars and Merkur
 * and keeps an unknown index closed.
 */
#include "progress/planets.h"

#include <climits>
#include <gtest/gtest.h>
#include <optional>

#include "platform/memory_store.h"
#include "progress/keys.h"

namespace orbitrek {

// Merkur shares factor 200 with Mars and so has the same level codes. It has no menu image, total
// key, board or coin-time prefix, so code that walks the planets must allow for these being empty.
TEST(Planets, TableHoldsEachPlanetsCatalogEntry) {
  struct Case {
    int index;
    int factor;
    std::string_view image, unlockKey;
    int32_t diamonds;
    std::string_view titleKey;
    bool sceneTitle;
    std::string_view totalKey;
    std::optional<LeaderboardNames> board;
    std::string_view coinTimePrefix;
  };
  const Case cases[] = {
      {0, 900, "erde", "", 0, "title.earth", false, "PunkteEarth", LeaderboardNames::Earth,
       "timeCoinErde"},
      {1, 0, "mond", "", 0, "title.moon", false, "PunkteMoon", LeaderboardNames::Moon, "timeCoin"},
      {2, 100, "pluto", "", 0, "title.pluto", false, "PunktePluto", LeaderboardNames::Pluto,
       "timeCoinPluto"},
      {3, 200, "mars", "Mars", 50, "title.mars", false, "PunkteMars", LeaderboardNames::Mars,
       "timeCoinMars"},
      {4, 200, "", "Merkur", 100, "title.merkur", true, "", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    const PlanetInfo& p = planetInfo(c.index);
    EXPECT_EQ(p.index, c.index);
    EXPECT_EQ(p.factor, c.factor);
    // The factor can be had in two ways, from the entry and from planetFactor, and both must agree
    // or level codes would differ by caller.
    EXPECT_EQ(planetFactor(c.index), c.factor);
    EXPECT_EQ(p.menuImage, c.image);
    EXPECT_EQ(p.unlockKey, c.unlockKey);
    EXPECT_EQ(p.diamondPrice, c.diamonds);
    EXPECT_EQ(p.titleKey, c.titleKey);
    EXPECT_EQ(p.sceneTitle, c.sceneTitle);
    EXPECT_EQ(p.totalKey, c.totalKey);
    EXPECT_EQ(p.leaderboard, c.board);
    EXPECT_EQ(p.coinTimePrefix, c.coinTimePrefix);
  }
}

// A stray planet is not clamped: 5 becomes Earth (0), not Merkur (4).
TEST(Planets, StoredPlanetOutsideItsRangePlaysAsEarthAndIsLogged) {
  struct Case {
    int32_t stored;
    int expected;
    bool logged;
  };
  const Case cases[] = {
      {0, 0, false}, {2, 2, false},        {4, 4, false},        {5, 0, true},
      {-1, 0, true}, {INT32_MAX, 0, true}, {INT32_MIN, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    MemoryStore store;
    store.setInt(keys::kPlanet, c.stored);
    Log log;
    EXPECT_EQ(readPlanet(store, log), c.expected);
    EXPECT_EQ(log.lines().size(), c.logged ? 1u : 0u);
    EXPECT_EQ(store.getInt(keys::kPlanet), c.stored);  // corrected in play, not in the store
  }
  MemoryStore store;
  store.setInt(keys::kPlanet, 7);
  Log log;
  readPlanet(store, log);
  EXPECT_EQ(log.lines().at(0), "\"Planet\" in the store is 7, outside 0 to 4: playing Earth (0)");
  // A lookup by an unknown index answers as Earth too, never past the table.
  EXPECT_EQ(planetInfo(7).index, kPlanetEarth);
  // 900 is Earth's factor, so this lookup falls back the same way as planetInfo.
  EXPECT_EQ(planetFactor(-1), 900);
}

TEST(Planets, MarsAndMerkurOpenOnlyWhenTheirKeyHoldsMinusOne) {
  MemoryStore store;
  for (int planet : {0, 1, 2}) EXPECT_TRUE(isPlanetOpen(store, planet)) << planet;
  EXPECT_FALSE(isPlanetOpen(store, kPlanetMars));
  EXPECT_FALSE(isPlanetOpen(store, kPlanetMerkur));
  // An unknown index stays closed even though planetInfo would answer it with Earth, which is
  // open.
  EXPECT_FALSE(isPlanetOpen(store, 5));

  store.setInt(keys::kMars, 1);  // the other flag convention does not unlock
  EXPECT_FALSE(isPlanetOpen(store, kPlanetMars));
  store.setInt(keys::kMars, -1);
  EXPECT_TRUE(isPlanetOpen(store, kPlanetMars));
  // Each flag opens its own planet only: Mars is open by now, and Merkur still waits for its key.
  EXPECT_FALSE(isPlanetOpen(store, kPlanetMerkur));
  store.setInt(keys::kMerkur, -1);
  EXPECT_TRUE(isPlanetOpen(store, kPlanetMerkur));
}

}  // namespace orbitrek
