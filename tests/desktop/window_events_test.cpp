// The window's own events reach the game: a level pauses when the window
// loses focus or is minimised, and stays paused until the player presses the
// pause button; a menu scene plays on.

#include <gtest/gtest.h>

#include "desktop/desktop_game.h"
#include "desktop/desktop_support.h"
#include "menu/button_menu.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace orbitrek {
namespace {

using testing::ScratchDir;

void sendWindowEvent(DesktopGame& game, SDL_WindowEventID event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  e.window.windowID = SDL_GetWindowID(SDL_RenderGetWindow(game.renderer()));
  SDL_PushEvent(&e);
}

ButtonMenu& levelMenu(DesktopGame& game) {
  return *game.engine().scene().find("PanelOberflaeche")->get<ButtonMenu>();
}

TEST(WindowEvents, FocusLossOrMinimisePausesALevelUntilThePlayerResumes) {
  for (SDL_WindowEventID away : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}) {
    ScratchDir dir("focus-pause");
    DesktopGame game(testing::playerOptions(dir, "Level901"));
    for (int i = 0; i < 5; ++i) game.frame(0.02);
    ASSERT_FALSE(levelMenu(game).isPause);
    sendWindowEvent(game, away);
    game.frame(0.02);
    EXPECT_TRUE(levelMenu(game).isPause) << away;
    EXPECT_EQ(game.engine().time().timeScale, 0);
    Text* label = game.engine().scene().find("ButtonPause/Text")->get<Text>();
    EXPECT_EQ(label->text, ">");

    // Coming back does not resume, and a second focus loss does not undo
    // the pause.
    sendWindowEvent(game, SDL_WINDOWEVENT_FOCUS_GAINED);
    sendWindowEvent(game, SDL_WINDOWEVENT_RESTORED);
    sendWindowEvent(game, SDL_WINDOWEVENT_FOCUS_LOST);
    for (int i = 0; i < 10; ++i) game.frame(0.02);
    EXPECT_TRUE(levelMenu(game).isPause);
    EXPECT_EQ(game.engine().time().timeScale, 0);

    game.engine().click(*game.engine().scene().find("ButtonPause"));
    game.frame(0.02);
    EXPECT_FALSE(levelMenu(game).isPause);
    EXPECT_EQ(game.engine().time().timeScale, 1);
    EXPECT_EQ(label->text, "||");
  }
}

TEST(WindowEvents, AMenuSceneIsNotPaused) {
  ScratchDir dir("focus-menu");
  DesktopGame game(testing::playerOptions(dir, "MainMenu"));
  game.frame(0.02);
  sendWindowEvent(game, SDL_WINDOWEVENT_FOCUS_LOST);
  game.frame(0.02);
  EXPECT_EQ(game.engine().time().timeScale, 1);
}

}  // namespace
}  // namespace orbitrek
