// The Moon's levels in the desktop drawing: the Earth hangs in a black sky
// full of stars, and the grey regolith has no grass along its edge.

#include <gtest/gtest.h>

#include "desktop/desktop_support.h"
#include "desktop/frame_renderer.h"

namespace orbitrek {
namespace {

using testing::Offscreen;
using testing::SceneRig;

TEST(MoonLook, TheEarthHangsInABlackSkyOverGreyGround) {
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  {
    SceneRig rig(testing::builtInContent(), "Level1");
    ASSERT_TRUE(rig.loaded);
    rig.store.setInt("Planet", 1);
    Offscreen screen(1280, 720);
    rig.engine->input().setScreenSize(1280, 720);
    rig.engine->runFrame(0.02);
    FrameRenderer frame(screen.renderer, rig.log);
    frame.draw(*rig.engine, 0.5f, {}, nullptr);
    SDL_RenderFlush(screen.renderer);
    // The Earth's disc, high in the right half of the sky: blue.
    const SDL_Color earth = screen.pixel(896, 187);
    EXPECT_GT(earth.b, earth.r + 60);
    // The sky beside it is night black but for the odd star.
    EXPECT_LT(testing::pixelsDifferent(screen, 300, 200, 500, 300, SDL_Color{2, 2, 6, 255}, 60),
              400);
    // Nothing green on the ground, its edge included.
    int green = 0;
    for (int y = 420; y < 720; ++y)
      for (int x = 0; x < 990; ++x) {
        const SDL_Color c = screen.pixel(x, y);
        if (c.g > c.r + 25 && c.g > c.b + 25) ++green;
      }
    EXPECT_EQ(green, 0);
  }
  SDL_Quit();
}

}  // namespace
}  // namespace orbitrek
