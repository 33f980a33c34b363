#pragma once
// What every drawing pass of a frame shares: the painter, the text cache,
// the screen size and the clock that animates the art.

#include <vector>

#include "desktop/painter.h"
#include "desktop/text_cache.h"
#include "platform/ui.h"
#include "platform/vec.h"

namespace orbitrek {

struct DrawContext {
  Painter& painter;
  TextCache& text;
  float width = 1280;
  float height = 720;
  float time = 0;              // real seconds, so art moves even while the game is paused
  std::vector<Vec2> pointers;  // fingers and the pressed mouse, for pressed-button looks
  // Pixels per canvas unit (platform/ui.h: the canvas fits the screen whole).
  float uiScale() const { return canvasScale(width, height); }
};

}  // namespace orbitrek
