#pragma once
// The look of the game's panels, buttons and labels, in screen pixels
// (origin top-left). The canvas view and the overlays of the local services
// both draw with it, so that they look like one game.

#include <string>

#include "desktop/draw_context.h"
#include "platform/ui.h"

namespace orbitrek {

namespace ui {

inline constexpr Rgba kPanel{22, 30, 52, 236};
// The cards of the local services cover what is behind them.
inline constexpr Rgba kCard{36, 50, 86, 255};
inline constexpr Rgba kPanelEdge{110, 150, 220, 200};
inline constexpr Rgba kAccent{255, 196, 60, 255};
inline constexpr Rgba kButton{52, 110, 200, 255};
inline constexpr Rgba kText{240, 244, 255, 255};

enum class Align { Left, Center, Right };

// A panel in the scene's colour: a white image colour gives the game's own
// dark blue; any other colour is used as it is, darkened towards the bottom.
void panel(DrawContext& dc, const Rect& r, Rgba color, bool framed = true);
// A button body. `color` as for panels; a disabled button is greyed.
void button(DrawContext& dc, const Rect& r, Rgba color, bool enabled, bool pressed);
// Text inside r, wrapped at its width, centred vertically. `pixelSize` in pixels.
void label(DrawContext& dc, const std::string& text, const Rect& r, int pixelSize, Rgba color,
           Align align = Align::Center, bool bold = false);
// Where label() would put the letters of that text: an empty box for none.
Rect labelBounds(DrawContext& dc, const std::string& text, const Rect& r, int pixelSize, Rgba color,
                 Align align = Align::Center, bool bold = false);
// A bar from 0 to 1.
void bar(DrawContext& dc, const Rect& r, float fraction, Rgba color);

bool pressedInside(const DrawContext& dc, const Rect& r);

}  // namespace ui

}  // namespace orbitrek
