// "Show me" is the level's own button: hidden until the level has been lost
// three times in a row, then reached with Tab and pressed with Enter like
// the level's other buttons, in the player's language; pressing it starts
// the pilot's flight of the level.

#include <gtest/gtest.h>

#include "flight/flight_world.h"
#include "pilot/demo_director.h"
#include "platform/ui_navigation.h"

namespace orbitrek::test {
namespace {

constexpr const char* kButton = "PanelOberflaeche/ButtonShowMe";

struct Language {
  const char* code;
  const char* label;
};

class ShowMe : public testing::TestWithParam<Language> {};

TEST_P(ShowMe, OfferedAfterThreeLossesAndReachedByKeyboard) {
  FlightWorld w({.scene = "Level903", .store = levelStore(0, 903), .language = GetParam().code});
  DemoDirector director(w.engine());
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      director.beforeFrame(0.02, false);
      director.steer();
      w.step();
    }
  };
  for (int loss = 1; loss <= 3; ++loss) {
    w.load("Level903");
    frames(2);
    EXPECT_FALSE(w.shown(kButton)) << "after " << loss - 1 << " losses";
    w.engine().send(w.lander(), "Schaden", 1000);
    frames(420);
    ASSERT_TRUE(w.player().isTod);
  }
  // Leaving the level and coming back keeps the count.
  w.load("Levels");
  frames(2);
  w.load("Level903");
  frames(2);
  ASSERT_TRUE(w.shown(kButton));
  EXPECT_EQ(w.text(std::string(kButton) + "/Text"), GetParam().label);

  // Tab walks the level's buttons round to it; Enter presses it.
  GameObject& button = w.object(kButton);
  for (int tab = 0; tab < 20 && w.engine().focus() != &button; ++tab) {
    w.engine().input().addNavigation(NavigationMove::Next);
    frames(1);
  }
  ASSERT_EQ(w.engine().focus(), &button);
  w.engine().input().pressSubmit();
  frames(2);
  EXPECT_TRUE(director.demoRunning());
  EXPECT_FALSE(w.shown(kButton));  // the pilot's flight has a fresh scene
}

INSTANTIATE_TEST_SUITE_P(Languages, ShowMe,
                         testing::Values(Language{"en", "Show me"}, Language{"de", "Zeig es mir"}),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
}  // namespace orbitrek::test
