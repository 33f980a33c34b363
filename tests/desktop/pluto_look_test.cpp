// Pluto as the desktop game draws it: a black sky with a small, faint sun
// high up and a hazy blue rim along the horizon, and the corner view in the
// same night colour instead of its camera's own.

#include <SDL.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

#include "desktop/desktop_support.h"
#include "progress/keys.h"
#include "progress/planets.h"

namespace orbitrek {
namespace {

using testing::Offscreen;
using testing::SceneRig;
using testing::SceneView;

class PlutoLook : public testing::VideoTest {};

// The median colour of a patch, so that a star or two in it does not count.
SDL_Color medianAround(const Offscreen& s, int cx, int cy, int half = 6) {
  std::vector<SDL_Color> px;
  for (int y = cy - half; y <= cy + half; ++y)
    for (int x = cx - half; x <= cx + half; ++x) px.push_back(s.pixel(x, y));
  auto brightness = [](SDL_Color c) { return c.r + c.g + c.b; };
  std::nth_element(px.begin(), px.begin() + px.size() / 2, px.end(),
                   [&](SDL_Color a, SDL_Color b) { return brightness(a) < brightness(b); });
  return px[px.size() / 2];
}

TEST_F(PlutoLook, BlackSkySmallFaintSunAndABlueHazeLow) {
  const int w = 640, h = 360;
  Offscreen screen(w, h);
  testing::drawPlanetSky(screen, kPlanetPluto);
  const SDL_Color high = medianAround(screen, w / 4, h / 10);
  EXPECT_LT(high.r + high.g + high.b, 30) << "the sky up high is not black";
  // The haze: blue, and brighter than the sky above it.
  const SDL_Color low = medianAround(screen, w / 4, h - h / 10);
  EXPECT_GT(low.b, low.r + 25);
  EXPECT_GT(low.b, high.b + 25);
  // The sun: a bright point high on the right, a few pixels across.
  SDL_Color centre = screen.pixel(w * 8 / 10, h * 2 / 10);
  const int bright = testing::countPixels(
      screen, 0, 0, w, h, [](SDL_Color c) { return c.r > 240 && c.g > 235 && c.b > 220; });
  EXPECT_GT(centre.r, 240);
  EXPECT_GT(bright, 2);
  EXPECT_LT(bright, 60) << "the sun is not small";
}

TEST_F(PlutoLook, TheCornerViewTakesPlutosNightColour) {
  // The fixture's corner camera has a red background; on Pluto the corner
  // shows Pluto's night instead.
  SceneRig rig(testing::desktopFixtures(), "TwoCameras");
  ASSERT_TRUE(rig.loaded);
  rig.store.setInt(keys::kPlanet, kPlanetPluto);
  SceneView view(rig, 640, 360);
  view.runAndDraw();
  // High in the corner view, above the rock (below the ground it is rock).
  const SDL_Color corner = view.pixel(640 - 5, 270 + 5);
  EXPECT_LT(corner.r, 40);
  EXPECT_GT(corner.b, corner.r);
}

}  // namespace
}  // namespace orbitrek
