// The Moon's last levels: lasers, blinking mines and shafts with no floor,
// then everything met before together, in tubes, shafts and crater chains,
// ending with a landing on a crater floor through a funnel of lasers. Each
// goes through the checks of every level (see planet_levels.h), and what
// each brings in acts where it is drawn.

#include <cmath>
#include <gtest/gtest.h>

#include "flight/mine.h"
#include "planet_levels.h"

namespace orbitrek::test {
namespace {

const PlanetLevel kLevels[] = {
    // Lasers: two beams slant into a crater and leave a gap between their ends, a fence
    // stands on a ridge, a beam hangs from a lava tube's roof with just room beneath.
    {kPlanetMoon,
     13,
     9,
     "Laser",
     {{4, 1},
      {8, 0.4},
      {10, 0.6},
      {10, -2.6},
      {10, 0.6},
      {14.5, 1.8},
      {17, 3.2},
      {21, 1.5},
      {24.1, 0.4},
      {24.1, -2.4},
      {26.5, -2.4},
      {28.75, -2.45},
      {31, -2.4},
      {33.5, -2.4},
      {33.5, 0.6},
      {39, 1.2},
      {41, 2.2}}},
    // Mines that blink on and off, and spin: a row of them over one crater's coins,
    // a pair over the next, a dotted fence between the last crater's two coins.
    {kPlanetMoon, 14, 10, "MineBlink", {{4, 1},       {9.9, 0.6},   {9.9, -2.4}, {12.3, -2.4},
                                        {14.3, -2.4}, {14.9, -2.4}, {14.9, 0.6}, {19, 2},
                                        {22.6, 0.8},  {22.6, -2.3}, {23, -2.3},  {26, -2.3},
                                        {29, -2.3},   {29.3, -2.3}, {29.3, 0.8}, {34, 1.6},
                                        {39.2, 0.6},  {39.2, -2.6}, {39.2, 0.6}, {42.8, 0.6},
                                        {42.8, -2.6}, {42.8, 0.6},  {50, 0.8},   {53, 1.8}}},
    // Shafts with no floor to land on: whoever falls to their bottom starts the level
    // again. Coins hang in their mouths and deeper down, a downdraft in the third.
    {kPlanetMoon,
     15,
     8,
     "RestartZone",
     {{4, 1},
      {9.5, 0.4},
      {9.5, -2},
      {9.5, 0.4},
      {12, 0.8},
      {16, 0.4},
      {16, -3},
      {16, 0.4},
      {21, 1.6},
      {26, 0.6},
      {26, -2.5},
      {26, 0.4},
      {32.5, 0.4},
      {32.5, -1.8},
      {32.5, 0.4},
      {36, 0.6},
      {37.5, 1.8}}},
    // A lava tube with a head wind blowing through it, a laser hanging from its roof
    // and a hot patch on its floor: under the one, over the other, against the wind;
    // then two mines swinging up and down between three coins on a crater floor.
    {kPlanetMoon, 16, 11, "Roehrenwind", {{4, 1},       {9, 0.4},     {9, -2.5},    {13.5, -2.5},
                                          {15, -2.5},   {16.5, -2.5}, {17, -1.8},   {18, -1.8},
                                          {19, -1.8},   {20.3, -2.4}, {22, -2.4},   {22, 0.6},
                                          {29, 2},      {33.4, 0.6},  {33.4, -2.4}, {33.4, 0.4},
                                          {35.5, 0.4},  {35.5, -2.4}, {35.5, 0.4},  {37.6, 0.4},
                                          {37.6, -2.4}, {37.6, 0.6},  {45, 1},      {47, 2}}},
    // The crater chain: mines drift across two crater mouths narrower than the craters,
    // a magnetic knot over a shaft with no floor, a swelling mine under a drifting one,
    // a magnetic patch between the last crater's coins.
    {kPlanetMoon, 17, 14, "MineQuer", {{4, 1},       {8.2, 0.6},   {8.2, -2.4},  {9.5, -2.4},
                                       {12, -2.4},   {14.5, -2.4}, {14.8, -2.4}, {14.8, 0.6},
                                       {19, 1.2},    {20.3, 0},    {22, 0},      {22, -2},
                                       {22, 0},      {24, 0.4},    {27, 2},      {30.4, 0.6},
                                       {30.4, -2.4}, {30.4, 0.2},  {33.5, 0.2},  {36.6, 0.2},
                                       {36.6, -2.4}, {36.6, 0.6},  {44, 0.4},    {44, -1.8},
                                       {44, 0.4},    {53.5, 0.4},  {53.5, -2.2}, {53.5, -1.4},
                                       {55.5, -1.4}, {57.5, -1.4}, {57.5, -2.2}, {57.5, 0.4},
                                       {62, 0.8},    {63.5, 1.8}}},
    // The Moon's last: a tube with a swelling mine, a gas shaft with no floor, a wide
    // crater under a drifting mine with hot patches between its coins, and the landing
    // on a crater floor through a funnel of lasers; it leads back to the level select.
    {kPlanetMoon, 18, 14, "LaserKranz", {{4, 1},       {7, 1.6},   {10.6, 0.6},  {10.6, -2.4},
                                         {12.5, -2.5}, {15, -2.5}, {16.8, -2.4}, {16.8, 0.6},
                                         {21, 1.4},    {24, 0.4},  {24, -4},     {24, 0.4},
                                         {28, 2},      {34, 0.6},  {34, -2.2},   {38, -2.2},
                                         {41, -2.2},   {44, -2.2}, {46, -2.2},   {46, 0.6},
                                         {51, 1.2},    {54, 1.2},  {60, 1.6},    {63, 1.2},
                                         {63, -0.2}}},
};

// Where the lander meets what these levels bring in.
TEST(MoonLevels13To18Encounters, EachNewThingActsWhereItIsDrawn) {
  const auto fullHull = [](FlightWorld& w) { EXPECT_EQ(w.player().health, w.player().healthMax); };
  const auto noDamage = [](FlightWorld& w) { EXPECT_EQ(w.player().schadenAktiv, 0); };
  const auto switchedOn = [](const char* name, bool on) {
    return [name, on](FlightWorld& w) { EXPECT_EQ(w.find(name)->get<Mine>()->switchedOn(), on); };
  };
  const auto mineAtX = [](const char* name, float x) {
    return [name, x](FlightWorld& w) { EXPECT_NEAR(w.find(name)->position().x, x, 0.05) << name; };
  };
  // Dropped to a shaft's bottom, the lander starts the level again.
  const auto startedAgain = [](FlightWorld& w) {
    EXPECT_LT(std::fabs(w.body().position().x), 1.0f);
    EXPECT_EQ(w.player().health, w.player().healthMax);
  };
  expectEncounters(kPlanetMoon,
                   {
                       {13, {8.1, -1.1}, 2, laserOn(1), "slanting beam into the crater"},
                       {13, {10, -1.6}, 2, laserOn(0), "gap between the slanting beams' ends"},
                       {13, {17, 1.7}, 2, laserOn(1), "fence on the ridge"},
                       {13, {17, 3.2}, 2, laserOn(0), "coin above the fence"},
                       {13, {28.75, -1.5}, 2, laserOn(1), "beam hanging in the tube"},
                       {13, {28.75, -2.45}, 2, laserOn(0), "beneath the hanging beam"},
                       // On through its first 2.5-second cycle, then off for the first second
                       // of every cycle.
                       {14, {4, 3}, 100, switchedOn("MineBlink", true), "blinking mine on"},
                       {14, {4, 3}, 150, switchedOn("MineBlink", false), "blinking mine off"},
                       {14, {4, 3}, 200, switchedOn("MineBlink", true), "blinking mine on again"},
                       {14, {12.3, -2.4}, 300, fullHull, "crater floor beneath the blinking row"},
                       {15, {9.5, -7.0}, 100, startedAgain, "the first shaft's bottom"},
                       {15, {9.5, -2.0}, 2, fullHull, "coin in the first shaft's mouth"},
                       {15, {26, -1.5}, 2, windUp(-0.2f), "downdraft in the third shaft"},
                       {16, {13.5, -2.5}, 2, windAlong(-0.3f), "head wind in the tube"},
                       {16, {15, -1.5}, 2, laserOn(1), "beam hanging in the tube"},
                       {16, {15, -2.5}, 2, laserOn(0), "beneath the hanging beam"},
                       {16, {18, -2.95}, 2, inDamage(), "hot patch on the tube floor"},
                       {16, {18, -1.8}, 2, noDamage, "over the hot patch"},
                       // The mine drifts a unit a second across the crater mouth and starts
                       // again from its placed point after four.
                       {17, {4, 3}, 99, mineAtX("MineQuer", 11.5f), "mine drifting across"},
                       {17, {4, 3}, 209, mineAtX("MineQuer", 9.7f), "mine back at its start"},
                       {17, {22, 1.2}, 2, disturbed(1), "knot over the shaft"},
                       {17, {22, 0.0}, 2, disturbed(0), "way in beneath the knot"},
                       {17, {55.5, -2.5}, 2, disturbed(1), "patch between the last coins"},
                       {18, {24, -4.0}, 2, windUp(0.3f), "gas in the shaft"},
                       {18, {60.8, -0.1}, 2, laserOn(1), "funnel's left beam"},
                       {18, {63, -0.8}, 2, laserOn(0), "gap of the funnel"},
                       {18, {65.2, -0.1}, 2, laserOn(1), "funnel's right beam"},
                   });
}

INSTANTIATE_TEST_SUITE_P(Moon13To18, PlanetLevels, testing::ValuesIn(kLevels),
                         [](const auto& info) { return sceneOf(info.param); });

}  // namespace
}  // namespace orbitrek::test
