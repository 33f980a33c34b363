#pragma once
// A mine: a hazard that can swing back and forth, drift one way and jump
// back, pulse in size, spin and blink. Every tuning value comes from the
// level scene. The lander blows it up on contact through "Explode".

#include <vector>

#include "platform/component.h"
#include "platform/vec.h"

namespace orbitrek {

class Collider2D;
class Rigidbody2D;
class SpriteRenderer;

class Mine : public Component {
 public:
  // The game's constants assume 50 physics steps per second: seconds become
  // steps and speeds become distances per step with this factor.
  static constexpr float kStepsPerSecond = 50;

  // Scene fields.
  float rotate = 0;  // degrees per physics step; 0 = no spin
  float xRange = 0;  // width of the swing along x; negative mirrors it; 0 = none
  float yRange = 0;  // the same along y
  float speed = 0;   // rate of swing, drift and pulsing
  float an = 0;      // seconds switched on per blink cycle
  float aus = 0;     // seconds switched off per blink cycle
  int xMove = 0;     // length of a one-way drift along x; the sign is the direction
  int yMove = 0;     // the same along y
  // Head start of the first lap along each positive drift axis; the scene
  // calls it "start", which C++ keeps for the start-up hook.
  int startOffset = 0;
  float scalex = 0;  // amplitude of the size pulsing along x; 0 or less = none
  float scaley = 0;  // the same along y

  void start() override;
  void update() override;
  void fixedUpdate() override;

  // The lander touched the mine: sprite and colliders go, the explosion
  // (child 0) shows, the mine's own sound plays, and the mine is removed
  // once that sound is over. A mine explodes only once.
  void explode();

  // State, readable by tests and by the lander's contact logic.
  int timer() const { return timer_; }
  bool switchedOn() const { return on_; }
  bool exploded() const { return exploded_; }
  Vec2 startPos() const { return startPos_; }
  // What lies ahead, for the pilot to time a crossing: whether the mine
  // swings with the game clock, and where its swing puts it at `clock`;
  // whether its pulsing grows in the next step.
  bool swings() const { return xRange != 0 || yRange > 0; }
  Vec2 swingAt(double clock) const;
  bool growing() const { return bigger_; }
  Vec2 startScale() const { return startscale_; }

 private:
  void oscillate(double clock);
  void moveTo(Vec2 p);
  void turnBy(float degrees);
  void pulse(float& scale, float startScale, float amplitude, bool growing, float step);
  void drift(float& pos, float startPos, int length, float step) const;
  void blink();
  void switchTo(bool on);

  int timer_ = 0;
  Vec2 startPos_;
  Vec2 newPos_;
  Vec2 startscale_{1, 1};
  Vec2 newscale_{1, 1};
  bool bigger_ = true;

  // The blink cycle in steps, worked out once the scene has set the fields.
  bool blinks_ = false;
  bool switchesOnAgain_ = false;  // the off time is a whole number of steps
  int onAtStep_ = 0;
  float cycleSteps_ = 0;

  bool on_ = true;
  bool exploded_ = false;
  Rigidbody2D* body_ = nullptr;  // kinematic, so that a moving mine meets a resting lander
  SpriteRenderer* sprite_ = nullptr;
  float spriteAlpha_ = 255;  // the placed opacity, given back when the mine switches on
  std::vector<Collider2D*> colliders_;
};

}  // namespace orbitrek
