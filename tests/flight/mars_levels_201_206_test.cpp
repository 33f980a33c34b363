// Mars' first levels, each flown under Mars' sky and under Merkur's: mesas
// stepping down to a basin, dust devils rising out of the valleys, deep
// canyons under a head wind, a dune field in a sand storm, a lava tube under
// the plain, an ice shelf and a gas geyser at the pole. On Merkur, heavy and
// sluggish, the fuel cans on the way are what keeps the weakest lander in
// the air.

#include <gtest/gtest.h>

#include "mars_levels.h"
#include "planet_levels.h"

namespace orbitrek::test {
namespace {

const PlanetLevel kLevels[] = {
    // Mesas stepping down to a wide basin; a coin behind the start, fuel on the high road.
    {kPlanetMars,
     201,
     6,
     "Fuel",
     {{0, 0.8},
      {-5.2, 0.4},
      {-5.2, -1.6},
      {-2, 0.8},
      {4.5, 0.3},
      {4.5, -3.3},
      {4.5, -0.5},
      {8.4, -0.7},
      {10.4, -0.7},
      {12.2, 0.1},
      {12.2, -4},
      {12.2, -1.5},
      {15, -1.4},
      {23, -0.2},
      {24.6, 0.9},
      {20, 0.1}}},
    // Two dust devils rise out of the valleys: a coin at the foot and one at the top of each.
    {kPlanetMars,
     202,
     6,
     "Staubteufel",
     {{0, 0.8},
      {-4, 0.8},
      {-4, -0.6},
      {-1, 0.8},
      {4, 0.2},
      {6.5, -4},
      {6.5, 2.6},
      {10, 1},
      {11.4, -0.5},
      {13.5, 0.2},
      {15.6, -3.4},
      {15.6, 1.8},
      {22, 1.2},
      {23, -0.8},
      {20, 0.1}}},
    // Two deep narrow canyons, a head wind over the first one's mouth.
    {kPlanetMars,
     203,
     6,
     "Schluchtwind",
     {{0, 1.2},
      {-3, 0.8},
      {0, 1.2},
      {7, 0.8},
      {7, -4.2},
      {6.9, -7},
      {7, -0.2},
      {10.1, -0.1},
      {10.1, 1.4},
      {13.2, 0.6},
      {13.3, -3.8},
      {13.2, -6},
      {13.3, 0.4},
      {23, 0.4},
      {23, 0.2},
      {20, 0.6}}},
    // A dune field under a sand storm blowing towards the target, coins down in the troughs.
    {kPlanetMars, 204, 6, "Sandsturm", {{0, 0.8},     {-5.5, 0.4},  {-3.5, 0.2}, {0, 0.8},
                                        {4.5, 0.2},   {4.5, -2.2},  {4.5, -0.5}, {7.5, -0.5},
                                        {7.5, -2.3},  {7.5, -0.5},  {9, -0.6},   {10.5, -0.5},
                                        {10.5, -2.4}, {10.5, -0.5}, {12, 1.1},   {13.5, -0.4},
                                        {13.5, -2.3}, {13.5, -0.5}, {15, 0.3},   {16.5, -0.5},
                                        {16.5, -2.2}, {16.5, -0.5}, {20, 1.1}}},
    // A lava tube under the plain, entered and left through collapsed skylights.
    {kPlanetMars,
     205,
     5,
     "LavaroehreDachLinks",
     {{0, 0.8},
      {-3, 0.3},
      {0, 0.8},
      {5.4, 0.8},
      {5.4, -3.5},
      {7.6, -3.6},
      {10.8, -3.7},
      {12.2, -3.9},
      {13.4, -3.6},
      {15.8, -3.7},
      {15.8, -0.5},
      {10.8, 0.1},
      {15.8, 0.1},
      {22.6, 0.1},
      {22.6, -1.6},
      {20, 0.1}}},
    // An ice shelf hangs over two coins; a gas geyser beside the target lifts to an ice pinnacle.
    {kPlanetMars, 206, 6, "Eisdecke", {{0, 1},      {-3, 0.6},   {0, 1},       {9, 0.1},
                                       {9, -3.6},   {6.5, -3.3}, {4.6, -2.6},  {6.5, -3.3},
                                       {9.2, -3.4}, {9.2, 0.1},  {12.3, -1.5}, {16, 0.1},
                                       {16, -3.3},  {16, -0.5},  {22.9, 1.4},  {24.2, 2.9},
                                       {24.8, 2.8}, {22.9, 2.8}, {22.9, 1.5},  {20, 0.1}}},
};

INSTANTIATE_TEST_SUITE_P(Mars201To206, PlanetLevels, testing::ValuesIn(kLevels),
                         [](const auto& info) { return sceneOf(info.param); });
INSTANTIATE_TEST_SUITE_P(Merkur201To206, PlanetLevels, testing::ValuesIn(onMerkur(kLevels)),
                         [](const auto& info) { return sceneOf(info.param); });

TEST(Mars201To206Encounters, EachNewThingActsWhereItIsDrawn) {
  expectEncounters(kPlanetMars,
                   {{202, {6.5, -1.0}, 2, windUp(0.25f), "dust devil over the first valley"},
                    {202, {9.5, -1.0}, 2, windUp(0), "beside the dust devil"},
                    {203, {7.0, -1.6}, 2, windAlong(-0.3f), "head wind over the canyon"},
                    {203, {7.0, -4.2}, 2, windAlong(0), "calm down in the canyon"},
                    {204, {10.5, -2.4}, 2, windAlong(0.3f), "sand storm in a trough"},
                    {204, {10.5, -0.5}, 2, windAlong(0), "above the sand storm"},
                    // Set down on the tube's roof from just above it.
                    {205, {8.1, -1.35}, 40, hullAt(25), "lava tube roof"},
                    // The skylight is open all the way down.
                    {205, {5.4, -2.0}, 40, hullAt(50), "through the left skylight"},
                    {206, {22.9, -0.8}, 2, windUp(0.45f), "gas geyser"},
                    // Resting on the ice costs nothing.
                    {206, {6.0, -0.45}, 40, hullAt(50), "on the ice shelf"}});
}

}  // namespace
}  // namespace orbitrek::test
