// Move's controls: the touches (or the keyboard axes) become an upward
// thrust that also levels the lander, or a sideways push that tilts it.

#include <cmath>

#include "flight/move.h"
#include "flight/player.h"
#include "flight/scene_lookup.h"
#include "platform/engine.h"

namespace orbitrek {

namespace {

constexpr float kFuelPerThrustStep = 0.03f;
constexpr float kBrakeDivisor = 100;
constexpr float kTiltStep = 0.5f;
// Lander 2 leans far into a turn; the others barely.
constexpr int kLeaningLander = 2;
constexpr float kLeaningTiltLimit = 65;
constexpr float kTiltLimit = 5;
// The tutorial's first two tasks end when the lander has risen above this
// height and then flown right of this line.
constexpr float kTutorialRiseY = -2;
constexpr float kTutorialRightX = 0;
constexpr int kTutorial = 0;

}  // namespace

float brakeBoost(float velocity, int levelSteuerung) {
  return 1 + std::fabs(velocity / kBrakeDivisor) * static_cast<float>(levelSteuerung);
}

Move::TouchState Move::touchState() const {
  const Input& input = engine().input();
  // Integer half of the width; a touch exactly on the middle is on the right.
  const float half = static_cast<float>(static_cast<int>(input.screenWidth()) / 2);
  TouchState state = kNone;
  for (const Touch& touch : input.touches()) {
    if (touch.position.x < half)
      state = state == kRight ? kBoth : kLeft;
    else
      state = state == kLeft ? kBoth : kRight;
  }
  return state;
}

void Move::controls(float turbo) {
  Player& p = *player;
  const Input& input = engine().input();
  const TouchState touches = touchState();
  if (touches == kBoth || input.vertical() > 0) {
    upwardThrust(turbo);
    return;
  }
  const float axis = input.horizontal();
  bool right = false;
  bool left = false;
  if (LinksRechts == 0) {
    // Standing on a platform the lander cannot slide sideways.
    const bool free = p.fuel > 0 && !p.isgrounded;
    right = (touches == kRight || axis > 0) && free;
    left = !right && (touches == kLeft || axis < 0) && free;
  } else {
    right = touches == kLeft || axis < 0;
    left = !right && (touches == kRight || axis > 0);
  }
  if (right)
    pushRight(turbo);
  else if (left)
    pushLeft(turbo);
  else
    noPush();
}

void Move::upwardThrust(float turbo) {
  Player& p = *player;
  float force = turbo * p.powery;
  const Vec2 velocity = rigid->velocity();
  if (velocity.y < 0) force *= brakeBoost(velocity.y, p.levelSteuerung);
  rigid->addForce({0, force});
  burnFuel();

  // Levelling: big tilts come back fast, small ones gently.
  float r = rotation();
  const bool leaning = lander == kLeaningLander;
  const float big = leaning ? 2.0f : 4.0f;
  const float mid = leaning ? 1.0f : 2.0f;
  const float small = leaning ? 0.5f : 1.0f;
  if (r > -1 && r < 1)
    r = 0;
  else if (r > 20)
    r -= big;
  else if (r > 10)
    r -= mid;
  else if (r > 0)
    r -= small;
  else if (r < -20)
    r += big;
  else if (r < -10)
    r += mid;
  else if (r < 0)
    r += small;
  setRotation(r);

  showFlames(true, false, false);
  if (p.level == kTutorial && p.aufgabe == 0 && rigid->position().y > kTutorialRiseY) {
    stopEngineSound();
    p.SetAufgabe(1);
  }
  if (p.nextLevel) {
    p.nextLevel = false;
    setActive(lookUpBelow(p.hudPanel(), "ButtonNextLevel", "Move"), false);
    setActive(lookUpBelow(p.hudPanel(), "ButtonNextLevelEnd", "Move"), false);
  } else {
    setActive(p.starPanel(), false);  // the best landing so far goes at the first thrust
  }
  AudioSource* engineSound = parts_.engineSound;
  if (engineSound && !engineSound->isPlaying() && timerTod >= 0) engineSound->play();
}

void Move::pushRight(float turbo) {
  Player& p = *player;
  if (p.level == kTutorial && p.aufgabe == 1 && rigid->position().x > kTutorialRightX) {
    stopEngineSound();
    p.SetAufgabe(2);
  }
  const float limit = lander == kLeaningLander ? kLeaningTiltLimit : kTiltLimit;
  const float r = rotation();
  if (r > -limit) setRotation(r - kTiltStep);

  float force = turbo * p.powerx;
  const float vx = rigid->velocity().x;
  if (vx < 0) force *= brakeBoost(vx, p.levelSteuerung);
  rigid->addForce({force, 0});
  burnFuel();

  if (lander == kLeaningLander)
    setActive(parts_.mainFlame, true);
  else
    showFlames(false, false, true);
  stopEngineSound();
}

void Move::pushLeft(float turbo) {
  Player& p = *player;
  const float limit = lander == kLeaningLander ? kLeaningTiltLimit : kTiltLimit;
  const float r = rotation();
  if (r < limit) setRotation(r + kTiltStep);

  float force = turbo * p.powerx;
  const float vx = rigid->velocity().x;
  if (vx > 0) force *= brakeBoost(vx, p.levelSteuerung);
  rigid->addForce({-force, 0});
  burnFuel();

  if (lander == kLeaningLander)
    setActive(parts_.mainFlame, true);
  else
    showFlames(false, true, false);
  stopEngineSound();
}

void Move::noPush() {
  // One degree a step back towards level: a lander at 0.5 degrees swings
  // between +0.5 and -0.5.
  const float r = rotation();
  if (r > 0)
    setRotation(r - 1);
  else if (r < 0)
    setRotation(r + 1);
  showFlames(false, false, false);
  stopEngineSound();
}

void Move::burnFuel() {
  Player& p = *player;
  if (p.level == kTutorial) return;  // the tutorial never runs dry
  p.fuel -= kFuelPerThrustStep;
  p.refreshFuelBar();
}

float Move::rotation() const { return rigid->rotation(); }

void Move::setRotation(float degrees) {
  // Setting the pose makes Box2D look for new contacts: only when it changes.
  if (degrees != rigid->rotation()) rigid->setRotation(degrees);
}

}  // namespace orbitrek
