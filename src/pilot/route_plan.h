#pragma once
// The pilot's plan for a level: from where the lander is, through every coin
// still hanging, by way of the fuel cans the tank will need (and a shield
// before a way past a mine), to a point over
// the target platform from which it sinks onto the mark. Worked out from
// the scene alone (planRoute), once; the follower (pilot.h) flies it.

#include <string>
#include <vector>

#include "platform/vec.h"

namespace orbitrek {

class GameObject;
class Player;
class Scene;

enum class GoalKind { Coin, Fuel, Repair, Shield, Turbo, Approach };

// A point the lander flies through. `speed` is the most it should fly on
// the way there (slower near walls), `harmful` says the way crosses
// something that hurts, which the follower crosses fast and shielded.
struct Waypoint {
  Vec2 at;
  float speed = 0;
  bool harmful = false;
  bool mine = false;  // the way crosses a mine's path: a shield helps
};

struct Goal {
  GoalKind kind;
  Vec2 at;
  size_t waypoint;     // the waypoint at which it is reached
  float fuelUsed = 0;  // the fuel the plan expects to have burnt by then
};

struct RoutePlan {
  std::vector<Waypoint> waypoints;
  std::vector<Goal> goals;
  Vec2 target;            // where the lander rests on the middle of the target platform
  float approachTop = 0;  // the top of the approach zone over it
  std::string fault;      // empty when every goal could be reached
};

// How the lander flies, as its Player and body say.
struct LanderFacts {
  float mass = 1;
  float weight = 0;  // mass × gravity × gravity scale
  float powery = 0;  // main engine force
  float powerx = 0;  // steering force
  float drag = 0;    // the body's linear damping
  float fuel = 0;
  float fuelMax = 0;
  int health = 0;  // the hull
  int healthMax = 0;
  int shields = 0;  // in stock
  // How much more fuel the flight has burnt so far than the plan expected:
  // the estimates are scaled by it.
  float fuelScale = 1;
};

// The facts of the lander a Player flies, as they are now.
LanderFacts landerFacts(const Player& player);
// The hull is worn enough to be mended first (a wreck cannot be).
bool hullWorn(const LanderFacts& facts);
// The lander's weight takes half its main engine or more: it has few steps
// to spare for steering, and a turbo helps it most.
bool barelyHovers(const LanderFacts& facts);

const char* goalName(GoalKind kind);

// Plans from the lander's position in the scene as it is now.
RoutePlan planRoute(const Scene& scene, const GameObject& lander, const LanderFacts& facts);

}  // namespace orbitrek
