// The level's HUD over its world. A HUD piece lets a coin or a mine behind
// it show through: the lander mostly flies to the right, where the shield
// and turbo buttons stand, and what lies ahead must not hide under them; a
// dialog stays solid and darkens what lies behind it. A label standing on
// the world itself reads over bright ground: its letters have a dark
// backing.

#include <algorithm>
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

class HudOverWorld : public testing::VideoTest {};

Vec2 centreOf(const Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

// Where the main view drew the one coin or mine of the scene.
Rect drawnAt(const SceneView& view) {
  const auto& drawn = view.frame.world().pickupsAndMinesOnScreen();
  EXPECT_EQ(drawn.size(), 1u);
  return drawn.empty() ? Rect{} : drawn.front();
}

TEST_F(HudOverWorld, APickupOrMineUnderAHudPieceShowsAndADialogStaysSolid) {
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

// The brightest pixel of an object's rectangle, 0 to 255.
int brightest(const SceneView& view, const GameObject& o) {
  const Rect r = screenRectOf(o, 1280, 720);
  int most = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x)
      most = std::max(most, testing::luminance(view.pixel(x, y)));
  return most;
}

TEST_F(HudOverWorld, ADialogDarkensTheLevelAndItsHudBehindIt) {
  // The level-end panel leaves the title and the HUD's right column in
  // sight around it: they step back instead of reading as cut-off text.
  SceneRig rig(testing::desktopFixtures(), "UnderTheHud");
  ASSERT_TRUE(rig.startAsLevel(kPlanetEarth, 901));
  Scene& scene = rig.engine->scene();
  GameObject* title = scene.findIncludingHidden("PanelOberflaeche/TextLevel");
  GameObject* panel = scene.findIncludingHidden("PanelOberflaeche/PanelHighscore");
  GameObject* heading =
      scene.findIncludingHidden("PanelOberflaeche/PanelHighscore/PanelLinks/TextTitel");
  ASSERT_TRUE(title && panel && heading);
  SceneView view(rig, 1280, 720);
  view.runAndDraw();
  EXPECT_GT(brightest(view, *title), 230) << "the title's white letters";
  panel->setActive(true);
  view.draw();
  EXPECT_LT(brightest(view, *title), 170) << "the title behind the panel is as bright as before";
  EXPECT_GT(brightest(view, *heading), 230) << "the panel's own heading is darkened too";
}

TEST_F(HudOverWorld, LabelsOnTheWorldHaveADarkBackingBehindTheirLetters) {
  struct Case {
    const char* scene;
    int planet;
    int code;
    const char* label;
  };
  // Mars' butterscotch sky lies behind the level's title and the count of
  // the coins collected.
  const Case cases[] = {{"Level201", kPlanetMars, 201, "PanelOberflaeche/TextLevel"},
                        {"Level201", kPlanetMars, 201, "PanelOberflaeche/Punkte"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.label) + " in " + c.scene);
    SceneRig rig(testing::builtInContent(), c.scene);
    ASSERT_TRUE(rig.startAsLevel(c.planet, c.code));
    SceneView view(rig, 1280, 720);
    view.runAndDraw();
    GameObject* label = rig.engine->scene().findIncludingHidden(c.label);
    ASSERT_NE(label, nullptr);
    const Rect r = screenRectOf(*label, 1280, 720);
    // The letters: the white pixels of the label's box.
    auto white = [](SDL_Color p) { return testing::luminance(p) > 230; };
    int x0 = 1280, x1 = -1, y0 = 720, y1 = -1;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y)
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x)
        if (white(view.pixel(x, y)))
          x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    ASSERT_GE(x1, x0) << "no letters drawn";
    // Around and between them, within a few pixels: dark, not the sky.
    const int pad = 3;
    int dark = 0, ground = 0;
    for (int y = y0 - pad; y <= y1 + pad; ++y)
      for (int x = x0 - pad; x <= x1 + pad; ++x) {
        SDL_Color p = view.pixel(x, y);
        if (white(p)) continue;
        ++ground;
        if (testing::luminance(p) < 110) ++dark;
      }
    EXPECT_GT(dark, ground * 3 / 4) << dark << " of " << ground << " pixels around the letters";
  }
}

}  // namespace
}  // namespace orbitrek
