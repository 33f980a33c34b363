// A player who has done the tutorial picks the Moon in the main menu, goes
// through the hangar and the level select into the Moon's first level,
// takes its coins, lands and goes on to the second; back in the level
// select the first shows its best time and points, the second is open and
// the Moon's total is kept. Every step through the runner, as orbitrek-sim plays it.

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "flight/coin_run_pilot.h"
#include "game/script.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "sim/autopilot.h"
#include "sim/runner.h"

namespace orbitrek {
namespace {

SimOptions moonFromTheMainMenu() {
  SimOptions o;
  o.scene = "MainMenu";
  o.initialStore.ints = {{"Levelgeschafft10", 1}};
  o.dumps = {"PanelOberflaeche/TextLevel"};
  return o;
}

const char* const kMenuPath =
    "2 click Panel/ButtonPlanet1\n"
    "10 click PanelStart/ButtonStart\n"
    "20 click PanelLevel/ButtonLevel1\n";

TEST(MoonFirstLevel, MainMenuMoonHangarLevelSelectThenMoon01) {
  SimRunner sim(moonFromTheMainMenu(), parseScript(kMenuPath, "menu path"));
  sim.run(30);
  const auto j = sim.result();
  EXPECT_EQ(j["loads"], nlohmann::json::array({"MainMenu", "ShipMenu", "Levels", "Level1"}));
  EXPECT_EQ(j["scene"], "Level1");
  EXPECT_EQ(j["store"]["ints"]["Planet"], 1);
  EXPECT_EQ(j["store"]["ints"]["Level"], 1);
  EXPECT_EQ(j["objects"]["PanelOberflaeche/TextLevel"]["text"], "Moon - 01");
}

// Runs frames until `done` holds, at most `limit` of them.
template <class Done>
bool runUntil(SimRunner& sim, long limit, Done done) {
  for (long i = 0; i < limit; ++i) {
    if (done()) return true;
    sim.run(1);
  }
  return done();
}

TEST(MoonFirstLevel, LandedThenOnToMoon02AndShownInTheLevelSelect) {
  SimRunner sim(moonFromTheMainMenu(), parseScript(kMenuPath, "menu path"));
  sim.run(30);
  ASSERT_EQ(sim.engine().scene().name(), "Level1");
  Engine& engine = sim.engine();
  auto body = [&]() -> Rigidbody2D& {
    return *engine.scene().findWithTag("Player")->get<Rigidbody2D>();
  };
  // Through Moon - 01's coins, then down onto its target.
  const std::vector<Vec2> route = {{4, 1.0},  {8.5, 1.2}, {11.5, 0.5}, {11.5, -1.6},
                                   {12, 0.5}, {17, 1.5},  {21, 0.4},   {23, 1.5}};
  test::CoinRunPilot pilot(engine);
  size_t next = 0;
  EXPECT_TRUE(runUntil(sim, 6000,
                       [&] {
                         if (next < route.size() && pilot.steer(body(), route[next])) ++next;
                         return next == route.size();
                       }))
      << "stuck before point " << next;
  Autopilot landing(engine);
  GameObject* panel = engine.scene().findIncludingHidden("PanelOberflaeche/PanelHighscore");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(runUntil(sim, 4000, [&] {
    landing.steer();
    return panel->activeInHierarchy();
  })) << "the end panel never showed";
  sim.run(5);  // the panel's components start once it shows
  GameObject* onwards =
      engine.scene().findIncludingHidden("PanelOberflaeche/PanelHighscore/ButtonWeiter");
  ASSERT_NE(onwards, nullptr);
  ASSERT_TRUE(engine.click(*onwards));
  EXPECT_TRUE(runUntil(sim, 600, [&] { return engine.scene().name() == "Level2"; }));
  sim.run(2);
  auto j = sim.result();
  EXPECT_EQ(j["store"]["ints"]["Level"], 2);
  EXPECT_EQ(j["objects"]["PanelOberflaeche/TextLevel"]["text"], "Moon - 02");
  EXPECT_GE(j["store"]["ints"]["Levelgeschafft11"], 1) << "Moon - 01's star record";
  EXPECT_GT(j["store"]["ints"]["High11"], 0) << "Moon - 01's best time";

  // Escape leads back to the level select.
  engine.input().pressKey(Key::Escape);
  ASSERT_TRUE(runUntil(sim, 100, [&] { return engine.scene().name() == "Levels"; }));
  sim.run(5);
  const auto text = [&](const std::string& path) {
    return sim.dump(path)["text"].get<std::string>();
  };
  EXPECT_EQ(text("PanelLevel/ButtonLevel1/TextZeit"),
            std::to_string(sim.store().getInt("High11")) + " s");
  EXPECT_NE(text("PanelLevel/ButtonLevel1/TextPunkte"), "0 Pt");
  EXPECT_TRUE(sim.dump("PanelLevel/ButtonLevel2")["interactable"].get<bool>()) << "Moon - 02 open";
  EXPECT_GT(sim.store().getInt("PunkteMoon"), 0);
}

}  // namespace
}  // namespace orbitrek
