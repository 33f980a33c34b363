// Earth's levels 7 to 10 go through the checks of every Earth level (see
// earth_levels.h): each loads whole, leads on to the next, keeps its coins in
// open air, is landed by the autopilot and flown through every coin in time
// with every lander.

#include <gtest/gtest.h>

#include <string>

#include "earth_levels.h"
#include "flight_world.h"

namespace orbitrek::test {
namespace {

const EarthLevel kLevels[] = {
    // Two disturbance zones hang over the valley coins: each valley is entered
    // and left beside its zone, beneath it.
    {907, 9, "Stoerung",
     {{4, 1.0}, {7.5, -1.8}, {13, 2.4}, {16.5, 1.0}, {17.6, -2.1}, {19.5, -2.3}, {21.6, -2.1},
      {22, 1.4}, {26, 2.6}, {29.5, 1.6}, {31, -1.4}, {32.5, -1.6}, {35, -1.4}, {35.5, 1.5},
      {39, 2.6}, {46, -1.2}, {50.5, 1.0}, {52, 2.2}}},
    // A low cave tunnel with a stalactite at its middle, then a rock block
    // over the last valley's coin: both passed sideways, close to the floor.
    {908, 9, "HoehleTunnel",
     {{4, 1.2}, {9, 1.8}, {12.5, -1.0}, {13.5, -2.2}, {17, -2.3}, {20, -2.35}, {23.5, -2.2},
      {24, 1.5}, {28, 1.8}, {31.5, 0.5}, {34, -1.4}, {37, 1.2}, {41, 2.0}, {44.5, -1.2},
      {45.2, -2.2}, {47, -2.3}, {48.8, -2.2}, {49.5, -1.0}, {52, 1.2}, {55, 2.0}}},
    // Mines swing beside or above three coins, a head wind blows over the
    // mesa and a downdraft fills the shaft that has to be climbed out of.
    {909, 10, "Fallwind",
     {{4, 0.8}, {7, -1.0}, {8, -2.0}, {7.8, 0.2}, {13, 1.0}, {15.2, -0.2}, {16, -1.8}, {18, -2.0},
      {20.8, -2.0}, {21, 0.5}, {25.5, 1.9}, {28.5, 2.1}, {33, 0.5}, {34.5, -1.5}, {37, -2.3},
      {37, 0.9}, {40.5, 1.6}, {43, 1.6}, {46.5, -0.8}, {51, -1.8}, {53.6, -1.2}, {54.2, 1.5},
      {57, 1.2}, {59, 2.2}}},
};

INSTANTIATE_TEST_SUITE_P(Earth907To910, EarthLevels, testing::ValuesIn(kLevels),
                         [](const auto& info) { return sceneOf(info.param); });

}  // namespace
}  // namespace orbitrek::test
