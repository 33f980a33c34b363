#pragma once
// The level as the pilot sees it: a grid over the scene in which every cell
// says how near the nearest solid thing is (ground, walls, caves, platforms)
// and how much harm waits there (mines over the whole way they swing, drift
// and pulse; lasers, damage and disturbance zones, drift zones too strong to
// fly against). Restart zones count as solid: the pilot never enters one.
// Built once from the scene's colliders, read many times by the planner.

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/vec.h"

namespace orbitrek {

class GameObject;
class Scene;

// What harms the lander in a cell, worst first when several overlap.
enum class Harm : uint8_t { None, Drift, Damage, Laser, Mine, Disturbance };

class FlightMap {
 public:
  static constexpr float kCell = 0.2f;
  // The lander (0.6 by 0.5) fits in a circle of this radius around its
  // centre; a cell nearer a solid than this is closed to it.
  static constexpr float kLanderRadius = 0.4f;
  // Beyond this distance from any solid the pilot flies at full speed.
  static constexpr float kFarFromSolid = 1.2f;

  // `lander` is left out of the map, and so are the pickups and the target
  // zones; `upwardForce` is the lander's main engine and `weight` the pull
  // of the planet on it, for judging the drift zones.
  FlightMap(const Scene& scene, const GameObject& lander, float upwardForce, float weight);

  int width() const { return width_; }
  int height() const { return height_; }
  bool inside(int cx, int cy) const { return cx >= 0 && cy >= 0 && cx < width_ && cy < height_; }
  int index(int cx, int cy) const { return cy * width_ + cx; }
  int cellX(float x) const { return static_cast<int>(std::floor((x - origin_.x) / kCell)); }
  int cellY(float y) const { return static_cast<int>(std::floor((y - origin_.y) / kCell)); }
  Vec2 centre(int cx, int cy) const {
    return {origin_.x + (cx + 0.5f) * kCell, origin_.y + (cy + 0.5f) * kCell};
  }

  // Distance from the cell's centre to the nearest solid, up to kFarFromSolid.
  float clearance(int i) const { return clearance_[i]; }
  bool open(int i) const { return clearance_[i] >= kLanderRadius; }
  Harm harm(int i) const { return harm_[i]; }
  // The cell lies in a drift that pushes sideways harder than the lander
  // can steer against.
  bool sidewaysDrift(int i) const { return sidewaysDrift_[i] != 0; }
  // Opens the cells around a point whatever lies there: a coin hung close
  // to a wall must still be reachable.
  void openAround(Vec2 at, float radius);

 private:
  void addSolid(const std::vector<Vec2>& outline, bool closed);
  void addHarm(const std::vector<Vec2>& outline, bool closed, float inflate, Harm harm);
  void addMine(const GameObject& mine);
  // Calls `mark(cell, distance)` for every cell whose centre lies within
  // `reach` of the shape (distance 0 inside a closed outline).
  template <class Mark>
  void rasterize(const std::vector<Vec2>& outline, bool closed, float reach, Mark mark);

  Vec2 origin_;
  int width_ = 0;
  int height_ = 0;
  std::vector<float> clearance_;
  std::vector<Harm> harm_;
  std::vector<unsigned char> sidewaysDrift_;
};

}  // namespace orbitrek
