/*
 * Paints one frame in layers through a single painter and leaves showing it to the caller. The
 * canvas pass uses what the world pass found on screen, so the world has to be drawn first.
 */
#include "desktop/frame_renderer.h"

#include "desktop/overlay.h"
#include "platform/engine.h"
#include "progress/keys.h"
#include "progress/scenes.h"

namespace orbitrek {

FrameRenderer::~FrameRenderer() {
  if (glow_) SDL_DestroyTexture(glow_);
}

void FrameRenderer::draw(Engine& engine, float time, const std::vector<Vec2>& pointers,
                         OverlayStack* overlays) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  Painter painter(renderer_);
  // The flag marks the attempt, not its success: a null texture is not asked for again every
  // frame.
  if (!glowTried_) {
    glowTried_ = true;
    glow_ = makeGlowTexture(renderer_);
  }
  painter.setGlowTexture(glow_);
  DrawContext dc{painter, text_, static_cast<float>(w), static_cast<float>(h), time, pointers};
  if (engine.hasScene()) {
    Scene& scene = engine.scene();
    world_.draw(dc, scene, planetOfScene(scene.name(), engine.store().getInt(keys::kPlanet)));
    painter.flush();
    // A level's follow camera keeps its lander in view; a menu has none.
    canvas_.draw(dc, scene, showFocus_ ? engine.focus() : nullptr, world_.landerOnScreen(),
                 world_.pickupsAndMinesOnScreen(), !world_.landerOnScreen().empty());
  }
  if (overlays) overlays->draw(dc);
  painter.flush();
  painterStats_ = painter.stats();
  // Ends the text cache's frame only after the overlays, the last pass given the cache.
  text_.endFrame();
}

}  // namespace orbitrek
