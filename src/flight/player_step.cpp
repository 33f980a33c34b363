// The clockwork of Player during a level: every frame the touchdown
// hand-over, the loss effect, the level timer and the coin countdown; every
// physics step the evaluation delay, the big message, the bonus payout and
// the wrap-up of a finished level.

#include <string>

#include "flight/player.h"
#include "flight/scene_lookup.h"
#include "platform/engine.h"

namespace orbitrek {

namespace {

constexpr const char* kWho = "Player";
// The big message counts down a fixed 0.02 per physics step: the game's
// constants assume 50 steps per second of game time.
constexpr float kBigInfoStep = 0.02f;

}  // namespace

void Player::update() {
  if (!chosen_) return;
  if (isGelandet) {
    // The platform notices the touchdown inside the physics step; the
    // evaluation runs here, in the frame after it.
    isGelandet = false;
    Gelandet();
  }
  if (health <= 0) setActive(parts_.lossEffect, true);
  if (ende == 0) highscore += engine().time().deltaTime;
  coinTimerFrame();
}

void Player::coinTimerFrame() {
  if (!(timerCoin > 0) || restCoin <= 0 || isTod) return;
  timerCoin -= engine().time().deltaTime;
  // Truncated toward 0: the label reads 0 during the last second.
  const int seconds = static_cast<int>(timerCoin);
  if (seconds != shownCoinSeconds_) {
    shownCoinSeconds_ = seconds;
    setText(textTimerCoin, std::to_string(seconds));
  }
  if (timerCoin > 0) return;
  // Time is up: the countdown stops for good, so this runs once.
  setActive(lookUp(scene(), "ImageCoinsAnzahl/TimerCoin", kWho), false);
  setActive(lookUp(scene(), "ImageCoinsAnzahl/CoinBonus", kWho), false);
  AudioSource* timeUp = coinDisplay_ ? coinDisplay_->get<AudioSource>() : nullptr;
  if (timeUp)
    timeUp->play();
  else if (coinDisplay_)
    logMissingComponent(*coinDisplay_, kWho);
}

void Player::fixedUpdate() {
  if (!chosen_) return;
  if (body_) velocityBeforeStep_ = body_->velocity();
  evaluationDelayStep();
  bigInfoStep();
  bonusPayoutStep();
  wrapUpStep();
}

void Player::noteEffect(FlightEffectKind kind, float strength) {
  noteEffect(kind, strength, body_ ? body_->position() : gameObject().position().xy());
}

void Player::noteEffect(FlightEffectKind kind, float strength, Vec2 at) {
  effects_.note(kind, at, strength, engine().time().time);
}

void Player::bigInfoStep() {
  if (!(biginfoTime > 0)) return;
  biginfoTime -= kBigInfoStep;
  if (biginfoTime <= 0) setActive(bigInfo_ ? bigInfo_ : lookUp(scene(), "BigInfo", kWho), false);
}

}  // namespace orbitrek
