/*
 * Renders the icon off screen: a software renderer paints straight into a surface, the tile first,
 * then stars, planet and lander over it. Positions and sizes are fractions of the requested size,
 * so one layout serves every size. Saving draws a fresh icon, writes it and frees it.
 */
#include "desktop/game_icon.h"

#include <SDL_image.h>

#include <array>

#include "desktop/painter.h"
#include "desktop/sprite_art.h"

namespace orbitrek {

SDL_Surface* drawGameIcon(int size) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    SDL_FreeSurface(surface);
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderClear(renderer);
  {
    const float s = static_cast<float>(size);
    Painter p(renderer);
    // The tile: night sky, a little lighter at the top, with the rounded
    // corners desktop icons have.
    p.fillRoundedRect({s * 0.04f, s * 0.04f}, {s * 0.96f, s * 0.96f}, s * 0.18f,
                      Rgba{8, 12, 32, 255}, Rgba{28, 40, 86, 255});
    // Art is drawn y up around its box's centre.
    auto place = [&](Art art, float cx, float cy, float box) {
      ArtFrame frame;
      frame.size = {box, box};
      frame.onCanvas = true;
      // The -1 turns the art's upward y into the surface's downward y. At size 100 the lander's
      // centre lands on (50, 33) in a box 40 wide.
      p.setTransform(Affine{1, 0, 0, -1, cx, cy});
      drawArt(p, art, frame);
    };
    for (auto [x, y, r] : {std::array{0.2f, 0.24f, 0.035f},
                           {0.8f, 0.18f, 0.025f},
                           {0.84f, 0.5f, 0.02f},
                           {0.17f, 0.6f, 0.02f}})
      place(Art::Star, s * x, s * y, s * r * 2);
    // Drawn before the lander, so the lander covers it where the two overlap.
    place(Art::Earth, s * 0.5f, s * 0.7f, s * 0.44f);
    place(Art::Lander1, s * 0.5f, s * 0.33f, s * 0.4f);
    p.setTransform({});
    p.flush();
  }
  SDL_RenderPresent(renderer);
  // The renderer only borrows the surface, so the pixels survive it and pass to the caller.
  SDL_DestroyRenderer(renderer);
  return surface;
}

std::string saveGameIcon(int size, const std::string& path) {
  SDL_Surface* icon = drawGameIcon(size);
  if (!icon) return std::string("cannot draw the icon (") + SDL_GetError() + ")";
  std::string fault;
  if (IMG_SavePNG(icon, path.c_str()) != 0)
    fault = std::string("cannot write ") + path + " (" + IMG_GetError() + ")";
  SDL_FreeSurface(icon);
  return fault;
}

}  // namespace orbitrek
