// The end of a run, when the lander is lost: the lander's table of its best
// runs in coins, the bonus for a place and the leaderboard, the run-end
// panel with at most one of its offers (rating, sharing, an advert), its
// exit to the ship menu, and saving the run whenever the lander object ends.

#include <string>

#include "flight/end_panel.h"
#include "flight/level_results.h"
#include "flight/player.h"
#include "flight/scene_lookup.h"
#include "platform/engine.h"
#include "progress/counters.h"
#include "progress/keys.h"
#include "progress/landers.h"
#include "progress/messages.h"
#include "progress/scenes.h"
#include "progress/text_keys.h"

namespace orbitrek {

namespace {

constexpr const char* kWho = "Player";

enum class Offer { None, Rating, Share, Advert };

// Which offer the run-end panel makes after the `tod`-th loss. The rating is
// asked for every 7th loss until the player has rated, sharing every 8th;
// every 7th loss shows nothing while Mars is locked, and the advert comes
// otherwise except on multiples of 13 from 52 on.
Offer offerAfterLoss(int tod, bool rated, bool marsUnlocked) {
  if (!rated && tod % 7 == 0) return Offer::Rating;
  if (tod % 8 == 0) return Offer::Share;
  if (!marsUnlocked && tod % 7 == 0) return Offer::None;
  if (tod % 13 != 0 || tod < 41) return Offer::Advert;
  return Offer::None;
}

}  // namespace

void Player::LanderHighscore() {
  SettingsStore& store = engine().store();
  store.setInt(keys::kUrsprung, keys::kUrsprungRunEnd);
  const Table3 old = {store.getInt(keys::highLander(1, lander)),
                      store.getInt(keys::highLander(2, lander)),
                      store.getInt(keys::highLander(3, lander))};
  if (level < 1) {
    // A lost tutorial lander simply starts the tutorial again.
    engine().loadScene(kTutorialScene);
    return;
  }

  const TableResult runs = insertRun(old, coinsGesammelt);
  if (runs.place != 0) welcherplatz = runs.place;
  GameObject* panel = lookUpBelow(hudPanel_, "PanelHighscoreLander", kWho);
  setActive(panel, true);

  const int tod = store.getInt(keys::kTod);
  const bool rated = store.getInt(keys::kBewertet) != 0;
  const bool marsUnlocked = store.getInt(keys::kMars) != 0;
  switch (offerAfterLoss(tod, rated, marsUnlocked)) {
    case Offer::Rating: setActive(lookUpBelow(panel, "PanelBewerten", kWho), true); break;
    case Offer::Share: setActive(lookUpBelow(panel, "PanelShare", kWho), true); break;
    case Offer::Advert: setActive(lookUpBelow(panel, "PanelAd", kWho), true); break;
    case Offer::None: break;
  }

  Text* bonusLabel = panelLabel(panel, "TextBonus", kWho);
  if (runs.place != 0) {
    const int bonusCoins = placeBonus(runs.place);
    coins = saturatingAdd(coins, bonusCoins);
    setText(textPunkte, std::to_string(coins));
    Text* placeLabel = panelLabel(panel, "TextPlatz" + std::to_string(runs.place), kWho);
    if (placeLabel && bonusLabel) placeLabel->color = bonusLabel->color;
    setText(bonusLabel,
            engine().texts().format(text_keys::kBonusCoins, {std::to_string(bonusCoins)}));
    // Only a new best goes to the lander's leaderboard.
    if (runs.place == 1 && hudPanel_)
      engine().send(*hudPanel_, messages::kSetHighscore, runs.table[0]);
    AudioSource* fanfare = textPunkte ? textPunkte->gameObject().get<AudioSource>() : nullptr;
    if (fanfare) fanfare->play();
  } else if (bonusLabel) {
    bonusLabel->gameObject().setActive(false);
  }

  for (int place = 1; place <= 3; ++place)
    store.setInt(keys::highLander(place, lander), runs.table[static_cast<size_t>(place - 1)]);
  // The panel's captions are the prefab's, in the player's language.
  setText(panelLabel(panel, "TextTitel1", kWho), engine().texts().text(text_keys::kHighscore));
  for (int place = 1; place <= 3; ++place)
    setText(panelLabel(panel, "TextPlatz" + std::to_string(place), kWho),
            std::to_string(runs.table[static_cast<size_t>(place - 1)]));
  setText(panelLabel(panel, "TextZeit", kWho), std::to_string(coinsGesammelt));
  if (isLander(lander)) {
    GameObject* ship = lookUpBelow(panel, "PanelLeft/ImageShip", kWho);
    if (Image* image = ship ? ship->get<Image>() : nullptr)
      image->sprite = std::string(landerInfo(lander).imageName);
  }
}

void Player::CloseHighscoreLander() {
  fuel = fuelMax;
  health = healthMax;
  setActive(lookUpBelow(hudPanel_, "PanelHighscoreLander", kWho), false);
  // A level starts without extra lives: the run is over.
  engine().loadScene(kShipMenuScene);
}

void Player::onDestroy() {
  // Every scene change ends the lander; what the run has gathered goes with
  // it into the store. A model that was not chosen never touched the run.
  if (chosen_) saveRun();
}

void Player::saveRun() {
  SettingsStore& store = engine().store();
  if (coins >= 1) store.setInt(keys::kCoins, coins);
  store.setInt(keys::kSchilder, schilder);
  store.setInt(keys::kTurbos, turbos);
  store.setFloat(keys::kMerkeFuel, fuel);
  store.setInt(keys::kMerkeHealth, health);
  store.setInt(keys::kCoinsGesammelt, coinsGesammelt);
}

}  // namespace orbitrek
