// The landing panel as the player sees it: while the lander sinks towards
// the target platform, each gauge's bar is drawn as long as its gauge
// leaves of the bar's frame, so a faster fall is a shorter sink-rate bar.

#include <gtest/gtest.h>

#include "desktop/desktop_support.h"
#include "flight/player.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "progress/planets.h"

namespace orbitrek {
namespace {

using testing::Offscreen;
using testing::SceneRig;
using testing::SceneView;

// Pixels along the middle of the bar's frame nearer the bar's colour than
// the frame's (the bar is shaded a little from top to bottom).
int drawnLength(const Offscreen& screen, const Rect& frame, SDL_Color colour) {
  const SDL_Color empty{20, 28, 50, 255};
  int y = static_cast<int>(frame.y + frame.h / 2);
  int n = 0;
  for (int x = static_cast<int>(frame.x); x < static_cast<int>(frame.x + frame.w); ++x) {
    SDL_Color c = screen.pixel(x, y);
    if (testing::colourDistance(c, colour) < testing::colourDistance(c, empty)) ++n;
  }
  return n;
}

class LandingGaugesOnScreen : public testing::VideoTest {};

TEST_F(LandingGaugesOnScreen, EachBarIsDrawnAsLongAsItsGaugeLeaves) {
  // The lander starts in the approach zone, a little right of the mark,
  // with every coin (there are none) collected, and falls.
  SceneRig rig(testing::desktopFixtures(), "Approach");
  ASSERT_TRUE(rig.startAsLevel(kPlanetEarth, 901))
      << (rig.log.lines().empty() ? "" : rig.log.lines().back());
  SceneView view(rig, 1280, 720);
  Player& player = *rig.engine->scene().findWithTag("Player")->get<Player>();
  const char* bars[] = {"PanelLanden/Vertikal", "PanelLanden/Horizontal", "PanelLanden/Position"};

  std::vector<int> sinkBars;
  for (int frames : {12, 30}) {
    SCOPED_TRACE(frames);
    for (int i = 0; i < frames; ++i) rig.engine->runFrame(0.02);
    ASSERT_TRUE(player.isLandeanflug);
    ASSERT_FALSE(player.isgrounded);
    view.draw(0);
    const int gauges[] = {player.LandingY, player.LandingX, player.LandingPos};
    for (int i = 0; i < 3; ++i) {
      GameObject* group = rig.engine->scene().findIncludingHidden(bars[i]);
      GameObject* bar = group->findChild("Panel");
      const Rect r = screenRectOf(*bar, 1280, 720);
      const Rect box = screenRectOf(*group->findChild("Frame"), 1280, 720);
      EXPECT_NEAR(r.w, 170.0f * static_cast<float>(100 - gauges[i]) / 100, 0.01f) << bars[i];
      const Color c = bar->get<Image>()->color;
      SDL_Color colour{static_cast<Uint8>(c.r), static_cast<Uint8>(c.g), static_cast<Uint8>(c.b),
                       255};
      // The bar's ends are rounded: a few pixels either way.
      EXPECT_NEAR(drawnLength(view.screen, box, colour), r.w, 6)
          << bars[i] << " reads " << gauges[i];
      if (i == 0) sinkBars.push_back(drawnLength(view.screen, box, colour));
    }
  }
  // Falling faster later: the sink-rate bar is visibly shorter.
  EXPECT_GT(sinkBars[0], sinkBars[1] + 20);
}

}  // namespace
}  // namespace orbitrek
