// Mars' last levels, each flown under Mars' sky and under Merkur's: up a
// volcano's terraces on thermals, through a lava tube of swelling mines,
// down a canyon with a wind each way, into an ice cave beside a geyser,
// around a great crater, and the way home past everything met before.

#include <gtest/gtest.h>

#include "mars_levels.h"
#include "planet_levels.h"

namespace orbitrek::test {
namespace {

const PlanetLevel kLevels[] = {
    // Terraces up the flank of a volcano to the target on the caldera rim, thermals rising over
    // the flank, a crust of lava in the caldera with two coins over it.
    {kPlanetMars, 213, 7, "Thermik", {{0, 0.8},    {-4, 0.8},   {-4, 0.2},  {-1, 1},    {5, 1.4},
                                      {6, 1.6},    {6, 2.7},    {7.8, 2.7}, {9.2, 2.8}, {9.2, 3.9},
                                      {10.8, 3.9}, {10.8, 7.4}, {8, 7.6},   {8, 9},     {8, 7.4},
                                      {16, 7.4},   {16, 5},     {23.5, 5},  {24, 1.9},  {25, 2.4},
                                      {26, 1.9},   {26, 5},     {21, 6},    {20.3, 7.4}}},
    // A deep lava tube where mines swell and shrink on its floor and under its roof; a shield
    // waits in the skylight.
    {kPlanetMars, 214, 6, "Pulsmine", {{0, 0.8},     {-4, 0.8},    {-4, 0.2},   {-1, 0.6},
                                       {5.4, 0.6},   {5.4, -1},    {5.4, -3.6}, {7, -3.6},
                                       {10, -3.6},   {11.5, -3.6}, {13, -3.6},  {15.7, -3.6},
                                       {15.7, -4.3}, {15.7, -3.6}, {15.7, 0.6}, {10, 0.6},
                                       {15, 0.6},    {23, 0.6},    {23, -0.6},  {20, 0.6}}},
    // A long deep canyon with two winds, the upper blowing west and the lower east, a row of coins
    // in each; a turbo on the canyon floor.
    {kPlanetMars, 215, 8, "Westwind", {{0, 0.8},     {-4, 0.8},    {-4, 0.2},   {-1, 0.6},
                                       {10, 0.6},    {16, 0.6},    {16, -1.8},  {16, -3},
                                       {14.5, -3},   {10, -3},     {5.5, -3},   {4.2, -3},
                                       {4.2, -4.3},  {4.2, -5.6},  {5.5, -5.6}, {10, -5.6},
                                       {14.5, -5.6}, {16, -5.6},   {16, -4.3},  {16, 0.6},
                                       {23.4, 0.6},  {23.4, -0.4}, {20, 0.6}}},
    // An ice cave with icicles that cut like rock, entered through a chimney beside a geyser that
    // lifts to a coin; an aurora above the cave kills the controls.
    {kPlanetMars, 216, 7, "Eiszapfen", {{0, 0.8},     {-4, 0.8},    {-4, 0.2},    {-1, 0.1},
                                        {9, 0.1},     {11.7, 0.1},  {11.7, -4.6}, {12.4, -4.6},
                                        {13.9, -4.8}, {12.4, -4.6}, {10.6, -4.6}, {8.4, -4.8},
                                        {5.8, -4.6},  {8.4, -4.8},  {10.6, -4.6}, {10.6, 2.2},
                                        {14, 0.6},    {23.2, 0.6},  {23.2, -1},   {20, 0.1}}},
    // A great crater with a central peak: a mine sweeps across above the peak, dust devils rise
    // from both basins, coins on the floor, the peak and the rims.
    {kPlanetMars, 217, 10, "Kreiselmine", {{0, 0.8},     {-4, 0.8},    {-4, 0.2},    {-1, 0.6},
                                           {10, 0.6},    {6, 0.6},     {6, -1},      {6, -1.6},
                                           {4.9, -1.6},  {4.9, -4.9},  {5.2, -4.9},  {7.7, -5.3},
                                           {7.9, -3},    {10, -3},     {7.9, -3},    {7.7, -5.3},
                                           {5, -5},      {5, -1.6},    {5, 1.5},     {15, 1.5},
                                           {15, -1.6},   {14, -1.6},   {15.2, -1.6}, {15.2, -4.9},
                                           {14.8, -4.9}, {12.3, -5.3}, {14.8, -4.9}, {15.2, -4.9},
                                           {15.2, 0.6},  {22.4, 0.6},  {22.4, -0.8}, {24, 1.5},
                                           {26, 2.6},    {24, 2.8},    {20, 0.6}}},
    // Mars' last: a laser gate on the high road, a laser across a canyon, a short lava tube with a
    // boulder rolling through, quicksand in a hollow and a dust devil up to the last coin; it
    // leads back to the level select.
    {kPlanetMars, 218, 8, "LaserTor", {{0, 0.8},    {-4, 0.8},   {-4, 0.2},   {-1, 1.1},
                                       {5.6, 1.1},  {5.6, -3.6}, {5, -4.8},   {5.6, -3.6},
                                       {5.6, 1.1},  {9, 1.1},    {12, 1.1},   {11, 2.6},
                                       {13, 1.1},   {13, -3.3},  {11, -3.3},  {9.2, -3.3},
                                       {13, -3.3},  {13, 1.1},   {16.9, 1.1}, {16.9, -2.4},
                                       {16.9, 1.1}, {21.5, 2.6}, {22.6, 3.2}, {21.5, 2.6},
                                       {20, 1.1}}},

};

INSTANTIATE_TEST_SUITE_P(Mars213To218, PlanetLevels, testing::ValuesIn(kLevels),
                         [](const auto& info) { return sceneOf(info.param); });
INSTANTIATE_TEST_SUITE_P(Merkur213To218, PlanetLevels, testing::ValuesIn(onMerkur(kLevels)),
                         [](const auto& info) { return sceneOf(info.param); });

// A pulsing mine, looked at while the lander is far off.
auto mineGrown(const char* name) {
  return [name](FlightWorld& w) {
    GameObject* mine = w.find(name);
    ASSERT_NE(mine, nullptr);
    EXPECT_GT(mine->localScale().x, 1.3f);
  };
}

TEST(Mars213To218Encounters, EachNewThingActsWhereItIsDrawn) {
  expectEncounters(kPlanetMars,
                   {{213, {8, 5.5}, 2, windUp(0.2f), "thermal over the flank"},
                    {213, {24.8, 1.2}, 2, inDamage(), "lava crust in the caldera"},
                    // Half a unit bigger after 25 steps at speed 1.
                    {214, {-4, 1.5}, 25, mineGrown("Pulsmine"), "swelling mine"},
                    {214, {5.4, -1.0}, 2, shieldsInStock(1), "shield in the skylight"},
                    {215, {10, -3.0}, 2, windAlong(-0.35f), "upper wind blowing west"},
                    {215, {10, -5.6}, 2, windAlong(0.35f), "lower wind blowing east"},
                    {215, {10, -4.3}, 2, windAlong(0), "calm between the winds"},
                    {215, {10, -6.6}, 2, turbosInStock(1), "turbo on the canyon floor"},
                    // Just touching the icicle's tip from below.
                    {216, {7.0, -3.45}, 5, hullAt(25), "icicle"},
                    {216, {10.6, 0}, 2, windUp(0.4f), "geyser in the chimney"},
                    {216, {10, 3.6}, 2, disturbed(1), "aurora"},
                    {217, {6, -3.2}, 2, windUp(0.3f), "dust devil in the crater"},
                    // At the start the sweeping mine is at the left end of its path.
                    {217, {8, -1.5}, 2, hullAt(0), "sweeping mine"},
                    {218, {9, 0}, 2, laserOn(1), "laser gate below the gap"},
                    {218, {9, 1.1}, 2, laserOn(0), "laser gate's gap"},
                    {218, {4.4, -3.0}, 2, laserOn(1), "laser across the canyon"}});
}

}  // namespace
}  // namespace orbitrek::test
