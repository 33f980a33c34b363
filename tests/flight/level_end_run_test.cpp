// A level won and a level lost, end to end through the headless runner: the
// autopilot lands, the level-end panel opens and its continue button leads
// into the next level; a wrecked lander opens the run-end panel, whose
// continue button leads back to the ship menu.

#include <gtest/gtest.h>

#include "game/script.h"
#include "landing_world.h"

namespace orbitrek::test {
namespace {

SimOptions flight(bool autopilot) {
  SimOptions o;
  o.scene = "Flight";  // start platform, target platform 9 units on, no coins
  o.contentDir = kLandingFixtures;
  o.initialStore = levelStore(1, 4);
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

// Earth's first level with every coin: the coins are picked up where they
// hang, then the autopilot flies through the approach zone onto the target.
TEST(LevelEndRun, Level901WithEveryCoinIsGradedByTheApproach) {
  SimOptions o;
  o.scene = "Level901";
  o.initialStore = levelStore(0, 901);
  o.autopilot = true;
  SimRunner sim(o);
  sim.run(1);
  Scene& scene = sim.engine().scene();
  Player& p = *scene.findWithTag("Player")->get<Player>();
  Rigidbody2D& body = *p.body();
  const Vec2 start = body.position();
  for (GameObject* coin : scene.findAllWithTag("Coin")) {
    body.setPosition(coin->position().xy());
    body.setVelocity({0, 0});
    sim.run(1);
  }
  ASSERT_EQ(p.restCoin, 0);
  EXPECT_TRUE(p.coinsCollectInTime);
  body.setPosition(start);
  for (int i = 0; i < 3000 && !scene.find("PanelHighscore"); ++i) sim.run(1);
  ASSERT_TRUE(scene.find("PanelHighscore")) << "not landed";
  const int stars = sim.store().getInt("Levelgeschafft1901");
  EXPECT_GE(stars, 3);  // the autopilot sinks gently onto the mark
  EXPECT_EQ(p.stars, stars);
  EXPECT_EQ(sim.store().getInt("High1901"), static_cast<int>(p.highscore));
  // The scene and its Player go with the next load: read what is needed first.
  const int bonus = p.bonus;
  sim.engine().click(*scene.find("PanelHighscore/ButtonWeiter"));
  sim.run(1);
  EXPECT_EQ(sim.store().getInt("Level"), 902);
  // Six coins, the in-time bonus and 200 for the first best time.
  EXPECT_EQ(sim.store().getInt("Coins"), 6 + bonus + 200);
  EXPECT_EQ(sim.store().getInt("CoinsGesammelt"), 6);
}

}  // namespace
}  // namespace orbitrek::test
