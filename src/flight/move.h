#pragma once
// The flight control of a lander: every physics step it turns touches (or
// the keyboard axes) into an upward thrust or a sideways push with tilt,
// burns fuel, switches the flames and the engine sound, runs the timers of
// shields, turbos and hazards, and notices when the lander is lost. All the
// flight state it works on lives in the Player on the same object.
//
// Thrust always acts along the world axes; the tilt is only for the look,
// is limited, and levels itself out. Thrust against the current motion is
// stronger, by a factor growing with the speed and the brake upgrade.

#include "flight/lander_parts.h"
#include "platform/audio.h"
#include "platform/component.h"
#include "platform/physics.h"
#include "platform/vec.h"

namespace orbitrek {

class Player;

// The factor thrust against the motion is multiplied by: 1 % of the speed
// per brake level more.
float brakeBoost(float velocity, int levelSteuerung);

class Move : public Component {
 public:
  // --- Fields, in their declared order ---
  Rigidbody2D* rigid = nullptr;   // the lander body
  Player* player = nullptr;       // the Player of the same lander object
  GameObject* Werbung = nullptr;  // not used
  float turboBoost = 0;           // not used
  int timerTod = 0;               // steps since tank or hull ran out; -1 once lost
  AudioSource* duese = nullptr;   // the engine sound
  Vec3 posAlt;                    // position at start-up; not used further
  int lander = 0;                 // "Lander" as read (0 stays 0)
  int LinksRechts = 0;            // non-zero: left and right swapped

  void start() override;
  void update() override;
  void fixedUpdate() override;

 private:
  enum TouchState { kNone = 0, kLeft = 1, kRight = 2, kBoth = 3 };

  TouchState touchState() const;
  void controls(float turbo);
  void upwardThrust(float turbo);
  void pushRight(float turbo);
  void pushLeft(float turbo);
  void noPush();
  void idle();
  void lossSequence();
  void burnFuel();
  void showFlames(bool main, bool left, bool right);
  void stopEngineSound();
  float rotation() const;
  void setRotation(float degrees);

  LanderParts parts_;  // resolved at start
};

}  // namespace orbitrek
