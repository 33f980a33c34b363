/*
 * Paints a centred banner while the director reports a running demo, asking afresh on each call
 * and keeping no flag here.
 */
#include "desktop/demo_screen.h"

#include "desktop/ui_kit.h"
#include "pilot/demo_director.h"
#include "platform/engine.h"

namespace orbitrek {

bool DemoScreen::isOpen() const { return director_.demoRunning(); }

void DemoScreen::draw(DrawContext& dc) {
  if (!director_.demoRunning()) return;
  // At scale 1, a width of 1280 puts the left edge at (1280 - 220) / 2 = 530.
  const float s = dc.uiScale();
  // Below the level title, which stays readable.
  const Rect r{(dc.width - 220 * s) / 2, 92 * s, 220 * s, 60 * s};
  ui::panel(dc, r, Rgba{30, 40, 70, 220});
  ui::label(dc, engine_.texts().text("desktop.demo.banner"), r, static_cast<int>(34 * s),
            ui::kAccent, ui::Align::Center, true);
  dc.painter.flush();
}

}  // namespace orbitrek
