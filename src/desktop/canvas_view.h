#pragma once
// Draws the canvases of a scene over the world: panels and images, buttons,
// text, bars, toggles and sliders, each in the rectangle screenRectOf gives
// it, scaled with the window's height.

#include <span>

#include "desktop/draw_context.h"
#include "platform/ui.h"

namespace orbitrek {

class Scene;
class GameObject;

class CanvasView {
 public:
  // `focus`, when given, is the control the keyboard or pad would press: it
  // gets a ring. Hints (arrows and fingers) fade away where they would
  // cover one of the `keepClear` rectangles (the lander on screen). A HUD
  // piece over one of the `showThrough` rectangles (pickups and mines) is
  // drawn faint so that what lies behind it can be seen; a dialog, and
  // what it holds, stays solid. `overWorld`: the canvas lies over a level's
  // world, and a label standing on the world itself (not on a panel, a
  // button or an image) gets a dark backing behind its letters.
  void draw(DrawContext& dc, Scene& scene, const GameObject* focus = nullptr,
            std::span<const Rect> keepClear = {}, std::span<const Rect> showThrough = {},
            bool overWorld = false);
  int elementsDrawn() const { return drawn_; }

 private:
  void drawObject(DrawContext& dc, GameObject& object);
  void drawFocusRing(DrawContext& dc, const GameObject& object);
  float hintOpacity(const Rect& hint) const;
  float pieceOpacity(const Rect& piece) const;
  int drawn_ = 0;
  std::span<const Rect> keepClear_;
  std::span<const Rect> showThrough_;
  float opacity_ = 1;         // of the piece being drawn
  std::vector<Rect> bodies_;  // drawn so far in this draw, for the labels on them
};

}  // namespace orbitrek
