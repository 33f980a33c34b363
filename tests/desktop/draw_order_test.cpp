// What covers what on the canvas: an instruction panel opened over the big
// message hides it completely; no trace of the message shows through.

#include <gtest/gtest.h>
#include <vector>

#include "desktop/desktop_support.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "progress/planets.h"

namespace orbitrek {
namespace {

using testing::SceneRig;
using testing::SceneView;

class DrawOrder : public testing::VideoTest {};

TEST_F(DrawOrder, TheInstructionPanelCoversTheBigMessage) {
  SceneRig rig(testing::builtInContent(), "Level0");
  ASSERT_TRUE(rig.startAsLevel(kPlanetEarth, 0));
  SceneView view(rig, 1280, 720);
  rig.engine->runFrame(0.02);
  Scene& scene = rig.engine->scene();
  GameObject* message = scene.findIncludingHidden("BigInfo");
  GameObject* panel = scene.findIncludingHidden("Anleitungen/PanelAnleitung0/Panel");
  ASSERT_NE(message, nullptr);
  ASSERT_NE(panel, nullptr);
  // The tutorial opens with its big message and its first instruction panel.
  ASSERT_TRUE(message->activeInHierarchy());
  ASSERT_FALSE(message->get<Text>()->text.empty());
  ASSERT_TRUE(panel->activeInHierarchy());
  const Rect area = screenRectOf(*panel, 1280, 720);
  const Rect said = screenRectOf(*message, 1280, 720);
  ASSERT_LT(said.y, area.y + area.h);  // the message lies under the panel
  ASSERT_GT(said.y + said.h, area.y);

  // Two pixels in from the panel's edge.
  const Rect inside{area.x + 2, area.y + 2, area.w - 4, area.h - 4};
  view.draw(0);
  const std::vector<Uint32> withMessage = testing::pixelValues(view.screen, inside);
  message->setActive(false);
  view.draw(0);
  EXPECT_EQ(testing::pixelValues(view.screen, inside), withMessage)
      << "the big message shows through the panel";
}

}  // namespace
}  // namespace orbitrek
