// Earth's levels 11 to 14: hazards that were met one at a time before now
// guard the same coins together, with less room and less fuel to spare.
// Each goes through every check of planet_levels.h, and what each brings in
// acts where it is drawn.

#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "planet_levels.h"

namespace orbitrek::test {
namespace {

const PlanetLevel kLevels[] = {
    // Disturbance lids over two valleys, a laser roof and a laser pair with a gap.
    {kPlanetEarth, 911, 10, "StoerDecke", {{4.5, 0.6},   {6.5, 0.6},  {6.5, -2.3},  {6.5, 0.8},
                                           {13, 2.0},    {17.8, 2.0}, {17.8, -0.8}, {19.5, -2.2},
                                           {18, -0.5},   {18, 1.2},   {26, 2.2},    {32.9, 2.0},
                                           {32.9, -1.9}, {32.9, 1.6}, {39, 2.2},    {45.5, 2.0},
                                           {45.5, -1.5}, {45.5, 1.2}, {52, 1.8},    {58.5, 1.2},
                                           {58.5, -0.6}, {58.5, 0.6}}},
    // A low tunnel with a stalactite and a head wind, a gate of two mines, a down draught.
    {kPlanetEarth,
     912,
     9,
     "Gegenwind",
     {{4, 1.0},
      {9, 1.4},
      {12.6, 1.0},
      {12.6, -2.4},
      {15.5, -2.5},
      {18, -2.6},
      {20.5, -2.5},
      {23.2, -2.4},
      {23.2, 1.4},
      {27, 1.8},
      {33.5, 1.8},
      {33.5, -1.9},
      {33.5, 1.6},
      {40, 1.8},
      {46, 1.6},
      {46, -1.3},
      {46, 1.4},
      {51.5, 0.6}}},
    // The longest: two laser gates with a coin in each gap, a damage valley, a sweeping mine.
    {kPlanetEarth, 913, 10, "LaserTorUnten", {{5, 1.0},     {11.8, 1.0},  {11.8, -2.0}, {11.8, 1.0},
                                              {18.5, 2.2},  {20, 2.2},    {21.5, 2.2},  {32.5, 2.0},
                                              {32.5, -2.2}, {32.5, 1.6},  {39, 1.8},    {42.5, 1.0},
                                              {43.5, -0.2}, {48.6, -0.2}, {48.6, 2.2},  {52, 2.2},
                                              {53.5, 2.2},  {61.5, 1.4},  {61.5, -1.1}, {61.5, 1.4},
                                              {67, 1.4},    {69, 1.4},    {71, 0.4}}},
    // A closed cave entered through a shaft in its roof, a blinking mine inside, a laser wall.
    {kPlanetEarth, 914, 9, "HoehleSchacht", {{4, 1.2},    {15.2, 1.2},  {15.2, -2.4}, {12.5, -2.4},
                                             {19, -2.5},  {15.2, -2.4}, {15.2, 1.2},  {25, 1.8},
                                             {28.5, 1.6}, {30.3, 0.4},  {30.3, -1.6}, {30.3, 0.4},
                                             {32.7, 0.4}, {32.7, -1.6}, {32.7, 0.6},  {35, 2.0},
                                             {38, 2.0},   {44.5, 1.2},  {44.5, -1.3}, {44.5, 1.2},
                                             {48.5, 1.2}, {52, 0.4}}},
};

// Where the lander meets what these levels bring in, and what it must find
// there: each gap is open where it is drawn and each edge bites where it ends.
TEST(EarthLevelEncounters911To914, GapsAreOpenAndEdgesBite) {
  expectEncounters(kPlanetEarth,
                   {
                       {911, {8.3, -0.9}, 2, disturbed(1), "disturbance lid over the first valley"},
                       {911, {6.5, -1.2}, 2, disturbed(0), "the way down beside the lid"},
                       {911, {32.9, -0.5}, 2, laserOn(0), "gap between the valley lasers"},
                       {911, {33.9, -0.5}, 2, laserOn(1), "right laser's end at the gap"},
                       {912, {20.5, -2.5}, 2, windAlong(-0.6f), "head wind in the tunnel"},
                       {912, {46, -1.3}, 2, windUp(-0.25f), "down draught over the last valley"},
                       {913, {20, 2.2}, 2, laserOn(0), "gap of the first laser gate"},
                       {913, {20, 1.0}, 2, laserOn(1), "lower laser of the gate"},
                       {913, {52, 3.5}, 2, laserOn(1), "upper laser of the second gate"},
                       {913, {32.5, -2.2}, 2, inDamage(), "damage zone round the valley coin"},
                       // Dropped over the roof the lander lands on the cave; over the shaft it
                       // falls through untouched.
                       {914,
                        {12, 0.2},
                        40,
                        [](FlightWorld& w) { EXPECT_LT(w.player().health, 50); },
                        "cave roof"},
                       {914,
                        {15.2, 0.2},
                        150,
                        [](FlightWorld& w) {
                          EXPECT_EQ(w.player().health, w.player().healthMax);
                          EXPECT_LT(w.body().position().y, -0.9f);
                        },
                        "shaft in the cave roof"},
                   });
}

INSTANTIATE_TEST_SUITE_P(Earth911To914, PlanetLevels, testing::ValuesIn(kLevels),
                         [](const auto& info) { return sceneOf(info.param); });

}  // namespace
}  // namespace orbitrek::test
