// Sign-in to the game services and the online leaderboards: the in-level
// menu addresses the chosen lander's board, every other menu the chosen
// planet's. Scores reached while signed out stay local; nothing is queued.

#include "menu/button_menu.h"
#include "platform/engine.h"
#include "platform/services/services.h"
#include "progress/keys.h"
#include "progress/scenes.h"

namespace orbitrek {

namespace {

// The sign-in history, kept whether or not the menu that asked still exists.
void rememberSignIn(SettingsStore& store, bool success) {
  if (success)
    store.setInt(keys::kGameServiceLogin, keys::kLoginSucceeded);
  else if (store.getInt(keys::kGameServiceLogin) == keys::kLoginNeverTried)
    store.setInt(keys::kGameServiceLogin, keys::kLoginFirstFailed);
}

void reportSubmission(Log& log, bool success, GameServicesError error) {
  if (!success) log.write("Score failed to submit: " + std::string(gameServicesErrorName(error)));
}

}  // namespace

std::optional<LeaderboardNames> ButtonMenu::leaderboard() const {
  return menuId == MenuId::InLevel ? landerLeaderboard(lander) : planetLeaderboard(planet);
}

void ButtonMenu::signIn() {
  // The answer comes in a later frame, perhaps in another scene: it reaches
  // this menu only while the menu lives, and the store in any case.
  std::weak_ptr<ButtonMenu*> menu = alive_;
  Engine* eng = &engine();
  engine().services().gameServices().signIn([menu, eng](bool success) {
    if (auto self = menu.lock())
      (*self)->LoginResult(success);
    else
      rememberSignIn(eng->store(), success);
  });
}

void ButtonMenu::LoginGameService() { signIn(); }

void ButtonMenu::LoginResult(bool success) {
  rememberSignIn(engine().store(), success);
  if (success && menuId == MenuId::MainMenu && !panelMars) hide("ButtonGameService");
}

void ButtonMenu::SetHighscore(int punkte) {
  GameServices& client = engine().services().gameServices();
  if (!client.isSignedIn()) return;
  auto board = leaderboard();
  if (!board) return;
  // The log outlives every scene, so the answer needs no menu to land.
  Log* log = &engine().log();
  client.submitScore(
      static_cast<int64_t>(punkte), leaderboardName(*board),
      [log](bool success, GameServicesError error) { reportSubmission(*log, success, error); });
}

void ButtonMenu::ScoreSubmitted(bool success, GameServicesError error) {
  reportSubmission(engine().log(), success, error);
}

void ButtonMenu::ShowHighscore() {
  GameServices& client = engine().services().gameServices();
  if (!client.isSignedIn()) {
    signIn();
    return;
  }
  if (auto board = leaderboard()) client.showLeaderboard(leaderboardName(*board));
}

}  // namespace orbitrek
