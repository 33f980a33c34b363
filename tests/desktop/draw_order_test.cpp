// What covers what on the canvas: an instruction panel opened over the big
// message hides it completely; no trace of the message shows through.

#include <gtest/gtest.h>
#include <vector>

#include "desktop/desktop_support.h"
#include "desktop/frame_renderer.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "progress/keys.h"

namespace orbitrek {
namespace {

using testing::Offscreen;
using testing::SceneRig;

std::vector<Uint32> pixelsIn(const Offscreen& screen, const Rect& r) {
  std::vector<Uint32> out;
  for (int y = static_cast<int>(r.y) + 2; y < static_cast<int>(r.y + r.h) - 2; ++y)
    for (int x = static_cast<int>(r.x) + 2; x < static_cast<int>(r.x + r.w) - 2; ++x)
      out.push_back(
          static_cast<Uint32*>(screen.surface->pixels)[y * screen.surface->pitch / 4 + x]);
  return out;
}

TEST(DrawOrder, TheInstructionPanelCoversTheBigMessage) {
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  {
    SceneRig rig(testing::builtInContent(), "Level0");
    rig.store.setInt(keys::kLevel, 0);
    rig.store.setInt(keys::kLander, 1);
    ASSERT_TRUE(rig.engine->loadSceneNow("Level0"));
    rig.engine->input().setScreenSize(1280, 720);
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

    Offscreen screen(1280, 720);
    FrameRenderer frame(screen.renderer, rig.log);
    frame.draw(*rig.engine, 0, {}, nullptr);
    SDL_RenderFlush(screen.renderer);
    const std::vector<Uint32> withMessage = pixelsIn(screen, area);
    message->setActive(false);
    frame.draw(*rig.engine, 0, {}, nullptr);
    SDL_RenderFlush(screen.renderer);
    EXPECT_EQ(pixelsIn(screen, area), withMessage) << "the big message shows through the panel";
  }
  SDL_Quit();
}

}  // namespace
}  // namespace orbitrek
