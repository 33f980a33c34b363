// The buttons of the menu inside a level scene: pause, and those that hand
// the player's wish on to the lander (the object tagged "Player").

#include "flight/player.h"
#include "menu/button_menu.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "progress/messages.h"
#include "progress/tags.h"
#include "progress/text_keys.h"

namespace orbitrek {

namespace {

void sendToPlayer(Engine& engine, std::string_view method) {
  GameObject* player = engine.scene().findWithTag(tags::kPlayer);
  if (!player) {
    engine.log().write("ButtonMenu: no object tagged \"Player\" for " + std::string(method));
    return;
  }
  engine.send(*player, method);
}

Player* playerOf(Engine& engine) {
  GameObject* o = engine.scene().findWithTag(tags::kPlayer);
  Player* player = o ? o->get<Player>() : nullptr;
  if (!player) engine.log().write("ButtonMenu: no Player tagged \"Player\" for the pause message");
  return player;
}

}  // namespace

void ButtonMenu::Pause() {
  Player* player = playerOf(engine());
  if (isPause) {
    engine().time().timeScale = 1;
    isPause = false;
    setText("ButtonPause/Text", "||");
    if (player) player->BigInfo("", 0);
  } else {
    // Physics, timers and animations all stop with the clock.
    engine().time().timeScale = 0;
    isPause = true;
    setText("ButtonPause/Text", ">");
    if (player) player->BigInfo(engine().texts().text(text_keys::kBigInfoPause), -1);
  }
}

bool pauseLevelOnFocusLoss(Scene& scene) {
  ButtonMenu* menu = nullptr;
  scene.forEachActiveBehaviour([&](Component& c) {
    if (auto* m = dynamic_cast<ButtonMenu*>(&c); m && !menu && m->menuId == MenuId::InLevel)
      menu = m;
  });
  if (!menu || menu->isPause) return false;
  // Only a flight the player can resume with the pause button: once the
  // level has ended, its panels run on their own clock and lead out of the
  // scene.
  GameObject* button = scene.find("ButtonPause");
  auto* b = button ? button->get<Button>() : nullptr;
  GameObject* lander = scene.findWithTag(tags::kPlayer);
  Player* player = lander ? lander->get<Player>() : nullptr;
  if (!b || !b->interactable || !player || player->ende != 0) return false;
  menu->Pause();
  return true;
}

void ButtonMenu::SchildOn() { sendToPlayer(engine(), messages::kSchildOn); }
void ButtonMenu::TurboOn() { sendToPlayer(engine(), messages::kTurboOn); }
void ButtonMenu::CloseHighscore() { sendToPlayer(engine(), messages::kCloseHighscoreLander); }
void ButtonMenu::CloseHighscoreLevel() { sendToPlayer(engine(), messages::kCloseHighscore); }

void ButtonMenu::ShowAd() {
  sendToPlayer(engine(), messages::kCloseHighscore);
  sendToPlayer(engine(), messages::kShowAd);
}

void ButtonMenu::NextLevel() { sendToPlayer(engine(), messages::kNextLevel); }
void ButtonMenu::NextLevelEnd() { sendToPlayer(engine(), messages::kNextLevelEnd); }

}  // namespace orbitrek
