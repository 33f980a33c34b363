// The menus keep a landscape frame in a portrait window: at 600x800 the main
// menu is laid out in a 4:3 frame across the window's middle, with bars
// above and below, and a click lands on the button drawn under it. A level
// uses the whole window.

#include <gtest/gtest.h>

#include "desktop/desktop_game.h"
#include "desktop/desktop_support.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace orbitrek {
namespace {

using testing::ScratchDir;

GameOptions portrait(const ScratchDir& dir, const std::string& scene) {
  GameOptions o = testing::playerOptions(dir, scene);
  o.width = 600;
  o.height = 800;
  return o;
}

void forEachButton(GameObject& o, const auto& call) {
  if (o.activeSelf() && o.get<Button>()) call(o);
  for (size_t i = 0; i < o.childCount(); ++i) forEachButton(*o.child(i), call);
}

void pushMouse(DesktopGame& game, Uint32 type, Vec2 at) {
  SDL_Event e{};
  e.type = type;
  e.button.windowID = SDL_GetWindowID(SDL_RenderGetWindow(game.renderer()));
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = static_cast<Sint32>(at.x);
  e.button.y = static_cast<Sint32>(at.y);
  SDL_PushEvent(&e);
}

TEST(Letterbox, TheMainMenuKeepsALandscapeFrameAt600x800) {
  ScratchDir dir("letterbox-menu");
  DesktopGame game(portrait(dir, "MainMenu"));
  game.frame(0.02);
  GameObject& settings = *game.engine().scene().find("ButtonEinstellungen");
  Rect frame = canvasFrame(settings, 600, 800);
  EXPECT_FLOAT_EQ(frame.w, 600);
  EXPECT_FLOAT_EQ(frame.h, 450);  // 4:3
  EXPECT_FLOAT_EQ(frame.y, 175);  // centred

  int buttons = 0;
  forEachButton(game.engine().scene().root(), [&](GameObject& b) {
    Rect r = screenRectOf(b, 600, 800);
    EXPECT_GE(r.y, frame.y - 0.5f) << b.name();
    EXPECT_LE(r.y + r.h, frame.y + frame.h + 0.5f) << b.name();
    EXPECT_GE(r.x, -0.5f) << b.name();
    EXPECT_LE(r.x + r.w, 600.5f) << b.name();
    ++buttons;
  });
  EXPECT_GE(buttons, 8);

  // A click where the settings button is drawn opens the settings.
  Rect r = screenRectOf(settings, 600, 800);
  Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
  pushMouse(game, SDL_MOUSEBUTTONDOWN, centre);
  game.frame(0.02);
  pushMouse(game, SDL_MOUSEBUTTONUP, centre);
  for (int i = 0; i < 3; ++i) game.frame(0.02);
  EXPECT_EQ(game.engine().scene().name(), "Einstellungen");
}

TEST(Letterbox, ALevelUsesTheWholeWindow) {
  ScratchDir dir("letterbox-level");
  DesktopGame game(portrait(dir, "Level901"));
  game.frame(0.02);
  Rect frame = canvasFrame(*game.engine().scene().find("ButtonPause"), 600, 800);
  EXPECT_FLOAT_EQ(frame.y, 0);
  EXPECT_FLOAT_EQ(frame.h, 800);
}

}  // namespace
}  // namespace orbitrek
