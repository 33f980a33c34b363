/*
 * Follows a level code through its uses: building it from planet and number, taking the number
 * back out, finding its scene, correcting a stored one, making its title and counting finished
 * levels. A code is the planet's factor plus the level number, so Earth's level 3 is 903. Titles
 * need the game's own text files loaded and a language set first. Finished levels are read from
 * the keys that hold one value per lander and code.
 */
#include "progress/levels.h"

#include <climits>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/content_folder.h"
#include "platform/memory_store.h"
#include "platform/texts.h"
#include "progress/keys.h"
#include "progress/planets.h"
#include "progress/scenes.h"

namespace orbitrek {

// Pluto's level 18 is 100 + 18 = 118. Mars and Merkur both give 205 for level 5, so a code alone
// does not tell the planet.
TEST(Levels, CodeIsNumberPlusPlanetFactor) {
  struct Case {
    int planet, number, code;
  };
  const Case cases[] = {
      {0, 1, 901}, {0, 18, 918}, {1, 1, 1},   {1, 18, 18},
      {2, 1, 101}, {2, 18, 118}, {3, 5, 205}, {4, 5, 205},  // Merkur flies the Mars levels
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.planet << "/" << c.number);
    EXPECT_EQ(levelCode(c.planet, c.number), c.code);
    EXPECT_EQ(levelNumber(c.code), c.number);
    EXPECT_TRUE(isLevelCode(c.code));
  }
}

