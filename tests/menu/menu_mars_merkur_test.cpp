// The paid planets from the main menu on: Mars bought for 50 diamonds and
// Merkur for 100, each then played from the hangar and the level select in
// its first level, the Mars scene "Level201". Mars titles it "Mars - 01" and
// keeps a planet total; Merkur shows the scene's own title, keeps its results
// on the keys of code 201 and never writes a total.

#include <gtest/gtest.h>
#include <vector>

#include "menu_sim.h"
#include "platform/physics.h"
#include "progress/keys.h"
#include "sim/autopilot.h"

namespace orbitrek::test {
namespace {

struct PaidPlanet {
  int planet;
  const char* button;   // the planet's button in the main menu
  const char* confirm;  // the unlock's yes button
  int diamonds;
  const char* unlockKey;
  const char* title;  // the first level's title, in German
  bool keepsTotal;
};

TEST(PaidPlanets, BoughtInTheMainMenuAndPlayedFromTheLevelSelect) {
  const PaidPlanet cases[] = {
      {3, "Panel/ButtonPlanet3", "PanelMars/ButtonJa", 50, "Mars", "Mars - 01", true},
      {4, "Panel/ButtonPlanet4", "PanelFrage/ButtonJa", 100, "Merkur", "Merkur - 01", false},
  };
  for (const PaidPlanet& c : cases) {
    SCOPED_TRACE(c.unlockKey);
    MenuSim m({.scene = "MainMenu",
               .ints = {{"Diamanten", c.diamonds}, {"Levelgeschafft10", 1}},
               .lang = "de"});
    m.click(c.button);
    m.click(c.confirm);
    EXPECT_EQ(m.get(c.unlockKey), -1);
    EXPECT_EQ(m.get("Diamanten"), 0);

    m.tap(c.button);
    ASSERT_EQ(m.sceneName(), "ShipMenu");
    EXPECT_EQ(m.get("Planet"), c.planet);
    // The hangar shows the chosen planet; Merkur's image is the scene's own.
    EXPECT_EQ(m.sprite("PanelStart/ButtonMain"), c.planet == 3 ? "mars" : "merkur");
    m.tap("PanelStart/ButtonStart");
    ASSERT_EQ(m.sceneName(), "Levels");
    EXPECT_EQ(m.sprite("PanelStart/ButtonMain"), c.planet == 3 ? "mars" : "merkur");
    m.tap("PanelLevel/ButtonLevel1");
    ASSERT_EQ(m.sceneName(), "Level201");
    m.run();
    EXPECT_EQ(m.text("PanelOberflaeche/TextLevel"), c.title);

    m.collectCoinsAndLand();
    ASSERT_TRUE(m.shown("PanelOberflaeche/PanelHighscore"));
    m.tap("PanelOberflaeche/PanelHighscore/ButtonWeiter");
    m.run();
    EXPECT_EQ(m.sceneName(), "Level202");
    // The results are the Mars level's, whichever planet flew it.
    EXPECT_GE(m.get(keys::levelgeschafft(1, 201)), 1);
    EXPECT_GT(m.get(keys::high(1, 201)), 0);
    EXPECT_GT(m.get(keys::punkte(201)), 0);
    EXPECT_EQ(m.get("Level"), 202);

    // Back to the level select (through the hangar, where the back key
    // leads there): Mars sums its total, Merkur keeps none.
    m.escape();
    if (m.sceneName() == "ShipMenu") m.tap("PanelStart/ButtonStart");
    ASSERT_EQ(m.sceneName(), "Levels");
    EXPECT_TRUE(m.interactable("PanelLevel/ButtonLevel2"));
    const int points = m.get(keys::punkte(201));
    EXPECT_EQ(m.get(std::string(keys::kPunkteMars)), c.keepsTotal ? points : 0);
    for (auto key : {keys::kPunkteEarth, keys::kPunkteMoon, keys::kPunktePluto})
      EXPECT_EQ(m.get(std::string(key)), 0) << key;
  }
}

}  // namespace
}  // namespace orbitrek::test
