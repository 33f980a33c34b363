// A level won and a level lost, end to end through the headless runner: the
// autopilot lands, the level-end panel opens and its continue button leads
// into the next level; a wrecked lander opens the run-end panel, whose
// continue button leads back to the ship menu.

#include <gtest/gtest.h>

#include "landing_world.h"
#include "sim/script.h"

namespace orbitrek::test {
namespace {

SimOptions flight(bool autopilot) {
  SimOptions o;
  o.scene = "Flight";  // start platform, target platform 9 units on, no coins
  o.contentDir = kLandingFixtures;
  o.initialStore = levelAt(1, 4);
  o.initialStore.ints["Coins"] = 30;
  o.autopilot = autopilot;
  return o;
}

TEST(LevelEndRun, WonByTheAutopilotIntoTheNextLevel) {
  SimRunner sim(flight(true), parseScript("1100 click PanelHighscore/ButtonWeiter\n", "test"));
  sim.run(1099);
  SettingsStore& store = sim.store();
  ASSERT_TRUE(sim.engine().scene().find("PanelHighscore")) << "not landed in time";
  const int stars = store.getInt("Levelgeschafft14");
  EXPECT_GE(stars, 1);
  EXPECT_LE(stars, 5);
  const int time = store.getInt("High14");
  EXPECT_GT(time, 5);
  EXPECT_EQ(store.getInt("Coins"), 30);  // unchanged until the wrap-up
  const int punkteMax = sim.engine().scene().findWithTag("Player")->get<Player>()->punkteMax;
  sim.run(2);
  EXPECT_EQ(sim.engine().loads(), (std::vector<std::string>{"Flight", "Level104"}));
  EXPECT_EQ(store.getInt("Level"), 104);
  EXPECT_EQ(store.getInt("Coins"), 230);  // the first best time pays 200
  EXPECT_EQ(store.getInt("Punkte4"), stars * (punkteMax - time));
  EXPECT_EQ(store.getInt("Levelgeschafft"), 1);
  const nlohmann::json result = sim.result();
  int completes = 0;
  for (const auto& e : result["analytics"]) completes += e["event"] == "level_complete" ? 1 : 0;
  EXPECT_EQ(completes, 1);
}

TEST(LevelEndRun, LostWreckBackToTheShipMenu) {
  SimRunner sim(flight(false), parseScript("10 send Lander1 Schaden 1000\n"
                                           "500 click PanelHighscoreLander/ButtonWeiter\n",
                                           "test"));
  sim.run(499);
  SettingsStore& store = sim.store();
  ASSERT_TRUE(sim.engine().scene().find("PanelHighscoreLander"));
  EXPECT_EQ(store.getInt("Tod"), 1);
  EXPECT_EQ(store.getInt("Ursprung"), -2);
  EXPECT_TRUE(sim.engine().scene().find("PanelHighscoreLander/PanelAd"));  // the first loss
  const int healthMax = sim.engine().scene().findWithTag("Player")->get<Player>()->healthMax;
  sim.run(2);
  EXPECT_EQ(sim.engine().loads(), (std::vector<std::string>{"Flight", "ShipMenu"}));
  EXPECT_EQ(store.getInt("MerkeHealth"), healthMax);
  EXPECT_EQ(store.getInt("Coins"), 30);
}

}  // namespace
}  // namespace orbitrek::test
