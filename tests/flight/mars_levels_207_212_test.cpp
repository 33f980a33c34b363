// Mars' levels 7 to 12, each flown under Mars' sky and under Merkur's:
// boulders rolling along a valley floor, an abandoned base behind laser
// fences, storm clouds that kill the controls (one of them drifting), a lava
// lake with lava bombs, mines fading in and out of the dust in a crater, and
// quicksand that sends the lander back to the start.

#include <cmath>
#include <gtest/gtest.h>

#include "mars_levels.h"
#include "planet_levels.h"

namespace orbitrek::test {
namespace {

const PlanetLevel kLevels[] = {
    // Boulders roll along the valley floor beneath a row of coins; a coin high over the valley,
    // one on the plateau behind the target.
    {kPlanetMars,
     207,
     6,
     "Felsbrocken",
     {{0, 0.8},
      {-5.5, 0.8},
      {-5.5, 0.2},
      {-2, 0.8},
      {10, 0.6},
      {10, 3.6},
      {10, 0.6},
      {4.5, 0.6},
      {4.5, -2.3},
      {6, -2.3},
      {10, -2.3},
      {14, -2.2},
      {16.8, -1.8},
      {16.8, 0.6},
      {22, 3},
      {24.8, 3.2},
      {22.5, 3},
      {20, 0.6}}},
    // An abandoned base behind three laser fences, a laser roof over its middle yard.
    {kPlanetMars, 208, 6, "Laserdach", {{0, 0.8},     {-4, 0.8},    {-4, 0.2},    {-1, 1.1},
                                        {8, 1.1},     {8, 2.6},     {8, 1.1},     {8, -1.4},
                                        {8, 0.4},     {11.7, 0.4},  {11.7, -1.4}, {14.4, -1.4},
                                        {15.4, -1.4}, {15.4, -1.3}, {11.7, -1.3}, {11.7, 0.6},
                                        {18, 0.6},    {18, -1.4},   {18, 1.1},    {24.2, 1.6},
                                        {20, 1.1}}},
    // Storm clouds that kill the controls sit in the valley between two coins; one drifts to and
    // fro over the high coin.
    {kPlanetMars,
     209,
     6,
     "Magnetsturm",
     {{0, 0.8},
      {-4, 0.8},
      {-4, -0.4},
      {-1, 0.6},
      {6, 0.1},
      {7.5, 0.1},
      {7.5, -3.3},
      {7.5, -1.4},
      {11.5, -1.4},
      {11.5, -3.3},
      {11.5, -1.8},
      {11.5, 0.4},
      {10, 1.6},
      {14.5, 0.6},
      {17.2, -2.3},
      {17.2, 0.1},
      {24.2, 0.8},
      {20, 0.1}}},
    // A lava lake fills the basin, lava bombs rise out of it beside the coins; a repair kit on the
    // far shore.
    {kPlanetMars, 210, 6, "Lavasee", {{0, 0.8},     {-4, 0.8},    {-4, 0.4},    {-1, 1.6},
                                      {5.6, 1.6},   {5.6, -2},    {5.6, -0.6},  {10, -0.6},
                                      {10, -2},     {10, -0.6},   {14.4, -0.6}, {14.4, -2},
                                      {14.4, -0.6}, {16.6, -0.6}, {16.6, 1.6},  {10, 1.6},
                                      {10, 2.8},    {22, 2.8},    {24.6, 2.4},  {22, 2.6},
                                      {20, 1.6}}},
    // Mines that fade in and out of the dust stand beside the coins in the crater's niches; a coin
    // on the rim high above.
    {kPlanetMars, 211, 8, "Staubmine", {{0, 0.8},     {-4, 0.8},    {-4, 0.2},    {-1, 0.6},
                                        {6, 0.6},     {6, -3.9},    {6, -1.9},    {8.5, -1.9},
                                        {9.8, -1.9},  {9.8, 0.6},   {11.3, 0.6},  {11.3, -4.5},
                                        {11.3, 0.6},  {11.5, 2.5},  {8.5, 0.6},   {14.3, 0.6},
                                        {14.3, -1.9}, {16.3, -1.9}, {16.3, -3.8}, {16.3, 0.6},
                                        {22, 0.6},    {24.5, 0.9},  {24.5, 4.2},  {27, 4.2},
                                        {24.5, 4.2},  {22, 1.5},    {20, 0.6}}},
    // Quicksand in the dune hollows sends the lander back to the start; a dust devil lifts over
    // the big dune.
    {kPlanetMars, 212, 6, "Treibsand", {{0, 0.8},    {-4, 0.8},   {-4, 0.2},    {-1, 1.1},
                                        {5.5, 1.1},  {5.5, -1.2}, {5.5, -2.2},  {5.5, -1},
                                        {6.3, -0.8}, {7, 2.2},    {9.5, 2.6},   {11, 2},
                                        {11, 0.3},   {13.5, 0.3}, {13.5, -2.2}, {13.5, -0.6},
                                        {17, -1.1},  {17, 1.1},   {23, 1.1},    {23, 0.6},
                                        {20, 1.1}}},
};

INSTANTIATE_TEST_SUITE_P(Mars207To212, PlanetLevels, testing::ValuesIn(kLevels),
                         [](const auto& info) { return sceneOf(info.param); });
INSTANTIATE_TEST_SUITE_P(Merkur207To212, PlanetLevels, testing::ValuesIn(onMerkur(kLevels)),
                         [](const auto& info) { return sceneOf(info.param); });

auto outOfDamage() {
  return [](FlightWorld& w) { EXPECT_EQ(w.player().schadenAktiv, 0); };
}
// Quicksand loads the level again: a new lander waits on the start platform.
auto backAtTheStart() {
  return [](FlightWorld& w) {
    EXPECT_NEAR(w.body().position().x, 0, 0.05);
    EXPECT_NEAR(w.body().position().y, 0, 0.05);
    EXPECT_EQ(w.engine().scene().name(), "Level212");
  };
}

// A blinking mine, looked at while the lander hovers far off.
auto mineSwitchedOn(const char* name, bool on) {
  return [name, on](FlightWorld& w) {
    GameObject* mine = w.find(name);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->get<Collider2D>()->enabled(), on);
  };
}

TEST(Mars207To212Encounters, EachNewThingActsWhereItIsDrawn) {
  expectEncounters(
      kPlanetMars,
      {// The nearest boulder rolls by within two seconds and hits with a mine's force.
       {207, {6, -3.4}, 100, hullAt(0), "a boulder rolls over the lane"},
       {208, {11, -1.5}, 2, laserOn(1), "middle laser fence"},
       {208, {14.4, -0.55}, 2, laserOn(1), "laser roof"},
       {208, {14.4, -1.4}, 2, laserOn(0), "beneath the laser roof"},
       {209, {9.5, -3.1}, 2, disturbed(1), "storm cloud in the valley"},
       {209, {7.5, -3.3}, 2, disturbed(0), "between the storm clouds"},
       // At the start the drifting cloud is at its left end.
       {209, {7.0, 3.2}, 2, disturbed(1), "drifting storm cloud"},
       {210, {10, -3.3}, 2, inDamage(), "lava lake"},
       {210, {10, -2.0}, 2, outOfDamage(), "over the lava lake"},
       // On for the first three seconds, then off for one.
       {211, {-4, 1.5}, 140, mineSwitchedOn("Staubmine", true), "dust mine shown"},
       {211, {-4, 1.5}, 160, mineSwitchedOn("Staubmine", false), "dust mine faded out"},
       {212, {5.5, -3.0}, 3, backAtTheStart(), "quicksand"},
       {212, {7.0, 0}, 2, windUp(0.3f), "dust devil by the big dune"}});
}

}  // namespace
}  // namespace orbitrek::test
