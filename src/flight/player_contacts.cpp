// What the lander touches, told apart by the other object's tag: coins and
// the other pickups, mines, the zones (disturbance, drift, damage, laser),
// the approach and finish zones of the landing, and the platforms it stands
// on. The zones only set and clear flags here; the flight control turns them
// into forces, damage and fuel drain every physics step.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "flight/coin_time_table.h"
#include "flight/gravity.h"
#include "flight/player.h"
#include "flight/scene_lookup.h"
#include "platform/engine.h"
#include "progress/counters.h"
#include "progress/keys.h"
#include "progress/levels.h"
#include "progress/messages.h"
#include "progress/planets.h"
#include "progress/tags.h"
#include "progress/text_keys.h"

namespace orbitrek {

namespace {

constexpr const char* kWho = "Player";

constexpr float kFuelCan = 80.0f;
constexpr int kRepairKit = 50;
constexpr int kMineDamage = 50;

// Slots of the lander's audio sources.

constexpr int kFirstEarthLevel = 901;
// Tutorial tasks the coins move on.
constexpr int kTaskCollectCoins = 1;
constexpr int kTaskLastCoins = 2;
constexpr int kTaskLand = 3;
// The help panel goes when the tutorial is down to its last coin.
constexpr int kHelpGoesAtCoinsLeft = 1;

constexpr Color kTargetReady{0, 255, 0, 255};

void play(AudioSource* sound) {
  if (sound) sound->play();
}

// A pickup can be touched once only: it is hidden and loses its colliders
// at once, and leaves the scene at the end of the frame or after `delay`.
void consume(GameObject& pickup, float delay = 0) {
  if (auto* sprite = pickup.get<SpriteRenderer>()) sprite->color.a = 0;
  for (Collider2D* c : pickup.getAll<Collider2D>()) c->setEnabled(false);
  pickup.scene().destroy(pickup, delay);
}

// Every collider of the object is off: it was used up, blown up or blinked
// out earlier in this step.
bool switchedOff(const GameObject& object) {
  const std::vector<Collider2D*> colliders = object.getAll<Collider2D>();
  return !colliders.empty() && std::none_of(colliders.begin(), colliders.end(),
                                            [](Collider2D* c) { return c->enabled(); });
}

// The target marker turns green once every coin is in.
void markTargetReady(const Scene& scene) {
  GameObject* ziel = lookUp(scene, "Ziel", kWho);
  if (!ziel) return;
  auto* sprite = ziel->get<SpriteRenderer>();
  if (!sprite) {
    logMissingComponent(*ziel, kWho);
    return;
  }
  sprite->color = kTargetReady;
}

void showStock(Button* button, Text* label, int stock) {
  setText(label, std::to_string(stock));
  if (button) button->gameObject().setActive(true);
}

void playZoneSound(GameObject& zone) {
  if (auto* sound = zone.get<AudioSource>()) sound->play();
}

// Slower than this (units per second) a platform contact raises no dust.
constexpr float kTouchdownSpeed = 0.25f;

}  // namespace

void Player::onTriggerEnter(GameObject& other) {
  if (!chosen_) return;
  // The contacts of a physics step are heard after it: an object with two
  // colliders (a mine with a box and a polygon) reports two touches, the
  // second after the first has used it up. Only the first counts.
  if (switchedOff(other)) return;
  // The first tag that matches acts.
  if (other.compareTag(tags::kCoin)) {
    collectCoin(other);
  } else if (other.compareTag(tags::kChest)) {
    enterApproachZone();
  } else if (other.compareTag(tags::kFuel)) {
    consume(other);
    play(parts_.fuelSound);
    fuel = std::min(fuel + kFuelCan, fuelMax);
    refreshFuelBar();
  } else if (other.compareTag(tags::kHealth)) {
    consume(other);
    play(parts_.repairSound);
    // A wreck stays a wreck: the kit only mends a hull that still holds.
    if (health > 0) health += kRepairKit;
    health = std::min(health, healthMax);
    refreshHullBar();
  } else if (other.compareTag(tags::kSchild)) {
    consume(other);
    play(parts_.stockSound);
    if (schilder < schilderMax) schilder += 1;
    showStock(ButtonSchild, schildLabel_, schilder);
  } else if (other.compareTag(tags::kTurbo)) {
    // It stays in the scene as long as the lander's first clip, though
    // hidden and untouchable from now on.
    const float delay = parts_.engineSound ? parts_.engineSound->clipLength() : 0.0f;
    consume(other, delay);
    play(parts_.stockSound);
    if (turbos < turboMax) turbos += 1;
    showStock(ButtonTurbo, turboLabel_, turbos);
  } else if (other.compareTag(tags::kMine)) {
    touchMine(other);
  } else if (other.compareTag(tags::kNextLevel)) {
    enterFinishZone();
  } else if (other.compareTag(tags::kStoerung)) {
    stoerung = 1;
  } else if (other.compareTag(tags::kGravity)) {
    if (const auto* zone = other.get<Gravity>()) {
      gravityNebel = zone->gravity;
      forwardNebel = zone->forward;
    } else {
      logMissingComponent(other, kWho);
    }
  } else if (other.compareTag(tags::kSchaden)) {
    schadenAktiv = 1;
    playZoneSound(other);
  } else if (other.compareTag(tags::kLaser)) {
    laseraktiv = 1;
    playZoneSound(other);
  }
}

void Player::onTriggerLeave(GameObject& other) {
  if (!chosen_) return;
  if (other.compareTag(tags::kStoerung)) {
    stoerung = 0;
  } else if (other.compareTag(tags::kSchaden)) {
    if (auto* sound = other.get<AudioSource>()) sound->stop();
    schadenAktiv = 0;
  } else if (other.compareTag(tags::kGravity)) {
    // Zones do not stack: leaving one ends all drift, even inside another.
    gravityNebel = 0;
    forwardNebel = 0;
  } else if (other.compareTag(tags::kLaser)) {
    // The laser's shot sound plays out.
    laseraktiv = 0;
  }
  if (other.compareTag(tags::kChest)) leaveApproachZone();
}

void Player::onCollisionEnter(GameObject& other) {
  if (!chosen_) return;
  if (other.compareTag(tags::kPlattform) || other.compareTag(tags::kZielPlattform)) {
    isgrounded = true;
    // Resting on the platform at the start, or settling back onto it, is no touchdown.
    const float speed = velocityBeforeStep_.length();
    if (speed >= kTouchdownSpeed) noteEffect(FlightEffectKind::Touchdown, speed);
  }
}

void Player::onCollisionLeave(GameObject& other) {
  if (!chosen_) return;
  // One flag for every platform: stepping off one counts as off the ground,
  // even while the lander still rests on another.
  if (other.compareTag(tags::kPlattform) || other.compareTag(tags::kZielPlattform))
    isgrounded = false;
}

void Player::touchMine(GameObject& mine) {
  engine().send(mine, messages::kExplode);
  // A protected lander still blows the mine up, but takes nothing.
  if (schutzKurz > 0 || isSchildaktiv != 0) return;
  engine().send(gameObject(), messages::kSchaden, kMineDamage);
}

void Player::collectCoin(GameObject& coin) {
  noteEffect(FlightEffectKind::Coin, 1, coin.position().xy());
  consume(coin);
  coins = saturatingAdd(coins, 1);
  coinsGesammelt = saturatingAdd(coinsGesammelt, 1);
  setText(textPunkte, std::to_string(coins));
  if (isfehlendeCoins != 0) {
    setText(lookUpBelow(hudPanel_, "Tooltip", kWho), "");
    isfehlendeCoins = 0;
  }
  // A coin beyond the level's count still counts, and nothing more.
  if (restCoin < 1) return;
  restCoin -= 1;
  setText(textAnzahlCoin, std::to_string(restCoin));
  if (level == kTutorialCode && aufgabe == kTaskLastCoins && restCoin == kHelpGoesAtCoinsLeft)
    setActive(lookUp(scene(), "PanelHilfe", kWho), false);

  if (restCoin == 0 && timerCoin > 0) {
    completeCoinsInTime();
    return;
  }
  play(parts_.coinSound);
  // The last coin came too late: no bonus, but the way to land is open.
  if (restCoin == 0) markTargetReady(scene());
}

void Player::completeCoinsInTime() {
  coinsCollectInTime = true;
  coinDazu = saturatingAdd(coinDazu, bonus);

  // The next attempt of this level with this lander gets less time. Earth's
  // and Merkur's limits never shrink.
  const int reduction = timerCoin > 2.0f ? static_cast<int>(timerCoin * 0.5f) : 1;
  const std::vector<float>* table =
      planetInfo(planet).coinTimesShrink ? coinTableOf(planet) : nullptr;
  // A code with no entry on this planet (the tutorial, say) has no limit to shorten.
  const std::optional<int> index = table ? coinTimeIndex(planet, level) : std::nullopt;
  if (index && static_cast<size_t>(*index) < table->size()) {
    const std::string_view prefix = planetInfo(planet).coinTimePrefix;
    const float limit = (*table)[static_cast<size_t>(*index)];
    engine().store().setFloat(keys::timeCoin(prefix, lander, *index),
                              limit - static_cast<float>(reduction));
  }

  AudioSource* jingle = textPunkte ? textPunkte->gameObject().get<AudioSource>() : nullptr;
  if (jingle) jingle->play();
  if (level == kTutorialCode && aufgabe == kTaskCollectCoins) SetAufgabe(kTaskLastCoins);
  if (level == kFirstEarthLevel) setActive(lookUp(scene(), "Sammeln/PfeilLanden", kWho), true);

  setText(textAnzahlCoin, std::to_string(bonus));
  setActive(lookUp(scene(), "ImageCoinsAnzahl/TimerCoin", kWho), false);
  setActive(lookUp(scene(), "ImageCoinsAnzahl/CoinBonus", kWho), false);
  GameObject* tooltip = lookUpBelow(hudPanel_, "Tooltip", kWho);
  setText(tooltip, "");
  markTargetReady(scene());
  if (level == kTutorialCode && aufgabe == kTaskLastCoins) SetAufgabe(kTaskLand);
  setText(tooltip, engine().texts().text(text_keys::kTooltipLandingNow));
}

}  // namespace orbitrek
