// The painter's row filler: pieces of one shape meet without gaps and
// without overlaps (a translucent shape is blended once everywhere), and
// shapes land where the transform puts them.

#include "desktop/painter.h"

#include <gtest/gtest.h>

#include "desktop/desktop_support.h"

namespace orbitrek {
namespace {

using testing::Offscreen;

int countColour(const Offscreen& s, SDL_Color c, int tolerance) {
  return testing::countPixels(s, 0, 0, s.surface->w, s.surface->h, [&](SDL_Color p) {
    return testing::colourDistance(p, c) <= tolerance;
  });
}

void clear(Offscreen& s) {
  SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
  SDL_RenderClear(s.renderer);
}

TEST(Painter, PiecesOfOneShapeMeetWithoutGapsOrOverlaps) {
  Offscreen screen(100, 100);
  // A square from (10,10) to (90,90) cut along both diagonals into four pieces.
  std::vector<std::vector<Vec2>> pieces = {{{10, 10}, {90, 10}, {50, 50}},
                                           {{90, 10}, {90, 90}, {50, 50}},
                                           {{90, 90}, {10, 90}, {50, 50}},
                                           {{10, 90}, {10, 10}, {50, 50}}};
  for (uint8_t alpha : {uint8_t{255}, uint8_t{128}}) {
    clear(screen);
    {
      Painter p(screen.renderer);
      p.fillRows(pieces, Rgba{255, 0, 0, alpha}, Rgba{255, 0, 0, alpha});
    }
    SDL_RenderFlush(screen.renderer);
    SDL_Color once{alpha, 0, 0, 255};
    EXPECT_EQ(countColour(screen, once, 6), 80 * 80) << "alpha " << int(alpha);
    EXPECT_EQ(countColour(screen, SDL_Color{0, 0, 0, 255}, 0), 100 * 100 - 80 * 80)
        << "alpha " << int(alpha);
  }
}

TEST(Painter, RowsFollowTheTransformAndTheGradient) {
  Offscreen screen(100, 100);
  clear(screen);
  {
    Painter p(screen.renderer);
    // World units, y up, 10 pixels each, origin in the middle.
    p.setTransform(Affine{10, 0, 0, -10, 50, 50});
    std::vector<std::vector<Vec2>> box = {{{-2, -4}, {2, -4}, {2, 4}, {-2, 4}}};
    p.fillRows(box, Rgba{0, 0, 255, 255}, Rgba{0, 255, 0, 255});
  }
  SDL_RenderFlush(screen.renderer);
  SDL_Color top = screen.pixel(50, 12), bottom = screen.pixel(50, 88),
            outside = screen.pixel(75, 50);
  EXPECT_GT(top.g, 200) << "the high colour at the top of the screen";
  EXPECT_GT(bottom.b, 200) << "the low colour at the bottom";
  EXPECT_EQ(outside.r + outside.g + outside.b, 0);
  EXPECT_EQ(countColour(screen, SDL_Color{0, 0, 0, 255}, 0), 100 * 100 - 40 * 80);
}

TEST(Painter, BigTranslucentDiscsAndRectanglesBlendOnce) {
  Offscreen screen(100, 100);
  clear(screen);
  {
    Painter p(screen.renderer);
    p.fillCircle({50, 50}, 30, Rgba{0, 255, 0, 128});
    p.fillRect({0, 0}, {20, 100}, Rgba{0, 0, 255, 128});
  }
  SDL_RenderFlush(screen.renderer);
  EXPECT_NEAR(screen.pixel(50, 50).g, 128, 4);
  EXPECT_NEAR(screen.pixel(50, 79).g, 128, 4);
  EXPECT_EQ(screen.pixel(50, 85).g, 0);
  EXPECT_NEAR(screen.pixel(10, 50).b, 128, 4);
}

TEST(Painter, AGlowAddsLightAndFadesSmoothlyToItsRim) {
  // The night sky of a level; an engine's orange glow of a few sizes, the
  // smooth ones and a large stacked one.
  const SDL_Color sky{17, 40, 86, 255};
  for (float radius : {12.0f, 30.0f, 46.0f, 90.0f}) {
    SCOPED_TRACE(radius);
    Offscreen screen(200, 200);
    SDL_SetRenderDrawColor(screen.renderer, sky.r, sky.g, sky.b, 255);
    SDL_RenderClear(screen.renderer);
    {
      Painter p(screen.renderer);
      p.glow({100, 100}, radius, Rgba{255, 150, 60, 210});
      EXPECT_FALSE(p.additive()) << "the painter's own mode is left as it was";
    }
    SDL_RenderFlush(screen.renderer);
    // Nothing below it gets darker in any channel: light only adds.
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 200; ++x) {
        SDL_Color c = screen.pixel(x, y);
        ASSERT_TRUE(c.r >= sky.r && c.g >= sky.g && c.b >= sky.b) << x << "," << y;
      }
    EXPECT_GT(screen.pixel(100, 100).r, 150) << "bright at the centre";
    EXPECT_EQ(testing::colourDistance(screen.pixel(100 + static_cast<int>(radius) + 2, 100), sky),
              0);
    // Towards the rim it only gets dimmer, and the small ones without a
    // hard step: they read as light, not as a disc.
    const SDL_Color centre = screen.pixel(100, 100);
    const int drop = centre.r + centre.g + centre.b - (sky.r + sky.g + sky.b);
    int last = 1000, biggestStep = 0;
    for (int x = 100; x <= 100 + static_cast<int>(radius); ++x) {
      SDL_Color c = screen.pixel(x, 100);
      int v = c.r + c.g + c.b;
      EXPECT_LE(v, last + 3) << x;
      biggestStep = std::max(biggestStep, last == 1000 ? 0 : last - v);
      last = v;
    }
    if (radius < 48) {
      EXPECT_LT(biggestStep, drop / 4);
    }
  }
}

}  // namespace
}  // namespace orbitrek
