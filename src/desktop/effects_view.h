#pragma once
// The effects of a flight, drawn over the world in the game's vector style:
// the explosion when the lander is lost (a flash, a fireball, debris flying
// apart, smoke, and a short shake of the main camera), a hit (sparks, and
// the lander flashing), the dust of a touchdown and the sparkle of a coin
// collected. They come from the notes the lander's Player keeps of what
// happened (flight/flight_effects.h) and age with the game's clock, so a
// paused game holds them where they are.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "desktop/painter.h"
#include "flight/flight_effects.h"

namespace orbitrek {

class Scene;
class Player;

class EffectsView {
 public:
  // Takes the notes that came since the last frame and forgets the effects
  // that are over. `now` is the game clock.
  void update(Scene& scene, double now);
  // Draws the running effects; the painter's transform maps world units to
  // the view's pixels.
  void draw(Painter& painter, double now, int planet) const;

  // How far the main camera is thrown off its place now, in world units.
  Vec2 shake(double now) const;
  // How strongly the lander lights up from a hit now, 0 to 1.
  float hitFlash(double now) const;
  int running() const { return static_cast<int>(running_.size()); }

 private:
  struct Running {
    FlightEffect note;
    float seed = 0;
  };
  void drawExplosion(Painter& p, const Running& e, float age) const;
  void drawHit(Painter& p, const Running& e, float age) const;
  void drawDust(Painter& p, const Running& e, float age, int planet) const;
  void drawSparkle(Painter& p, const Running& e, float age) const;

  std::vector<Running> running_;
  const Player* player_ = nullptr;
  size_t loads_ = 0;  // scene loads when player_ was taken
  uint64_t seen_ = 0;
  double lastHit_ = -1e9;
  double shakeFrom_ = -1e9;
  float shakeStrength_ = 0;
};

}  // namespace orbitrek
