// A level in a window narrower than 4:3 (a tall one, a phone held upright):
// the main view still shows a 4:3 view's width, so that what lies to either
// side can be seen coming, and the deeper view it gets shows rock below the
// level's ground, not sky.

#include <gtest/gtest.h>

#include "desktop/desktop_support.h"

namespace orbitrek {
namespace {

using testing::SceneRig;
using testing::SceneView;

class NarrowWindow : public testing::VideoTest {};

TEST_F(NarrowWindow, ShowsAFourByThreeWidthAndRockBelowTheGround) {
  // The camera's half-height is 5: at 600 x 800 alone that would show only
  // 3.75 units to either side, and the coin 6 units off would be out of
  // sight.
  SceneRig rig(testing::desktopFixtures(), "NarrowWindow");
  ASSERT_TRUE(rig.loaded);
  SceneView view(rig, 600, 800);
  view.runAndDraw();
  const int coin = testing::countPixels(
      view, 520, 380, 600, 420, [](SDL_Color c) { return c.r > 180 && c.g > 120 && c.b < 100; });
  EXPECT_GT(coin, 100) << "the coin 6 units to the side is not on screen";
  // The ground ends 6 units down; the bottom of the window looks deeper
  // than that, into rock: brown, not the blue of the sky above.
  const SDL_Color below = view.pixel(300, 790);
  EXPECT_GT(below.r, below.b) << "sky below the level's ground";
  const SDL_Color sky = view.pixel(300, 100);
  EXPECT_GT(testing::colourDistance(below, sky), 60);
}

}  // namespace
}  // namespace orbitrek
