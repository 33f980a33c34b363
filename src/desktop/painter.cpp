/*
 * Turns shapes into SDL draw calls in ways that spare the software renderer. Small or slanted
 * shapes become triangles gathered in vertices_, which flush sends as one batch; large ones go
 * straight to SDL as rectangles, pixel rows or texture copies. Transform and opacity are applied
 * when a triangle is added, so changing them later leaves waiting triangles as they are. Code that
 * draws directly has to flush first, or earlier triangles would land on top of its output, and a
 * last flush must follow the final shape.
 */
#include "desktop/painter.h"

#include <algorithm>
#include <cmath>

namespace orbitrek {

namespace {

// Clamping comes first because converting a float outside the range of uint8_t is undefined;
// adding 0.5 rounds to nearest. 254.6 and 300 both give 255, -3 gives 0.
uint8_t channel(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

constexpr float kPi = 3.14159265358979f;
// Glows up to this radius on screen fade smoothly from centre to rim;
// larger ones (the planets' halos) are stacked discs.
constexpr float kLargeGlowPixels = 48;

}  // namespace

// Multiplies the present alpha instead of replacing it: 200 with 0.5 gives 100.
Rgba Rgba::withAlpha(float alpha) const { return {r, g, b, channel(a * alpha)}; }

// Alpha is kept. With k above 1 each channel stops at 255 by itself, so a bright colour can shift
// in hue.
Rgba Rgba::scaled(float k) const { return {channel(r * k), channel(g * k), channel(b * k), a}; }

// t = 0 gives p and t = 1 gives q. The difference is taken as int, so falling channels work: 200
// to 100 at 0.25 gives 175.
Rgba Rgba::mix(Rgba p, Rgba q, float t) {
  auto m = [t](uint8_t x, uint8_t y) { return channel(x + (y - x) * t); };
  return {m(p.r, q.r), m(p.g, q.g), m(p.b, q.b), m(p.a, q.a)};
}

Rgba toRgba(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

// Adding 127 before dividing rounds to nearest, and a white tint leaves the art unchanged: (200 *
// 255 + 127) / 255 is 200.
Rgba tinted(Rgba art, Rgba tint) {
  auto m = [](uint8_t x, uint8_t y) { return static_cast<uint8_t>((x * y + 127) / 255); };
  return {m(art.r, tint.r), m(art.g, tint.g), m(art.b, tint.b), m(art.a, tint.a)};
}

// The result applies this transform first and `o` second. A shift by (1, 0) followed by a scale of
// 2 has tx = 2, so the origin lands at (2, 0); the other order would give 1.
Affine Affine::then(const Affine& o) const {
  return {o.a * a + o.b * c, o.a * b + o.b * d,          o.c * a + o.d * c,
          o.c * b + o.d * d, o.a * tx + o.b * ty + o.tx, o.c * tx + o.d * ty + o.ty};
}

// The root of the area factor, so unequal scales are averaged: 2 by 8 gives 4. The absolute value
// makes a mirrored transform count the same.
float Affine::scale() const { return std::sqrt(std::fabs(a * d - b * c)); }

Affine Affine::rotation(float degrees) {
  float s = std::sin(degrees * kDegToRad), c = std::cos(degrees * kDegToRad);
  return {c, -s, s, c, 0, 0};
}

// Additive drawing wins over both other modes; an opaque shape simply overwrites, which spares the
// blending.
SDL_BlendMode Painter::blendFor(bool opaque) const {
  if (additive_) return SDL_BLENDMODE_ADD;
  return opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

// SDL applies the clip when it draws, so triangles gathered under the old clip have to go out
// before it changes. Null turns clipping off.
void Painter::setClip(const SDL_Rect* clip) {
  flush();
  SDL_RenderSetClipRect(renderer_, clip);
}

// Stores the final screen position and alpha, which lets one batch hold triangles added under
// different transforms.
void Painter::vertex(Vec2 p, Rgba c) {
  Vec2 s = transform_.apply(p);
  uint8_t alpha = opacity_ >= 1 ? c.a : channel(c.a * opacity_);
  vertices_.push_back(SDL_Vertex{{s.x, s.y}, {c.r, c.g, c.b, alpha}, {0, 0}});
}

void Painter::fillTriangle(Vec2 p, Vec2 q, Vec2 r, Rgba color) {
  fillTriangle(p, q, r, color, color, color);
}

void Painter::fillTriangle(Vec2 p, Vec2 q, Vec2 r, Rgba cp, Rgba cq, Rgba cr) {
  if (cp.a == 0 && cq.a == 0 && cr.a == 0) return;
  // SDL's software renderer blends each translucent triangle through a
  // surface of its own; opaque ones it fills directly, many times faster.
  // So opaque and translucent runs go out as separate batches.
  bool opaque = !additive_ && opacity_ >= 1 && cp.a == 255 && cq.a == 255 && cr.a == 255;
  // A batch has a single blend mode. Waiting triangles must go out while the flags still describe
  // them, so the flush stands before the two assignments.
  if ((opaque != batchOpaque_ || additive_ != batchAdditive_) && !vertices_.empty()) flush();
  batchOpaque_ = opaque;
  batchAdditive_ = additive_;
  vertex(p, cp);
  vertex(q, cq);
  vertex(r, cr);
}

// Returns false with nothing drawn when the shape does not qualify, and fillQuad then falls back
// to triangles.
bool Painter::fastRect(Vec2 p, Vec2 q, Vec2 r, Vec2 s, Rgba color) {
  // Only an axis-aligned plain rectangle; a translucent one is blended
  // straight into the target, without the per-triangle detour.
  if (transform_.b != 0 || transform_.c != 0) return false;
  // The corners run round the shape, starting along either a horizontal or a vertical edge; both
  // ways p and r are opposite corners, which is all the code below uses.
  bool aligned = (p.y == q.y && q.x == r.x && r.y == s.y && s.x == p.x) ||
                 (p.x == q.x && q.y == r.y && r.x == s.x && s.y == p.y);
  if (!aligned) return false;
  // A mirroring transform can swap the two corners, hence min and fabs for the position and size.
  Vec2 a = transform_.apply(p), c = transform_.apply(r);
  SDL_FRect rect{std::min(a.x, c.x), std::min(a.y, c.y), std::fabs(c.x - a.x),
                 std::fabs(c.y - a.y)};
  bool opaque = color.a == 255 && opacity_ >= 1 && !additive_;
  // The area is in pixels: 16 by 16 is the smallest opaque square drawn here, 8 by 8 the smallest
  // translucent one.
  if (rect.w * rect.h < (opaque ? 256 : 64)) return false;  // small ones batch better as triangles
  flush();
  uint8_t alpha = opacity_ >= 1 ? color.a : channel(color.a * opacity_);
  SDL_SetRenderDrawBlendMode(renderer_, blendFor(opaque));
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, alpha);
  SDL_RenderFillRectF(renderer_, &rect);
  ++stats_.rects;
  return true;
}

// The split runs from p to r, so the corners have to be given in order round the shape. Corner
// colours that differ rule out the plain rectangle.
void Painter::fillQuad(Vec2 p, Vec2 q, Vec2 r, Vec2 s, Rgba cp, Rgba cq, Rgba cr, Rgba cs) {
  if (cp == cq && cq == cr && cr == cs && fastRect(p, q, r, s, cp)) return;
  fillTriangle(p, q, r, cp, cq, cr);
  fillTriangle(p, r, s, cp, cr, cs);
}

// A fan from the first point, n - 2 triangles for n points, which covers the shape correctly only
// when it is convex.
void Painter::fillConvex(std::span<const Vec2> points, Rgba color) {
  if (points.size() < 3 || color.a == 0) return;
  for (size_t i = 1; i + 1 < points.size(); ++i)
    fillTriangle(points[0], points[i], points[i + 1], color);
}

// More segments for a larger circle on screen: 20 pixels of radius give 18 + 8 = 26. 2 pixels
// would give 9 and are raised to 10; beyond about 62 pixels the count stays at 64.
int Painter::segmentsFor(float radius) const {
  float pixels = radius * pixelsPerUnit();
  return std::clamp(static_cast<int>(pixels * 0.9f) + 8, 10, 64);
}

void Painter::fillEllipse(Vec2 center, float rx, float ry, Rgba color) {
  if (color.a == 0) return;
  int n = segmentsFor(std::max(rx, ry));
  // The smaller radius decides between rows and triangles, so a long thin ellipse stays a fan,
  // while the larger one sets the number of segments.
  if (std::min(rx, ry) * pixelsPerUnit() >= 10) {
    // Big discs as pixel rows: much less work for the software renderer.
    std::vector<std::vector<Vec2>> disc(1);
    for (int i = 0; i < n; ++i) {
      float t = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
      disc[0].push_back({center.x + rx * std::cos(t), center.y + ry * std::sin(t)});
    }
    fillRows(disc, color, color);
    return;
  }
  Vec2 prev{center.x + rx, center.y};
  for (int i = 1; i <= n; ++i) {
    float t = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
    Vec2 next{center.x + rx * std::cos(t), center.y + ry * std::sin(t)};
    fillTriangle(center, prev, next, color);
    prev = next;
  }
}

// Chooses by size on screen among a texture copy, six stacked discs and a small soft fan. The copy
// needs a texture and a transform without rotation; large glows lacking either use the discs. Each
// branch restores additive_ before it ends.
void Painter::glow(Vec2 center, float radius, Rgba inner) {
  if (inner.a == 0) return;
  // Light adds up: blended over a dark sky, an orange glow would darken it
  // to a brown disc instead.
  const bool wasAdditive = additive_;
  // Set before any shape is added, because fillTriangle and fillRows read it at that moment.
  additive_ = true;
  const float pixels = radius * pixelsPerUnit();
  if (pixels >= kLargeGlowPixels && glowTexture_ && transform_.b == 0 && transform_.c == 0) {
    // One smooth copy of the glow disc, tinted and added.
    flush();
    // SDL_RenderCopyF knows nothing of transform_ and opacity_, so both are worked into the target
    // and the alpha here.
    const Vec2 c = transform_.apply(center);
    const uint8_t a = opacity_ >= 1 ? inner.a : channel(inner.a * opacity_);
    SDL_SetTextureBlendMode(glowTexture_, SDL_BLENDMODE_ADD);
    SDL_SetTextureColorMod(glowTexture_, inner.r, inner.g, inner.b);
    SDL_SetTextureAlphaMod(glowTexture_, a);
    const SDL_FRect target{c.x - pixels, c.y - pixels, 2 * pixels, 2 * pixels};
    SDL_RenderCopyF(renderer_, glowTexture_, nullptr, &target);
    ++stats_.rects;
    additive_ = wasAdditive;
    return;
  }
  if (pixels >= kLargeGlowPixels) {
    // Stacked discs fall off towards the rim: a smooth fan this large
    // costs the software renderer too much. Added up, they are as bright
    // at the centre as the colour asks.
    Rgba step = inner.withAlpha(1.0f / 6);
    // All six discs overlap only within 0.2 of the radius. Alpha 240 gives steps of 40, which add
    // up to 240 there and leave 40 in the outermost band.
    for (float k : {1.0f, 0.84f, 0.68f, 0.52f, 0.36f, 0.2f})
      fillEllipse(center, radius * k, radius * k, step);
    additive_ = wasAdditive;
    return;
  }
  // A soft edge needs few segments, and each translucent one costs.
  int n = std::clamp(segmentsFor(radius) / 4, 8, 14);
  // Alpha falls from full at the centre to 35 % at 0.45 of the radius and to nothing at the rim,
  // so no edge shows.
  Rgba outer = inner.withAlpha(0);
  Rgba middle = inner.withAlpha(0.35f);
  Vec2 prevIn{center.x + radius * 0.45f, center.y}, prevOut{center.x + radius, center.y};
  for (int i = 1; i <= n; ++i) {
    float t = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
    Vec2 dir{std::cos(t), std::sin(t)};
    Vec2 nextIn = center + dir * (radius * 0.45f), nextOut = center + dir * radius;
    fillTriangle(center, prevIn, nextIn, inner, middle, middle);
    fillQuad(prevIn, prevOut, nextOut, nextIn, middle, outer, outer, middle);
    prevIn = nextIn;
    prevOut = nextOut;
  }
  // The fan's triangles may still be waiting, but flush goes by batchAdditive_, so they are added
  // up all the same.
  additive_ = wasAdditive;
}

// Angles are in degrees from the x axis, and `to` may be smaller than `from`. The width is centred
// on the radius: radius 10 and width 4 cover 8 to 12.
void Painter::arc(Vec2 center, float radius, float width, float from, float to, Rgba color) {
  if (color.a == 0 || width <= 0) return;
  // The arc gets its share of a full circle's segments, 16 of 64 for 90 degrees, but never fewer
  // than 2.
  int n = std::max(2, static_cast<int>(segmentsFor(radius) * std::fabs(to - from) / 360.0f));
  // A width above twice the radius would make the inner edge negative; held at 0, the band becomes
  // a filled sector.
  float inner = std::max(0.0f, radius - width / 2), outer = radius + width / 2;
  // Points depend on the index alone, so neighbouring quads share exactly the same edge and no
  // crack opens between them.
  auto at = [&](int i, float r) {
    float t = (from + (to - from) * static_cast<float>(i) / static_cast<float>(n)) * kDegToRad;
    return Vec2{center.x + r * std::cos(t), center.y + r * std::sin(t)};
  };
  for (int i = 0; i < n; ++i)
    fillQuad(at(i, inner), at(i, outer), at(i + 1, outer), at(i + 1, inner), color);
}

void Painter::ring(Vec2 center, float radius, float width, Rgba color) {
  arc(center, radius, width, 0, 360, color);
}

void Painter::line(Vec2 p, Vec2 q, float width, Rgba color) {
  Vec2 d = q - p;
  float len = d.length();
  // A line without length has no direction, and the division by len below would fail.
  if (len <= 0 || color.a == 0) return;
  // n is half the width at right angles to the line: along x with width 4 it is (0, 2).
  Vec2 n{-d.y / len * width / 2, d.x / len * width / 2};
  fillQuad(p + n, q + n, q - n, p - n, color);
}

void Painter::polyline(std::span<const Vec2> points, float width, Rgba color, bool closed) {
  if (points.size() < 2) return;
  for (size_t i = 0; i + 1 < points.size(); ++i) line(points[i], points[i + 1], width, color);
  // With two points the closing line would only cover the first one again.
  if (closed && points.size() > 2) line(points.back(), points.front(), width, color);
  // Round joints hide the gaps between segments of a thick line.
  if (width * pixelsPerUnit() > 10.0f)
    for (Vec2 p : points) fillCircle(p, width / 2, color);
}

// Each corner's arc includes both of its end points, so joining one arc to the next yields the
// straight sides. With radius 0 each corner point appears twice.
std::vector<Vec2> Painter::roundedOutline(Vec2 min, Vec2 max, float radius) const {
  // Beyond half the shorter side, opposite arcs would overlap.
  radius = std::clamp(radius, 0.0f, std::min(max.x - min.x, max.y - min.y) / 2);
  // One step for each 5 pixels of radius and one more, up to 6: 12 pixels give 3.
  int per = std::clamp(static_cast<int>(radius * pixelsPerUnit() / 5) + 1, 1, 6);
  std::vector<Vec2> out;
  Vec2 centers[4] = {{max.x - radius, min.y + radius},
                     {max.x - radius, max.y - radius},
                     {min.x + radius, max.y - radius},
                     {min.x + radius, min.y + radius}};
  for (int corner = 0; corner < 4; ++corner) {
    // The arcs start at -90, 0, 90 and 180 degrees, so the centres above must keep their order.
    float start = -90.0f + 90.0f * static_cast<float>(corner);
    for (int i = 0; i <= per; ++i) {
      float t = (start + 90.0f * static_cast<float>(i) / static_cast<float>(per)) * kDegToRad;
      out.push_back(
          {centers[corner].x + radius * std::cos(t), centers[corner].y + radius * std::sin(t)});
    }
  }
  return out;
}

void Painter::fillRoundedRect(Vec2 min, Vec2 max, float radius, Rgba color) {
  fillRoundedRect(min, max, radius, color, color);
}

void Painter::fillRoundedRect(Vec2 min, Vec2 max, float radius, Rgba bottom, Rgba top) {
  if ((bottom.a == 0 && top.a == 0) || max.x <= min.x || max.y <= min.y) return;
  radius = std::clamp(radius, 0.0f, std::min(max.x - min.x, max.y - min.y) / 2);
  // Shapes at least 16 pixels across their shorter side go out as pixel rows, which need a
  // transform without rotation for the colour to follow the screen's rows.
  if (std::min(max.x - min.x, max.y - min.y) * pixelsPerUnit() >= 16 && transform_.b == 0 &&
      transform_.c == 0) {
    // Pixel rows, coloured by band: which end is up on screen depends on the transform.
    std::vector<std::vector<Vec2>> shape{roundedOutline(min, max, radius)};
    bool flipped = transform_.d < 0;
    // fillRows takes the colour for the lower end of the screen first. With d below 0, max.y lies
    // at the screen's top and the colours pass as they are; otherwise they change places.
    fillRows(shape, flipped ? bottom : top, flipped ? top : bottom);
    return;
  }
  auto colorAt = [&](float y) { return Rgba::mix(bottom, top, (y - min.y) / (max.y - min.y)); };
  // A cross of three rectangles and four corner fans: small triangles keep
  // the software renderer's work near the area actually covered.
  float x0 = min.x + radius, x1 = max.x - radius, y0 = min.y + radius, y1 = max.y - radius;
  Rgba c0 = colorAt(y0), c1 = colorAt(y1);
  // The middle column runs the full height; with radius 0 it is already the whole shape, so the
  // rest is skipped.
  fillQuad({x0, min.y}, {x1, min.y}, {x1, max.y}, {x0, max.y}, bottom, bottom, top, top);
  if (radius <= 0) return;
  // The side strips start and end at the inner heights y0 and y1, so they take the gradient's
  // colours there and match the column beside them.
  fillQuad({min.x, y0}, {x0, y0}, {x0, y1}, {min.x, y1}, c0, c0, c1, c1);
  fillQuad({x1, y0}, {max.x, y0}, {max.x, y1}, {x1, y1}, c0, c0, c1, c1);
  int per = std::clamp(static_cast<int>(radius * pixelsPerUnit() / 5) + 1, 1, 6);
  const Vec2 centres[4] = {{x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
  for (int corner = 0; corner < 4; ++corner) {
    Vec2 c = centres[corner];
    Rgba cc = colorAt(c.y);
    float start = -90.0f + 90.0f * static_cast<float>(corner);
    Vec2 prev{c.x + radius * std::cos(start * kDegToRad),
              c.y + radius * std::sin(start * kDegToRad)};
    for (int i = 1; i <= per; ++i) {
      float t = (start + 90.0f * static_cast<float>(i) / static_cast<float>(per)) * kDegToRad;
      Vec2 next{c.x + radius * std::cos(t), c.y + radius * std::sin(t)};
      // Each vertex gets the colour of its own height, which carries the gradient on through the
      // corners.
      fillTriangle(c, prev, next, cc, colorAt(prev.y), colorAt(next.y));
      prev = next;
    }
  }
}

void Painter::strokeRoundedRect(Vec2 min, Vec2 max, float radius, float width, Rgba color) {
  if (color.a == 0 || max.x <= min.x || max.y <= min.y) return;
  auto outline = roundedOutline(min, max, radius);
  // The modulo closes the outline, and line() ignores the doubled points a zero radius produces.
  for (size_t i = 0; i < outline.size(); ++i)
    line(outline[i], outline[(i + 1) % outline.size()], width, color);
}

// `target` is in screen pixels: opacity_ is applied here, transform_ is not. The modulation stays
// with the texture, so all of it is set on each call.
void Painter::drawTexture(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& target,
                          Rgba modulate) {
  flush();
  SDL_SetTextureColorMod(texture, modulate.r, modulate.g, modulate.b);
  SDL_SetTextureAlphaMod(texture, opacity_ >= 1 ? modulate.a : channel(modulate.a * opacity_));
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_RenderCopyF(renderer_, texture, &source, &target);
}

// Fills the pieces with one-pixel rows merged into rectangles, coloured from `high` at the top of
// the screen to `low` at the bottom. Each piece has to be convex, because a row keeps only its
// leftmost and rightmost crossing and a notch would be filled in.
void Painter::fillRows(const std::vector<std::vector<Vec2>>& pieces, Rgba low, Rgba high,
                       float strata) {
  flush();
  bool opaque = opacity_ >= 1 && low.a == 255 && high.a == 255;
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  // Rows are coloured in bands of this many pixels.
  constexpr int kBand = 6;
  float top = 1e30f, bottom = -1e30f;
  struct Piece {
    std::vector<Vec2> points;
    float top, bottom;
  };
  std::vector<Piece> screen;
  screen.reserve(pieces.size());
  for (const auto& piece : pieces) {
    if (piece.size() < 3) continue;
    auto& out = screen.emplace_back(Piece{{}, 1e30f, -1e30f});
    for (Vec2 p : piece) {
      out.points.push_back(transform_.apply(p));
      out.top = std::min(out.top, out.points.back().y);
      out.bottom = std::max(out.bottom, out.points.back().y);
    }
    top = std::min(top, out.top);
    bottom = std::max(bottom, out.bottom);
  }
  if (screen.empty()) return;
  // Rows above or below the output are never computed; a shape wholly outside leaves y0 at or past
  // y1 and draws nothing.
  int y0 = std::max(0, static_cast<int>(std::floor(top)));
  int y1 = std::min(outH, static_cast<int>(std::ceil(bottom)));
  // At least 1, so that a flat shape does not divide by zero when its colour is worked out.
  float span = std::max(bottom - top, 1.0f);
  opaque = opaque && !additive_;
  SDL_SetRenderDrawBlendMode(renderer_, blendFor(opaque));
  // Each row's runs, touching runs of neighbouring pieces joined, and rows
  // with the same runs joined into taller rectangles: few rectangles, each
  // filled at memory speed.
  std::vector<std::pair<float, float>> runs;
  for (int band = y0; band < y1; band += kBand) {
    rows_.clear();
    int bandEnd = std::min(y1, band + kBand);
    size_t rowStart = 0, previousStart = 0;
    for (int y = band; y < bandEnd; ++y) {
      // Rows are sampled at the middle of the pixel.
      float sy = static_cast<float>(y) + 0.5f;
      runs.clear();
      for (const auto& piece : screen) {
        if (sy < piece.top || sy > piece.bottom) continue;
        const auto& poly = piece.points;
        float xl = 1e30f, xr = -1e30f;
        for (size_t i = 0; i < poly.size(); ++i) {
          Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
          // An edge counts only when its ends lie on different sides of the row. A corner exactly
          // on the row belongs to one side, and level edges are skipped, which also keeps the
          // division below from meeting zero.
          if ((a.y <= sy) == (b.y <= sy)) continue;
          float x = a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x);
          xl = std::min(xl, x);
          xr = std::max(xr, x);
        }
        // Rounding to whole columns makes pieces with a common edge meet without a gap. A row with
        // no crossing leaves xr below xl and adds no run.
        float l = std::round(xl), r = std::round(xr);
        if (xr > xl && r > l) runs.emplace_back(l, r);
      }
      // Joining looks only at the last rectangle, so the runs have to come from left to right.
      std::sort(runs.begin(), runs.end());
      previousStart = rowStart;
      size_t previousEnd = rows_.size();
      rowStart = rows_.size();
      for (auto [l, r] : runs) {
        // Runs 10 to 20 and 20 to 35 become one from 10 to 35. The size test keeps a run from
        // joining a rectangle of the row above.
        if (rows_.size() > rowStart && rows_.back().x + rows_.back().w >= l) {
          rows_.back().w = std::max(rows_.back().w, r - rows_.back().x);
          continue;
        }
        rows_.push_back(SDL_FRect{l, static_cast<float>(y), r - l, 1});
      }
      // The same runs as the row above: grow those instead.
      size_t count = rows_.size() - rowStart;
      // rows_ is emptied for each band, so a band's first row has nothing above it to compare
      // with.
      if (y > band && count > 0 && count == previousEnd - previousStart) {
        bool same = true;
        for (size_t i = 0; i < count && same; ++i)
          same = rows_[rowStart + i].x == rows_[previousStart + i].x &&
                 rows_[rowStart + i].w == rows_[previousStart + i].w;
        // The new row is dropped and rowStart moves back, so the next row is compared with the
        // rectangles that have just grown.
        if (same) {
          for (size_t i = 0; i < count; ++i) rows_[previousStart + i].h += 1;
          rows_.resize(rowStart);
          rowStart = previousStart;
        }
      }
    }
    if (rows_.empty()) continue;
    // One colour serves the whole band, taken at its middle: in a shape 60 pixels high, the first
    // 6 rows use t = 0.05.
    float t = (static_cast<float>(band + bandEnd) / 2 - top) / span;
    Rgba c = Rgba::mix(high, low, std::clamp(t, 0.0f, 1.0f));
    if (strata > 0) {
      float depth =
          (static_cast<float>(band + bandEnd) / 2 - top) / std::max(strata * pixelsPerUnit(), 1.0f);
      // The inner sine makes the layers uneven in thickness. layer runs from 0 to 1, so the
      // brightness varies between 0.9 and 1.04 of the colour.
      float layer = 0.5f + 0.5f * std::sin(depth * 6.2832f + 0.7f * std::sin(depth * 2.3f));
      c = c.scaled(0.9f + 0.14f * layer);
    }
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, opaque ? 255 : channel(c.a * opacity_));
    SDL_RenderFillRectsF(renderer_, rows_.data(), static_cast<int>(rows_.size()));
    stats_.rects += static_cast<int>(rows_.size());
  }
}

// Does nothing without waiting triangles, so callers need not check. The blend mode comes from the
// flags noted with the batch, since additive_ may have changed since.
void Painter::flush() {
  if (vertices_.empty()) return;
  ++stats_.batches;
  stats_.triangles += static_cast<int>(vertices_.size() / 3);
  if (!batchOpaque_) stats_.translucent += static_cast<int>(vertices_.size() / 3);
  SDL_SetRenderDrawBlendMode(renderer_, batchAdditive_ ? SDL_BLENDMODE_ADD
                                        : batchOpaque_ ? SDL_BLENDMODE_NONE
                                                       : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                     nullptr, 0);
  vertices_.clear();
}

// Makes a white disc whose alpha alone falls off, so that glow can give it any colour by
// modulation. Returns null when SDL cannot make the surface or the texture; the caller owns the
// result.
SDL_Texture* makeGlowTexture(SDL_Renderer* renderer) {
  // Its falloff: as bright as asked at the centre, about half that 40 % of
  // the way out, nothing at the rim.
  constexpr int kSize = 128;
  SDL_Surface* disc = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!disc) return nullptr;
  auto* pixels = static_cast<Uint32*>(disc->pixels);
  const float middle = (kSize - 1) / 2.0f;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // d is 0 in the middle and 1 at the rim, 64 pixels out. The corners lie beyond 1 and stay
      // clear; at d = 0.5 the alpha is 104.
      float d = std::hypot(static_cast<float>(x) - middle, static_cast<float>(y) - middle) /
                (kSize / 2.0f);
      float strength = d >= 1 ? 0 : std::pow(1 - d, 1.3f);
      Uint32 alpha = static_cast<Uint32>(strength * 255 + 0.5f);
      // pitch counts bytes, so it is divided by 4 to index 32-bit pixels.
      pixels[y * disc->pitch / 4 + x] = (alpha << 24) | 0x00FFFFFFu;
    }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, disc);
  SDL_FreeSurface(disc);
  return texture;
}

}  // namespace orbitrek
