// A player who has done the tutorial picks the Moon in the main menu and
// goes through the hangar and the level select into the Moon's first level:
// every step through the runner, as orbitrek-sim plays it.

#include <gtest/gtest.h>

#include <string>

#include "sim/runner.h"
#include "game/script.h"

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

}  // namespace
}  // namespace orbitrek
