// Earth's first level as a player meets it: the lander waits on its start
// platform, flies, can be landed on the target platform, and the heads-up
// display lays out on a 1280 x 720 screen.

#include <cmath>
#include <gtest/gtest.h>

#include "flight_world.h"
#include "platform/ui.h"
#include "sim/autopilot.h"

namespace orbitrek::test {
namespace {

TEST(Level901, WorldAtTheGamesScale) {
  FlightWorld w({.store = earthLevel1()});
  EXPECT_EQ(w.scene().findAllWithTag("Coin").size(), 6u);
  GameObject* start = w.scene().findWithTag("Plattform");
  GameObject* target = w.scene().findWithTag("ZielPlattform");
  ASSERT_NE(start, nullptr);
  ASSERT_NE(target, nullptr);
  for (GameObject* platform : {start, target}) {
    const float width = platform->get<BoxCollider2D>()->size.x;
    EXPECT_GE(width, 1.2f);
    EXPECT_LE(width, 2.0f);
  }
  EXPECT_NE(target->findChild("Ziel"), nullptr);
  EXPECT_NE(target->findChild("Chest"), nullptr);
  const float across = std::fabs(target->position().x - start->position().x);
  EXPECT_GE(across, 20);
  EXPECT_LE(across, 80);
  EXPECT_FLOAT_EQ(w.find("Main Camera")->get<Camera>()->orthographicSize, 8);
  EXPECT_EQ(w.player().nextLevelEnd, 902);
}

TEST(Level901, LanderWaitsOnItsPlatformThenFlies) {
  FlightWorld w({.store = earthLevel1()});
  w.step(100);
  const Vec2 resting = w.body().position();
  EXPECT_NEAR(resting.x, 0, 0.05);
  EXPECT_NEAR(resting.y, 0, 0.05);
  EXPECT_NEAR(w.body().velocity().y, 0, 0.01);
  EXPECT_FLOAT_EQ(w.player().fuel, 100);

  // About 2.6 units/s² up against Earth's gravity, 1.7 sideways.
  w.bothHalves();
  w.step(50);
  EXPECT_GT(w.body().position().y, 1.1f);
  w.touch({{1100, 400}});
  w.step(50);
  EXPECT_GT(w.body().position().x, 0.7f);
  EXPECT_LT(w.player().fuel, 100 - 99 * 0.03f);
  w.release();
  w.step(100);
  // The camera has caught up with the lander (and its look-ahead).
  const Vec3 camera = w.find("Main Camera")->position();
  EXPECT_NEAR(camera.y, w.lander().position().y, 1.5);
  EXPECT_NEAR(camera.x, w.lander().position().x, 4);
  // Nothing the level looks up is missing (the advert network may report in).
  for (const auto& line : w.log().lines()) {
    EXPECT_EQ(line.find("has no"), std::string::npos) << line;
    EXPECT_EQ(line.find("no receiver"), std::string::npos) << line;
  }
}

TEST(Level901, CanBeLandedOnTheTargetPlatform) {
  FlightWorld w({.store = earthLevel1()});
  expectAutopilotLands(w, 3000);
}

// The screen rectangles of the heads-up display's visible parts.
std::vector<std::pair<std::string, Rect>> visibleHud(FlightWorld& w, float width, float height) {
  std::vector<std::pair<std::string, Rect>> result;
  auto visit = [&](auto&& self, GameObject& o) -> void {
    if (!o.activeSelf()) return;
    if (o.get<RectTransform>()) result.push_back({o.path(), screenRectOf(o, width, height)});
    for (size_t i = 0; i < o.childCount(); ++i) self(self, *o.child(i));
  };
  visit(visit, *w.find("Canvas"));
  return result;
}

bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(Level901, HeadsUpDisplayFitsTheScreen) {
  StoreSnapshot s = earthLevel1();
  s.ints["Levelgeschafft1901"] = 3;  // the star panel shows too
  FlightWorld w({.store = s});
  w.step();
  // Every panel the game can show, at once.
  for (const char* hidden : {"BigInfo", "PanelLanden", "ButtonNextLevel", "ButtonNextLevelEnd"})
    w.find(std::string("PanelOberflaeche/") + hidden)->setActive(true);
  for (auto [width, height] :
       {std::pair{1280.0f, 720.0f}, std::pair{1920.0f, 1080.0f}, std::pair{2340.0f, 1080.0f}}) {
    SCOPED_TRACE(width);
    const auto hud = visibleHud(w, width, height);
    ASSERT_GT(hud.size(), 40u);
    for (const auto& [path, r] : hud) {
      EXPECT_GE(r.x, 0) << path;
      EXPECT_GE(r.y, 0) << path;
      EXPECT_LE(r.x + r.w, width + 0.5f) << path;
      EXPECT_LE(r.y + r.h, height + 0.5f) << path;
      if (const Text* t = w.find(path)->get<Text>()) {
        EXPECT_LE(t->fontSize * height / 720, r.h + 0.5f) << path << ": text taller than its box";
      }
    }
    // The separate parts of the display keep clear of each other and of
    // the overview camera's corner.
    const char* parts[] = {
        "UI ProgressBarHealth", "UI ProgressBarFuel", "ButtonPause", "TextLevel",
        "PanelStars",           "ImageCoinsAnzahl",   "Punkte",      "ButtonSchild",
        "ButtonTurbo",          "PanelLanden",        "BigInfo",     "Tooltip",
        "ButtonNextLevel",      "ButtonNextLevelEnd"};
    std::vector<std::pair<std::string, Rect>> rects;
    for (const char* part : parts)
      rects.push_back(
          {part, screenRectOf(*w.find(std::string("PanelOberflaeche/") + part), width, height)});
    const auto& vp = w.find("Mini Camera")->get<Camera>()->viewport;
    // Viewports count from the bottom-left corner.
    rects.push_back({"Mini Camera",
                     {vp[0] * width, (1 - vp[1] - vp[3]) * height, vp[2] * width, vp[3] * height}});
    for (size_t i = 0; i < rects.size(); ++i)
      for (size_t j = i + 1; j < rects.size(); ++j)
        EXPECT_FALSE(overlap(rects[i].second, rects[j].second))
            << rects[i].first << " and " << rects[j].first;
  }
}

}  // namespace
}  // namespace orbitrek::test
