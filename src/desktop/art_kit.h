#pragma once
// What the drawings of the game's pictures share (sprite_art.cpp and the
// art_*.cpp files): the box a picture is drawn into, its ink, a few shapes.
// The pictures themselves are declared at the end, by the file that draws them.

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include "desktop/painter.h"
#include "desktop/sprite_art.h"

namespace orbitrek::art {

inline constexpr float kPi = 3.14159265358979f;

// A repeatable pseudo-random number in [0, 1) for star fields and craters.
inline float hash01(float x) {
  float s = std::sin(x * 12.9898f + 78.233f) * 43758.5453f;
  return s - std::floor(s);
}

// A convex polygon cut to the box lo..hi (Sutherland-Hodgman, one side at a time).
inline std::vector<Vec2> clipToBox(std::vector<Vec2> poly, Vec2 lo, Vec2 hi) {
  auto clip = [&](auto inside, auto cross) {
    std::vector<Vec2> out;
    for (size_t i = 0; i < poly.size(); ++i) {
      Vec2 a = poly[i], c = poly[(i + 1) % poly.size()];
      bool ia = inside(a), ic = inside(c);
      if (ia) out.push_back(a);
      if (ia != ic) out.push_back(cross(a, c));
    }
    poly = std::move(out);
  };
  auto atX = [](Vec2 a, Vec2 c, float x) {
    float t = (x - a.x) / (c.x - a.x);
    return Vec2{x, a.y + (c.y - a.y) * t};
  };
  auto atY = [](Vec2 a, Vec2 c, float y) {
    float t = (y - a.y) / (c.y - a.y);
    return Vec2{a.x + (c.x - a.x) * t, y};
  };
  clip([&](Vec2 v) { return v.x >= lo.x; }, [&](Vec2 a, Vec2 c) { return atX(a, c, lo.x); });
  clip([&](Vec2 v) { return v.x <= hi.x; }, [&](Vec2 a, Vec2 c) { return atX(a, c, hi.x); });
  clip([&](Vec2 v) { return v.y >= lo.y; }, [&](Vec2 a, Vec2 c) { return atY(a, c, lo.y); });
  clip([&](Vec2 v) { return v.y <= hi.y; }, [&](Vec2 a, Vec2 c) { return atY(a, c, hi.y); });
  return poly;
}

// Art is written in parts of its box: u and v run from -0.5 to 0.5.
struct Box {
  Vec2 size;
  Vec2 operator()(float u, float v) const { return {u * size.x, v * size.y}; }
  float w() const { return size.x; }
  float h() const { return size.y; }
  float minSide() const { return std::min(size.x, size.y); }
};

inline Rgba rgb(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) { return {r, g, b, a}; }

// Art colours take the scene's tint; white leaves them as drawn.
struct Ink {
  Rgba tint;
  Rgba operator()(Rgba c) const { return tinted(c, tint); }
};

inline void star(Painter& p, Vec2 c, float outer, float inner, Rgba color, float turn = 90) {
  std::array<Vec2, 10> pts;
  for (int i = 0; i < 10; ++i) {
    float r = i % 2 == 0 ? outer : inner;
    float t = (turn + 36.0f * static_cast<float>(i)) * kDegToRad;
    pts[static_cast<size_t>(i)] = {c.x + r * std::cos(t), c.y + r * std::sin(t)};
  }
  for (int i = 0; i < 10; ++i)
    p.fillTriangle(c, pts[static_cast<size_t>(i)], pts[static_cast<size_t>((i + 1) % 10)], color);
}

// art_landers.cpp
void lander1(Painter& p, const Box& b, Ink ink);
void lander2(Painter& p, const Box& b, Ink ink);
void lander3(Painter& p, const Box& b, Ink ink);
void lander4(Painter& p, const Box& b, Ink ink);
void flame(Painter& p, const Box& b, const ArtFrame& f, Ink ink);
void shieldEffect(Painter& p, const Box& b, const ArtFrame& f, Ink ink);
void turboEffect(Painter& p, const Box& b, const ArtFrame& f, Ink ink);
void explosion(Painter& p, const Box& b, const ArtFrame& f, Ink ink);
void wreckFire(Painter& p, const Box& b, const ArtFrame& f, Ink ink);

// art_pickups.cpp
void coin(Painter& p, const Box& b, const ArtFrame& f, Ink ink);
void fuel(Painter& p, const Box& b, Ink ink);
void repair(Painter& p, const Box& b, Ink ink);
void shieldCrest(Painter& p, const Box& b, Ink ink, float glowAlpha);
void turboBolt(Painter& p, const Box& b, Ink ink, float glowAlpha);
void mine(Painter& p, const Box& b, const ArtFrame& f, Ink ink);
void platform(Painter& p, const Box& b, const ArtFrame& f, Ink ink);
void targetMark(Painter& p, const Box& b, const ArtFrame& f);

// art_zones.cpp
void driftZone(Painter& p, const Box& b, const ArtFrame& f, Ink ink);
void damageZone(Painter& p, const Box& b, const ArtFrame& f, Ink ink);
void disturbanceZone(Painter& p, const Box& b, const ArtFrame& f, Ink ink);
void laser(Painter& p, const Box& b, const ArtFrame& f, Ink ink);
void finishZone(Painter& p, const Box& b, const ArtFrame& f, Ink ink);
void restartZoneFrame(Painter& p, const Box& b, const ArtFrame& f, Rgba color);
void restartZone(Painter& p, const Box& b, const ArtFrame& f, Ink ink);

// art_planets.cpp
void planet(Painter& p, const Box& b, Art art, Ink ink);

// art_ui.cpp
void ratingStar(Painter& p, const Box& b, Ink ink);
void arrow(Painter& p, const Box& b, const ArtFrame& f, Ink ink);
void finger(Painter& p, const Box& b, const ArtFrame& f, Ink ink);
void diamond(Painter& p, const Box& b, Ink ink);
void heart(Painter& p, const Box& b, Ink ink);
void lock(Painter& p, const Box& b, Ink ink);
void neutral(Painter& p, const Box& b, Ink ink);

}  // namespace orbitrek::art
