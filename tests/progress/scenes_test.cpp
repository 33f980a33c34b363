/*
 * Checks the tables and functions that tie scene names to level codes, menu ids and planets. Each
 * test walks a table of rows. Level names are converted both ways, menu entries are compared by
 * position, and planets are worked out from a scene name plus the stored planet.
 */
#include "progress/scenes.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "progress/planets.h"

namespace orbitrek {

TEST(Scenes, LevelSceneNamesAndBack) {
  struct Case {
    std::string name;
    // Empty when the name is no level scene. "Level05" is one such name, as code 5 is written back
    // as "Level5".
    std::optional<int> code;
  };
  const Case cases[] = {
      {"Level0", 0},
      {"Level5", 5},
      {"Level118", 118},
      {"Level905", 905},
      {"Level218", 218},
      {"Levels", std::nullopt},
      {"Level", std::nullopt},
      {"Level05", std::nullopt},
      {"Level+5", std::nullopt},
      {"Level-1", std::nullopt},
      {"Level919", std::nullopt},
      {"Level1000", std::nullopt},
      {"Level 5", std::nullopt},
      {"MainMenu", std::nullopt},
      {"level5", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(levelCodeOfScene(c.name), c.code);
    // Asks whether a code is present, not whether it is nonzero, so "Level0" is converted back
    // too.
    if (c.code) {
      EXPECT_EQ(levelSceneName(*c.code), c.name);
    }
  }
  EXPECT_EQ(levelSceneName(0), kTutorialScene);
}

TEST(Scenes, EachMenuSceneHasItsOwnMenuId) {
  struct Case {
    std::string_view name;
    int menuId;
  };
  const Case expected[] = {{"MainMenu", 1}, {"ShipMenu", 2}, {"Info", 3},
                           {"Hilfe", 4},    {"Levels", 5},   {"Einstellungen", 6}};
  // Must stop the test on a mismatch, because the loop indexes expected with the size of
  // kMenuScenes.
  ASSERT_EQ(std::size(expected), kMenuScenes.size());
  for (size_t i = 0; i < kMenuScenes.size(); ++i) {
    EXPECT_EQ(kMenuScenes[i].name, expected[i].name);
    // Pins the numeric values, so renumbering MenuId fails here.
    EXPECT_EQ(static_cast<int>(kMenuScenes[i].menuId), expected[i].menuId);
    EXPECT_NE(kMenuScenes[i].menuId, MenuId::InLevel);
  }
}

TEST(Scenes, EachSceneIsPlayedOnItsLevelsPlanet) {
  struct Case {
    const char* scene;
    // Decides the result only where the scene leaves a choice: "Level205" keeps Mars or Merkur but
    // turns Earth into Mars.
    int stored;
    int planet;
  };
  const Case cases[] = {
      {"Level901", kPlanetMars, kPlanetEarth},
      {"Level7", kPlanetEarth, kPlanetMoon},
      {"Level118", kPlanetEarth, kPlanetPluto},
      {"Level205", kPlanetMars, kPlanetMars},
      {"Level205", kPlanetMerkur, kPlanetMerkur},  // Merkur flies the Mars levels
      {"Level205", kPlanetEarth, kPlanetMars},
      {"Level0", kPlanetPluto, kPlanetPluto},  // the tutorial: the chosen planet
      {"MainMenu", kPlanetMoon, kPlanetMoon},
      {"MainMenu", 99, kPlanetEarth},
      {"Level05", kPlanetMars, kPlanetMars},  // not a level code
  };
  for (const Case& c : cases)
    EXPECT_EQ(planetOfScene(c.scene, c.stored), c.planet) << c.scene << " " << c.stored;
}

}  // namespace orbitrek
