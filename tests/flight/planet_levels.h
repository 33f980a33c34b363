#pragma once
// The checks every level of a planet goes through (the TEST_P cases of
// planet_levels_test.cpp): it loads whole with nothing missing, has one
// target platform, counts its coins as the display shows them, leads on to
// the next level (a planet's eighteenth back to the level select), keeps its
// coins in open air and its hazards away from the start, is landed by the
// autopilot and flown through every coin in its coin time with each of the
// four landers without upgrades (on Merkur, which has no coin timer and keeps
// the scene's title, through every coin without losing the lander; see
// mars_levels.h). A file of levels adds only its tables:
//
//   const PlanetLevel kMine[] = {{kPlanetMoon, 3, 6, "Turbo", {{4, 1}, ...}}};
//   INSTANTIATE_TEST_SUITE_P(Moon1To6, PlanetLevels, testing::ValuesIn(kMine),
//                            [](const auto& info) { return sceneOf(info.param); });
//
// and, for what its levels bring in, a table of encounters:
//
//   TEST(MoonEncounters, EachNewThingActsWhereItIsDrawn) {
//     expectEncounters(kPlanetMoon, {{3, {6, 1.8}, 2, turbosInStock(1), "turbo pickup"}});
//   }

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "flight_world.h"
#include "platform/vec.h"
#include "progress/planets.h"

namespace orbitrek::test {

struct PlanetLevel {
  int planet;
  int code;
  int coins;
  const char* introduces;  // what the level brings in: a tag, or an object's name
  // A way through every coin that keeps clear of the ground and the hazards,
  // ending above the approach to the target platform.
  std::vector<Vec2> coinRun;
};

inline std::string sceneOf(const PlanetLevel& l) { return "Level" + std::to_string(l.code); }
inline void PrintTo(const PlanetLevel& l, std::ostream* os) { *os << sceneOf(l); }

class PlanetLevels : public testing::TestWithParam<PlanetLevel> {};

// Where the lander meets what a level brings in: it is put at rest at `at`
// one frame after the start, left for `steps` physics steps, then checked.
// Scaled and turned objects must act over the shape they are drawn with,
// and the gaps they leave must be open.
struct Encounter {
  int code;
  Vec2 at;
  int steps;
  std::function<void(FlightWorld&)> check;
  const char* what;
};

inline void expectEncounters(int planet, const std::vector<Encounter>& cases) {
  for (const Encounter& c : cases) {
    SCOPED_TRACE("Level" + std::to_string(c.code) + " " + c.what);
    FlightWorld w({.scene = "Level" + std::to_string(c.code), .store = levelStore(planet, c.code)});
    w.step();
    w.holdStill(c.at);
    w.step(c.steps);
    c.check(w);
  }
}

// Checks for an encounter, for the things most levels bring in.
inline auto laserOn(int on) {
  return [on](FlightWorld& w) { EXPECT_EQ(w.player().laseraktiv, on); };
}
inline auto disturbed(int on) {
  return [on](FlightWorld& w) { EXPECT_EQ(w.player().stoerung, on); };
}
inline auto windAlong(float forward) {
  return [forward](FlightWorld& w) { EXPECT_FLOAT_EQ(w.player().forwardNebel, forward); };
}
inline auto windUp(float up) {
  return [up](FlightWorld& w) { EXPECT_FLOAT_EQ(w.player().gravityNebel, up); };
}
inline auto inDamage() {
  return [](FlightWorld& w) { EXPECT_GT(w.player().schadenAktiv, 0); };
}
inline auto turbosInStock(int n) {
  return [n](FlightWorld& w) { EXPECT_EQ(w.player().turbos, n); };
}
inline auto shieldsInStock(int n) {
  return [n](FlightWorld& w) { EXPECT_EQ(w.player().schilder, n); };
}
inline auto hullAt(int health) {
  return [health](FlightWorld& w) { EXPECT_EQ(w.player().health, health); };
}

}  // namespace orbitrek::test
