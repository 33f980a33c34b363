// Coins: each one counts, the last one within the coin time pays the bonus
// and shortens the limit of the next attempt on the Moon, Pluto and Mars,
// the last one after the time ran out only opens the way to land, and a coin
// beyond the level's count changes nothing but the balance. Scenes:
// tests/fixtures/flight/contacts (three coins) and Earth's first level.

#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "contacts_world.h"
#include "flight_world.h"

namespace orbitrek::test {
namespace {

const Color kGreen{0, 255, 0, 255};

const char* const kCoins[] = {"Coin1", "Coin2", "Coin3"};

int jingles(ContactsWorld& w) { return w.object("Punkte").get<AudioSource>()->playCount(); }
Color zielColour(ContactsWorld& w) { return w.object("Ziel").get<SpriteRenderer>()->color; }

struct InTimeCase {
  const char* what;
  int planet;
  int code;
  int lander;
  float secondsLeft;
  const char* key;              // the coin time entry of this level and lander
  std::optional<float> stored;  // what it holds afterwards; none: never written
};

TEST(PlayerCoins, LastCoinInTimePaysTheBonusAndShortensTheLimitOnMoonPlutoAndMars) {
  const InTimeCase cases[] = {
      {"Moon, 9.7 s left", 1, 3, 1, 9.7f, "timeCoin13", 220 - 4},
      {"Moon, 1.5 s left", 1, 3, 1, 1.5f, "timeCoin13", 220 - 1},
      {"Moon, 2.0 s left", 1, 3, 1, 2.0f, "timeCoin13", 220 - 1},
      {"Moon, 2.1 s left", 1, 3, 1, 2.1f, "timeCoin13", 220 - 1},
      {"Moon, 4.0 s left", 1, 3, 1, 4.0f, "timeCoin13", 220 - 2},
      {"Pluto level 7, lander 3", 2, 107, 3, 9.7f, "timeCoinPluto37", 145 - 4},
      {"Mars level 5, lander 2", 3, 205, 2, 9.7f, "timeCoinMars25", 260 - 4},
      {"Earth keeps its limits", 0, 905, 1, 9.7f, "timeCoinErde15", 90},
      {"Merkur has no limits", 4, 205, 1, 9.7f, "timeCoinMars15", std::nullopt},
  };
  for (const InTimeCase& c : cases) {
    SCOPED_TRACE(c.what);
    ContactsWorld w("Contacts", levelStore(c.planet, c.code, c.lander));
    Player& p = w.player();
    ASSERT_EQ(p.restCoin, 3);
    ASSERT_EQ(p.bonus, 50);
    w.enter("Coin1");
    w.enter("Coin2");
    EXPECT_EQ(w.sound(&LanderParts::coinSound), 2);
    EXPECT_EQ(w.text("RestCoin"), "1");
    p.timerCoin = c.secondsLeft;  // Merkur has no timer of its own
    w.enter("Coin3");

    EXPECT_TRUE(p.coinsCollectInTime);
    EXPECT_EQ(p.coinDazu, 50);
    EXPECT_EQ(p.coins, 3);
    EXPECT_EQ(p.coinsGesammelt, 3);
    EXPECT_EQ(w.sound(&LanderParts::coinSound), 2);  // the jingle instead of the coin sound
    EXPECT_EQ(jingles(w), 1);
    EXPECT_EQ(w.text("RestCoin"), "50");
    EXPECT_FALSE(w.shown("ImageCoinsAnzahl/TimerCoin"));
    EXPECT_FALSE(w.shown("ImageCoinsAnzahl/CoinBonus"));
    EXPECT_EQ(zielColour(w), kGreen);
    EXPECT_EQ(w.text("PanelOberflaeche/Tooltip"), "Landing now");
    EXPECT_FALSE(w.shown("Sammeln/PfeilLanden"));  // only Earth's first level has it
    const auto floats = w.store().snapshot().floats;
    const auto entry = floats.find(c.key);
    if (c.stored) {
      ASSERT_NE(entry, floats.end());
      EXPECT_FLOAT_EQ(entry->second, *c.stored);
    } else {
      EXPECT_EQ(entry, floats.end());
    }

    // The bonus counts into the balance one coin per physics step.
    w.step(10);
    EXPECT_EQ(p.coins, 13);
    EXPECT_EQ(p.coinDazu, 40);
  }
}

TEST(PlayerCoins, LastCoinAfterTheTimeRanOutOnlyOpensTheWayToLand) {
  ContactsWorld w("Contacts", levelStore(1, 3));
  Player& p = w.player();
  const Color red = zielColour(w);
  w.enter("Coin1");
  w.enter("Coin2");
  EXPECT_EQ(zielColour(w), red);
  p.timerCoin = -0.01f;
  w.enter("Coin3");
  EXPECT_EQ(p.restCoin, 0);
  EXPECT_EQ(w.sound(&LanderParts::coinSound), 3);
  EXPECT_EQ(jingles(w), 0);
  EXPECT_EQ(zielColour(w), kGreen);
  EXPECT_FALSE(p.coinsCollectInTime);
  EXPECT_EQ(p.coinDazu, 0);
  EXPECT_EQ(w.text("RestCoin"), "0");
  EXPECT_NE(w.text("PanelOberflaeche/Tooltip"), "Landing now");
  EXPECT_FLOAT_EQ(w.store().getFloat("timeCoin13"), 220);
}

TEST(PlayerCoins, CoinBeyondTheLevelsCountOnlyAddsToTheBalance) {
  ContactsWorld w("Contacts", levelStore(1, 3));
  Player& p = w.player();
  for (const char* coin : kCoins) w.enter(coin);
  const int coinDazu = p.coinDazu;
  const float stored = w.store().getFloat("timeCoin13");
  w.object("SpareCoin").setActive(true);
  w.enter("SpareCoin");
  EXPECT_EQ(p.coins, 4);
  EXPECT_EQ(p.coinsGesammelt, 4);
  EXPECT_EQ(w.text("Punkte"), "4");
  EXPECT_EQ(p.restCoin, 0);
  EXPECT_EQ(p.coinDazu, coinDazu);
  EXPECT_EQ(w.text("RestCoin"), "50");
  EXPECT_EQ(w.sound(&LanderParts::coinSound), 2);
  EXPECT_EQ(jingles(w), 1);
  EXPECT_FLOAT_EQ(w.store().getFloat("timeCoin13"), stored);
  w.step();
  EXPECT_FALSE(w.exists("SpareCoin"));
}

TEST(PlayerCoins, CoinClearsTheMissingCoinsTooltip) {
  ContactsWorld w("Contacts", levelStore(1, 3));
  Player& p = w.player();
  p.isfehlendeCoins = -1;
  w.object("PanelOberflaeche/Tooltip").get<Text>()->text = "Collect all coins first";
  w.enter("Coin1");
  EXPECT_EQ(p.isfehlendeCoins, 0);
  EXPECT_EQ(w.text("PanelOberflaeche/Tooltip"), "");
}

TEST(PlayerCoins, LandingHintInThePlayersLanguage) {
  for (auto [language, hint] : {std::pair{"en", "Landing now"}, std::pair{"de", "Lande jetzt"}}) {
    SCOPED_TRACE(language);
    ContactsWorld w("Contacts", levelStore(1, 3), language);
    for (const char* coin : kCoins) w.enter(coin);
    EXPECT_EQ(w.text("PanelOberflaeche/Tooltip"), hint);
  }
}

TEST(PlayerCoins, TutorialHidesItsHelpAtTheLastCoinOfTheSecondTask) {
  ContactsWorld w("Contacts", levelStore(0, 0));
  Player& p = w.player();
  p.aufgabe = 2;
  w.enter("Coin1");
  EXPECT_TRUE(w.shown("PanelHilfe"));  // two left
  w.enter("Coin2");
  EXPECT_FALSE(w.shown("PanelHilfe"));
}

TEST(PlayerCoins, TutorialsLastCoinInTimeMovesOnTwoTasks) {
  ContactsWorld w("Contacts", levelStore(0, 0));
  Player& p = w.player();
  EXPECT_FLOAT_EQ(p.timerCoin, 999);
  p.aufgabe = 1;
  for (const char* coin : kCoins) w.enter(coin);
  EXPECT_TRUE(p.coinsCollectInTime);
  EXPECT_EQ(p.aufgabe, 3);
}

// A lander falling through a coin with two colliders and a mine with a box
// and a polygon: each is touched twice in the same physics step.
TEST(PlayerCoins, ObjectWithTwoCollidersCountsOnce) {
  ContactsWorld w("DoubleColliders", levelStore(1, 3));
  Player& p = w.player();
  p.healthMax = p.health = 200;
  for (int frame = 0; frame < 300 && w.exists("Mine"); ++frame) w.step();
  EXPECT_EQ(p.coins, 1);
  EXPECT_EQ(p.restCoin, 1);
  EXPECT_EQ(p.health, 150);
}

TEST(PlayerCoins, EarthsFirstLevelShowsTheLandingArrowWithItsLastCoin) {
  FlightWorld w({.store = earthLevel1()});
  Player& p = w.player();
  EXPECT_FALSE(w.shown("Sammeln/PfeilLanden"));
  std::vector<GameObject*> coins = w.scene().findAllWithTag("Coin");
  ASSERT_EQ(coins.size(), 6u);
  for (GameObject* coin : coins) p.onTriggerEnter(*coin);
  EXPECT_TRUE(p.coinsCollectInTime);
  EXPECT_TRUE(w.shown("Sammeln/PfeilLanden"));
  // Earth's limits stay as they are.
  EXPECT_FLOAT_EQ(w.store().getFloat("timeCoinErde11"), 200);
}

}  // namespace
}  // namespace orbitrek::test
