// The Moon's levels 7 to 12: gas that lifts, pushes and presses down, mines
// that rise in columns and swell, hot crater floors and magnetic ground
// that takes the controls away. Each goes through the checks of every level
// (see planet_levels.h), and what each brings in acts where it is drawn.

#include <gtest/gtest.h>

#include "planet_levels.h"

namespace orbitrek::test {
namespace {

const PlanetLevel kLevels[] = {
    // Gas from the crater floors: a fountain that holds the lander up over one coin, a
    // downdraft between two others, a push to the right over the plain to be braked
    // against early.
    {kPlanetMoon,
     7,
     8,
     "Gasfontaene",
     {{4, 1},
      {10.2, 0.5},
      {10.2, -2.6},
      {10.2, 0.3},
      {16, 2.3},
      {20.5, 1.2},
      {20.5, -2.4},
      {24, -2.4},
      {24, 1},
      {28, 1.2},
      {32, 1.2},
      {36, -0.2},
      {40, 1},
      {42, 1.8}}},
    // Mines rise out of a wide crater's floor in three columns and drop back to start
    // again: the coins lie between the columns, and each column is hopped over high.
    {kPlanetMoon,
     8,
     8,
     "MineDrift",
     {{4, 1},
      {9.8, 0.5},
      {9.8, -2.8},
      {9.8, 0.9},
      {14.5, 0.9},
      {14.5, -2.8},
      {14.5, 1.2},
      {17, 1.2},
      {19.5, 1.2},
      {19.5, -2.8},
      {19.5, 0.9},
      {24.5, 0.9},
      {24.5, -2.8},
      {27, -2.8},
      {27, 0.6},
      {30, 1.2},
      {33, 1.2},
      {38, 0.4},
      {40, 1.6}}},
    // The longest glide yet, over rolling plains and three pits with a swinging mine
    // beside each coin in them; a turbo at the start for whoever wants to go fast.
    {kPlanetMoon,
     9,
     9,
     "Turbo",
     {{4, 1.2},
      {9, 2.2},
      {15, 0.6},
      {15, -1.8},
      {15, 0.8},
      {24, 2},
      {31, 0.6},
      {38.5, 0.4},
      {38.5, -2.2},
      {38.5, 0.6},
      {46, 1.8},
      {54.5, 0.6},
      {54.5, -1},
      {54.5, 0.6},
      {62, 0.8},
      {65, 1.8}}},
    // Hot floors in three craters: every coin in them hangs just above a damage zone,
    // where the lander has to hover without sinking, one beneath a sweeping mine.
    {kPlanetMoon,
     10,
     8,
     "Schaden",
     {{4, 1},
      {10, 0.4},
      {10, -1.7},
      {10, 0.4},
      {16, 2},
      {20.8, 0.6},
      {20.8, -1.6},
      {24.2, -1.6},
      {24.2, 0.6},
      {29.5, 1.6},
      {34.5, 0.4},
      {34.5, -2},
      {34.5, 0.4},
      {40, 0.6},
      {42, 1.8}}},
    // Mines that swell and shrink: two hang from the roof of a long lava tube between
    // its coins, one sits on a crater floor between two more, to be hopped over.
    {kPlanetMoon,
     11,
     9,
     "MinePuls",
     {{4, 1},
      {9, 0.6},
      {9, -1.8},
      {10, -2.4},
      {12, -2.4},
      {15, -2.4},
      {18, -2.4},
      {20, -2.4},
      {20, 0.6},
      {26, 1.4},
      {30.5, 0.6},
      {30.5, -2.4},
      {30.5, -1.4},
      {33.5, -1.4},
      {33.5, -2.4},
      {33.5, 0.6},
      {39, 0.8},
      {40, 1.8}}},
    // Magnetic ground that takes the controls away: a cloud over a ridge-top coin, a
    // patch on a crater floor with coins beside and above it, a knot over the last
    // crater's coin. The lander coasts where it cannot steer.
    {kPlanetMoon, 12, 8, "Stoerung", {{4, 1.2},     {6, 2.6},     {9, 2.6},     {11.5, 2},
                                      {13.3, 0.2},  {13.3, -1.2}, {13.3, -0.2}, {15, -0.2},
                                      {16.7, -0.2}, {16.7, -1.2}, {16.7, 2.4},  {22, 2.4},
                                      {25.5, 1.6},  {27.2, 1.6},  {27.2, -1},   {28.5, -1.1},
                                      {29.8, -1},   {29.8, 1.4},  {33, 0.4},    {34, 1.6}}},
};

// Where the lander meets what these levels bring in.
TEST(MoonLevels7To12Encounters, EachNewThingActsWhereItIsDrawn) {
  const auto fullHull = [](FlightWorld& w) { EXPECT_EQ(w.player().health, w.player().healthMax); };
  const auto noDamage = [](FlightWorld& w) { EXPECT_EQ(w.player().schadenAktiv, 0); };
  const auto mineAt = [](const char* name, float y) {
    return [name, y](FlightWorld& w) { EXPECT_NEAR(w.find(name)->position().y, y, 0.05) << name; };
  };
  expectEncounters(kPlanetMoon,
                   {
                       {7, {10.2, -2.6}, 2, windUp(0.25f), "gas fountain over the first coin"},
                       {7, {22.2, -0.6}, 2, windUp(-0.3f), "downdraft between the crater's coins"},
                       {7, {22.2, -2.4}, 2, windUp(0), "beneath the downdraft"},
                       {7, {31, 1.2}, 2, windAlong(0.4f), "push over the plain"},
                       // The left column's mine rises a unit a second from -3 and drops back
                       // once it has risen three.
                       {8, {4, 3}, 99, mineAt("MineDrift", -1.0f), "mine risen in its column"},
                       {8, {4, 3}, 159, mineAt("MineDrift", -2.8f), "mine dropped back"},
                       {8, {14.5, -2.8}, 400, fullHull, "floor between two columns"},
                       {9, {6, 1.6}, 2, turbosInStock(1), "turbo at the start"},
                       {9, {15, -1.8}, 400, fullHull, "pit coin beside the swinging mine"},
                       {10, {10, -3.3}, 2, inDamage(), "hot floor of the first crater"},
                       {10, {10, -1.7}, 2, noDamage, "coin above the hot floor"},
                       {10, {22.5, -3.1}, 2, inDamage(), "hot floor of the wide crater"},
                       {10,
                        {22.5, -0.6},
                        100,
                        [](FlightWorld& w) { EXPECT_LT(w.player().health, 50); },
                        "in the sweeping mine's path"},
                       {11,
                        {4, 3},
                        30,
                        [](FlightWorld& w) { EXPECT_GT(w.find("MinePuls")->localScale().x, 1.2f); },
                        "mine swelling in the tube"},
                       {11, {15, -2.4}, 400, fullHull, "tube floor between the swelling mines"},
                       {11, {30.5, -2.4}, 400, fullHull, "beside the swelling floor mine"},
                       {12, {9, 4.2}, 2, disturbed(1), "cloud over the ridge"},
                       {12, {9, 2.6}, 2, disturbed(0), "ridge-top coin beneath the cloud"},
                       {12, {15, -1.5}, 2, disturbed(1), "patch on the crater floor"},
                       {12, {15, -0.2}, 2, disturbed(0), "coin above the patch"},
                       {12, {28.5, 0.6}, 2, disturbed(1), "knot over the last crater"},
                       {12, {28.5, -1.1}, 2, disturbed(0), "coin beneath the knot"},
                   });
}

INSTANTIATE_TEST_SUITE_P(Moon7To12, PlanetLevels, testing::ValuesIn(kLevels),
                         [](const auto& info) { return sceneOf(info.param); });

}  // namespace
}  // namespace orbitrek::test
