// A HUD piece lets a coin or a mine behind it show through: the lander
// mostly flies to the right, where the shield and turbo buttons stand, and
// what lies ahead must not hide under them. A dialog stays solid.

#include <gtest/gtest.h>

#include "desktop/desktop_support.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "progress/planets.h"
#include "progress/tags.h"

namespace orbitrek {
namespace {

using testing::SceneRig;
using testing::SceneView;

class HudSeeThrough : public testing::VideoTest {};

Vec2 centreOf(const Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

// Where the main view drew the one coin or mine of the scene.
Rect drawnAt(const SceneView& view) {
  const auto& drawn = view.frame.world().pickupsAndMinesOnScreen();
  EXPECT_EQ(drawn.size(), 1u);
  return drawn.empty() ? Rect{} : drawn.front();
}

TEST_F(HudSeeThrough, APickupOrMineUnderAHudPieceShowsAndADialogStaysSolid) {
  struct Case {
    std::string_view tag;
    const char* piece;
    const char* shown;  // a dialog opened first, or null
    bool showsThrough;
  };
  const Case cases[] = {
      {tags::kCoin, "PanelOberflaeche/ButtonSchild", nullptr, true},
      {tags::kMine, "PanelOberflaeche/ButtonTurbo", nullptr, true},
      {tags::kCoin, "PanelOberflaeche/ButtonPause", nullptr, true},
      // The level-end panel is read, not flown past.
      {tags::kCoin, "PanelOberflaeche/PanelHighscore/PanelLinks", "PanelOberflaeche/PanelHighscore",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + " under " + c.piece);
    SceneRig rig(testing::desktopFixtures(), "UnderTheHud");
    ASSERT_TRUE(rig.startAsLevel(kPlanetEarth, 901));
    Scene& scene = rig.engine->scene();
    if (c.shown) scene.findIncludingHidden(c.shown)->setActive(true);
    // The scene holds one coin and one mine; only the case's one is drawn.
    GameObject* thing = scene.findWithTag(c.tag);
    GameObject* other = scene.findWithTag(c.tag == tags::kCoin ? tags::kMine : tags::kCoin);
    GameObject* piece = scene.findIncludingHidden(c.piece);
    ASSERT_TRUE(thing && other && piece);
    other->setActive(false);
    SceneView view(rig, 1280, 720);
    view.runAndDraw();

    // Pixels per world unit from two drawings, then the thing moved so
    // that it is drawn in the middle of the piece.
    const Vec3 start = thing->position();
    const Vec2 before = centreOf(drawnAt(view));
    thing->setPosition(Vec3{start.x + 1, start.y, start.z});
    view.draw();
    const float perUnit = centreOf(drawnAt(view)).x - before.x;
    ASSERT_GT(perUnit, 10);
    const Vec2 target = centreOf(screenRectOf(*piece, 1280, 720));
    thing->setPosition(Vec3{start.x + (target.x - before.x) / perUnit,
                            start.y - (target.y - before.y) / perUnit, start.z});
    view.draw();
    const Rect at = drawnAt(view);
    ASSERT_LT((centreOf(at) - target).length(), 2.0f);
    const std::vector<Uint32> with = testing::pixelValues(view.screen, at);

    thing->setActive(false);
    view.draw();
    int differ = 0, all = 0;
    for (int y = static_cast<int>(at.y); y < static_cast<int>(at.y + at.h); ++y)
      for (int x = static_cast<int>(at.x); x < static_cast<int>(at.x + at.w); ++x, ++all) {
        Uint32 v = with[static_cast<size_t>(all)];
        SDL_Color was;
        SDL_GetRGBA(v, view.screen.surface->format, &was.r, &was.g, &was.b, &was.a);
        if (testing::colourDistance(was, view.pixel(x, y)) > 60) ++differ;
      }
    if (c.showsThrough)
      EXPECT_GT(differ, all / 4) << "hidden: " << differ << " of " << all << " pixels show it";
    else
      EXPECT_LT(differ, all / 10) << "the dialog lets " << differ << " of " << all
                                  << " pixels show what lies behind";
  }
}

}  // namespace
}  // namespace orbitrek
