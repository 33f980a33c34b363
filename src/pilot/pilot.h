#pragma once
// The game's own pilot: it plans a way through every coin of the level to
// the target platform (route_plan.h) and flies it through the inputs a
// player has, the keyboard axes and the shield and turbo keys, with the
// lander's real engines, gravity and drag, and sets the lander down gently
// on the mark. It times its way past mines from a forecast of them
// (mine_forecast.h). Plans once per scene (again when it is knocked far off
// its way, gets stuck, burns more fuel than planned or has its hull worn by
// a hit); every frame after that costs a few comparisons, and a crossing
// past mines is timed at its waypoints.
//
//   Pilot pilot(engine);
//   for (;;) { pilot.steer(); engine.runFrame(dt); }

#include <cstddef>
#include <string>
#include <vector>

#include "pilot/route_plan.h"

namespace orbitrek {

class Engine;
class Player;
class Rigidbody2D;

class Pilot {
 public:
  explicit Pilot(Engine& engine) : engine_(engine) {}

  // Sets the inputs for the coming frame.
  void steer();

  // The plan being flown; empty before the first level frame.
  const RoutePlan& plan() const { return plan_; }
  // The first plan made in this scene, from the scene as it started, and
  // how many plans the scene has needed (more after a knock off the way).
  const RoutePlan& firstPlan() const { return firstPlan_; }
  int plansMade() const { return plansMade_; }
  // The waypoint being flown to, and what the pilot is doing, for a report
  // of where a flight failed.
  size_t nextWaypoint() const { return next_; }
  std::string status() const;

 private:
  enum class Phase { Waiting, Route, Landing };

  bool replan(Player& player, Rigidbody2D& body);
  // Counts the fuel burnt; true when a goal was reached on more fuel than
  // planned and the rest of the plan is made afresh with the real rate.
  bool checkFuel(Player& player, Rigidbody2D& body);
  // True when a hit left the hull worn and the rest is planned afresh by
  // way of a repair kit.
  bool checkHull(Player& player, Rigidbody2D& body);
  // True when a pickup taken on the way was one the plan still means to
  // fetch further on (a can beside a coin, say), and the rest is planned
  // afresh without the detour.
  bool checkPickups(Player& player, Rigidbody2D& body);
  // A pickup is the goal at this waypoint.
  bool goalAt(size_t waypoint) const;
  void followRoute(Player& player, Rigidbody2D& body);
  void land(Player& player, Rigidbody2D& body);
  // The fastest the lander flies steadily in the direction `along` (unit).
  float steadySpeed(Vec2 along) const;
  // Works out when to set off from `p` across the legs past a mine that
  // start at the next waypoint, so that no mine meets the lander on them.
  void timeCrossing(Player& player, Rigidbody2D& body, Vec2 p, double now);

  // Thrust for the velocity wanted: flyByError fires the engine whose error
  // is the larger, flyByShares fires each engine in as many steps as it
  // takes against gravity and drag.
  void fly(Player& player, Rigidbody2D& body, Vec2 want, float deadband);
  void flyByError(Player& player, Rigidbody2D& body, Vec2 want, float deadband);
  void flyByShares(Player& player, Rigidbody2D& body, Vec2 want);

  Engine& engine_;
  size_t loadsSeen_ = 0;
  Phase phase_ = Phase::Waiting;
  RoutePlan plan_;
  RoutePlan firstPlan_;
  int plansMade_ = 0;
  size_t next_ = 1;
  int stepsSinceProgress_ = 0;
  float bestDistance_ = 0;
  float upThrust_ = 0;    // acceleration of the main engine
  float sideThrust_ = 0;  // acceleration of the steering thrust
  float gravity_ = 0;
  float drag_ = 0;
  bool barelyHovers_ = false;
  float upOwed_ = 0;  // steps of each engine asked for and not yet fired
  float sideOwed_ = 0;
  bool climbingOut_ = false;  // out of the approach zone, to enter it afresh
  // A timed crossing of mine legs: the lander holds at `hold` until the
  // game clock reads `departAt`.
  struct Crossing {
    bool planned = false;
    size_t waypoint = 0;  // the waypoint flown to when it was timed
    Vec2 hold;
    double departAt = 0;
  };
  Crossing crossing_;
  // Fuel burnt since the plan was made, against what the plan expected at
  // each goal reached.
  size_t nextGoal_ = 0;
  float fuelBurnt_ = 0;
  float lastFuel_ = 0;
  float fuelScale_ = 1;
  int lastHealth_ = 0;
  // What the lander holds, to notice a pickup taken.
  struct Holdings {
    int coinsLeft = 0;
    float fuel = 0;
    int health = 0;
    int shields = 0;
    int turbos = 0;
  };
  Holdings held_;
};

}  // namespace orbitrek
