// Earth's levels 2 to 6 go through the checks of every planet's levels (see
// planet_levels.h), and what each brings in acts where it is drawn.

#include <gtest/gtest.h>

#include "planet_levels.h"

namespace orbitrek::test {
namespace {

const PlanetLevel kLevels[] = {
    {kPlanetEarth,
     902,
     7,
     "Turbo",
     {{3.5, 1.0},
      {9.4, -0.5},
      {9, -2.4},
      {12.5, 2.5},
      {16, 1.6},
      {19, 0.5},
      {21.5, -2.2},
      {21.5, 0.5},
      {25, 0.5},
      {29, 2.2}}},
    {kPlanetEarth,
     903,
     8,
     "Gravity",
     {{4, 1.4},
      {8, 2.0},
      {11, 0.5},
      {11, -2.0},
      {12.5, -4.1},
      {12.5, 0},
      {17, 1.8},
      {21, 1.0},
      {23.5, -1.2},
      {25, -0.2},
      {25, 1.9},
      {29.5, 1.8},
      {33, 2.2}}},
    {kPlanetEarth,
     904,
     8,
     "HoehleDach",
     {{4, 1.0},
      {9, 1.6},
      {12.5, -1.5},
      {15, -2.2},
      {18, -2.4},
      {21.2, -2.2},
      {21.2, -1.2},
      {23.3, -2.4},
      {21.2, -1.5},
      {21.2, 1.5},
      {28, 2.0},
      {31.5, 1.8},
      {34.5, -1.4},
      {34.5, 2.2},
      {39.5, 2.2},
      {39.5, 1.8}}},
    {kPlanetEarth,
     905,
     8,
     "Schaden",
     {{4, 1.2},
      {10, 2.2},
      {15.5, -2.7},
      {18.5, -0.5},
      {20.5, 2.6},
      {27, 2.0},
      {27, -0.6},
      {28.5, -2.4},
      {31, -1.0},
      {35, 2.6},
      {41.5, -1.0},
      {44, 2.0}}},
    {kPlanetEarth, 906, 9, "Laser", {{4, 1.0},     {8, -1.8},    {12, 2.4},    {14.5, 1.6},
                                     {15.8, -1.0}, {16.3, -2.3}, {18.5, -2.5}, {20.8, -2.4},
                                     {20.8, 0},    {25, 2.7},    {27, 2.0},    {30, -1.6},
                                     {30, 1.8},    {32, 1.8},    {32, -1.6},   {32, 2.0},
                                     {37, 2.6},    {43, -1.3},   {43, 2.0},    {46, 2.2}}},
};

// Where the lander meets what each level brings in: scaled and turned objects
// act over the shape they are drawn with.
TEST(EarthLevelEncounters, EachNewThingActsWhereItIsDrawn) {
  expectEncounters(kPlanetEarth,
                   {
                       {902, {6, 1.8}, 2, turbosInStock(1), "turbo pickup"},
                       {902, {18.5, 2.8}, 2, shieldsInStock(1), "shield pickup"},
                       {903, {12, -1.0}, 2, windUp(0.15f), "canyon updraft"},
                       {903, {24, -0.5}, 2, windAlong(-0.6f), "head wind"},
                       // Set down on the cave roof from just above it.
                       {904, {16, 0.6}, 40, hullAt(25), "cave roof"},
                       {905, {15.5, -2.6}, 2, inDamage(), "damage zone"},
                       // The upright laser reaches well above where a flat one would end.
                       {906, {31, 0.6}, 2, laserOn(1), "laser gate"},
                       {906, {17.1, -1.4}, 2, laserOn(1), "valley laser's end"},
                       // The valley laser is shortened to 3.2 units: beyond its end is open air.
                       {906, {16.4, -1.4}, 2, laserOn(0), "past the valley laser"},
                   });
}

INSTANTIATE_TEST_SUITE_P(Earth, PlanetLevels, testing::ValuesIn(kLevels),
                         [](const auto& info) { return sceneOf(info.param); });

}  // namespace
}  // namespace orbitrek::test
