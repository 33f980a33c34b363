// The ghost of the best flight on screen: drawn where its pose says, in
// the main view, and gone again once no ghost flies.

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
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x)
      out.push_back(
          static_cast<Uint32*>(screen.surface->pixels)[y * screen.surface->pitch / 4 + x]);
  return out;
}

TEST(GhostView, TheGhostIsDrawnWhereItsPoseSaysAndOnlyWhileItFlies) {
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  {
    SceneRig rig(testing::builtInContent(), "Level901");
    rig.store.setInt(keys::kLevel, 901);
    rig.store.setInt(keys::kLander, 1);
    ASSERT_TRUE(rig.engine->loadSceneNow("Level901"));
    rig.engine->input().setScreenSize(1280, 720);
    rig.engine->runFrame(0.02);
    GameObject* lander = rig.engine->scene().findWithTag("Player");
    ASSERT_NE(lander, nullptr);
    const float half = rig.engine->scene().find("Main Camera")->get<Camera>()->orthographicSize;
    const float pixelsPerUnit = 720 / (2 * half);

    Offscreen screen(1280, 720);
    FrameRenderer frame(screen.renderer, rig.log);
    auto drawn = [&] {
      frame.draw(*rig.engine, 0, {}, nullptr);
      SDL_RenderFlush(screen.renderer);
    };
    drawn();
    ASSERT_FALSE(frame.world().landerOnScreen().empty());
    const Rect landerBox = frame.world().landerOnScreen().front();
    // Two units right of the lander, a little above: open sky.
    Rect ghostBox = landerBox;
    ghostBox.x += 2 * pixelsPerUnit;
    ghostBox.y -= 0.5f * pixelsPerUnit;
    const std::vector<Uint32> sky = pixelsIn(screen, ghostBox);
    const std::vector<Uint32> landerAlone = pixelsIn(screen, landerBox);

    frame.setGhost(GhostPose{lander->position().xy() + Vec2{2, 0.5f}, 20, true, false, false});
    drawn();
    EXPECT_NE(pixelsIn(screen, ghostBox), sky) << "the ghost is drawn at its pose";
    EXPECT_EQ(pixelsIn(screen, landerBox), landerAlone) << "and nowhere near the lander";

    frame.setGhost(std::nullopt);
    drawn();
    EXPECT_EQ(pixelsIn(screen, ghostBox), sky) << "no ghost, nothing drawn";
  }
  SDL_Quit();
}

}  // namespace
}  // namespace orbitrek
