// Pluto's first six levels go through the checks of every level (see
// planet_levels.h) with the weakest engines of all: each loads whole, leads
// on to the next, keeps its coins in open air, is landed by the autopilot and
// flown through every coin in time with every lander.

#include <gtest/gtest.h>
#include <string>

#include "planet_levels.h"

namespace orbitrek::test {
namespace {

const PlanetLevel kLevels[] = {
    // A nitrogen-ice plain: coins in long slow waves over it, a first can of
    // fuel on the way and a long approach to the target.
    {kPlanetPluto,
     101,
     7,
     "Fuel",
     {{5, 2.2},
      {10.5, -0.3},
      {16, 3.0},
      {23.5, 0.2},
      {26.8, 1.6},
      {30, 3.2},
      {36.5, -0.2},
      {41.5, 2.2},
      {44, 2.2}}},
    // Water-ice mountains: coins deep in the valleys and over the peaks, a
    // turbo on the first steep climb.
    {kPlanetPluto,
     102,
     7,
     "Turbo",
     {{3, 0.5},
      {5, -2.9},
      {6, -2.9},
      {7.7, -1.0},
      {8.2, 3.4},
      {11, 3.4},
      {13.2, 1.6},
      {16, -3.9},
      {17.5, 2.0},
      {21.5, 4.0},
      {23.5, 2.0},
      {27.5, -1.9},
      {30.5, 2.8},
      {33, 3.0},
      {37, 2.2},
      {39, 3.0}}},
    // The great glacier basin: down to its floor and up again for each coin,
    // a platform to rest on down there, fuel on the floor two thirds along.
    {kPlanetPluto,
     103,
     12,
     "Rastplattform",
     {{3, 0.3},
      {7.5, -2.5},
      {11.5, -6.5},
      {15.5, 0.8},
      {20, -7.4},
      {24.5, -1.0},
      {28.5, -7.4},
      {34, 1.5},
      {38.5, -7.3},
      {39.6, -7.4},
      {43, -1.5},
      {47, -6.2},
      {51, -0.5},
      {54.5, 1.6},
      {56, 2.0}}},
    // The dark highlands: mines hang over the low passes between the hills,
    // taken beneath them; fuel in the last valley.
    {kPlanetPluto, 104, 10, "Mine", {{3, 0.3},    {5.5, -1.9},  {8.5, 0.5},   {10.5, 2.0},
                                     {13.5, 0.5}, {14.5, -2.6}, {18, -2.6},   {19.5, 0.5},
                                     {22, 2.6},   {24.5, 0.3},  {26, -1.8},   {30, -1.8},
                                     {31.5, 1.0}, {34, 1.8},    {34, 2.6},    {36.5, 0.5},
                                     {39, -2.3},  {43, -2.3},   {44.5, -0.5}, {47, 2.8}}},
    // An ice cave under an arch whose walls hurt, a chamber in its roof and a
    // repair kit inside, then up a cliff to the target.
    {kPlanetPluto,
     105,
     8,
     "Eishoehle",
     {{3, 0.8},
      {5, 1.2},
      {9, -1.2},
      {10.5, -1.6},
      {13.5, -1.6},
      {17, -1.5},
      {19, -1.3},
      {20.5, 0.1},
      {22, -1.4},
      {22.5, -1.6},
      {25, -1.6},
      {29, -1.7},
      {31.5, -2.0},
      {34, -2.4},
      {36.5, 1.6},
      {39, 1.6},
      {41.5, 4.5}}},
    // Cliffs: ledges down into a canyon, an updraft along its far wall that
    // helps the climb out, a side wind in the second gorge.
    {kPlanetPluto,
     106,
     10,
     "Aufwind",
     {{3, 0.3},
      {6.6, -1.0},
      {6.6, -2.4},
      {8.2, -4.0},
      {8.2, -5.4},
      {10.5, -7.9},
      {13, -5.0},
      {13, -1.0},
      {13, 3.4},
      {17.5, 3.4},
      {22, 3.4},
      {24.5, 2.8},
      {26.5, -5.3},
      {30, -3.0},
      {32.5, 2.0},
      {34.5, 2.2},
      {37, 2.5}}},
};

// Where the lander meets what these levels bring in, held still there: the
// pickups count, the cave's roof hurts from above and leaves room beneath,
// the winds blow over their scaled shapes.
TEST(PlutoLevels101To106Encounters, EachNewThingActsWhereItIsDrawn) {
  expectEncounters(
      kPlanetPluto,
      {
          {102, {7.7, -1.0}, 2, turbosInStock(1), "turbo on the climb out of the first valley"},
          {104, {28, -0.5}, 2, hullAt(0), "mine over the low pass"},
          {104, {28, -1.9}, 2, hullAt(50), "beneath that mine, on the way through"},
          {105, {20.5, 4.5}, 40, hullAt(25), "set down on the cave's roof"},
          {105, {20.5, 0.1}, 2, hullAt(50), "room in the cave's chamber"},
          {106, {13, -1.0}, 2, windUp(0.2f), "updraft along the canyon wall"},
          {106, {10.5, -7.9}, 2, windUp(0.0f), "canyon floor beside the updraft"},
          {106, {28.2, -4.5}, 2, windAlong(0.4f), "wind in the second gorge"},
      });
}

INSTANTIATE_TEST_SUITE_P(Pluto101To106, PlanetLevels, testing::ValuesIn(kLevels),
                         [](const auto& info) { return sceneOf(info.param); });

}  // namespace
}  // namespace orbitrek::test
