// The end of a level: the evaluation `Ende` with its table of best times,
// bonus, stars and points on the level-end panel, the panel's exits, the
// wrap-up that saves the run and loads the next scene, and the finish zone,
// which ends a level without a landing.

#include <algorithm>
#include <exception>
#include <string>

#include "flight/end_panel.h"
#include "flight/level_results.h"
#include "flight/player.h"
#include "flight/scene_lookup.h"
#include "platform/engine.h"
#include "progress/counters.h"
#include "progress/keys.h"
#include "progress/levels.h"
#include "progress/messages.h"
#include "progress/scenes.h"
#include "progress/text_keys.h"

namespace orbitrek {

namespace {

constexpr const char* kWho = "Player";
constexpr int kWrapUpNow = 2;
// Set once the wrap-up has run, so that it runs once although the scene it
// asked for loads only at the end of the frame (or not at all).
constexpr int kWrappedUp = 1;
constexpr int kStarsWithoutRecord = 2;
constexpr int kStarImages = 6;
constexpr int kTutorialFirstPassTask = 3;
constexpr Color kStarLit{255, 255, 255, 255};

void freeze(Rigidbody2D* body) {
  if (!body) return;
  body->sleep();
  body->setVelocity({0, 0});
  body->setGravityScale(0);
}

}  // namespace

void Player::countTutorialEnd() { addToStoredCounter(engine().store(), keys::kTutorialStarted, 1); }

void Player::Ende(int zeit) {
  levelEnded_ = true;
  freeze(body_);
  SettingsStore& store = engine().store();
  store.setInt(keys::kUrsprung, keys::kUrsprungLevelEnd);
  const Table3 old = {store.getInt(keys::high(1, level)), store.getInt(keys::high(2, level)),
                      store.getInt(keys::high(3, level))};
  if (level == kTutorialCode) countTutorialEnd();
  if (level < 1) {
    // The tutorial has no level-end panel: it wraps up at once.
    ende = kWrapUpNow;
    return;
  }

  const TableResult times = insertTime(old, zeit);
  if (times.place != 0) welcherplatz = times.place;

  GameObject* panel = lookUpBelow(hudPanel_, "PanelHighscore", kWho);
  setActive(panel, true);  // its captions are the prefab's, in the player's language
  const Texts& texts = engine().texts();

  const int record = store.getInt(keys::starRecord(level));
  stars = record == 0 ? kStarsWithoutRecord : record;
  for (int k = 1; k <= std::min(stars, kStarImages); ++k)
    if (GameObject* star = panelPart(panel, "ImageStar" + std::to_string(k), kWho))
      if (Image* image = star->get<Image>()) image->color = kStarLit;

  Text* bonusLabel = panelLabel(panel, "TextBonus", kWho);
  const int bonusCoins = times.place != 0 ? placeBonus(welcherplatz) : 0;
  if (bonusCoins > 0) {
    coins = saturatingAdd(coins, bonusCoins);
    setText(textPunkte, std::to_string(coins));
    Text* placeLabel = panelLabel(panel, "TextPlatz" + std::to_string(welcherplatz), kWho);
    if (placeLabel && bonusLabel) placeLabel->color = bonusLabel->color;
    setText(bonusLabel, texts.format(text_keys::kBonusCoins, {std::to_string(bonusCoins)}));
  } else if (bonusLabel) {
    bonusLabel->gameObject().setActive(false);
  }

  for (int place = 1; place <= 3; ++place)
    store.setInt(keys::high(place, level), times.table[static_cast<size_t>(place - 1)]);
  for (int place = 1; place <= 3; ++place)
    setText(panelLabel(panel, "TextPlatz" + std::to_string(place), kWho),
            minutesAndSeconds(times.table[static_cast<size_t>(place - 1)]));
  setText(panelLabel(panel, "TextZeit", kWho), minutesAndSeconds(zeit));

  // Judged by the best time ever flown, not by this run's; it may go below 0.
  const int timePoints = punkteMax - times.table[0];
  const int points = stars * timePoints;
  setText(
      panelLabel(panel, "TextPunkteZeit", kWho),
      texts.format(text_keys::kTimePoints, {std::to_string(timePoints), std::to_string(stars)}));
  setText(panelLabel(panel, "TextPunkte", kWho),
          texts.format(text_keys::kPoints, {std::to_string(points)}));
  store.setInt(keys::punkte(level), points);
  store.setInt(keys::kLevelsFinished, countFinishedLevels(store));
}

// Each exit of the level-end panel lets the clock run again: the finish zone
// stopped it, and the wrap-up needs a physics step.

void Player::NextLevel() {
  ende = kWrapUpNow;
  if (tooltipnetxtlevel == 0) {
    tooltipnetxtlevel = keys::kFlagSet;
    engine().store().setInt(keys::kTooltipnetxtlevel, keys::kFlagSet);
  }
  engine().time().timeScale = 1;
}

void Player::NextLevelEnd() {}

void Player::CloseHighscore() {
  ende = kWrapUpNow;
  engine().time().timeScale = 1;
}

void Player::ShowAd() {
  // The video is a gift on the way out: nothing about it may stop the level
  // from wrapping up.
  GameObject* host = scene().find("Plattform/Lander");
  if (!host) {
    engine().log().write("Player: no \"Plattform/Lander\" to show the rewarded video");
    return;
  }
  try {
    engine().send(*host, messages::kShowAd);
  } catch (const std::exception& e) {
    engine().log().write(std::string("Player: the rewarded video failed: ") + e.what());
  }
}

void Player::wrapUpStep() {
  if (ende >= 3) ende -= 1;
  if (ende != kWrapUpNow) return;
  ende = kWrappedUp;
  if (coinDazu > 0) coins = saturatingAdd(coins, coinDazu);
  coinDazu = 0;
  fuel = fuelMax;
  refreshFuelBar();
  saveRun();
  SettingsStore& store = engine().store();
  if (nextLevelEnd >= 1) {
    store.setInt(keys::kLevel, nextLevelEnd);
    const std::string next = levelSceneName(nextLevelEnd);
    if (engine().content().hasScene(next)) {
      engine().loadScene(next);
      return;
    }
    // A following level this build does not have leads to the level select,
    // instead of leaving the player standing in a finished level.
    engine().log().write("Player: no scene \"" + next + "\"; on to the level select");
  }
  engine().loadScene(kLevelsScene);
}

void Player::enterFinishZone() {
  if (ende != 0) return;
  statusHealth = health;
  statusFuel = static_cast<int>(fuel);
  if (body_) body_->setPosition(startposition.xy());
  freeze(body_);
  health = healthMax;
  fuel = fuelMax;
  refreshFuelBar();
  stop = true;
  engine().time().timeScale = 0;

  SettingsStore& store = engine().store();
  if (level == kTutorialCode) {
    store.setInt(keys::levelgeschafft(lander, kTutorialCode), keys::kFlagSet);
    if (aufgabe == kTutorialFirstPassTask) {
      store.setInt(keys::kLevel, kTutorialCode);
      engine().loadScene(kTutorialScene);
    } else {
      engine().loadScene(kMainMenuScene);
    }
    // The tutorial leaves at once; the next scene must not start frozen.
    engine().time().timeScale = 1;
  }

  if (restCoin != 0) {
    Ende(0);
  } else {
    const std::string key = keys::levelgeschafft(lander, level);
    if (coinsCollectInTime) {
      if (store.getInt(key) == -1) store.setInt(key, 0);
      addToStoredCounter(store, key, 1);
    } else if (store.getInt(key) == 0) {
      store.setInt(key, -1);
    }
    Ende(static_cast<int>(highscore));
  }
  // The tutorial has chosen its next scene above; its wrap-up would send the
  // player to the level select instead. The run is saved when the lander ends.
  if (level == kTutorialCode) ende = kWrappedUp;
}

}  // namespace orbitrek
