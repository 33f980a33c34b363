// The game's own flights in the desktop program: left alone on the main
// menu for 30 seconds it flies a level under a "Demo" banner and any input
// brings the menu back at once; a level lost three times in a row offers
// "Show me" beside the pause button, reached like the level's other
// buttons, which flies it once and then gives the level back to the
// player. ORBITREK_SHOT_DIR, when set, keeps the pictures
// (docs/screenshots has them).

#include <cstdlib>
#include <gtest/gtest.h>

#include "desktop/desktop_game.h"
#include "desktop/desktop_support.h"
#include "desktop/local_services.h"
#include "flight/player.h"
#include "platform/scene.h"
#include "progress/tags.h"

namespace orbitrek {
namespace {

using testing::ScratchDir;

std::string shotPath(const ScratchDir& dir, const std::string& name) {
  const char* keep = std::getenv("ORBITREK_SHOT_DIR");
  return keep ? std::string(keep) + "/" + name : dir / name;
}

void frames(DesktopGame& game, int n) {
  for (int i = 0; i < n; ++i) game.frame(0.02);
}

void pressKey(SDL_Scancode key) {
  for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = key;
    SDL_PushEvent(&e);
  }
}

TEST(DemoScreen, TheMenuLeftAloneFliesADemoThatAnyInputEnds) {
  ScratchDir dir("demo-menu");
  DesktopGame game(testing::playerOptions(dir, "MainMenu"));
  frames(game, 1490);  // 29.8 seconds: not yet
  EXPECT_FALSE(game.demo().demoRunning());
  frames(game, 20);
  ASSERT_TRUE(game.demo().demoRunning());
  EXPECT_EQ(game.engine().scene().name(), "Level901");  // the one level open to a new player
  frames(game, 300);
  EXPECT_TRUE(game.demo().demoRunning());
  EXPECT_EQ(saveRendererPng(game.renderer(), shotPath(dir, "demo-main-menu.png")), "");
  // A key: the menu, at once, on the player's store.
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.scancode = SDL_SCANCODE_SPACE;
  SDL_PushEvent(&key);
  game.frame(0.02);
  EXPECT_FALSE(game.demo().demoRunning());
  EXPECT_EQ(game.engine().scene().name(), "MainMenu");
  EXPECT_EQ(game.engine().store().getInt("Level"), 0);
}

TEST(DemoScreen, ThreeLossesInARowOfferShowMe) {
  ScratchDir dir("demo-show-me");
  DesktopGame game(testing::playerOptions(dir, "MainMenu"));
  SettingsStore& store = game.engine().store();
  store.setInt("Planet", 0);
  store.setInt("Level", 903);
  store.setInt("Lander", 1);
  for (int loss = 1; loss <= 3; ++loss) {
    ASSERT_TRUE(game.engine().loadSceneNow("Level903"));
    frames(game, 2);
    EXPECT_FALSE(game.demo().showMeOffered()) << "after " << loss - 1 << " losses";
    game.engine().send(*game.engine().scene().findWithTag(tags::kPlayer), "Schaden", 1000);
    frames(game, 420);
    ASSERT_TRUE(game.engine().scene().findWithTag(tags::kPlayer)->get<Player>()->isTod);
  }
  ASSERT_TRUE(game.engine().loadSceneNow("Level903"));
  frames(game, 30);
  ASSERT_TRUE(game.demo().showMeOffered());

  // Reached with Tab and pressed with Enter, as the level's other buttons:
  // the pilot flies the level on a scratch store, then the level starts
  // again for the player.
  const int coins = store.getInt("Coins");
  GameObject* button = game.engine().scene().findIncludingHidden("PanelOberflaeche/ButtonShowMe");
  ASSERT_TRUE(button && button->activeInHierarchy());
  for (int tab = 0; tab < 20 && game.engine().focus() != button; ++tab) {
    pressKey(SDL_SCANCODE_TAB);
    game.frame(0.02);
  }
  ASSERT_EQ(game.engine().focus(), button);
  frames(game, 5);
  EXPECT_EQ(saveRendererPng(game.renderer(), shotPath(dir, "show-me-offered.png")), "");
  pressKey(SDL_SCANCODE_RETURN);
  frames(game, 2);
  ASSERT_TRUE(game.demo().demoRunning());
  EXPECT_FALSE(game.demo().showMeOffered());
  frames(game, 900);
  EXPECT_EQ(saveRendererPng(game.renderer(), shotPath(dir, "show-me-flight.png")), "");
  for (int i = 0; i < 20000 && game.demo().demoRunning(); ++i) game.frame(0.02);
  EXPECT_FALSE(game.demo().demoRunning());
  EXPECT_EQ(game.engine().scene().name(), "Level903");
  EXPECT_EQ(store.getInt("Coins"), coins);
  EXPECT_EQ(store.getInt("Levelgeschafft1903"), 0);
  EXPECT_FALSE(game.demo().showMeOffered());  // offered again after three more losses
}

}  // namespace
}  // namespace orbitrek
