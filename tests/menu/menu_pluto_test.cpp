// Pluto from the main menu on, as orbitrek-sim plays it: a player who has
// done the tutorial picks Pluto, goes through the hangar and the level
// select into "Pluto - 01", takes every coin within the coin time, lands,
// goes on to "Pluto - 02", and finds the landing's stars, best time and
// points in the level select and in Pluto's total, as Earth keeps them.

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "menu_sim.h"
#include "platform/physics.h"
#include "progress/keys.h"
#include "sim/autopilot.h"

namespace orbitrek::test {
namespace {

TEST(PlutoFromTheMainMenu, FirstLevelLandedThenTheSecondAndTheResultsKept) {
  MenuSim m({.scene = "MainMenu", .ints = {{"Levelgeschafft10", 1}}});
  m.tap("Panel/ButtonPlanet2");
  ASSERT_EQ(m.sceneName(), "ShipMenu");
  EXPECT_EQ(m.get("Planet"), 2);
  EXPECT_EQ(m.sprite("PanelStart/ButtonMain"), "pluto");
  m.tap("PanelStart/ButtonStart");
  ASSERT_EQ(m.sceneName(), "Levels");
  EXPECT_EQ(m.sprite("PanelStart/ButtonMain"), "pluto");
  EXPECT_FALSE(m.interactable("PanelLevel/ButtonLevel2"));
  m.tap("PanelLevel/ButtonLevel1");
  ASSERT_EQ(m.sceneName(), "Level101");
  m.run();
  EXPECT_EQ(m.text("PanelOberflaeche/TextLevel"), "Pluto - 01");
  // Pluto's own coin times, written at the first start: 100 seconds here.
  const std::string coinTime = keys::timeCoin(keys::kTimeCoinPluto, 1, 1);
  EXPECT_EQ(m.sim().store().getFloat(coinTime), 100);

  m.collectCoinsAndLand();
  ASSERT_TRUE(m.shown("PanelOberflaeche/PanelHighscore"));
  const int stars = m.get(keys::levelgeschafft(1, 101));
  EXPECT_GE(stars, 1);
  EXPECT_LE(stars, 5);
  const int seconds = m.get(keys::high(1, 101));
  EXPECT_GT(seconds, 0);
  // Every coin in time: next time the coin time is shorter.
  EXPECT_LT(m.sim().store().getFloat(coinTime), 100);
  m.tap("PanelOberflaeche/PanelHighscore/ButtonWeiter");
  m.run();
  ASSERT_EQ(m.sceneName(), "Level102");
  EXPECT_EQ(m.get("Level"), 102);
  EXPECT_EQ(m.text("PanelOberflaeche/TextLevel"), "Pluto - 02");
  const int points = m.get(keys::punkte(101));
  EXPECT_GT(points, 0);

  // Back in the level select (through the hangar, where the back key leads
  // there): level 2 is open, level 1 shows its stars, time and points, and
  // Pluto's total holds them; no other planet's total moves.
  m.escape();
  if (m.sceneName() == "ShipMenu") m.tap("PanelStart/ButtonStart");
  ASSERT_EQ(m.sceneName(), "Levels");
  EXPECT_TRUE(m.interactable("PanelLevel/ButtonLevel2"));
  EXPECT_FALSE(m.interactable("PanelLevel/ButtonLevel3"));
  EXPECT_EQ(m.text("PanelLevel/ButtonLevel1/TextZeit"), std::to_string(seconds) + " s");
  EXPECT_EQ(m.text("PanelLevel/ButtonLevel1/TextPunkte"), std::to_string(points) + " Pt");
  for (int s = 1; s <= 5; ++s) {
    auto color = rgba(m.imageColor("PanelLevel/ButtonLevel1/ImageStar" + std::to_string(s)));
    EXPECT_EQ(color == kOpaque, s <= stars) << "star " << s;
  }
  EXPECT_EQ(m.get(std::string(keys::kPunktePluto)), points);
  EXPECT_EQ(m.text("PanelStart/TextZeiten"),
            std::to_string(points) + " (+" + std::to_string(points) + ") Points");
  for (auto key : {keys::kPunkteEarth, keys::kPunkteMoon, keys::kPunkteMars})
    EXPECT_EQ(m.get(std::string(key)), 0) << key;
}

}  // namespace
}  // namespace orbitrek::test
