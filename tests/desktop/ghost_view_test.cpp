// The ghost of the best flight on screen: drawn where its pose says, in
// the main view, and gone again once no ghost flies.

#include <gtest/gtest.h>
#include <vector>

#include "desktop/desktop_support.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "progress/planets.h"

namespace orbitrek {
namespace {

using testing::pixelValues;
using testing::SceneRig;
using testing::SceneView;

class GhostView : public testing::VideoTest {};

TEST_F(GhostView, TheGhostIsDrawnWhereItsPoseSaysAndOnlyWhileItFlies) {
  SceneRig rig(testing::builtInContent(), "Level901");
  ASSERT_TRUE(rig.startAsLevel(kPlanetEarth, 901));
  SceneView view(rig, 1280, 720);
  rig.engine->runFrame(0.02);
  GameObject* lander = rig.engine->scene().findWithTag("Player");
  ASSERT_NE(lander, nullptr);
  const float half = rig.engine->scene().find("Main Camera")->get<Camera>()->orthographicSize;
  const float pixelsPerUnit = 720 / (2 * half);

  view.draw(0);
  ASSERT_FALSE(view.frame.world().landerOnScreen().empty());
  const Rect landerBox = view.frame.world().landerOnScreen().front();
  // Two units right of the lander, a little above: open sky.
  Rect ghostBox = landerBox;
  ghostBox.x += 2 * pixelsPerUnit;
  ghostBox.y -= 0.5f * pixelsPerUnit;
  const std::vector<Uint32> sky = pixelValues(view.screen, ghostBox);
  const std::vector<Uint32> landerAlone = pixelValues(view.screen, landerBox);

  view.frame.setGhost(GhostPose{lander->position().xy() + Vec2{2, 0.5f}, 20, true, false, false});
  view.draw(0);
  EXPECT_NE(pixelValues(view.screen, ghostBox), sky) << "the ghost is drawn at its pose";
  EXPECT_EQ(pixelValues(view.screen, landerBox), landerAlone) << "and nowhere near the lander";

  view.frame.setGhost(std::nullopt);
  view.draw(0);
  EXPECT_EQ(pixelValues(view.screen, ghostBox), sky) << "no ghost, nothing drawn";
}

}  // namespace
}  // namespace orbitrek
