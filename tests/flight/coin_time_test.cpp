// The coin time tables: written with the built-in values when the store's
// table looks unset, kept when it holds the player's shortened times, and
// never read for a level code without an entry on its planet.

#include <gtest/gtest.h>

#include "flight/coin_time_table.h"
#include "flight_world.h"

namespace orbitrek::test {
namespace {

std::string key(const char* prefix, int lander, int index) {
  return prefix + std::to_string(lander) + std::to_string(index);
}

TEST(CoinTime, FreshStoreWritesTheBuiltInTable) {
  FlightWorld w({.store = levelStore(2, 107, 2)});
  const float pluto[19] = {998, 100, 130, 210, 160, 230, 220, 145, 280, 420,
                           390, 200, 140, 350, 160, 290, 320, 800, 999};
  for (int i = 0; i < 19; ++i)
    EXPECT_FLOAT_EQ(w.store().getFloat(key("timeCoinPluto", 2, i)), pluto[i]);
  EXPECT_EQ(w.store().snapshot().floats.count(key("timeCoinPluto", 2, 19)), 0u);
  EXPECT_EQ(w.store().snapshot().floats.count(key("timeCoinPluto", 1, 7)), 0u);  // other landers'
  EXPECT_FLOAT_EQ(w.player().timerCoin, 145);
  EXPECT_EQ(w.player().punkteMax, 175);
  EXPECT_EQ(w.text("TimerCoin"), "145");
  EXPECT_EQ(w.player().timeCoinPluto.size(), 19u);
  EXPECT_FLOAT_EQ(w.player().timeCoinPluto[7], 145);
}

TEST(CoinTime, EachPlanetsTableAndItsRebuildTest) {
  struct Case {
    int planet, code;
    const char* prefix;
    int probeIndex;
    float probe;  // stored at probeIndex; every other entry holds 77
    bool rebuilt;
    float expected;  // the level's coin time
  };
  const Case cases[] = {
      {0, 905, "timeCoinErde", 1, 0, true, 90},      {0, 905, "timeCoinErde", 1, 55, false, 77},
      {1, 5, "timeCoin", 17, 0, true, 150},          {1, 5, "timeCoin", 17, 400, false, 77},
      {2, 105, "timeCoinPluto", 16, 999, true, 230}, {2, 105, "timeCoinPluto", 16, 0, true, 230},
      {2, 105, "timeCoinPluto", 16, 320, false, 77}, {3, 205, "timeCoinMars", 16, 999, true, 260},
      {3, 205, "timeCoinMars", 17, 0, true, 260},    {3, 205, "timeCoinMars", 17, 500, false, 77},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.prefix) + " " + std::to_string(c.probeIndex) + " = " +
                 std::to_string(c.probe));
    StoreSnapshot s = levelStore(c.planet, c.code, 3);
    for (int i = 0; i < 20; ++i) s.floats[key(c.prefix, 3, i)] = 77;
    s.floats[key(c.prefix, 3, c.probeIndex)] = c.probe;
    FlightWorld w({.store = s});
    EXPECT_FLOAT_EQ(w.player().timerCoin, c.expected);
    EXPECT_EQ(w.player().punkteMax, static_cast<int>(c.expected) + 30);
    // A rebuild rewrites entries 0 to 18; a kept table is left as it was.
    const float entry2 = c.rebuilt ? builtInCoinTimes(c.planet)[2] : 77;
    EXPECT_FLOAT_EQ(w.store().getFloat(key(c.prefix, 3, 2)), entry2);
    EXPECT_FLOAT_EQ(w.store().getFloat(key(c.prefix, 3, 19)), 77);
  }
}

TEST(CoinTime, CodesWithoutAnEntryAreNeverRead) {
  struct Case {
    int planet, code;
    float timer;
  };
  // The tutorial has 999 seconds on every planet; another planet's level
  // (a store edited by hand) has no coin timer.
  for (Case c : {Case{2, 0, 999}, Case{3, 0, 999}, Case{4, 0, 999}, Case{1, 0, 999},
                 Case{1, 905, 0}, Case{2, 5, 0}, Case{3, 105, 0}, Case{0, 18, 0}}) {
    SCOPED_TRACE(std::to_string(c.planet) + "/" + std::to_string(c.code));
    StoreSnapshot s = levelStore(c.planet, c.code);
    FlightWorld w({.store = s});
    EXPECT_FLOAT_EQ(w.player().timerCoin, c.timer);
    EXPECT_EQ(w.player().punkteMax, static_cast<int>(c.timer) + 30);
    w.step(60);
    EXPECT_TRUE(w.shown("ImageCoinsAnzahl/TimerCoin"));  // no time-up signal without a timer
  }
  EXPECT_EQ(coinTimeIndex(0, 900), std::nullopt);
  EXPECT_EQ(coinTimeIndex(0, 919), std::nullopt);
  EXPECT_EQ(coinTimeIndex(1, 0), std::nullopt);
  EXPECT_EQ(coinTimeIndex(1, 19), std::nullopt);
  EXPECT_EQ(coinTimeIndex(2, 99), std::nullopt);
  EXPECT_EQ(coinTimeIndex(4, 205), std::nullopt);
  EXPECT_EQ(coinTimeIndex(3, 218), 18);
  EXPECT_EQ(coinTimeIndex(0, 901), 1);
}

TEST(CoinTime, MerkurHasNoCoinTimer) {
  FlightWorld w({.store = levelStore(4, 205)});
  EXPECT_FLOAT_EQ(w.player().timerCoin, 0);
  EXPECT_EQ(w.player().punkteMax, 30);
  EXPECT_FLOAT_EQ(w.body().gravityScale, 0.35f);
  EXPECT_FLOAT_EQ(w.body().drag, 1.0f);
  EXPECT_TRUE(w.store().snapshot().floats.empty());
  EXPECT_EQ(w.text("TimerCoin"), "--");  // the scene's own text
  EXPECT_EQ(w.text("RestCoin"), "0");
}

}  // namespace
}  // namespace orbitrek::test
