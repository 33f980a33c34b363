#include "desktop/painter.h"

#include <algorithm>
#include <cmath>

namespace orbitrek {

namespace {

uint8_t channel(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

constexpr float kPi = 3.14159265358979f;

}  // namespace

Rgba Rgba::withAlpha(float alpha) const { return {r, g, b, channel(a * alpha)}; }

Rgba Rgba::scaled(float k) const { return {channel(r * k), channel(g * k), channel(b * k), a}; }

Rgba Rgba::mix(Rgba p, Rgba q, float t) {
  auto m = [t](uint8_t x, uint8_t y) { return channel(x + (y - x) * t); };
  return {m(p.r, q.r), m(p.g, q.g), m(p.b, q.b), m(p.a, q.a)};
}

Rgba toRgba(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

Rgba tinted(Rgba art, Rgba tint) {
  auto m = [](uint8_t x, uint8_t y) { return static_cast<uint8_t>((x * y + 127) / 255); };
  return {m(art.r, tint.r), m(art.g, tint.g), m(art.b, tint.b), m(art.a, tint.a)};
}

Affine Affine::then(const Affine& o) const {
  return {o.a * a + o.b * c, o.a * b + o.b * d, o.c * a + o.d * c, o.c * b + o.d * d,
          o.a * tx + o.b * ty + o.tx, o.c * tx + o.d * ty + o.ty};
}

float Affine::scale() const { return std::sqrt(std::fabs(a * d - b * c)); }

Affine Affine::rotation(float degrees) {
  float s = std::sin(degrees * kDegToRad), c = std::cos(degrees * kDegToRad);
  return {c, -s, s, c, 0, 0};
}

void Painter::setClip(const SDL_Rect* clip) {
  flush();
  SDL_RenderSetClipRect(renderer_, clip);
}

void Painter::vertex(Vec2 p, Rgba c) {
  Vec2 s = transform_.apply(p);
  uint8_t alpha = opacity_ >= 1 ? c.a : channel(c.a * opacity_);
  vertices_.push_back(SDL_Vertex{{s.x, s.y}, {c.r, c.g, c.b, alpha}, {0, 0}});
}

void Painter::fillTriangle(Vec2 p, Vec2 q, Vec2 r, Rgba color) { fillTriangle(p, q, r, color, color, color); }

void Painter::fillTriangle(Vec2 p, Vec2 q, Vec2 r, Rgba cp, Rgba cq, Rgba cr) {
  if (cp.a == 0 && cq.a == 0 && cr.a == 0) return;
  vertex(p, cp);
  vertex(q, cq);
  vertex(r, cr);
}

void Painter::fillQuad(Vec2 p, Vec2 q, Vec2 r, Vec2 s, Rgba cp, Rgba cq, Rgba cr, Rgba cs) {
  fillTriangle(p, q, r, cp, cq, cr);
  fillTriangle(p, r, s, cp, cr, cs);
}

void Painter::fillConvex(std::span<const Vec2> points, Rgba color) {
  if (points.size() < 3 || color.a == 0) return;
  for (size_t i = 1; i + 1 < points.size(); ++i) fillTriangle(points[0], points[i], points[i + 1], color);
}

int Painter::segmentsFor(float radius) const {
  float pixels = radius * pixelsPerUnit();
  return std::clamp(static_cast<int>(pixels * 0.9f) + 8, 10, 64);
}

void Painter::fillEllipse(Vec2 center, float rx, float ry, Rgba color) {
  if (color.a == 0) return;
  int n = segmentsFor(std::max(rx, ry));
  Vec2 prev{center.x + rx, center.y};
  for (int i = 1; i <= n; ++i) {
    float t = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
    Vec2 next{center.x + rx * std::cos(t), center.y + ry * std::sin(t)};
    fillTriangle(center, prev, next, color);
    prev = next;
  }
}

void Painter::glow(Vec2 center, float radius, Rgba inner) {
  if (inner.a == 0) return;
  int n = segmentsFor(radius);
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
}

void Painter::arc(Vec2 center, float radius, float width, float from, float to, Rgba color) {
  if (color.a == 0 || width <= 0) return;
  int n = std::max(2, static_cast<int>(segmentsFor(radius) * std::fabs(to - from) / 360.0f));
  float inner = std::max(0.0f, radius - width / 2), outer = radius + width / 2;
  auto at = [&](int i, float r) {
    float t = (from + (to - from) * static_cast<float>(i) / static_cast<float>(n)) * kDegToRad;
    return Vec2{center.x + r * std::cos(t), center.y + r * std::sin(t)};
  };
  for (int i = 0; i < n; ++i) fillQuad(at(i, inner), at(i, outer), at(i + 1, outer), at(i + 1, inner), color);
}

void Painter::ring(Vec2 center, float radius, float width, Rgba color) {
  arc(center, radius, width, 0, 360, color);
}

void Painter::line(Vec2 p, Vec2 q, float width, Rgba color) {
  Vec2 d = q - p;
  float len = d.length();
  if (len <= 0 || color.a == 0) return;
  Vec2 n{-d.y / len * width / 2, d.x / len * width / 2};
  fillQuad(p + n, q + n, q - n, p - n, color);
}

void Painter::polyline(std::span<const Vec2> points, float width, Rgba color, bool closed) {
  if (points.size() < 2) return;
  for (size_t i = 0; i + 1 < points.size(); ++i) line(points[i], points[i + 1], width, color);
  if (closed && points.size() > 2) line(points.back(), points.front(), width, color);
  // Round joints hide the gaps between segments of a thick line.
  if (width * pixelsPerUnit() > 2.5f)
    for (Vec2 p : points) fillCircle(p, width / 2, color);
}

std::vector<Vec2> Painter::roundedOutline(Vec2 min, Vec2 max, float radius) const {
  radius = std::clamp(radius, 0.0f, std::min(max.x - min.x, max.y - min.y) / 2);
  int per = std::clamp(static_cast<int>(radius * pixelsPerUnit() / 3) + 2, 2, 10);
  std::vector<Vec2> out;
  Vec2 centers[4] = {{max.x - radius, min.y + radius}, {max.x - radius, max.y - radius},
                     {min.x + radius, max.y - radius}, {min.x + radius, min.y + radius}};
  for (int corner = 0; corner < 4; ++corner) {
    float start = -90.0f + 90.0f * static_cast<float>(corner);
    for (int i = 0; i <= per; ++i) {
      float t = (start + 90.0f * static_cast<float>(i) / static_cast<float>(per)) * kDegToRad;
      out.push_back({centers[corner].x + radius * std::cos(t), centers[corner].y + radius * std::sin(t)});
    }
  }
  return out;
}

void Painter::fillRoundedRect(Vec2 min, Vec2 max, float radius, Rgba color) {
  fillRoundedRect(min, max, radius, color, color);
}

void Painter::fillRoundedRect(Vec2 min, Vec2 max, float radius, Rgba bottom, Rgba top) {
  if ((bottom.a == 0 && top.a == 0) || max.x <= min.x || max.y <= min.y) return;
  auto outline = roundedOutline(min, max, radius);
  Vec2 c{(min.x + max.x) / 2, (min.y + max.y) / 2};
  auto colorAt = [&](Vec2 p) { return Rgba::mix(bottom, top, (p.y - min.y) / (max.y - min.y)); };
  Rgba cc = colorAt(c);
  for (size_t i = 0; i < outline.size(); ++i) {
    Vec2 p = outline[i], q = outline[(i + 1) % outline.size()];
    fillTriangle(c, p, q, cc, colorAt(p), colorAt(q));
  }
}

void Painter::strokeRoundedRect(Vec2 min, Vec2 max, float radius, float width, Rgba color) {
  if (color.a == 0 || max.x <= min.x || max.y <= min.y) return;
  auto outline = roundedOutline(min, max, radius);
  for (size_t i = 0; i < outline.size(); ++i)
    line(outline[i], outline[(i + 1) % outline.size()], width, color);
}

void Painter::drawTexture(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& target,
                          Rgba modulate) {
  flush();
  SDL_SetTextureColorMod(texture, modulate.r, modulate.g, modulate.b);
  SDL_SetTextureAlphaMod(texture, opacity_ >= 1 ? modulate.a : channel(modulate.a * opacity_));
  SDL_RenderCopyF(renderer_, texture, &source, &target);
}

void Painter::flush() {
  if (vertices_.empty()) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
  vertices_.clear();
}

}  // namespace orbitrek
