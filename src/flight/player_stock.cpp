// Damage to the hull and the lander's stock: shields and turbos fired from
// the heads-up display or the keyboard, and the coin bonus counted up one
// coin per physics step.

#include <algorithm>
#include <string>

#include "flight/hoehle.h"
#include "flight/player.h"
#include "flight/scene_lookup.h"
#include "platform/engine.h"
#include "progress/counters.h"
#include "progress/keys.h"
#include "progress/messages.h"

namespace orbitrek {

namespace {

constexpr const char* kWho = "Player";
// Shields and turbos run for 700 physics steps, 14 seconds of game time.
constexpr int kBoostSteps = 700;

}  // namespace

void Player::Schaden(int schaden) {
  if (schaden < 1 || level == 0) return;  // the tutorial does no harm
  const int before = health;
  health = std::max(0, health - schaden);
  refreshHullBar();
  if (health < before) noteEffect(FlightEffectKind::Hit, static_cast<float>(before - health));
  if (before > 0 && health == 0) noteEffect(FlightEffectKind::Loss, 0);
}

void Player::HoehleHit(int schaden) {
  if (health < 1 || !(fuel > 0) || schutzKurz > 0 || isSchildaktiv != 0) return;
  AudioSource* scrape = parts_.scrapeSound;
  if (scrape && !scrape->isPlaying()) scrape->play();
  engine().send(gameObject(), messages::kSchaden, schaden);
  schutzKurz = Hoehle::kSchutzKurzSteps;
}

void Player::SchildOn() {
  if (isSchildaktiv != 0 || schilder < 1) return;
  schilder -= 1;
  if (schilder < 1) {
    if (ButtonSchild) ButtonSchild->gameObject().setActive(false);
  } else {
    setText(schildLabel_, std::to_string(schilder));
  }
  isSchildaktiv = kBoostSteps;
  setActive(parts_.shieldEffect, true);
  if (tooltipshild == 0 && level >= 1) {
    setActive(lookUpBelow(hudPanel_, "ButtonSchild/Tooltip", kWho), false);
    tooltipshild = 1;
    engine().store().setInt(keys::kTooltipshild, keys::kFlagSet);
  }
}

void Player::TurboOn() {
  if (isTurbo != 0 || turbos < 1) return;
  turbos -= 1;
  if (turbos < 1) {
    if (ButtonTurbo) ButtonTurbo->gameObject().setActive(false);
  } else {
    setText(turboLabel_, std::to_string(turbos));
  }
  isTurbo = kBoostSteps;
  setActive(parts_.turboEffect, true);
  if (tooltipturbo == 0 && level >= 1) {
    setActive(lookUpBelow(hudPanel_, "ButtonTurbo/Tooltip", kWho), false);
    tooltipturbo = 1;
    engine().store().setInt(keys::kTooltipturbo, keys::kFlagSet);
  }
}

void Player::bonusPayoutStep() {
  if (coinDazu <= 0) return;
  coinDazu -= 1;
  coins = saturatingAdd(coins, 1);
  setText(textPunkte, std::to_string(coins));
}

}  // namespace orbitrek
