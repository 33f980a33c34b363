// Hints on the canvas (arrows, fingers) are drawn over the world, so they
// would hide the lander they point the player to: where one would cover
// the lander on screen it fades away, while one beside it stays.

#include <gtest/gtest.h>

#include "desktop/desktop_support.h"
#include "desktop/frame_renderer.h"

namespace orbitrek {
namespace {

using testing::Offscreen;
using testing::SceneRig;

// Pixels of the arrows' yellow in the square of `half` pixels around `centre`.
int arrowPixels(const Offscreen& screen, int cx, int cy, int half) {
  int n = 0;
  for (int y = cy - half; y < cy + half; ++y)
    for (int x = cx - half; x < cx + half; ++x)
      if (testing::colourDistance(screen.pixel(x, y), SDL_Color{255, 210, 40, 255}) < 60) ++n;
  return n;
}

TEST(CanvasHints, AHintFadesWhereItWouldCoverTheLander) {
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  {
    SceneRig rig(testing::desktopFixtures(), "Hints");
    ASSERT_TRUE(rig.loaded);
    rig.engine->input().setScreenSize(1280, 720);
    rig.engine->runFrame(0.02);
    Offscreen screen(1280, 720);
    FrameRenderer frame(screen.renderer, rig.log);
    frame.draw(*rig.engine, 0, {}, nullptr);
    SDL_RenderFlush(screen.renderer);
    ASSERT_EQ(frame.world().landerOnScreen().size(), 1u);
    EXPECT_EQ(arrowPixels(screen, 640, 360, 60), 0) << "the arrow covers the lander";
    EXPECT_GT(arrowPixels(screen, 240, 360, 60), 2000) << "the arrow beside it is gone too";
  }
  SDL_Quit();
}

}  // namespace
}  // namespace orbitrek
