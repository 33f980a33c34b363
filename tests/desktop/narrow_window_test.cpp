// A level in a window narrower than 4:3 (a tall one, a phone held upright):
// the main view still shows a 4:3 view's width, so that what lies to either
// side can be seen coming, and the deeper view it gets shows rock below the
// level's ground, not sky.

#include <gtest/gtest.h>

#include "desktop/desktop_support.h"
#include "desktop/frame_renderer.h"

namespace orbitrek {
namespace {

using testing::Offscreen;
using testing::SceneRig;

TEST(NarrowWindow, ShowsAFourByThreeWidthAndRockBelowTheGround) {
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  {
    // The camera's half-height is 5: at 600 x 800 alone that would show
    // only 3.75 units to either side, and the coin 6 units off would be
    // out of sight.
    SceneRig rig(testing::desktopFixtures(), "NarrowWindow");
    ASSERT_TRUE(rig.loaded);
    Offscreen screen(600, 800);
    rig.engine->input().setScreenSize(600, 800);
    rig.engine->runFrame(0.02);
    FrameRenderer frame(screen.renderer, rig.log);
    frame.draw(*rig.engine, 0.5f, {}, nullptr);
    SDL_RenderFlush(screen.renderer);
    int coin = 0;
    for (int y = 380; y < 420; ++y)
      for (int x = 520; x < 600; ++x) {
        const SDL_Color c = screen.pixel(x, y);
        if (c.r > 180 && c.g > 120 && c.b < 100) ++coin;
      }
    EXPECT_GT(coin, 100) << "the coin 6 units to the side is not on screen";
    // The ground ends 6 units down; the bottom of the window looks deeper
    // than that, into rock: brown, not the blue of the sky above.
    const SDL_Color below = screen.pixel(300, 790);
    EXPECT_GT(below.r, below.b) << "sky below the level's ground";
    const SDL_Color sky = screen.pixel(300, 100);
    EXPECT_GT(testing::colourDistance(below, sky), 60);
  }
  SDL_Quit();
}

}  // namespace
}  // namespace orbitrek
