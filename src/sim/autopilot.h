#pragma once
// A simple pilot for headless runs (`--autopilot`): it flies the object
// tagged "Player" to the object tagged "ZielPlattform" through the keyboard
// axes, as a player would, and sets it down gently. Level checks use it to
// see that a level can be landed; it does not hunt coins.

namespace orbitrek {

class Engine;

class Autopilot {
 public:
  explicit Autopilot(Engine& engine) : engine_(engine) {}
  // Sets the axes for the coming frame.
  void steer();

 private:
  Engine& engine_;
};

}  // namespace orbitrek
