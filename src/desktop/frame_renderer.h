#pragma once
// Draws one whole frame of the active scene: the world through its cameras,
// the canvas on top, then the overlays of the local services.

#include <SDL.h>

#include "desktop/canvas_view.h"
#include "desktop/text_cache.h"
#include "desktop/world_view.h"

namespace orbitrek {

class Engine;
class OverlayStack;

class FrameRenderer {
 public:
  FrameRenderer(SDL_Renderer* renderer, Log& log) : renderer_(renderer), text_(renderer, log) {}
  ~FrameRenderer();
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  // `time` animates the art (real seconds); `pointers` are the fingers held.
  void draw(Engine& engine, float time, const std::vector<Vec2>& pointers, OverlayStack* overlays);

  TextCache& text() { return text_; }
  void setShowFocus(bool show) { showFocus_ = show; }
  // Where the ghost of the best flight is this frame; none: no ghost.
  void setGhost(std::optional<GhostPose> ghost) { world_.setGhost(ghost); }
  const WorldView& world() const { return world_; }
  const CanvasView& canvas() const { return canvas_; }
  const Painter::Stats& painterStats() const { return painterStats_; }

 private:
  SDL_Renderer* renderer_;
  TextCache text_;
  WorldView world_;
  CanvasView canvas_;
  Painter::Stats painterStats_;
  bool showFocus_ = false;
  SDL_Texture* glow_ = nullptr;  // the painter's smooth disc for large glows
  bool glowTried_ = false;
};

}  // namespace orbitrek
