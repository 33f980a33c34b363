/*
 * Draws a banner during a demo flight and a button while one is offered, asking the director
 * afresh on each call and keeping no state of its own. The button's rectangle comes from
 * showMeButton alone, which the game's frame also uses to test lifted fingers, so what is drawn
 * and what takes the tap agree.
 */
#include "desktop/demo_screen.h"

#include "desktop/ui_kit.h"
#include "pilot/demo_director.h"
#include "platform/engine.h"
#include "platform/scene.h"

namespace orbitrek {

namespace {
// Canvas units: the button's width and its gap to the pause button.
constexpr float kShowMeWidth = 200;
constexpr float kGap = 12;
}  // namespace

// Can be true with no button to show: an offer in a scene without ButtonPause still counts as
// open.
bool DemoScreen::isOpen() const { return director_.demoRunning() || director_.showMeOffered(); }

std::optional<Rect> DemoScreen::showMeButton(float width, float height) const {
  if (!director_.showMeOffered()) return std::nullopt;
  const GameObject* pause = engine_.scene().find("ButtonPause");
  if (!pause) return std::nullopt;
  const Rect p = screenRectOf(*pause, width, height);
  const float s = canvasScale(width, height);
  // At a scale of 1.5 the button starts 18 pixels right of the pause button's edge and is 300
  // wide.
  return Rect{p.x + p.w + kGap * s, p.y, kShowMeWidth * s, p.h};
}

void DemoScreen::draw(DrawContext& dc) {
  const float s = dc.uiScale();
  const Texts& texts = engine_.texts();
  if (director_.demoRunning()) {
    // Below the level title, which stays readable.
    const Rect r{(dc.width - 220 * s) / 2, 92 * s, 220 * s, 60 * s};
    ui::panel(dc, r, Rgba{30, 40, 70, 220});
    ui::label(dc, texts.text("desktop.demo.banner"), r, static_cast<int>(34 * s), ui::kAccent,
              ui::Align::Center, true);
    dc.painter.flush();
  }
  if (auto r = showMeButton(dc.width, dc.height)) {
    ui::button(dc, *r, Rgba{255, 255, 255, 255}, true, ui::pressedInside(dc, *r));
    ui::label(dc, texts.text("desktop.demo.show_me"), *r, static_cast<int>(24 * s), ui::kText,
              ui::Align::Center, true);
    dc.painter.flush();
  }
}

}  // namespace orbitrek
