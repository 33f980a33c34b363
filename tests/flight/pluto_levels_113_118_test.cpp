// Pluto's last levels go through the checks of every level (see
// planet_levels.h): what came before now comes together, on the longest
// ways, with fuel to plan for; each is flown through every coin in time and
// landed with every lander, and the eighteenth leads back to the level
// select.

#include <gtest/gtest.h>
#include <string>

#include "planet_levels.h"

namespace orbitrek::test {
namespace {

const PlanetLevel kLevels[] = {
    // A long cave under an ice ridge, entered through its mouth in a canyon
    // beyond the ridge and left up a shaft near the start: lasers hang from
    // its roof, passed beneath close to the floor, fuel between them; then
    // over the ridge once more to the target.
    {kPlanetPluto,
     113,
     13,
     "Eiszapfenlaser1",
     {{5, 1.0},     {12, 2.0},    {19, 2.8},    {25, 3.4},    {31, 2.6},  {36.8, 1.5},  {37, -6.2},
      {33.5, -6.2}, {30, -5.6},   {28.5, -6.5}, {25.5, -6.5}, {24, -6.0}, {22.5, -6.4}, {21, -5.4},
      {19.5, -6.5}, {16.5, -6.5}, {15.5, -6.0}, {12, -6.0},   {12, -2.5}, {12, 0.6},    {20, 3.6},
      {36.5, 3.6},  {39.5, 1.0},  {40, -1.5},   {40.5, 2.6},  {43, 2.6},  {44, 3.0}}},
    // Mines rise out of five vents in the dark highlands, one after another,
    // and fall back: each column is crossed above its top, where a coin
    // hangs, and the coins between them are taken low in the hollows; a
    // shield before the first column, fuel in the last hollow but one.
    {kPlanetPluto, 114, 10, "Geysirmine1", {{4.5, 0.8},   {7, 3.0},  {11, 3.0}, {12.5, -1.5},
                                            {14, 3.0},    {16, 3.0}, {18, 3.0}, {19.5, -1.6},
                                            {21, 3.0},    {23, 3.0}, {25, 3.0}, {26.5, -1.5},
                                            {28, 3.0},    {30, 3.0}, {32, 3.0}, {33.5, -1.6},
                                            {34.3, -1.6}, {35, 3.0}, {37, 3.0}, {39, 3.0},
                                            {40, -0.3},   {42, 2.5}, {44, 3.0}}},
    // Past the target and up a cliff into a head wind over the high plain,
    // down into a gorge with fog in its middle, coins around it and fuel on
    // the gorge's floor, a coin on the far side; back over the fog and home
    // with the wind behind.
    {kPlanetPluto, 115, 12, "Gegenwind", {{5, 1.0},     {11, -0.4},  {17, 1.6},  {24, 2.4},
                                          {26, 3.6},    {30, 3.6},   {36, 3.6},  {42, 3.6},
                                          {46, 3.0},    {48.5, 0.0}, {49, -2.5}, {49, -5.2},
                                          {50.5, -5.2}, {52, -5.2},  {55, -5.2}, {55, -2.5},
                                          {56, 2.5},    {63, 2.3},   {58, 2.5},  {52, 0.0},
                                          {46, 3.5},    {40, 5.8},   {34, 5.8},  {26, 3.5},
                                          {23, 2.0}}},
    // Two galleries one above the other under the dark highlands, their
    // floors and roofs set with mines that swell and shrink: the way between
    // them stays open at mid height and is flown straight and slowly, a
    // shield at the way in. East along the lower, up a shaft to fuel, west
    // along the upper, out at its end and over the highlands to the target.
    {kPlanetPluto, 116, 14, "Pulsmine1", {{5, 1.0},    {8, -1.5},  {12, -1.5},  {18, -1.5},
                                          {24, -1.5},  {30, -1.5}, {36, -1.5},  {38, -1.5},
                                          {38, 1.0},   {38, 2.9},  {38.5, 2.9}, {35, 2.9},
                                          {29, 2.9},   {23, 2.9},  {17, 2.9},   {11.2, 3.0},
                                          {11.2, 7.3}, {30, 7.3},  {41, 7.3},   {44, 6.0},
                                          {46, 6.5}}},
    // The long way through the great basin, three times across: east along
    // its floor beneath a lane of mines drifting over it, west above that
    // lane, and out and east once more high over everything to the target.
    // A can of fuel on each way, the last one far along.
    {kPlanetPluto, 117, 22, "Treibmine1", {{4, 0.8},   {8, -2.0},  {12, -6.5}, {14, -7.2},
                                           {20, -7.2}, {26, -7.2}, {29, -7.2}, {32, -7.2},
                                           {38, -7.2}, {44, -7.2}, {50, -7.2}, {56, -6.8},
                                           {52, -2.6}, {44, -2.6}, {40, -2.6}, {36, -2.4},
                                           {28, -2.6}, {24, -2.5}, {20, -2.4}, {12, -2.0},
                                           {8, 3.0},   {20, 3.5},  {32, 3.0},  {38, 3.25},
                                           {44, 3.5},  {56, 3.0},  {66, 2.0},  {72, 1.6},
                                           {74, 2.0}}},
    // Pluto's last: slots between ice blades, coins over crevasses, past the
    // target into a cave with hanging lasers and fuel, a gorge with a head
    // wind along its floor and fog in its middle, a gate of swelling mines on
    // the far plateau with fuel behind it, and the long way back high over
    // it all. It leads back to the level select.
    {kPlanetPluto,
     118,
     17,
     "SchlussLaser1",
     {{3.5, 1},      {7.4, 2.8},   {7.4, -1.4},   {7.4, 2.8},    {10.2, 2.8},   {10.2, -1.4},
      {10.2, 2.8},   {14.5, 1},    {15.3, -0.45}, {16.5, -0.45}, {20.5, -0.45}, {24.5, -0.45},
      {25.7, -0.45}, {27, 2.5},    {30, 3.6},     {33, 2},       {34, -4.2},    {36.5, -4.5},
      {37.6, -5.0},  {38, -5},     {40, -5},      {42, -4.4},    {44, -5},      {46, -5},
      {48, -4.5},    {51.5, -4.5}, {52.5, -5.2},  {54, -5.2},    {60, -5.2},    {61.5, -5},
      {61.5, -0.2},  {57, -0.2},   {63, 2},       {67, 2},       {69, 1.5},     {71, 1},
      {70, 5.0},     {63, 5.0},    {52, 4},       {40, 4.2},     {32, 3}}},
};

// Where the lander meets what these levels bring in, held still there: the
// hanging lasers end where drawn, the rising mines stay in their columns and
// the drifting ones in their lane, the winds and fog act over their scaled
// shapes and the galleries' roofs hurt.
TEST(PlutoLevels113To118Encounters, EachNewThingActsWhereItIsDrawn) {
  expectEncounters(
      kPlanetPluto,
      {
          {113, {18, -5.0}, 2, laserOn(1), "hanging laser"},
          {113, {18, -6.5}, 2, laserOn(0), "beneath the hanging laser"},
          {114, {9, 0.0}, 60, hullAt(0), "in a column of rising mines"},
          {114, {9, 3.3}, 25, hullAt(50), "above the column"},
          {114, {7, 3.0}, 2, shieldsInStock(1), "shield before the first column"},
          {115, {36, 3.6}, 2, windAlong(-0.4f), "head wind over the high plain"},
          {115, {52, -2.5}, 2, disturbed(1), "fog in the gorge"},
          {115, {52, -5.2}, 2, disturbed(0), "beneath the fog"},
          {116, {26, 6.45}, 40, hullAt(25), "set down on the highlands over the galleries"},
          {117, {30, -7.2}, 200, hullAt(50), "beneath the lane of drifting mines"},
          {118, {39, -3.8}, 2, laserOn(1), "last cave's laser"},
          {118, {39, -5.0}, 2, laserOn(0), "beneath it"},
          {118, {57, -5.2}, 2, windAlong(-0.4f), "head wind along the gorge's floor"},
          {118, {57, -2.8}, 2, disturbed(1), "fog in the gorge's middle"},
      });
}

INSTANTIATE_TEST_SUITE_P(Pluto113To118, PlanetLevels, testing::ValuesIn(kLevels),
                         [](const auto& info) { return sceneOf(info.param); });

}  // namespace
}  // namespace orbitrek::test
