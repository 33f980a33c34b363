#pragma once
// Vector drawing on an SDL renderer: filled polygons, circles, glows, thick
// lines and gradients, all batched into as few SDL_RenderGeometry calls as
// possible. Points go through the current transform, so art can be written
// in its own units (a sprite's box, world units) and placed by the caller.

#include <SDL.h>

#include <cstdint>
#include <span>
#include <vector>

#include "platform/vec.h"

namespace orbitrek {

struct Rgba {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  Rgba withAlpha(float alpha) const;
  Rgba scaled(float brightness) const;  // 1 keeps the colour, 0 gives black
  static Rgba mix(Rgba p, Rgba q, float t);
  friend bool operator==(Rgba, Rgba) = default;
};

// A colour of the scene files (0 to 255 floats) as an Rgba.
Rgba toRgba(Color c);
// The art's own colour times a scene tint, channel by channel.
Rgba tinted(Rgba art, Rgba tint);

// x' = a x + b y + tx, y' = c x + d y + ty.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vec2 apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
  Affine then(const Affine& outer) const;  // this first, then outer
  float scale() const;                     // average length of a unit step
  static Affine translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static Affine scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Affine rotation(float degrees);
};

class Painter {
 public:
  explicit Painter(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~Painter() { flush(); }
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }

  void setTransform(const Affine& t) { transform_ = t; }
  const Affine& transform() const { return transform_; }
  // Pixels covered by one unit of the current transform.
  float pixelsPerUnit() const { return transform_.scale(); }
  // Everything drawn is multiplied by this alpha (fading panels, effects).
  void setOpacity(float opacity) { opacity_ = opacity; }
  float opacity() const { return opacity_; }

  // A white disc whose alpha falls off smoothly from its centre to its rim
  // (see makeGlowTexture). With one, large glows are one smooth copy of it
  // instead of stacked discs. The painter does not own it.
  void setGlowTexture(SDL_Texture* texture) { glowTexture_ = texture; }

  // Additive drawing adds light to what is there instead of covering it:
  // glows, flashes and sparks. Everything drawn until it is switched off.
  void setAdditive(bool additive) { additive_ = additive; }
  bool additive() const { return additive_; }

  // Clipping in screen pixels; flushes what was batched under the old clip.
  void setClip(const SDL_Rect* clip);

  // A convex polygon, or any polygon whose points fan from the first one.
  void fillConvex(std::span<const Vec2> points, Rgba color);
  void fillTriangle(Vec2 p, Vec2 q, Vec2 r, Rgba color);
  void fillTriangle(Vec2 p, Vec2 q, Vec2 r, Rgba cp, Rgba cq, Rgba cr);
  // A quad p q r s with a colour per corner.
  void fillQuad(Vec2 p, Vec2 q, Vec2 r, Vec2 s, Rgba cp, Rgba cq, Rgba cr, Rgba cs);
  void fillQuad(Vec2 p, Vec2 q, Vec2 r, Vec2 s, Rgba color) {
    fillQuad(p, q, r, s, color, color, color, color);
  }
  // Axis-aligned in the current units, from its lower-left corner.
  void fillRect(Vec2 min, Vec2 max, Rgba color) {
    fillQuad(min, {max.x, min.y}, max, {min.x, max.y}, color);
  }
  void fillVerticalGradient(Vec2 min, Vec2 max, Rgba bottom, Rgba top) {
    fillQuad(min, {max.x, min.y}, max, {min.x, max.y}, bottom, bottom, top, top);
  }
  void fillCircle(Vec2 center, float radius, Rgba color) {
    fillEllipse(center, radius, radius, color);
  }
  void fillEllipse(Vec2 center, float rx, float ry, Rgba color);
  // A disc of light that fades from `inner` at the centre to nothing at the
  // rim; always additive, so that it brightens whatever lies below it.
  void glow(Vec2 center, float radius, Rgba inner);
  void ring(Vec2 center, float radius, float width, Rgba color);
  // A slice of a ring from angle `from` to `to` (degrees, counter-clockwise from +x).
  void arc(Vec2 center, float radius, float width, float from, float to, Rgba color);
  void line(Vec2 p, Vec2 q, float width, Rgba color);
  void polyline(std::span<const Vec2> points, float width, Rgba color, bool closed);
  // Large convex polygons (terrain, discs, panels): filled as runs of pixel
  // rows, which SDL's software renderer does at memory speed when opaque and
  // without a detour when translucent. The colour runs from `low` at the
  // shape's lowest point on screen to `high` at its highest. All pieces of
  // one shape go in one call, so that their rows neither overlap nor gap.
  // `strata` above 0 shades the rows in soft layers of rock, that many
  // units apart, which move with the shape.
  void fillRows(const std::vector<std::vector<Vec2>>& pieces, Rgba low, Rgba high,
                float strata = 0);

  // A rectangle with rounded corners, radius in the current units.
  void fillRoundedRect(Vec2 min, Vec2 max, float radius, Rgba color);
  void fillRoundedRect(Vec2 min, Vec2 max, float radius, Rgba bottom, Rgba top);
  void strokeRoundedRect(Vec2 min, Vec2 max, float radius, float width, Rgba color);

  // Copies a texture to screen pixels, after what is batched so far.
  void drawTexture(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& target,
                   Rgba modulate);

  // Sends what is batched to the renderer.
  void flush();

  // What this painter sent to the renderer, for the frame benchmark.
  struct Stats {
    int batches = 0, triangles = 0, translucent = 0, rects = 0;
  };
  const Stats& stats() const { return stats_; }

  // Segments for a circle of this radius (in current units) to look round.
  int segmentsFor(float radius) const;

 private:
  void vertex(Vec2 p, Rgba c);
  SDL_BlendMode blendFor(bool opaque) const;
  bool fastRect(Vec2 p, Vec2 q, Vec2 r, Vec2 s, Rgba color);
  std::vector<Vec2> roundedOutline(Vec2 min, Vec2 max, float radius) const;

  SDL_Renderer* renderer_;
  Affine transform_;
  float opacity_ = 1;
  bool batchOpaque_ = false;
  bool additive_ = false;
  SDL_Texture* glowTexture_ = nullptr;
  bool batchAdditive_ = false;
  std::vector<SDL_Vertex> vertices_;
  std::vector<SDL_FRect> rows_;
  Stats stats_;
};

// The texture a painter's large glows are copied from, made on `renderer`;
// null where the renderer cannot make one. The caller destroys it.
SDL_Texture* makeGlowTexture(SDL_Renderer* renderer);

}  // namespace orbitrek
