#pragma once
// Where the level's mines will be, and how big, a while from now. A mine's
// swing follows the game clock, its drift and its pulsing the physics
// steps, all of it set in the scene: so the pilot can time a crossing of a
// mine field instead of dodging in it. Blinking is not counted on: a mine
// is taken as switched on all the time.

#include <vector>

#include "platform/vec.h"

namespace orbitrek {

class Mine;
class Scene;

class MineForecast {
 public:
  // The live mines of the scene as they are at game clock `clock`.
  MineForecast(const Scene& scene, double clock);

  bool empty() const { return mines_.empty(); }
  // The least room between the lander, a box of half size `half` around
  // `at`, and any mine `seconds` from now (below 0: they touch).
  float roomAt(Vec2 at, Vec2 half, float seconds) const;

 private:
  struct Ahead {
    bool swings = false;
    const Mine* mine = nullptr;  // for its swing
    Vec2 now;                    // centre at the time of the forecast
    Vec2 start;                  // placed point, where a drift jumps back to
    Vec2 driftPerStep;
    Vec2 driftLength;  // signed length of the drift along each axis; 0: none
    float radius = 0;  // reach of its collider at scale 1
    float scale = 1;   // largest scale now
    // Pulsing: size added a step, the most added, the placed size, and
    // where in its up (0 to amplitude) and down (to twice it) it is now.
    float pulseStep = 0, pulseAmplitude = 0, pulseBase = 1, pulsePhase = 0;
  };
  Vec2 centreAt(const Ahead& m, float seconds) const;
  float scaleAt(const Ahead& m, float seconds) const;

  double clock_;
  std::vector<Ahead> mines_;
};

}  // namespace orbitrek