// A number of 0 comes back both for the tutorial's code 0 and for values that are no code, so only
// isLevelCode tells the two apart.
TEST(Levels, CodesEndAtTheEdgesOfEachPlanetsBlock) {
  struct Case {
    int code;
    bool isCode;
    int number;
  };
  const Case cases[] = {
      {0, true, 0},    {-1, false, 0},      {1, true, 1},        {18, true, 18},  {19, false, 0},
      {100, false, 0}, {101, true, 1},      {118, true, 18},     {119, false, 0}, {200, false, 0},
      {218, true, 18}, {219, false, 0},     {900, false, 0},     {901, true, 1},  {918, true, 18},
      {919, false, 0}, {INT_MIN, false, 0}, {INT_MAX, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(isLevelCode(c.code), c.isCode);
    EXPECT_EQ(levelNumber(c.code), c.number);
  }
}

// The sum is the tutorial plus four blocks of 18 levels, 1 + 4 * 18 = 73; Merkur adds none because
// it shares the codes of Mars.
TEST(Levels, SeventyThreeLevelsEachWithItsOwnScene) {
  std::set<int> codes;
  std::set<std::string> scenes;
  for (int code : allLevelCodes()) {
    EXPECT_TRUE(isLevelCode(code)) << code;
    codes.insert(code);
    // The set drops repeats, so 73 names for 73 codes mean that no two codes share a scene.
    scenes.insert(levelSceneName(code));
  }
  EXPECT_EQ(codes.size(), 73u);
  EXPECT_EQ(scenes.size(), 73u);
  EXPECT_EQ(allLevelCodes().front(), kTutorialCode);
}

// A valid code is kept even when it belongs to another planet. A value that is no code moves to
// the nearer end of the given planet's block: 150 on Pluto becomes 118 and 900 on Earth becomes
// 901. On the Moon -3 becomes level 1, not the tutorial's 0.
TEST(Levels, StoredLevelOffTheTableMovesToTheNearestLevelOfThePlanet) {
  struct Case {
    int32_t stored;
    int planet;
    int expected;
    bool logged;
  };
  const Case cases[] = {
      {0, kPlanetPluto, 0, false},  // the tutorial is played from any planet
      {905, kPlanetEarth, 905, false},
      {5, kPlanetEarth, 5, true},  // another planet's level: played as it is, and logged
      {218, kPlanetMerkur, 218, false},
      {919, kPlanetEarth, 918, true},
      {19, kPlanetMoon, 18, true},
      {150, kPlanetPluto, 118, true},
      {300, kPlanetMerkur, 218, true},
      {-3, kPlanetMoon, 1, true},
      {900, kPlanetEarth, 901, true},
      {INT32_MAX, kPlanetEarth, 918, true},
      {INT32_MIN, kPlanetEarth, 901, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stored << " on planet " << c.planet);
    MemoryStore store;
    store.setInt(keys::kLevel, c.stored);
    Log log;
    // The planet comes from the caller; this store holds only the level.
    EXPECT_EQ(readLevelCode(store, c.planet, log), c.expected);
    EXPECT_EQ(log.lines().size(), c.logged ? 1u : 0u);
  }
  MemoryStore store;
  store.setInt(keys::kLevel, 925);
  Log log;
  readLevelCode(store, kPlanetEarth, log);
  EXPECT_EQ(log.lines().at(0),
            "\"Level\" in the store is 925, not a level code: playing level code 918");
}

// The number in a title comes from the code and has two digits: code 903 gives "Earth - 03"
// although the scene says "01". Merkur uses the scene's title instead, and one without the
// "Merkur" prefix, like "Sonderlevel", stays as it is in English too.
TEST(Levels, TitlesAndButtonCaptionsInThePlayersLanguage) {
  Texts texts;
  std::vector<std::string> faults;
  texts.loadFolder(builtInContentDir() + "/texts", faults);
  // Stops here on a fault, since the titles below depend on these texts. The message is evaluated
  // only on failure, so front() is not called on an empty list.
  ASSERT_TRUE(faults.empty()) << faults.front();
  struct Case {
    int planet, code;
    const char* language;
    std::string sceneTitle, title;
  };
  const Case cases[] = {
      {0, 903, "en", "Erde - 01", "Earth - 03"},
      {0, 903, "de", "Erde - 01", "Erde - 03"},
      {1, 12, "de", "", "Mond - 12"},
      {1, 1, "en", "", "Moon - 01"},
      {2, 107, "en", "", "Pluto - 07"},
      {3, 218, "de", "", "Mars - 18"},
      {0, 0, "de", "", "Tutorial"},
      {1, 0, "en", "", "Tutorial"},
      // The tutorial started from the hangar keeps the stored planet; it is
      // still the tutorial, not "Mars - " and a negative number.
      {2, 0, "en", "", "Tutorial"},
      {3, 0, "de", "", "Tutorial"},
      // Merkur's scenes carry their German title; English swaps the prefix.
      {4, 205, "en", "Merkur - 05", "Mercury - 05"},
      {4, 218, "de", "Merkur - 18", "Merkur - 18"},
      {4, 205, "en", "Sonderlevel", "Sonderlevel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.planet << "/" << c.code << "/" << c.language);
    texts.setLanguage(c.language);
    EXPECT_EQ(levelTitle(c.planet, c.code, c.sceneTitle, texts), c.title);
  }
  // Captions do not pad the number as titles do. The language is still the "en" of the last case.
  EXPECT_EQ(levelButtonText(1, texts), "Level 1");
  EXPECT_EQ(levelButtonText(18, texts), "Level 18");
}

TEST(Levels, FinishedWithAnyLanderAndCountedOncePerCode) {
  MemoryStore store;
  EXPECT_FALSE(isLevelFinished(store, 3));
  EXPECT_EQ(countFinishedLevels(store), 0);

  store.setInt(keys::levelgeschafft(2, 3), 1);     // Moon 3 through the finish zone by lander 2
  store.setInt(keys::levelgeschafft(1, 201), -1);  // Mars 1 without the coin bonus
  store.setInt(keys::levelgeschafft(3, 201), 2);   // ... and again by lander 3, or on Merkur
  store.setInt(keys::kTutorialStarted, 1);         // started, and not a flight level
  EXPECT_TRUE(isLevelFinished(store, 3));
  EXPECT_TRUE(isLevelFinished(store, 201));
  EXPECT_FALSE(isLevelFinished(store, 903));
  // Four keys are set but two levels count: Moon 3 once, Mars 1 once despite its two landers, and
  // the tutorial not at all.
  EXPECT_EQ(countFinishedLevels(store), 2);
}

}  // namespace orbitrek
