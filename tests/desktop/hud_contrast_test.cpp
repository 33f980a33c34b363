// The level's own labels stay readable over any ground: "Health" and "Fuel"
// sit on a dark plate, also where Pluto's pale ice or Mars' bright sky lies
// behind them.

#include <gtest/gtest.h>

#include "desktop/desktop_support.h"
#include "desktop/frame_renderer.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "progress/keys.h"
#include "progress/planets.h"

namespace orbitrek {
namespace {

using testing::Offscreen;
using testing::SceneRig;

int luminance(SDL_Color c) { return (299 * c.r + 587 * c.g + 114 * c.b) / 1000; }

TEST(HudContrast, TheBarLabelsSitOnADarkPlate) {
  struct Case {
    const char* scene;
    int planet;
  };
  // Pluto's pale ice wall and Mars' butterscotch sky lie under the labels.
  const Case cases[] = {{"Level118", kPlanetPluto}, {"Level201", kPlanetMars}};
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
    for (const char* label : {"PanelOberflaeche/TextLeben", "PanelOberflaeche/TextTank"}) {
      GameObject* o = rig.engine->scene().findIncludingHidden(label);
      ASSERT_NE(o, nullptr) << label;
      const Rect r = screenRectOf(*o, 1280, 720);
      int dark = 0, all = 0;
      for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x, ++all)
          if (luminance(screen.pixel(x, y)) < 90) ++dark;
      // The white letters take a part of the box; the rest is the plate.
      EXPECT_GT(dark, all / 2) << label << " in " << c.scene << " has a light ground behind it";
    }
  }
  SDL_Quit();
}

}  // namespace
}  // namespace orbitrek
