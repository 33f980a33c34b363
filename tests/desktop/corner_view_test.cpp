// The corner view of a level is a window onto the same level: it shows the
// planet's own sky, not a night colour of its own that clashes with it.

#include <gtest/gtest.h>

#include "desktop/desktop_support.h"
#include "progress/keys.h"
#include "progress/planets.h"

namespace orbitrek {
namespace {

using testing::SceneRig;
using testing::SceneView;

class CornerView : public testing::VideoTest {};

TEST_F(CornerView, ShowsThePlanetsOwnSky) {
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
  for (const Case& c : cases) {
    SceneRig rig(testing::builtInContent(), c.scene);
    ASSERT_TRUE(rig.loaded) << c.scene;
    rig.store.setInt(keys::kPlanet, c.planet);
    SceneView view(rig, 1280, 720);
    view.runAndDraw();
    // A strip of the corner view's sky, above the start platform and the
    // hills beside it: sky, but for a star or two.
    const int x0 = 1100, x1 = 1180, y0 = 575, y1 = 583;
    EXPECT_GT(testing::countPixels(view, x0, y0, x1, y1, c.hasSkyColour),
              (x1 - x0) * (y1 - y0) * 8 / 10)
        << c.scene << " on planet " << c.planet << ": the corner view's sky is not " << c.sky;
  }
}

}  // namespace
}  // namespace orbitrek
