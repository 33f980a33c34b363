// Earth's levels 7 to 10 go through the checks of every level (see
// planet_levels.h): each loads whole, leads on to the next, keeps its coins in
// open air, is landed by the autopilot and flown through every coin in time
// with every lander.

#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "planet_levels.h"

namespace orbitrek::test {
namespace {

const PlanetLevel kLevels[] = {
    // Two disturbance zones hang over the valley coins: each valley is entered
    // and left beside its zone, beneath it.
    {kPlanetEarth,
     907,
     9,
     "Stoerung",
     {{4, 1.0},
      {7.5, -1.8},
      {13, 2.4},
      {16.5, 1.0},
      {17.6, -2.1},
      {19.5, -2.3},
      {21.6, -2.1},
      {22, 1.4},
      {26, 2.6},
      {29.5, 1.6},
      {31, -1.4},
      {32.5, -1.6},
      {35, -1.4},
      {35.5, 1.5},
      {39, 2.6},
      {46, -1.2},
      {50.5, 1.0},
      {52, 2.2}}},
    // A low cave tunnel with a stalactite at its middle, then a rock block
    // over the last valley's coin: both passed sideways, close to the floor.
    {kPlanetEarth, 908, 9, "HoehleTunnel", {{4, 1.2},     {9, 1.8},     {12.5, -1.0}, {13.5, -2.2},
                                            {17, -2.3},   {20, -2.35},  {23.5, -2.2}, {24, 1.5},
                                            {28, 1.8},    {31.5, 0.5},  {34, -1.4},   {37, 1.2},
                                            {41, 2.0},    {44.5, -1.2}, {45.2, -2.2}, {47, -2.3},
                                            {48.8, -2.2}, {49.5, -1.0}, {52, 1.2},    {55, 2.0}}},
    // Mines swing beside or above three coins, a head wind blows over the
    // mesa and a downdraft fills the shaft that has to be climbed out of.
    {kPlanetEarth, 909, 10, "Fallwind", {{4, 0.8},     {7, -1.0},    {8, -2.0},    {7.8, 0.2},
                                         {13, 1.0},    {15.2, -0.2}, {16, -1.8},   {18, -2.0},
                                         {20.8, -2.0}, {21, 0.5},    {25.5, 1.9},  {28.5, 2.1},
                                         {33, 0.5},    {34.5, -1.5}, {37, -2.3},   {37, 0.9},
                                         {40.5, 1.6},  {43, 1.6},    {46.5, -0.8}, {51, -1.8},
                                         {53.6, -1.2}, {54.2, 1.5},  {57, 1.2},    {59, 2.2}}},
    // Laser gates leave a gap at cruising height, two lasers across the mouth
    // of a deep shaft leave one in the middle, and the only fuel lies in the
    // shaft: the longest Earth level yet, with little to spare.
    {kPlanetEarth, 910, 11, "LaserTorOben", {{4, 0.8},   {7.5, -1.3},  {11, 2.6},    {14, 2.6},
                                             {16, 2.6},  {22.5, -2.0}, {28, 0.6},    {34, 0.6},
                                             {34, -1.8}, {32, -2.3},   {36, -2.3},   {34, -1.8},
                                             {34, 0.8},  {43, 2.0},    {49.5, -1.4}, {51.5, 2.6},
                                             {54, 2.6},  {56, 2.6},    {57.5, -1.2}, {58.5, -2.0},
                                             {60, -2.0}, {61.6, -2.0}, {62.3, -1.2}, {63, 1.5},
                                             {66, 2.2}}},
};

// Where the lander meets what these levels bring in, held still there for a
// couple of steps: scaled and turned objects act over the shape they are
// drawn with, and the gaps they leave are really open.
TEST(EarthLevels907To910Encounters, EachNewThingActsWhereItIsDrawn) {
  expectEncounters(kPlanetEarth,
                   {
                       {907, {19.5, 0.0}, 2, disturbed(1), "disturbance zone"},
                       // Scaled to half, the zone ends a unit above the valley coin.
                       {907, {19.5, -1.6}, 2, disturbed(0), "below the zone"},
                       {908, {18.5, -2.3}, 2, hullAt(50), "room beneath the stalactite"},
                       {908, {47, -2.3}, 2, hullAt(50), "room beneath the rock"},
                       {909, {27, 1.9}, 2, windAlong(-0.6f), "head wind over the mesa"},
                       {909, {37, -2.3}, 2, windUp(-0.3f), "downdraft in the shaft"},
                       {910, {14, 2.6}, 2, laserOn(0), "first gate's gap"},
                       {910, {14, 1.2}, 2, laserOn(1), "first gate's lower laser"},
                       {910, {14, 4.0}, 2, laserOn(1), "first gate's upper laser"},
                       {910, {34, -0.9}, 2, laserOn(0), "gap over the shaft"},
                       {910, {32.2, -0.9}, 2, laserOn(1), "shaft's left laser"},
                       {910, {35.8, -0.9}, 2, laserOn(1), "shaft's right laser"},
                       {910, {54, 2.6}, 2, laserOn(0), "second gate's gap"},
                       {910, {54, 1.2}, 2, laserOn(1), "second gate's lower laser"},
                   });
}

INSTANTIATE_TEST_SUITE_P(Earth907To910, PlanetLevels, testing::ValuesIn(kLevels),
                         [](const auto& info) { return sceneOf(info.param); });

}  // namespace
}  // namespace orbitrek::test
