// Earth's last levels: the hazards met before now stand together around
// each coin, in tight caves and with little room to drift, yet every coin
// can be taken within the coin time and the target is landed with each
// lander. Each goes through every check of earth_levels.h.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "earth_levels.h"
#include "flight_world.h"

namespace orbitrek::test {
namespace {

const EarthLevel kLevels[] = {
    // A disturbance lid and a mine frame the way into the first valley; a low
    // gallery with a laser hanging from its roof, a mine at its way out.
    {915, 9, "LaserZapfen",
     {{4, 1.2}, {14.8, 1.2}, {14.8, -2.4}, {13.2, -2.5}, {14.8, -2.4}, {14.8, 1.2}, {21, 1.8},
      {25.6, 1.2}, {25.6, -2.4}, {28, -2.4}, {32, -2.4}, {34.9, -2.4}, {34.9, 1.2}, {41, 2.0},
      {47.5, 1.2}, {47.5, -1.5}, {47.5, 1.2}, {53, 1.2}, {55, 0.4}, {60, 0.6}}},
};

INSTANTIATE_TEST_SUITE_P(Earth915To918, EarthLevels, testing::ValuesIn(kLevels),
                         [](const auto& info) { return sceneOf(info.param); });

}  // namespace
}  // namespace orbitrek::test
