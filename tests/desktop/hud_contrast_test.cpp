// The level's own labels stay readable over any ground: "Health" and "Fuel"
// sit on a dark plate, also where Pluto's pale ice or Mars' bright sky lies
// behind them.

#include <gtest/gtest.h>

#include "desktop/desktop_support.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "progress/keys.h"
#include "progress/planets.h"

namespace orbitrek {
namespace {

using testing::SceneRig;
using testing::SceneView;

class HudContrast : public testing::VideoTest {};

TEST_F(HudContrast, TheBarLabelsSitOnADarkPlate) {
  struct Case {
    const char* scene;
    int planet;
  };
  // Pluto's pale ice wall and Mars' butterscotch sky lie under the labels.
  const Case cases[] = {{"Level118", kPlanetPluto}, {"Level201", kPlanetMars}};
  for (const Case& c : cases) {
    SceneRig rig(testing::builtInContent(), c.scene);
    ASSERT_TRUE(rig.loaded) << c.scene;
    rig.store.setInt(keys::kPlanet, c.planet);
    SceneView view(rig, 1280, 720);
    view.runAndDraw();
    for (const char* label : {"PanelOberflaeche/TextLeben", "PanelOberflaeche/TextTank"}) {
      GameObject* o = rig.engine->scene().findIncludingHidden(label);
      ASSERT_NE(o, nullptr) << label;
      const Rect r = screenRectOf(*o, 1280, 720);
      const int x0 = static_cast<int>(r.x), x1 = static_cast<int>(r.x + r.w);
      const int y0 = static_cast<int>(r.y), y1 = static_cast<int>(r.y + r.h);
      const int all = (x1 - x0) * (y1 - y0);
      const int dark = testing::countPixels(view, x0, y0, x1, y1,
                                            [](SDL_Color p) { return testing::luminance(p) < 90; });
      // The white letters take a part of the box; the rest is the plate.
      EXPECT_GT(dark, all / 2) << label << " in " << c.scene << " has a light ground behind it";
    }
  }
}

}  // namespace
}  // namespace orbitrek
