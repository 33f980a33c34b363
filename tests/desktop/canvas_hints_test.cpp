// Hints on the canvas (arrows, fingers) are drawn over the world, so they
// would hide the lander they point the player to: where one would cover
// the lander on screen it fades away, while one beside it stays.

#include <gtest/gtest.h>

#include "desktop/desktop_support.h"

namespace orbitrek {
namespace {

using testing::SceneRig;
using testing::SceneView;

// Pixels of the arrows' yellow in the square of `half` pixels around `centre`.
int arrowPixels(const SceneView& view, int cx, int cy, int half) {
  return testing::countPixels(view, cx - half, cy - half, cx + half, cy + half, [](SDL_Color c) {
    return testing::colourDistance(c, SDL_Color{255, 210, 40, 255}) < 60;
  });
}

class CanvasHints : public testing::VideoTest {};

TEST_F(CanvasHints, AHintFadesWhereItWouldCoverTheLander) {
  SceneRig rig(testing::desktopFixtures(), "Hints");
  ASSERT_TRUE(rig.loaded);
  SceneView view(rig, 1280, 720);
  view.runAndDraw(0);
  ASSERT_EQ(view.frame.world().landerOnScreen().size(), 1u);
  EXPECT_EQ(arrowPixels(view, 640, 360, 60), 0) << "the arrow covers the lander";
  EXPECT_GT(arrowPixels(view, 240, 360, 60), 2000) << "the arrow beside it is gone too";
}

}  // namespace
}  // namespace orbitrek
