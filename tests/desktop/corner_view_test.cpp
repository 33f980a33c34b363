// The corner view of a level is a window onto the same level: it shows the
// planet's own sky, not a night colour of its own that clashes with it.

#include <gtest/gtest.h>

#include "desktop/desktop_support.h"
#include "desktop/frame_renderer.h"
#include "progress/keys.h"
#include "progress/planets.h"

namespace orbitrek {
namespace {

using testing::Offscreen;
using testing::SceneRig;

TEST(CornerView, ShowsThePlanetsOwnSky) {
  struct Case {
    const char* scene;
    int planet;
    const char* sky;
    bool (*hasSkyColour)(SDL_Color);
  };
  const Case cases[] = {
      {"Level901", kPlanetEarth, "blue", [](SDL_Color c) { return c.b > 55 && c.b > c.r + 30; }},
      {"Level201", kPlanetMars, "butterscotch",
       [](SDL_Color c) { return c.r > 100 && c.r > c.b + 40; }},
      {"Level201", kPlanetMerkur, "black", [](SDL_Color c) { return c.r < 50 && c.b < 50; }},
      {"Level1", kPlanetMoon, "black", [](SDL_Color c) { return c.r < 50 && c.b < 50; }},
  };
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  for (const Case& c : cases) {
    SceneRig rig(testing::builtInContent(), c.scene);
    ASSERT_TRUE(rig.loaded) << c.scene;
    rig.store.setInt(keys::kPlanet, c.planet);
    Offscreen screen(1280, 720);
    rig.engine->input().setScreenSize(1280, 720);
    rig.engine->runFrame(0.02);
    FrameRenderer frame(screen.renderer, rig.log);
    frame.draw(*rig.engine, 0.5f, {}, nullptr);
    SDL_RenderFlush(screen.renderer);
    // A strip of the corner view's sky, above the start platform and the
    // hills beside it: sky, but for a star or two.
    const int x0 = 1100, x1 = 1180, y0 = 575, y1 = 583;
    int skyPixels = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (c.hasSkyColour(screen.pixel(x, y))) ++skyPixels;
    EXPECT_GT(skyPixels, (x1 - x0) * (y1 - y0) * 8 / 10)
        << c.scene << " on planet " << c.planet << ": the corner view's sky is not " << c.sky;
  }
  SDL_Quit();
}

}  // namespace
}  // namespace orbitrek
