#include "flight/mine.h"

#include <cmath>

#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace orbitrek {

namespace {

// The mine prefab's first child, "Explosion", shows when it blows up.
constexpr size_t kExplosionChild = 0;

// Rises linearly from 0 to `length` and falls back, repeating every
// 2 × `length`.
double pingPong(double v, double length) {
  return length - std::fabs(std::fmod(v, 2 * length) - length);
}

// Scene values are short decimals, so seconds × 50 that is a whole number
// on paper (0.3 s = 15 steps) may miss it by a rounding error in float; such
// values count as whole. 0.33 s (16.5 steps) stays a fraction.
double stepsOf(double seconds) {
  double steps = seconds * Mine::kStepsPerSecond;
  double whole = std::round(steps);
  return std::fabs(steps - whole) < 1e-3 ? whole : steps;
}

// A distance or size added up step by step in float misses a target that it
// reaches on paper by a hair (0.1 added thirty times falls short of 3), so
// coming this close counts as reaching it.
constexpr float kRoundingSlack = 1e-4f;

}  // namespace

void Mine::start() {
  GameObject& o = gameObject();
  startPos_ = newPos_ = o.position().xy();
  // The head start only shifts where the drift is computed from; the mine
  // itself stays where it was placed until the first step moves it.
  if (xMove > 0) newPos_.x += static_cast<float>(startOffset);
  if (yMove > 0) newPos_.y += static_cast<float>(startOffset);
  startscale_ = newscale_ = o.localScale();

  body_ = o.get<Rigidbody2D>();
  sprite_ = o.get<SpriteRenderer>();
  if (sprite_) spriteAlpha_ = sprite_->color.a;
  colliders_ = o.getAll<Collider2D>();

  blinks_ = an > 0 || aus > 0;
  double offSteps = stepsOf(aus);
  // The mine comes back on when the step counter hits the off time exactly;
  // a fractional off time is never hit, so such a mine stays off for good.
  switchesOnAgain_ = offSteps == std::floor(offSteps);
  onAtStep_ = static_cast<int>(offSteps);
  cycleSteps_ = static_cast<float>(stepsOf(static_cast<double>(an) + aus));
}

void Mine::update() { oscillate(engine().time().time); }

void Mine::oscillate(double clock) {
  // A mine with no x swing and a negative y range does not swing at all.
  if (!swings()) return;
  // Starting again from the placed point every frame is what makes a
  // swinging mine ignore its drift.
  newPos_ = swingAt(clock);
  moveTo(newPos_);
}

Vec2 Mine::swingAt(double clock) const {
  Vec2 p = startPos_;
  double v = clock * speed;
  if (xRange > 0) {
    p.x = static_cast<float>(startPos_.x + pingPong(v, xRange) - xRange * 0.5);
  } else if (xRange < 0) {
    double range = -xRange;
    p.x = static_cast<float>(startPos_.x - pingPong(v, range) + range * 0.5);
  }
  if (yRange > 0) {
    p.y = static_cast<float>(p.y + pingPong(v, yRange) - yRange * 0.5);
  } else if (yRange < 0) {
    double range = -yRange;
    p.y = static_cast<float>(p.y + range * 0.5 - pingPong(v, range));
  }
  return p;
}

void Mine::fixedUpdate() {
  float s = speed / kStepsPerSecond;
  GameObject& o = gameObject();

  // Both axes share one direction. Within a step both move the way the step
  // began with, and an axis that reaches its turning point turns both for the
  // next step: were the second axis to follow a turn of the first in the same
  // step, the two would slip apart a little at every turn until one of them
  // shrank to nothing.
  bool growing = bigger_;
  if (scalex > 0) {
    pulse(newscale_.x, startscale_.x, scalex, growing, s);
    o.setLocalScale(newscale_);
  }
  if (scaley > 0) {
    pulse(newscale_.y, startscale_.y, scaley, growing, s);
    o.setLocalScale(newscale_);
  }

  const bool drifts = xMove != 0 || yMove != 0;
  if (xMove != 0) drift(newPos_.x, startPos_.x, xMove, s);
  if (yMove != 0) drift(newPos_.y, startPos_.y, yMove, s);
  // A body that drifts and turns gets its new pose in one go: Box2D then
  // moves its shapes once a step, not once for the place and again for the
  // turn.
  if (drifts && rotate != 0 && body_) {
    body_->setPose(newPos_, o.rotation() + rotate);  // wakes it, as a move does
  } else {
    if (drifts) moveTo(newPos_);
    if (rotate != 0) turnBy(rotate);
  }

  if (blinks_) blink();
}

// A mine with a body moves through it, as Box2D wants a kinematic body
// moved: the physics engine then has nothing to look up before its step.
void Mine::moveTo(Vec2 p) {
  if (body_) {
    body_->setPosition(p);
    body_->wakeUp();
  } else {
    gameObject().setPosition(p);
  }
}

void Mine::turnBy(float degrees) {
  GameObject& o = gameObject();
  if (body_) {
    body_->setRotation(o.rotation() + degrees);
    body_->wakeUp();
  } else {
    o.setLocalRotation(o.localRotation() + degrees);
  }
}

void Mine::pulse(float& scale, float startScale, float amplitude, bool growing, float step) {
  if (growing) {
    scale += step;
    if (scale - startScale >= amplitude - kRoundingSlack) bigger_ = false;
  } else {
    scale -= step;
    if (scale - startScale <= kRoundingSlack) bigger_ = true;
  }
}

void Mine::drift(float& pos, float startPos, int length, float step) const {
  // One way only: after `length` the mine jumps back to its placed point.
  if (length > 0) {
    float a = pos + step;
    pos = a - startPos >= static_cast<float>(length) - kRoundingSlack ? startPos : a;
  } else {
    float a = pos - step;
    pos = a - startPos <= static_cast<float>(length) + kRoundingSlack ? startPos : a;
  }
}

void Mine::blink() {
  if (exploded_) return;  // a blown-up mine must not come back on
  ++timer_;
  if (switchesOnAgain_ && timer_ == onAtStep_) switchTo(true);
  // The placed state lasts until the first full cycle; from then on the
  // cycle starts with the off time.
  if (static_cast<float>(timer_) >= cycleSteps_) {
    timer_ = 0;
    switchTo(false);
  }
}

void Mine::switchTo(bool on) {
  on_ = on;
  if (sprite_) sprite_->color.a = on ? spriteAlpha_ : 0;
  // Every collider of the mine goes, whatever its shape: a switched-off mine
  // cannot be touched.
  for (Collider2D* c : colliders_) c->setEnabled(on);
  // A resting lander falls asleep, and two sleeping bodies never start a
  // contact: the mine wakes up so that coming back on over a parked lander
  // still blows up.
  if (on && body_) body_->wakeUp();
}

void Mine::explode() {
  if (exploded_) return;
  exploded_ = true;
  switchTo(false);
  GameObject& o = gameObject();
  if (GameObject* effect = o.child(kExplosionChild)) effect->setActive(true);
  float delay = 0;
  if (auto* sound = o.get<AudioSource>()) {
    sound->play();
    delay = sound->clipLength();
  }
  scene().destroy(o, delay);
}

}  // namespace orbitrek
