// orbitrek-sim's --autopilot flies with the game's pilot: it takes every
// coin of the level, lands on the target, and the run's JSON carries its
// plan, the goals in the order it took them and the waypoints between.

#include <gtest/gtest.h>

#include "flight/player.h"
#include "sim/runner.h"
#include "support/test_world.h"

namespace orbitrek::test {
namespace {

TEST(AutopilotRun, TakesEveryCoinLandsAndPrintsItsPlan) {
  SimOptions o;
  o.scene = "Level903";
  o.initialStore = levelStore(0, 903);
  o.autopilot = true;
  SimRunner sim(o);
  sim.run(1);
  const int coins = static_cast<int>(sim.engine().scene().findAllWithTag("Coin").size());
  for (int i = 0; i < 8000 && !sim.engine().scene().find("PanelOberflaeche/PanelHighscore"); ++i)
    sim.run(1);
  ASSERT_TRUE(sim.engine().scene().find("PanelOberflaeche/PanelHighscore")) << "not landed";
  const Player& p = *sim.engine().scene().findWithTag("Player")->get<Player>();
  EXPECT_EQ(p.restCoin, 0);
  EXPECT_TRUE(p.coinsCollectInTime);
  EXPECT_GE(sim.store().getInt("Levelgeschafft1903"), 3);

  const nlohmann::json plan = sim.result()["plan"];
  ASSERT_TRUE(plan.is_object());
  int coinGoals = 0;
  for (const auto& g : plan["goals"]) {
    coinGoals += g["kind"] == "coin";
    EXPECT_LT(g["waypoint"].get<size_t>(), plan["waypoints"].size());
  }
  EXPECT_EQ(coinGoals, coins);
  EXPECT_EQ(plan["goals"].back()["kind"], "approach");
  EXPECT_FALSE(plan.contains("fault"));
  // Everything the output had before is still there.
  for (const char* key : {"scene", "frames", "loads", "store", "objects", "log", "analytics"})
    EXPECT_TRUE(sim.result().contains(key)) << key;
}

TEST(AutopilotRun, NoPlanWithoutTheAutopilot) {
  SimOptions o;
  o.scene = "Level901";
  o.initialStore = levelStore(0, 901);
  SimRunner sim(o);
  sim.run(2);
  EXPECT_FALSE(sim.result().contains("plan"));
}

}  // namespace
}  // namespace orbitrek::test
