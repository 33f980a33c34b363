// Pluto's levels 7 to 12 go through the checks of every level (see
// planet_levels.h): narrower passages, hazards side by side and longer ways,
// each flown through every coin in time and landed with every lander.

#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "planet_levels.h"

namespace orbitrek::test {
namespace {

const PlanetLevel kLevels[] = {
    // A field of ice blades that hurt: every coin lies down in a slot between
    // two of them, entered slowly from above; a shield waits in one slot.
    {kPlanetPluto, 107, 9, "Eisklinge1", {{3.5, 1},     {7.4, 2.8},   {7.4, -1.4},  {7.4, 2.8},
                                          {10.2, 2.8},  {10.2, -1.4}, {10.2, 2.8},  {13, 2.8},
                                          {13, -1.4},   {13, 2.8},    {15.8, 2.8},  {15.8, -1.4},
                                          {15.8, 2.8},  {18.6, 2.8},  {18.6, -1.4}, {18.6, 2.8},
                                          {21.4, 2.9},  {21.4, -1.4}, {21.4, 2.9},  {24.2, 2.8},
                                          {24.2, -1.4}, {24.2, 2.8},  {27, 2.8},    {27, -1.4},
                                          {27, 2.8},    {32, 1.6},    {36, 2}}},
    // The ice volcano: coins on its flanks, two cold vents that hurt on the
    // floor of its caldera with coins beside them, and a draught up its
    // throat that helps the climb out; fuel hangs in the draught.
    {kPlanetPluto, 108, 12, "Schaden", {{-3, 0.8},    {-7, -1.3},   {-3, 0.8},    {3, 0.8},
                                        {5, 1.0},     {11, 1.2},    {15, 3.3},    {18.3, 3.0},
                                        {19.4, -4.3}, {21.5, -2.9}, {24, -2.9},   {24, -4.3},
                                        {24, -2.4},   {26.5, -2.9}, {28.6, -2.9}, {28.6, -4.3},
                                        {28.6, -2.9}, {24, -2.4},   {24, -0.5},   {29.5, 3.2},
                                        {33, 3.3},    {37, 1.2},    {43.5, -0.5}, {43.5, -4.3},
                                        {43.5, -0.5}, {49, 1.4},    {55, 2.0}}},
    // Four laser fences across the glacier, each open only in a narrow gap
    // with a coin in it; between them coins down in the glacier's hollows,
    // one can of fuel for the long way, in the second hollow.
    {kPlanetPluto,
     109,
     14,
     "LaserTor1Unten",
     {{4.5, 0.8}, {10, -2.0},  {11.5, 3.0},  {14.5, 3.0},  {17.5, 3.0},  {22.5, -2.7},
      {24, -2.7}, {25, 3.0},   {28, 3.0},    {31, 2.0},    {31, -0.2},   {36.5, -2.3},
      {39, 3.0},  {42, 3.0},   {45.5, 2.0},  {45.5, -0.2}, {50.5, -2.9}, {53, 3.0},
      {56, 3.0},  {59.5, 2.0}, {59.5, -0.3}, {64.5, -1.7}, {69, 1.2},    {70, 2.0}}},
    // Banks of nitrogen fog float over the plain beyond the target: out
    // beneath them for the low coins, fuel at the far end, back above them
    // for the high ones, never through.
    {kPlanetPluto,
     110,
     13,
     "Stickstoffnebel1",
     {{6, 1.2},    {12, -0.5},  {18, 1.5},    {26.5, 1.0},  {27, -0.6}, {29, -1.05}, {31, -1.05},
      {33, -1.05}, {37, -0.85}, {39, -0.85},  {41, -0.85},  {45, -1.2}, {47, -1.2},  {49, -1.2},
      {53, -1.1},  {55, -1.1},  {57.5, -1.1}, {60.5, -0.2}, {58, 2.6},  {55, 2.6},   {47, 2.4},
      {39, 2.7},   {31, 2.5},   {27.5, 1.5},  {25, 2.0}}},
    // Two narrow shafts lead down through the ice to a gallery beneath the
    // plain whose roof hurts; a repair kit lies down there, and the
    // climb out of the second shaft is long.
    {kPlanetPluto,
     111,
     9,
     "Eisdecke",
     {{5, 1.0},
      {9.5, 0.3},
      {14, 0.3},
      {14, -3.5},
      {14, -7.3},
      {17.5, -7.3},
      {19.2, -7.3},
      {21, -7.3},
      {24.5, -7.3},
      {28, -7.3},
      {28, -4.0},
      {28, 0.5},
      {33, 1.0},
      {37, 1.5},
      {39, 2.0}}},
    // A crevassed glacier: every crevasse swallows a lander that sinks into
    // it and starts the level again, and a coin hangs low over each mouth;
    // pressure ridges between them, fuel on the last, short coin time.
    {kPlanetPluto,
     112,
     12,
     "Gletscherspalte1",
     {{4, 0.8},      {5.8, -0.45},  {7, -0.45},  {8.2, -0.45},  {10.8, -0.45}, {12, -0.45},
      {13.2, -0.45}, {14.1, 2.7},   {15.5, 2.7}, {16.9, 2.7},   {17.8, -0.45}, {19, -0.45},
      {20.2, -0.45}, {22.8, -0.45}, {24, -0.45}, {25.2, -0.45}, {26.1, 3.1},   {27.5, 3.1},
      {28.9, 3.1},   {29.8, -0.45}, {31, -0.45}, {32.2, -0.45}, {34.8, -0.45}, {36, -0.45},
      {37.2, -0.45}, {38.1, 2.5},   {39.5, 2.5}, {40.9, 2.5},   {41.8, -0.45}, {43, -0.45},
      {44.2, -0.45}, {49, 1},       {50, 2}}},
};

// The lander was put back on the start platform: the level began again.
auto restarted(bool yes) {
  return [yes](FlightWorld& w) {
    EXPECT_EQ(std::fabs(w.body().position().x) < 1, yes) << "at x " << w.body().position().x;
  };
}

// Where the lander meets what these levels bring in, held still there: the
// blades and the gallery's roof hurt, the slots and gaps between them are
// open, vents, draught and fog act over their scaled shapes, and a crevasse
// starts the level again.
TEST(PlutoLevels107To112Encounters, EachNewThingActsWhereItIsDrawn) {
  expectEncounters(kPlanetPluto,
                   {
                       {107, {6.0, 1.75}, 40, hullAt(25), "set down on an ice blade"},
                       {107, {7.4, -1.4}, 2, hullAt(50), "room in a slot"},
                       {108, {21.5, -4.4}, 2, inDamage(), "cold vent"},
                       {108,
                        {24, -4.3},
                        2,
                        [](FlightWorld& w) { EXPECT_EQ(w.player().schadenAktiv, 0); },
                        "between the vents"},
                       {108, {24, -1.0}, 2, windUp(0.2f), "draught up the throat"},
                       {109, {14.5, 3.0}, 2, laserOn(0), "first fence's gap"},
                       {109, {14.5, 1.0}, 2, laserOn(1), "first fence below the gap"},
                       {109, {56, 4.5}, 2, laserOn(1), "last fence above the gap"},
                       {110, {31, 0.6}, 2, disturbed(1), "fog bank"},
                       {110, {31, -1.05}, 2, disturbed(0), "beneath the fog bank"},
                       {110, {31, 2.5}, 2, disturbed(0), "above the fog bank"},
                       {111, {21, -0.1}, 40, hullAt(25), "set down on the gallery's roof"},
                       {111, {21, -7.3}, 2, hullAt(50), "room in the gallery"},
                       {112, {7, -3.0}, 2, restarted(true), "down a crevasse"},
                       {112, {7, -0.45}, 2, restarted(false), "low over its mouth"},
                   });
}

INSTANTIATE_TEST_SUITE_P(Pluto107To112, PlanetLevels, testing::ValuesIn(kLevels),
                         [](const auto& info) { return sceneOf(info.param); });

}  // namespace
}  // namespace orbitrek::test
