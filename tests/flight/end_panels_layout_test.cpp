// The end panels and the tutorial's own display laid out on every screen
// shape from 4:3 to 21:9:
// every part inside the screen and inside its panel, the parts of one panel
// clear of each other, and the tutorial's texts clear of the heads-up display.

#include <gtest/gtest.h>

#include "landing_world.h"
#include "platform/screen_shapes.h"

namespace orbitrek::test {
namespace {

// The comparisons are strict, so rectangles that only share an edge do not overlap: with x from 0
// to 10 and from 10 to 20, 10 < 10 fails.
bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool inside(const Rect& inner, const Rect& outer) {
  // Half a pixel of slack on each side: an inner edge at -0.4 still counts as inside a screen that
  // starts at 0, one at -0.6 does not.
  const float e = 0.5f;
  return inner.x >= outer.x - e && inner.y >= outer.y - e &&
         inner.x + inner.w <= outer.x + outer.w + e && inner.y + inner.h <= outer.y + outer.h + e;
}

// Checks `panel` and everything shown below it.
void checkPanel(GameObject& panel, float width, float height) {
  const Rect screen{0, 0, width, height};
  // A lambda cannot call itself by name, so it receives itself as `self`. Each level compares
  // children with their direct parent and with their siblings; parts under different parents are
  // not compared with each other.
  auto visit = [&](auto&& self, GameObject& o) -> void {
    const Rect r = screenRectOf(o, width, height);
    EXPECT_TRUE(inside(r, screen)) << o.path();
    if (const Text* t = o.get<Text>()) {
      // The font size is in canvas units and the rectangle in pixels, hence the scale. Only the
      // height of one line is compared, not the text's width.
      EXPECT_LE(t->fontSize * canvasScale(width, height), r.h + 0.5f)
          << o.path() << ": text taller than its box";
    }
    // Hidden children and those without a RectTransform are left out, together with everything
    // below them.
    std::vector<GameObject*> shown;
    for (size_t i = 0; i < o.childCount(); ++i)
      if (o.child(i)->activeSelf() && o.child(i)->get<RectTransform>()) shown.push_back(o.child(i));
    for (size_t i = 0; i < shown.size(); ++i) {
      const Rect ri = screenRectOf(*shown[i], width, height);
      EXPECT_TRUE(inside(ri, r)) << shown[i]->path() << " outside its panel";
      for (size_t j = i + 1; j < shown.size(); ++j)
        EXPECT_FALSE(overlap(ri, screenRectOf(*shown[j], width, height)))
            << shown[i]->path() << " and " << shown[j]->path();
      self(self, *shown[i]);
    }
  };
  visit(visit, panel);
}

TEST(EndPanelsLayout, EveryOfferFitsOnTheScreen) {
  // One world serves all the shapes, so each pass has to hide again what it has shown.
  LandingWorld w({.store = levelStore(1, 4)});
  GameObject& levelEnd = *w.find("PanelOberflaeche/PanelHighscore");
  GameObject& runEnd = *w.find("PanelOberflaeche/PanelHighscoreLander");
  for (const ScreenShape& shape : kScreenShapes) {
    SCOPED_TRACE(shape.name());
    const float width = shape.width, height = shape.height;
    levelEnd.setActive(true);
    checkPanel(levelEnd, width, height);
    levelEnd.setActive(false);
    runEnd.setActive(true);
    // One offer at a time, since checkPanel takes in whatever is active. It starts from the whole
    // run-end panel, so the offer is also held against the panel's other parts.
    for (const char* offer : {"PanelBewerten", "PanelShare", "PanelAd"}) {
      SCOPED_TRACE(offer);
      GameObject* sub = runEnd.findChild(offer);
      sub->setActive(true);
      checkPanel(runEnd, width, height);
      sub->setActive(false);
    }
    runEnd.setActive(false);
  }
}

TEST(HudLayout, KeepsToTheCornersAndClearOfItselfOnEveryScreenShape) {
  LandingWorld w({.store = levelStore(1, 4)});
  // The order matters: the corner checks below pick TextLeben as entry 0 and ImageCoinsAnzahl as
  // entry 6.
  const char* parts[] = {
      "TextLeben",  "UI ProgressBarHealth", "TextTank", "UI ProgressBarFuel", "ButtonPause",
      "TextLevel",  "ImageCoinsAnzahl",     "Punkte",   "ButtonSchild",       "ButtonTurbo",
      "PanelLanden"};
  for (const ScreenShape& shape : kScreenShapes) {
    SCOPED_TRACE(shape.name());
    const float w0 = shape.width, h0 = shape.height, corner = 40 * canvasScale(w0, h0);
    std::vector<Rect> rects;
    // Parts are measured whether shown or not; PanelLanden counts here although it is hidden until
    // the approach.
    for (const char* part : parts)
      rects.push_back(screenRectOf(*w.find(std::string("PanelOberflaeche/") + part), w0, h0));
    for (size_t i = 0; i < rects.size(); ++i) {
      EXPECT_TRUE(inside(rects[i], {0, 0, w0, h0})) << parts[i];
      for (size_t j = i + 1; j < rects.size(); ++j)
        EXPECT_FALSE(overlap(rects[i], rects[j])) << parts[i] << " and " << parts[j];
    }
    // The bars in the top-left corner, the coins in the top-right one.
    EXPECT_LE(rects[0].x, corner);
    EXPECT_LE(rects[0].y, corner);
    // The right edge counts here: at 1280 x 720, where a canvas unit is a pixel, it must reach at
    // least 1240.
    EXPECT_GE(rects[6].x + rects[6].w, w0 - corner);
    EXPECT_LE(rects[6].y, corner);
  }
}

TEST(EndPanelsLayout, TutorialPanelsAndHintsFitAndKeepClearOfTheDisplay) {
  LandingWorld w({.scene = "Level0", .store = levelStore(0, 0), .fixture = false});
  GameObject& instructions = *w.find("Anleitungen");
  for (const ScreenShape& shape : kScreenShapes) {
    SCOPED_TRACE(shape.name());
    const float width = shape.width, height = shape.height;
    for (int task = 0; task <= 5; ++task) {
      SCOPED_TRACE(task);
      GameObject* panel = instructions.findChild("PanelAnleitung" + std::to_string(task));
      panel->setActive(true);
      checkPanel(*panel, width, height);
      // Panel 0 stays shown, the others are hidden again.
      panel->setActive(task == 0);
    }
    // The tutorial's own parts come first; each must keep clear of the rest.
    const size_t kTutorialParts = 7;
    std::vector<std::pair<std::string, Rect>> parts;
    for (const char* path :
         {"TextAufgabe", "Tutorial/ImagePfeilCoinAnzahl", "ImagePfeilLinks", "ImagePfeilRechts",
          "ImageFinger1", "ImageFinger2", "PanelHilfe", "PanelOberflaeche/TextLevel",
          "PanelOberflaeche/ImageCoinsAnzahl", "PanelOberflaeche/Punkte",
          "PanelOberflaeche/ButtonSchild", "PanelOberflaeche/BigInfo", "PanelOberflaeche/Tooltip",
          "PanelOberflaeche/ImageLinks", "PanelOberflaeche/ImageRechts",
          "PanelOberflaeche/UI ProgressBarFuel", "PanelOberflaeche/PanelLanden"})
      parts.push_back({path, screenRectOf(*w.find(path), width, height)});
    // Pairs that start at index 7 or later pass unchecked, so BigInfo (11) may cover Tooltip (12),
    // but PanelHilfe (6) may cover neither.
    for (size_t i = 0; i < parts.size(); ++i) {
      EXPECT_TRUE(inside(parts[i].second, {0, 0, width, height})) << parts[i].first;
      for (size_t j = i + 1; j < parts.size(); ++j)
        EXPECT_TRUE(i >= kTutorialParts || !overlap(parts[i].second, parts[j].second))
            << parts[i].first << " and " << parts[j].first;
    }
  }
}

}  // namespace
}  // namespace orbitrek::test
