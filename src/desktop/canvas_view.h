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
  void draw(DrawContext& dc, Scene& scene);
  int elementsDrawn() const { return drawn_; }

 private:
  void drawObject(DrawContext& dc, GameObject& object);
  int drawn_ = 0;
};

}  // namespace orbitrek
