// Move's start-up, its keyboard shortcuts and the physics step: timers of
// shields, turbos and hazards, drift forces, the control gate, and the loss
// of the lander once its tank or hull has stayed empty long enough.

#include "flight/move.h"

#include <string>

#include "flight/player.h"
#include "flight/scene_lookup.h"
#include "platform/engine.h"
#include "progress/counters.h"
#include "progress/keys.h"
#include "progress/messages.h"
#include "progress/scenes.h"

namespace orbitrek {

namespace {

constexpr float kTurboFactor = 1.4f;
constexpr float kDisturbanceDrain = 0.01f;
// The lander is lost in the step in which the empty tank or hull has lasted
// more than 400 physics steps (8 seconds).
constexpr int kLossDelaySteps = 400;
constexpr int kLost = -1;
// Inside a damage zone one hull point goes every 4th step, the counter
// running 1 to 4; a laser takes 2 points every step.
constexpr int kDamageZoneWrap = 5;
constexpr int kLaserDamage = 2;

}  // namespace

void Move::start() {
  parts_ = resolveLanderParts(gameObject());
  player = gameObject().get<Player>();
  rigid = gameObject().get<Rigidbody2D>();
  if (!player) engine().log().write("Move: the lander " + gameObject().path() + " has no Player");
  if (!rigid)
    engine().log().write("Move: the lander " + gameObject().path() + " has no Rigidbody2D");
  // Player's start-up runs after this one (it follows Move on the lander
  // object) and sets the planet's drag over this scene value.
  if (rigid && player) rigid->setDrag(player->traegheit);
  posAlt = gameObject().position();
  duese = gameObject().get<AudioSource>();
  lander = engine().store().getInt(keys::kLander);
  LinksRechts = engine().store().getInt(keys::kLinksRechts);
}

void Move::update() {
  if (!player) return;
  Input& input = engine().input();
  if (input.keyDown(Key::Digit1)) engine().send(player->gameObject(), messages::kSchildOn);
  if (input.keyDown(Key::Digit2)) engine().send(player->gameObject(), messages::kTurboOn);
}

void Move::fixedUpdate() {
  if (!player || !rigid || !player->chosen()) return;
  Player& p = *player;
  // Taken before the countdown, so the last turbo step still pushes harder.
  const float turbo = p.isTurbo >= 1 ? kTurboFactor : 1.0f;

  if (p.schutzKurz > 0) p.schutzKurz -= 1;
  if (p.isSchildaktiv > 0) {
    p.isSchildaktiv -= 1;
    if (p.isSchildaktiv < 1) setActive(parts_.shieldEffect, false);
  }
  setNumber(p.schildLabel(), p.schilder);
  if (p.isTurbo > 0) {
    p.isTurbo -= 1;
    if (p.isTurbo < 1) setActive(parts_.turboEffect, false);
  }
  setNumber(p.turboLabel(), p.turbos);

  if (p.schadenAktiv > 0) {
    p.schadenAktiv += 1;
    if (p.schadenAktiv == kDamageZoneWrap) {
      p.schadenAktiv = 1;
      p.Schaden(1);
    }
  }
  if (p.laseraktiv > 0) p.Schaden(kLaserDamage);

  if (engine().input().keyDown(Key::Escape)) engine().loadScene(kShipMenuScene);

  // Drift zones push whatever the controls do.
  if (p.gravityNebel != 0) rigid->addForce({0, p.gravityNebel * p.powery});
  if (p.forwardNebel != 0) rigid->addForce({p.forwardNebel * p.powerx, 0});

  const bool controllable =
      p.fuel > 0 && p.health >= 1 && p.stoerung == 0 && p.ende == 0 && timerTod != kLost && !p.stop;
  if (controllable)
    controls(turbo);
  else
    idle();

  if (p.isLandeanflug && !p.isgrounded) p.updateLandingGauges();
}

void Move::idle() {
  Player& p = *player;
  if (p.stoerung > 0) {
    p.fuel -= kDisturbanceDrain;
    p.refreshFuelBar();
  }
  if (p.fuel <= 0 || p.health < 1) {
    showFlames(false, false, false);
    // After the level has ended an empty tank no longer counts down.
    if (p.ende == 0 && timerTod != kLost) timerTod += 1;
  }
  if (timerTod > kLossDelaySteps) lossSequence();
  if (duese && duese->isPlaying()) {
    duese->stop();
    showFlames(false, false, false);
  }
}

void Move::lossSequence() {
  Player& p = *player;
  // A hull that gave out has shown its loss already; a dry tank shows it now,
  // where the lander came down.
  if (p.health > 0) p.noteEffect(FlightEffectKind::Loss, 0);
  timerTod = kLost;
  p.isTod = true;
  SettingsStore& store = engine().store();
  addToStoredCounter(store, keys::kTod, 1);

  rigid->setPosition(p.startposition.xy());
  p.stop = true;
  rigid->sleep();
  rigid->setVelocity({0, 0});
  rigid->setGravityScale(0);

  p.statusFuel = static_cast<int>(p.fuel);
  p.statusHealth = p.health;
  p.fuel = p.fuelMax;
  p.health = p.healthMax;
  p.refreshFuelBar();  // the hull bar keeps showing the wreck
  p.LanderHighscore();
}

void Move::showFlames(bool main, bool left, bool right) {
  setActive(parts_.mainFlame, main);
  setActive(parts_.leftFlame, left);
  setActive(parts_.rightFlame, right);
}

void Move::stopEngineSound() {
  AudioSource* engineSound = parts_.engineSound;
  if (engineSound && engineSound->isPlaying()) engineSound->stop();
}

}  // namespace orbitrek
