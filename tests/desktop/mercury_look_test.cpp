// Merkur's sky: the huge sun's glare fades smoothly into the black, with no
// rings of light around it.

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

#include "desktop/desktop_support.h"
#include "progress/planets.h"

namespace orbitrek {
namespace {

using testing::Offscreen;

class MercuryLook : public testing::VideoTest {};

TEST_F(MercuryLook, TheSunsGlareHasNoRings) {
  const int w = 1280, h = 720;
  Offscreen screen(w, h);
  testing::drawPlanetSky(screen, kPlanetMerkur);
  // Leftwards from the sun's rim (a fifth of the height wide, low on the
  // right) out through its glare, on the row of its centre.
  const int y = h - h / 10, sunX = w * 78 / 100, radius = h / 5;
  int steepest = 0, from = -1;
  for (int x = sunX - radius * 11 / 10; x > sunX - radius * 36 / 10 && x > 0; --x) {
    const SDL_Color c = screen.pixel(x, y);
    const int light = c.r + c.g + c.b;
    if (from >= 0) {
      const int step = std::abs(light - from);
      // A star is a sudden spike, not a ring.
      if (step < 60) steepest = std::max(steepest, step);
    }
    from = light;
  }
  EXPECT_LE(steepest, 15) << "the glare steps from one ring of light to the next";
}

}  // namespace
}  // namespace orbitrek
