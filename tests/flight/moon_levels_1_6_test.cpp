// The Moon's first levels: low gravity and thin drag, so the lander keeps
// the speed it is given and every coin is reached by braking early. Each
// goes through the checks of every level (see planet_levels.h), and what
// each brings in acts where it is drawn.

#include <gtest/gtest.h>

#include "planet_levels.h"

namespace orbitrek::test {
namespace {

const PlanetLevel kLevels[] = {
    // A first glide over grey plains and one shallow crater: the lander keeps its
    // speed, so every coin is reached by braking early.
    {kPlanetMoon,
     1,
     5,
     "Coin",
     {{4, 1}, {8.5, 1.2}, {11.5, 0.5}, {11.5, -1.6}, {12, 0.5}, {17, 1.5}, {21, 0.4}, {23, 1.5}}},
    // A deep crater with the only fuel on its floor: the climb out is long in low
    // gravity, and the glide across to the far rim longer still.
    {kPlanetMoon,
     2,
     8,
     "Fuel",
     {{4, 1.5},
      {8, 0.5},
      {8, -1.5},
      {11, -3},
      {11, -4.3},
      {13, -4.4},
      {15, -4.3},
      {15, -2},
      {18.5, 0.5},
      {26, 1.8},
      {32, 0.5},
      {32, -1.2},
      {34, 0.5},
      {36, 1},
      {38, 1.8}}},
    // Ridges cut by two pits, a mine swinging up and down in each: the lander sinks
    // beside the first and hops over the second without drifting into it.
    {kPlanetMoon,
     3,
     7,
     "MinePendel",
     {{4, 1.2},
      {8, 2.4},
      {14.5, 1.5},
      {14.5, -2.9},
      {14.5, 1.2},
      {17.5, 2},
      {24, 0.8},
      {24, -3.1},
      {24, 0.8},
      {27.2, 0.8},
      {27.2, -3.1},
      {27.2, 0.5},
      {31, 0.8},
      {32, 1.8}}},
    // Gates of mines on a crater floor, a shield at its rim: the coins lie between
    // the gates, so the lander's drift has to be stopped before each; a mine sweeps
    // over a second pit.
    {kPlanetMoon, 4, 8, "Schild", {{4, 1},       {9, 0.2},   {9, -2.4},  {12.5, -3.4}, {12.5, -2.6},
                                   {14.2, -2.6}, {16, -2.6}, {16, -3.4}, {16, -2.6},   {17.8, -2.6},
                                   {19.5, -2.6}, {19.5, 1},  {21, 1.2},  {24, 1.6},    {28, 0.9},
                                   {28, -1.5},   {29.2, -2}, {28, -1.5}, {28, 0.9},    {34, 0.6},
                                   {36, 1.8}}},
    // A lava tube: a trench under a roof of rock that scrapes the hull, entered through
    // its broken end and flown level with the coins inside, braking before its far wall.
    {kPlanetMoon,
     5,
     8,
     "Lavaroehre",
     {{4, 1},
      {8, 0.4},
      {8, -1.6},
      {8.3, -2},
      {11, -2},
      {14, -2},
      {17, -2},
      {18.6, -2},
      {18.9, 0.8},
      {19, 0.8},
      {23.7, 0.8},
      {23.7, -1.6},
      {25.1, -1.6},
      {26.5, -1.6},
      {26.5, 0.8},
      {28.5, 1},
      {30, 1.8}}},
    // A boulder field on a crater floor: rocks that scrape the hull stand between the
    // coins, a slab leans from a pillar over one of them; a repair kit waits beyond,
    // and the target stands on the floor of the next crater.
    {kPlanetMoon, 6, 8, "Health", {{4, 1},       {9.5, 0},     {9.5, -1.6},  {11.2, -1.4},
                                   {12.8, -1.6}, {12.8, -2.8}, {12.8, -0.7}, {14.2, -0.6},
                                   {19, -0.9},   {19, -2.7},   {16.6, -2.7}, {19, -2.7},
                                   {21, -2.6},   {21, -1.2},   {24.5, -1.4}, {26.3, -1.6},
                                   {26.3, -2.8}, {26.3, -1.4}, {31, -1.6},   {33, -1},
                                   {36, 0.4}}},
};

// Where the lander meets what these levels bring in.
TEST(MoonLevels1To6Encounters, EachNewThingActsWhereItIsDrawn) {
  const auto fullHull = [](FlightWorld& w) { EXPECT_EQ(w.player().health, w.player().healthMax); };
  expectEncounters(
      kPlanetMoon,
      {
          {1, {4, 1.0}, 2, [](FlightWorld& w) { EXPECT_EQ(w.player().restCoin, 4); }, "first coin"},
          {2,
           {13, -4.5},
           2,
           [](FlightWorld& w) { EXPECT_TRUE(w.scene().findAllWithTag("Fuel").empty()); },
           "fuel on the crater floor"},
          // Left on the pit floor beside the swinging mine for two of its swings.
          {3, {14.5, -2.9}, 400, fullHull, "beside the swinging mine"},
          {3,
           {12, -1.8},
           100,
           [](FlightWorld& w) { EXPECT_LT(w.player().health, 50); },
           "in the swinging mine's path"},
          {4, {7, 0.8}, 2, shieldsInStock(1), "shield on the rim"},
          {4, {14.2, -2.6}, 2, fullHull, "gap of the first mine gate"},
          {4, {28, -1.5}, 2, fullHull, "beside the sweeping mine"},
          // Dropped inside the tube it settles on the floor untouched; dropped on
          // top of it, the roof scrapes the hull.
          {5, {11, -2.0}, 100, fullHull, "inside the lava tube"},
          {5, {11, 0.0}, 100, hullAt(25), "on the lava tube's roof"},
          {6, {16.6, -2.7}, 100, fullHull, "beneath the leaning slab"},
          {6, {24.5, -1.6}, 100, hullAt(25), "on top of a boulder"},
      });
}

// The repair kit mends a scraped hull by its amount, no further than full.
TEST(MoonLevels1To6Encounters, TheRepairKitMendsTheHull) {
  FlightWorld w({.scene = "Level6", .store = levelStore(kPlanetMoon, 6)});
  w.step();
  w.player().health = 10;
  w.holdStill({31, -1.6});
  w.step(2);
  EXPECT_EQ(w.player().health, w.player().healthMax);
  EXPECT_TRUE(w.scene().findAllWithTag("Health").empty());
}

INSTANTIATE_TEST_SUITE_P(Moon1To6, PlanetLevels, testing::ValuesIn(kLevels),
                         [](const auto& info) { return sceneOf(info.param); });

}  // namespace
}  // namespace orbitrek::test
