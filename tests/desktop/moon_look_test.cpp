// The Moon's levels in the desktop drawing: the Earth hangs in a black sky
// full of stars, and the grey regolith has no grass along its edge.

#include <gtest/gtest.h>

#include "desktop/desktop_support.h"

namespace orbitrek {
namespace {

using testing::SceneRig;
using testing::SceneView;

class MoonLook : public testing::VideoTest {};

TEST_F(MoonLook, TheEarthHangsInABlackSkyOverGreyGround) {
  SceneRig rig(testing::builtInContent(), "Level1");
  ASSERT_TRUE(rig.loaded);
  rig.store.setInt("Planet", 1);
  SceneView view(rig, 1280, 720);
  view.runAndDraw();
  // The Earth's disc, high in the right half of the sky: blue.
  const SDL_Color earth = view.pixel(896, 187);
  EXPECT_GT(earth.b, earth.r + 60);
  // The sky beside it is night black but for the odd star.
  EXPECT_LT(testing::pixelsDifferent(view, 300, 200, 500, 300, SDL_Color{2, 2, 6, 255}, 60), 400);
  // Nothing green on the ground, its edge included.
  EXPECT_EQ(testing::countPixels(view, 0, 420, 990, 720,
                                 [](SDL_Color c) { return c.g > c.r + 25 && c.g > c.b + 25; }),
            0);
}

}  // namespace
}  // namespace orbitrek
