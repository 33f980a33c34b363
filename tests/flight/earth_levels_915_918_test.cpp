// Earth's last levels: the hazards met before now stand together around
// each coin, in tight caves and with little room to drift, yet every coin
// can be taken within the coin time and the target is landed with each
// lander. Each goes through every check of planet_levels.h.

#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "planet_levels.h"

namespace orbitrek::test {
namespace {

const PlanetLevel kLevels[] = {
    // A disturbance lid and a mine frame the way into the first valley; a low
    // gallery with a laser hanging from its roof, a mine at its way out.
    {kPlanetEarth, 915, 9, "LaserZapfen", {{4, 1.2},     {14.8, 1.2}, {14.8, -2.4}, {13.2, -2.5},
                                           {14.8, -2.4}, {14.8, 1.2}, {21, 1.8},    {25.6, 1.2},
                                           {25.6, -2.4}, {28, -2.4},  {32, -2.4},   {34.9, -2.4},
                                           {34.9, 1.2},  {41, 2.0},   {47.5, 1.2},  {47.5, -1.5},
                                           {47.5, 1.2},  {53, 1.2},   {55, 0.4},    {60, 0.6}}},
    // The longest: two laser gates with a coin in each gap, a head wind in the
    // first; a gallery over a disturbance patch, a sweeping mine over a down
    // draught, and a coin under an overhang behind a swinging mine.
    {kPlanetEarth, 916, 10, "GegenwindTor", {{4, 1.0},     {10, 2.1},    {12.5, 2.0}, {14.8, 1.2},
                                             {14.8, -2.1}, {17, -2.1},   {21, -2.1},  {23.2, -2.1},
                                             {23.2, 1.2},  {28, 1.8},    {32.6, 1.4}, {32.6, -1.8},
                                             {33.1, -1.8}, {32.6, -1.6}, {32.6, 1.4}, {39, 1.0},
                                             {44, 0.9},    {53, 1.0},    {53, -2.5},  {58.5, -2.5},
                                             {53, -2.5},   {53, 1.0},    {65, 1.0},   {71, 0.4}}},
    // A closed cave entered through a narrow shaft in its roof, a laser hanging
    // inside; a disturbance zone between two coins with a head wind pushing
    // towards it; a gate of two mines beside a coin in a narrow valley.
    {kPlanetEarth,
     917,
     9,
     "HoehleDeckeRechts",
     {{4, 1.0},    {13.1, 1.2}, {13.1, -2.5}, {10, -2.6},   {13.1, -2.6}, {18, -2.6},  {13.1, -2.6},
      {13.1, 1.4}, {23, 1.6},   {28.5, 1.2},  {28.5, -2.2}, {28.5, 1.2},  {33.5, 1.2}, {33.5, -2.2},
      {33.5, 1.2}, {41.3, 1.0}, {41.3, -1.4}, {41.3, 1.0},  {47, 0.8},    {51, 0.2}}},
    // Earth's last: a laser gate with a coin in its gap, a closed cave through a
    // shaft with a hanging laser and a head wind, a mine gate under a
    // disturbance lid; it leads back to the level select.
    {kPlanetEarth,
     918,
     8,
     "GegenwindHoehle",
     {{4, 1.0},
      {8, 2.3},
      {10, 2.0},
      {14.5, 1.4},
      {14.5, -2.6},
      {12.5, -2.6},
      {14.5, -2.6},
      {19.5, -2.6},
      {14.5, -2.6},
      {14.5, 1.4},
      {23, 1.4},
      {27.6, 1.2},
      {27.6, -1.6},
      {27.6, 1.2},
      {33, 1.4},
      {38.5, 0.4}}},
};

INSTANTIATE_TEST_SUITE_P(Earth915To918, PlanetLevels, testing::ValuesIn(kLevels),
                         [](const auto& info) { return sceneOf(info.param); });

// Where the lander meets what these levels bring in: the short lasers hanging
// from cave roofs end where they are drawn, the disturbance zones and winds
// act over their scaled shapes.
TEST(EarthLevels915To918Encounters, EachNewThingActsWhereItIsDrawn) {
  expectEncounters(kPlanetEarth,
                   {
                       {915, {30, -1.55}, 2, laserOn(1), "hanging laser"},
                       {915, {30, -2.4}, 2, laserOn(0), "beneath the hanging laser"},
                       {915, {11.6, -1.2}, 2, disturbed(1), "valley lid"},
                       {915, {13.2, -2.5}, 2, disturbed(0), "beside the lid"},
                       {916, {10, 2.1}, 2, windAlong(-0.5f), "head wind in the laser gap"},
                       {916, {19, -2.1}, 2, disturbed(0), "above the disturbance patch"},
                       {917, {31, -0.6}, 2, disturbed(1), "zone between coins"},
                       {917, {15.5, -2.6}, 2, laserOn(0), "beneath the cave laser"},
                       {918, {18.5, -2.6}, 2, windAlong(-0.5f), "head wind in the cave"},
                   });
}

}  // namespace
}  // namespace orbitrek::test
