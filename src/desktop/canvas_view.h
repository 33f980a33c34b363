#pragma once
// Draws the canvases of a scene over the world: panels and images, buttons,
// text, bars, toggles and sliders, each in the rectangle screenRectOf gives
// it, scaled with the window's height.

#include "desktop/draw_context.h"

namespace orbitrek {

class Scene;
class GameObject;

class CanvasView {
 public:
  // `focus`, when given, is the control the keyboard or pad would press: it
  // gets a ring.
  void draw(DrawContext& dc, Scene& scene, const GameObject* focus = nullptr);
  int elementsDrawn() const { return drawn_; }

 private:
  void drawObject(DrawContext& dc, GameObject& object);
  void drawFocusRing(DrawContext& dc, const GameObject& object);
  int drawn_ = 0;
};

}  // namespace orbitrek
