/*
 * Holds the names of the store's keys to literal strings and checks that they stay distinct. The
 * first test compares composed keys with their expected text. The second puts fixed and composed
 * keys into one set, over the level codes, landers, upgrades and planets, and compares its size
 * with the number of keys put in.
 */
#include "progress/keys.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

#include "progress/landers.h"
#include "progress/levels.h"
#include "progress/planets.h"
#include "progress/upgrades.h"

namespace orbitrek {

TEST(Keys, ComposedKeysAppendTheirNumbersInPlainDecimal) {
  struct Case {
    std::string composed;
    std::string expected;
  };
  // Numbers follow the prefix without separator or padding, so their order matters: lander 2 with
  // code 105 gives 2105. The star record of level 3 has the same key as lander 1 finishing it.
  const Case cases[] = {
      {keys::levelgeschafft(1, 0), "Levelgeschafft10"},  // the tutorial flag
      {keys::levelgeschafft(2, 105), "Levelgeschafft2105"},
      {keys::levelgeschafft(2, 3), "Levelgeschafft23"},
      {keys::levelgeschafft(4, 918), "Levelgeschafft4918"},
      {keys::starRecord(3), "Levelgeschafft13"},
      {keys::high(1, 905), "High1905"},
      {keys::high(3, 18), "High318"},
      {keys::punkte(201), "Punkte201"},
      {keys::timeCoin(keys::kTimeCoinPluto, 2, 7), "timeCoinPluto27"},
      {keys::timeCoin(keys::kTimeCoinMoon, 1, 18), "timeCoin118"},
      {keys::timeCoin(keys::kTimeCoinErde, 4, 0), "timeCoinErde40"},
      {keys::highLander(2, 3), "High2Lander3"},
      {keys::levelHealth(1), "LevelHealth1"},
      {keys::levelSteuerung(4), "LevelSteuerung4"},
      {keys::levelLeben(2), "LevelLeben2"},
      {upgradeKey(Upgrade::Schilde, 3), "LevelSchilde3"},
      {upgradeKey(Upgrade::Turbos, 1), "LevelTurbos1"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.composed, c.expected);
  // The constant is a composed key under another name, which is why the fixed keys below leave it
  // out.
  EXPECT_EQ(keys::kTutorialStarted, keys::levelgeschafft(1, kTutorialCode));
}

// The composed keys stay apart only because a lander is one digit; a typo in
// a prefix or a fixed key that equals a composed one would merge two values.
TEST(Keys, NoTwoKeysOfTheStoreCoincide) {
  std::set<std::string> all;
  size_t written = 0;
  // Counts every call, while the set drops a repeat. The set owns copies, so a temporary composed
  // key may be passed.
  auto add = [&](std::string_view key) {
    all.emplace(key);
    ++written;
  };
  // clang-format off
  const std::string_view fixedKeys[] = {
      keys::kCoins, keys::kDiamanten, keys::kLeben, keys::kCoinsGesammelt, keys::kSchilder,
      keys::kTurbos, keys::kMerkeFuel, keys::kMerkeHealth, keys::kPlanet, keys::kLevel,
      keys::kLander, keys::kMars, keys::kMerkur, keys::kLander2, keys::kLander3, keys::kLander4,
      keys::kWerbungAus, keys::kLevelsFinished, keys::kPunkteEarth, keys::kPunkteMoon,
      keys::kPunktePluto, keys::kPunkteMars, keys::kSoundAus, keys::kMusikAus,
      keys::kLinksRechts, keys::kKameraentfernung, keys::kGhostsOff, keys::kAufgabe, keys::kTooltipshild,
      keys::kTooltipturbo, keys::kTooltipnetxtlevel, keys::kTod, keys::kBewertet,
      keys::kGamesAngeschaut, keys::kUrsprung, keys::kGameServiceLogin};
  // clang-format on
  for (std::string_view key : fixedKeys) add(key);
  for (int code : allLevelCodes()) {
    // With a lander 11, code 5 would give 1105, the same digits as lander 1 with code 105.
    for (int lander = 1; lander <= kLanderCount; ++lander) add(keys::levelgeschafft(lander, code));
    for (int place = 1; place <= 3; ++place) add(keys::high(place, code));
    add(keys::punkte(code));
  }
  for (int lander = 1; lander <= kLanderCount; ++lander) {
    for (Upgrade upgrade : kUpgrades) add(upgradeKey(upgrade, lander));
    // Shares its prefix with the level times above; the word after the place keeps them apart.
    for (int place = 1; place <= 3; ++place) add(keys::highLander(place, lander));
    for (int planet = 0; planet < kPlanetCount; ++planet) {
      const std::string_view prefix = planetInfo(planet).coinTimePrefix;
      // Without a prefix only the digits would remain, and two such planets would compose equal
      // keys.
      if (prefix.empty()) continue;
      for (int index = 0; index < 20; ++index) add(keys::timeCoin(prefix, lander, index));
    }
  }
  // A mismatch tells how many keys collided, not which.
  EXPECT_EQ(all.size(), written);
}

}  // namespace orbitrek
