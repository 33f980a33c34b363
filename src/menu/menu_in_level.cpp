// The buttons of the menu inside a level scene: pause, and those that hand
// the player's wish on to the lander (the object tagged "Player").

#include "flight/player.h"
#include "menu/button_menu.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "progress/text_keys.h"

namespace orbitrek {

namespace {

constexpr std::string_view kPlayerTag = "Player";

void sendToPlayer(Engine& engine, std::string_view method) {
  GameObject* player = engine.scene().findWithTag(kPlayerTag);
  if (!player) {
    engine.log().write("ButtonMenu: no object tagged \"Player\" for " + std::string(method));
    return;
  }
  engine.send(*player, method);
}

Player* playerOf(Engine& engine) {
  GameObject* o = engine.scene().findWithTag(kPlayerTag);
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

void ButtonMenu::SchildOn() { sendToPlayer(engine(), "SchildOn"); }
void ButtonMenu::TurboOn() { sendToPlayer(engine(), "TurboOn"); }
void ButtonMenu::CloseHighscore() { sendToPlayer(engine(), "CloseHighscoreLander"); }
void ButtonMenu::CloseHighscoreLevel() { sendToPlayer(engine(), "CloseHighscore"); }

void ButtonMenu::ShowAd() {
  sendToPlayer(engine(), "CloseHighscore");
  sendToPlayer(engine(), "ShowAd");
}

void ButtonMenu::NextLevel() { sendToPlayer(engine(), "NextLevel"); }
void ButtonMenu::NextLevelEnd() { sendToPlayer(engine(), "NextLevelEnd"); }

}  // namespace orbitrek
