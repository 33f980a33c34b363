// Hazards stand out from the sky they are seen against: a laser and a
// disturbance zone show dark edges before a bright sky (Mars by day), and a
// mine a lit rim before a black one (the Moon's, Pluto's).

#include <gtest/gtest.h>

#include "desktop/desktop_support.h"
#include "desktop/sprite_art.h"

namespace orbitrek {
namespace {

using testing::luminance;
using testing::Offscreen;

class HazardContrast : public testing::VideoTest {};

TEST_F(HazardContrast, HazardsShowAgainstBrightAndBlackSkies) {
  struct Case {
    Art art;
    Vec2 size;  // pixels, as the art's box
    SDL_Color sky;
    int darker;    // some pixels at least this much darker than the sky
    int brighter;  // or this much brighter
    int pixels;    // how many such pixels at least
  };
  const SDL_Color marsSky{210, 160, 104, 255}, blackSky{3, 3, 8, 255};
  const Case cases[] = {
      {Art::Laser, {120, 10}, marsSky, 80, 0, 80},
      {Art::DisturbanceZone, {100, 60}, marsSky, 80, 0, 200},
      {Art::Mine, {50, 50}, blackSky, 0, 120, 200},
  };
  for (const Case& c : cases) {
    Offscreen screen(160, 100);
    SDL_SetRenderDrawColor(screen.renderer, c.sky.r, c.sky.g, c.sky.b, 255);
    SDL_RenderClear(screen.renderer);
    {
      Painter p(screen.renderer);
      p.setTransform(Affine{1, 0, 0, -1, 80, 50});
      ArtFrame f;
      f.size = c.size;
      f.tint = {255, 255, 255, 255};
      drawArt(p, c.art, f);
    }
    SDL_RenderFlush(screen.renderer);
    const int sky = luminance(c.sky);
    const int standOut = testing::countPixels(screen, 0, 0, 160, 100, [&](SDL_Color p) {
      const int l = luminance(p);
      return (c.darker && l <= sky - c.darker) || (c.brighter && l >= sky + c.brighter);
    });
    EXPECT_GE(standOut, c.pixels) << "art " << static_cast<int>(c.art)
                                  << " hardly stands out from its sky";
  }
}

}  // namespace
}  // namespace orbitrek
