#include "desktop/sprite_art.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

namespace orbitrek {

namespace {

constexpr float kPi = 3.14159265358979f;

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool has(const std::string& s, std::string_view word) { return s.find(word) != std::string::npos; }

// A repeatable pseudo-random number in [0, 1) for star fields and craters.
float hash01(float x) {
  float s = std::sin(x * 12.9898f + 78.233f) * 43758.5453f;
  return s - std::floor(s);
}

// A convex polygon cut to the box lo..hi (Sutherland-Hodgman, one side at a time).
std::vector<Vec2> clipToBox(std::vector<Vec2> poly, Vec2 lo, Vec2 hi) {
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
  auto atX = [](Vec2 a, Vec2 c, float x) { float t = (x - a.x) / (c.x - a.x); return Vec2{x, a.y + (c.y - a.y) * t}; };
  auto atY = [](Vec2 a, Vec2 c, float y) { float t = (y - a.y) / (c.y - a.y); return Vec2{a.x + (c.x - a.x) * t, y}; };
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

Rgba rgb(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) { return {r, g, b, a}; }

// Art colours take the scene's tint; white leaves them as drawn.
struct Ink {
  Rgba tint;
  Rgba operator()(Rgba c) const { return tinted(c, tint); }
};

void star(Painter& p, Vec2 c, float outer, float inner, Rgba color, float turn = 90) {
  std::array<Vec2, 10> pts;
  for (int i = 0; i < 10; ++i) {
    float r = i % 2 == 0 ? outer : inner;
    float t = (turn + 36.0f * static_cast<float>(i)) * kDegToRad;
    pts[static_cast<size_t>(i)] = {c.x + r * std::cos(t), c.y + r * std::sin(t)};
  }
  for (int i = 0; i < 10; ++i) p.fillTriangle(c, pts[static_cast<size_t>(i)], pts[static_cast<size_t>((i + 1) % 10)], color);
}

// ---------------------------------------------------------------- landers

void legs(Painter& p, const Box& b, Ink ink, float spread, float top, float bottom, float width) {
  Rgba leg = ink(rgb(150, 155, 165));
  Rgba pad = ink(rgb(200, 205, 215));
  for (float side : {-1.0f, 1.0f}) {
    Vec2 hip = b(side * spread * 0.55f, top), foot = b(side * spread, bottom);
    p.line(hip, foot, width, leg);
    p.line(b(side * spread * 0.3f, top + 0.05f), b(side * spread * 0.85f, bottom + 0.12f), width * 0.7f, leg);
    p.fillRoundedRect(foot - Vec2{b.w() * 0.09f, b.h() * 0.02f}, foot + Vec2{b.w() * 0.09f, b.h() * 0.035f},
                      b.h() * 0.02f, pad);
  }
}

void window(Painter& p, Vec2 c, float r, Ink ink) {
  p.fillCircle(c, r * 1.18f, ink(rgb(60, 66, 80)));
  p.fillCircle(c, r, ink(rgb(40, 110, 170)));
  p.fillCircle(c + Vec2{-r * 0.3f, r * 0.3f}, r * 0.35f, ink(rgb(150, 205, 240)));
}

// The classic: a gold descent stage, a silver cabin, four splayed legs.
void lander1(Painter& p, const Box& b, Ink ink) {
  float lw = b.minSide() * 0.045f;
  legs(p, b, ink, 0.48f, -0.05f, -0.47f, lw);
  p.fillQuad(b(-0.1f, -0.2f), b(0.1f, -0.2f), b(0.16f, -0.36f), b(-0.16f, -0.36f), ink(rgb(90, 92, 100)));
  Vec2 stage[] = {b(-0.36f, -0.22f), b(0.36f, -0.22f), b(0.42f, -0.1f), b(0.42f, 0.04f),
                  b(0.36f, 0.1f),    b(-0.36f, 0.1f),  b(-0.42f, 0.04f), b(-0.42f, -0.1f)};
  p.fillConvex(stage, ink(rgb(214, 160, 48)));
  p.fillQuad(b(-0.42f, -0.1f), b(0.42f, -0.1f), b(0.42f, -0.04f), b(-0.42f, -0.04f), ink(rgb(170, 118, 30)));
  for (float u : {-0.2f, 0.0f, 0.2f}) p.line(b(u, -0.2f), b(u, 0.08f), lw * 0.35f, ink(rgb(240, 200, 100)));
  Vec2 cabin[] = {b(-0.3f, 0.1f), b(0.3f, 0.1f), b(0.34f, 0.26f), b(0.2f, 0.42f), b(-0.2f, 0.42f), b(-0.34f, 0.26f)};
  p.fillConvex(cabin, ink(rgb(205, 210, 220)));
  Vec2 shade[] = {b(0.05f, 0.1f), b(0.3f, 0.1f), b(0.34f, 0.26f), b(0.2f, 0.42f), b(0.05f, 0.42f)};
  p.fillConvex(shade, ink(rgb(170, 176, 190)));
  window(p, b(-0.08f, 0.27f), b.minSide() * 0.09f, ink);
  p.line(b(0.14f, 0.42f), b(0.2f, 0.5f), lw * 0.5f, ink(rgb(180, 185, 195)));
  p.fillCircle(b(0.2f, 0.5f), lw * 0.6f, ink(rgb(255, 80, 60)));
}

// A slim red rocket with fins and a nose cone.
void lander2(Painter& p, const Box& b, Ink ink) {
  Rgba red = ink(rgb(210, 50, 45)), dark = ink(rgb(150, 30, 30)), white = ink(rgb(238, 238, 242));
  Vec2 finL[] = {b(-0.16f, -0.05f), b(-0.16f, -0.38f), b(-0.44f, -0.48f), b(-0.36f, -0.2f)};
  Vec2 finR[] = {b(0.16f, -0.05f), b(0.36f, -0.2f), b(0.44f, -0.48f), b(0.16f, -0.38f)};
  p.fillConvex(finL, dark);
  p.fillConvex(finR, dark);
  p.fillQuad(b(-0.1f, -0.4f), b(0.1f, -0.4f), b(0.14f, -0.5f), b(-0.14f, -0.5f), ink(rgb(80, 82, 90)));
  p.fillRoundedRect(b(-0.18f, -0.42f), b(0.18f, 0.2f), b.w() * 0.06f, white);
  p.fillQuad(b(0.04f, -0.42f), b(0.18f, -0.42f), b(0.18f, 0.2f), b(0.04f, 0.2f), ink(rgb(205, 205, 212)));
  p.fillRect(b(-0.18f, -0.2f), b(0.18f, -0.1f), red);
  Vec2 nose[] = {b(-0.18f, 0.2f), b(0.18f, 0.2f), b(0.12f, 0.34f), b(0.0f, 0.5f), b(-0.12f, 0.34f)};
  p.fillConvex(nose, red);
  window(p, b(0.0f, 0.06f), b.minSide() * 0.09f, ink);
  p.fillQuad(b(-0.03f, -0.48f), b(0.03f, -0.48f), b(0.03f, -0.2f), b(-0.03f, -0.2f), dark);
}

// A blue saucer with a glass dome on three legs.
void lander3(Painter& p, const Box& b, Ink ink) {
  float lw = b.minSide() * 0.05f;
  Rgba leg = ink(rgb(130, 140, 160));
  p.line(b(-0.25f, -0.1f), b(-0.42f, -0.46f), lw, leg);
  p.line(b(0.25f, -0.1f), b(0.42f, -0.46f), lw, leg);
  p.line(b(0.0f, -0.1f), b(0.0f, -0.46f), lw, leg);
  for (float u : {-0.42f, 0.0f, 0.42f}) p.fillEllipse(b(u, -0.46f), b.w() * 0.07f, b.h() * 0.03f, ink(rgb(190, 200, 215)));
  p.fillEllipse(b(0.0f, 0.22f), b.w() * 0.22f, b.h() * 0.24f, ink(rgb(120, 200, 240, 200)));
  p.fillEllipse(b(-0.07f, 0.3f), b.w() * 0.06f, b.h() * 0.07f, ink(rgb(230, 250, 255, 200)));
  p.fillEllipse(b(0.0f, 0.0f), b.w() * 0.5f, b.h() * 0.16f, ink(rgb(40, 90, 190)));
  p.fillEllipse(b(0.0f, 0.04f), b.w() * 0.46f, b.h() * 0.09f, ink(rgb(70, 130, 225)));
  p.fillEllipse(b(0.0f, -0.08f), b.w() * 0.24f, b.h() * 0.07f, ink(rgb(25, 55, 120)));
  for (int i = 0; i < 5; ++i) {
    float u = -0.32f + 0.16f * static_cast<float>(i);
    p.fillCircle(b(u, -0.01f), b.minSide() * 0.028f, ink(rgb(255, 230, 120)));
  }
}

// A small green racer with big side pods.
void lander4(Painter& p, const Box& b, Ink ink) {
  Rgba green = ink(rgb(60, 185, 90)), dark = ink(rgb(30, 120, 60)), grey = ink(rgb(85, 90, 100));
  float lw = b.minSide() * 0.05f;
  p.line(b(-0.2f, -0.15f), b(-0.3f, -0.46f), lw, grey);
  p.line(b(0.2f, -0.15f), b(0.3f, -0.46f), lw, grey);
  p.fillRect(b(-0.38f, -0.49f), b(-0.22f, -0.44f), ink(rgb(190, 195, 205)));
  p.fillRect(b(0.22f, -0.49f), b(0.38f, -0.44f), ink(rgb(190, 195, 205)));
  for (float side : {-1.0f, 1.0f}) {
    p.fillRoundedRect(b(side > 0 ? 0.3f : -0.5f, -0.2f), b(side > 0 ? 0.5f : -0.3f, 0.18f), b.w() * 0.06f, dark);
    p.fillQuad(b(side * 0.32f, -0.28f), b(side * 0.48f, -0.28f), b(side * 0.46f, -0.2f), b(side * 0.34f, -0.2f), grey);
  }
  Vec2 hull[] = {b(-0.3f, -0.2f), b(0.3f, -0.2f), b(0.3f, 0.1f), b(0.12f, 0.4f), b(-0.12f, 0.4f), b(-0.3f, 0.1f)};
  p.fillConvex(hull, green);
  Vec2 light[] = {b(-0.3f, 0.1f), b(-0.12f, 0.4f), b(0.0f, 0.4f), b(0.0f, -0.2f), b(-0.3f, -0.2f)};
  p.fillConvex(light, ink(rgb(95, 215, 120)));
  Vec2 visor[] = {b(-0.18f, 0.08f), b(0.18f, 0.08f), b(0.1f, 0.28f), b(-0.1f, 0.28f)};
  p.fillConvex(visor, ink(rgb(30, 40, 60)));
  p.line(b(-0.12f, 0.13f), b(0.02f, 0.24f), lw * 0.5f, ink(rgb(150, 220, 255, 220)));
  p.fillRect(b(-0.3f, -0.08f), b(0.3f, -0.03f), ink(rgb(250, 210, 60)));
}

// ---------------------------------------------------------------- effects

// A flame from the box's edge facing the lander out along `away`.
void flame(Painter& p, const Box& b, const ArtFrame& f, Ink ink) {
  Vec2 dir = f.away;
  float len = dir.length();
  dir = len > 0 ? dir * (1 / len) : Vec2{0, -1};
  Vec2 side{-dir.y, dir.x};
  // The flame runs along the box's longer extent in its direction.
  float extent = std::fabs(dir.x) * b.w() + std::fabs(dir.y) * b.h();
  float breadth = std::fabs(side.x) * b.w() + std::fabs(side.y) * b.h();
  float flicker = 0.82f + 0.18f * std::sin(f.time * 41 + f.seed * 7) * std::sin(f.time * 23 + f.seed);
  Vec2 base = dir * (-extent / 2);
  auto shape = [&](float lengthPart, float widthPart, Rgba color) {
    Vec2 tip = base + dir * (extent * lengthPart * flicker);
    Vec2 l = base + side * (breadth * widthPart / 2), r = base - side * (breadth * widthPart / 2);
    Vec2 ml = base + dir * (extent * 0.3f * lengthPart) + side * (breadth * widthPart * 0.55f);
    Vec2 mr = base + dir * (extent * 0.3f * lengthPart) - side * (breadth * widthPart * 0.55f);
    Vec2 poly[] = {l, ml, tip, mr, r};
    p.fillConvex(poly, color);
  };
  p.glow(base + dir * (extent * 0.35f), extent * 0.6f, ink(rgb(255, 120, 30, 110)));
  shape(1.0f, 0.9f, ink(rgb(255, 110, 30)));
  shape(0.72f, 0.6f, ink(rgb(255, 200, 60)));
  shape(0.42f, 0.32f, ink(rgb(255, 250, 220, 255)));
}

void shieldEffect(Painter& p, const Box& b, const ArtFrame& f, Ink ink) {
  float r = b.minSide() * 0.5f;
  float pulse = 0.5f + 0.5f * std::sin(f.time * 5);
  p.fillCircle({0, 0}, r, ink(rgb(80, 200, 255, static_cast<uint8_t>(45 + 25 * pulse))));
  p.ring({0, 0}, r * 0.97f, r * 0.06f, ink(rgb(140, 230, 255, 220)));
  p.ring({0, 0}, r * 0.85f, r * 0.02f, ink(rgb(180, 240, 255, 90)));
  float a = f.time * 90;
  p.arc({0, 0}, r * 0.92f, r * 0.05f, a, a + 70, ink(rgb(230, 250, 255, 200)));
  p.arc({0, 0}, r * 0.92f, r * 0.05f, a + 180, a + 230, ink(rgb(230, 250, 255, 160)));
}

void turboEffect(Painter& p, const Box& b, const ArtFrame& f, Ink ink) {
  float r = b.minSide() * 0.5f;
  p.glow({0, 0}, r, ink(rgb(255, 120, 255, 120)));
  for (int i = 0; i < 7; ++i) {
    float u = -0.36f + 0.12f * static_cast<float>(i);
    float phase = std::fmod(f.time * 2.2f + hash01(static_cast<float>(i) + f.seed), 1.0f);
    float top = 0.45f - phase * 0.9f;
    p.line(b(u, top), b(u, top - 0.25f), b.minSide() * 0.03f, ink(rgb(255, 210, 255, static_cast<uint8_t>(200 * (1 - phase)))));
  }
  p.ring({0, 0}, r * (0.7f + 0.25f * std::fmod(f.time * 2, 1.0f)), r * 0.05f, ink(rgb(255, 160, 255, 150)));
}

void explosion(Painter& p, const Box& b, const ArtFrame& f, Ink ink, bool smoky) {
  float r = b.minSide() * 0.5f;
  float beat = std::fmod(f.time * 1.6f + f.seed, 1.0f);
  if (smoky)
    for (int i = 0; i < 5; ++i) {
      float t = static_cast<float>(i) * 1.3f + f.seed;
      Vec2 c{std::cos(t) * r * 0.35f, std::sin(t) * r * 0.3f + r * 0.1f};
      p.fillCircle(c, r * (0.35f + 0.1f * hash01(t)), ink(rgb(60, 60, 66, 170)));
    }
  p.glow({0, 0}, r, ink(rgb(255, 130, 30, 200)));
  for (int i = 0; i < 9; ++i) {
    float t = static_cast<float>(i) * 40 + f.seed * 57;
    float len = r * (0.55f + 0.35f * hash01(t + std::floor(f.time * 12)));
    star(p, {0, 0}, len, r * 0.2f, ink(rgb(255, 170, 40, 150)), t);
  }
  p.fillCircle({0, 0}, r * 0.38f, ink(rgb(255, 230, 120, 240)));
  p.fillCircle({0, 0}, r * 0.2f, ink(rgb(255, 255, 235)));
  p.ring({0, 0}, r * (0.5f + 0.45f * beat), r * 0.04f, ink(rgb(255, 220, 160, static_cast<uint8_t>(200 * (1 - beat)))));
  for (int i = 0; i < 8; ++i) {
    float t = (static_cast<float>(i) * 45 + f.seed * 31) * kDegToRad;
    Vec2 d{std::cos(t), std::sin(t)};
    p.line(d * (r * (0.45f + 0.4f * beat)), d * (r * (0.55f + 0.42f * beat)), r * 0.05f, ink(rgb(255, 240, 180)));
  }
}

// ---------------------------------------------------------------- pickups

void coin(Painter& p, const Box& b, const ArtFrame& f, Ink ink) {
  float r = b.minSide() * 0.46f;
  float spin = 0.25f + 0.75f * std::fabs(std::cos(f.time * 2.4f + f.seed * 3));
  p.fillEllipse({0, 0}, r * spin, r, ink(rgb(184, 122, 20)));
  p.fillEllipse({0, 0}, r * spin * 0.86f, r * 0.86f, ink(rgb(255, 200, 50)));
  p.fillEllipse({0, r * 0.06f}, r * spin * 0.62f, r * 0.62f, ink(rgb(255, 224, 110)));
  if (spin > 0.5f) star(p, {0, 0}, r * 0.42f * spin, r * 0.18f * spin, ink(rgb(214, 150, 30)));
  p.fillEllipse({-r * spin * 0.35f, r * 0.45f}, r * spin * 0.16f, r * 0.1f, ink(rgb(255, 250, 215)));
}

void fuel(Painter& p, const Box& b, Ink ink) {
  Rgba red = ink(rgb(215, 45, 40)), dark = ink(rgb(150, 25, 25));
  p.fillRoundedRect(b(-0.34f, -0.46f), b(0.34f, 0.3f), b.minSide() * 0.08f, dark, red);
  p.fillRoundedRect(b(-0.22f, 0.3f), b(0.1f, 0.44f), b.minSide() * 0.04f, ink(rgb(70, 70, 78)));
  p.fillRect(b(0.16f, 0.3f), b(0.3f, 0.4f), ink(rgb(230, 190, 40)));
  float lw = b.minSide() * 0.07f;
  p.line(b(-0.2f, -0.3f), b(0.2f, 0.14f), lw, ink(rgb(245, 120, 110)));
  p.line(b(0.2f, -0.3f), b(-0.2f, 0.14f), lw, ink(rgb(245, 120, 110)));
  p.fillRect(b(-0.34f, -0.1f), b(0.34f, -0.04f), ink(rgb(250, 210, 60)));
}

void repair(Painter& p, const Box& b, Ink ink) {
  p.fillRoundedRect(b(-0.44f, -0.38f), b(0.44f, 0.32f), b.minSide() * 0.1f, ink(rgb(40, 150, 80)), ink(rgb(70, 200, 110)));
  p.fillRoundedRect(b(-0.14f, 0.3f), b(0.14f, 0.44f), b.minSide() * 0.04f, ink(rgb(30, 110, 60)));
  p.fillRect(b(-0.08f, -0.26f), b(0.08f, 0.2f), ink(rgb(250, 250, 250)));
  p.fillRect(b(-0.26f, -0.11f), b(0.26f, 0.05f), ink(rgb(250, 250, 250)));
}

void shieldCrest(Painter& p, const Box& b, Ink ink, float glowAlpha) {
  if (glowAlpha > 0) p.glow({0, 0}, b.minSide() * 0.7f, ink(rgb(90, 200, 255, static_cast<uint8_t>(glowAlpha))));
  Vec2 outer[] = {b(0.0f, -0.48f), b(0.4f, -0.14f), b(0.42f, 0.36f), b(0.0f, 0.46f), b(-0.42f, 0.36f), b(-0.4f, -0.14f)};
  p.fillConvex(outer, ink(rgb(30, 90, 190)));
  Vec2 inner[] = {b(0.0f, -0.38f), b(0.32f, -0.1f), b(0.33f, 0.3f), b(0.0f, 0.37f), b(-0.33f, 0.3f), b(-0.32f, -0.1f)};
  p.fillConvex(inner, ink(rgb(80, 170, 255)));
  Vec2 half[] = {b(0.0f, -0.38f), b(0.0f, 0.37f), b(-0.33f, 0.3f), b(-0.32f, -0.1f)};
  p.fillConvex(half, ink(rgb(120, 200, 255)));
  star(p, b(0.0f, 0.02f), b.minSide() * 0.16f, b.minSide() * 0.07f, ink(rgb(255, 255, 255)));
}

void turboBolt(Painter& p, const Box& b, Ink ink, float glowAlpha) {
  if (glowAlpha > 0) p.glow({0, 0}, b.minSide() * 0.7f, ink(rgb(255, 140, 40, static_cast<uint8_t>(glowAlpha))));
  p.fillCircle({0, 0}, b.minSide() * 0.46f, ink(rgb(120, 40, 170)));
  p.fillCircle({0, 0}, b.minSide() * 0.4f, ink(rgb(170, 70, 220)));
  Rgba bolt = ink(rgb(255, 214, 60));
  p.fillTriangle(b(0.08f, 0.36f), b(-0.2f, -0.04f), b(0.04f, -0.02f), bolt);
  p.fillTriangle(b(-0.04f, 0.02f), b(0.2f, 0.04f), b(-0.08f, -0.36f), bolt);
  p.fillQuad(b(-0.2f, -0.04f), b(0.2f, 0.04f), b(0.04f, 0.06f), b(-0.04f, -0.06f), bolt);
}

void mine(Painter& p, const Box& b, const ArtFrame& f, Ink ink) {
  float r = b.minSide() * 0.3f;
  Rgba spike = ink(rgb(90, 95, 105));
  for (int i = 0; i < 8; ++i) {
    float t = (static_cast<float>(i) * 45 + 22.5f) * kDegToRad;
    Vec2 d{std::cos(t), std::sin(t)}, n{-d.y, d.x};
    p.fillTriangle(d * (r * 0.8f) + n * (r * 0.22f), d * (r * 1.62f), d * (r * 0.8f) - n * (r * 0.22f), spike);
    p.fillCircle(d * (r * 1.6f), r * 0.1f, ink(rgb(150, 155, 165)));
  }
  p.fillCircle({0, 0}, r, ink(rgb(45, 48, 56)));
  p.fillCircle({-r * 0.2f, r * 0.2f}, r * 0.7f, ink(rgb(70, 74, 84)));
  p.fillCircle({-r * 0.35f, r * 0.35f}, r * 0.22f, ink(rgb(130, 135, 150, 200)));
  bool lit = std::fmod(f.time * 1.5f + f.seed, 1.0f) < 0.5f;
  p.fillCircle({0, 0}, r * 0.22f, ink(lit ? rgb(255, 60, 50) : rgb(120, 20, 20)));
  if (lit) p.glow({0, 0}, r * 0.8f, ink(rgb(255, 60, 50, 140)));
}

// ---------------------------------------------------------------- level parts

void platform(Painter& p, const Box& b, const ArtFrame& f, Ink ink) {
  Rgba steel = ink(rgb(120, 128, 140)), deck = ink(rgb(170, 176, 186)), dark = ink(rgb(70, 76, 88));
  float legW = std::min(b.w() * 0.06f, b.h() * 0.8f);
  p.fillQuad(b(-0.4f, -0.5f), b(-0.4f, -0.5f) + Vec2{legW, 0}, b(-0.3f, 0.0f) + Vec2{legW, 0}, b(-0.3f, 0.0f), dark);
  p.fillQuad(b(0.4f, -0.5f) - Vec2{legW, 0}, b(0.4f, -0.5f), b(0.3f, 0.0f), b(0.3f, 0.0f) - Vec2{legW, 0}, dark);
  p.fillRect(b(-0.5f, -0.2f), b(0.5f, 0.5f), steel);
  p.fillRect(b(-0.5f, 0.2f), b(0.5f, 0.5f), deck);
  // Hazard stripes at both ends.
  for (float side : {-1.0f, 1.0f}) {
    float from = side < 0 ? -0.5f : 0.38f;
    p.fillRect(b(from, -0.2f), b(from + 0.12f, 0.2f), ink(rgb(240, 200, 40)));
    for (int i = 0; i < 3; ++i) {
      float u = from + 0.04f * static_cast<float>(i);
      p.fillQuad(b(u, -0.2f), b(u + 0.02f, -0.2f), b(u + 0.04f, 0.2f), b(u + 0.02f, 0.2f), ink(rgb(30, 30, 34)));
    }
  }
  int lights = std::clamp(static_cast<int>(b.w() / std::max(b.h(), 0.01f) / 2), 2, 12);
  for (int i = 0; i < lights; ++i) {
    float u = -0.3f + 0.6f * static_cast<float>(i) / static_cast<float>(lights - 1);
    bool on = std::fmod(f.time * 1.2f + static_cast<float>(i) * 0.15f, 1.0f) < 0.6f;
    Vec2 c = b(u, 0.0f);
    if (on) p.fillCircle(c, b.h() * 0.2f, ink(rgb(90, 170, 110)));
    p.fillCircle(c, b.h() * 0.12f, on ? ink(rgb(150, 255, 170)) : ink(rgb(40, 90, 50)));
  }
}

// The target mark: a beacon in the scene's colour (red until the game greens it).
void targetMark(Painter& p, const Box& b, const ArtFrame& f) {
  bool plain = f.tint.r == 255 && f.tint.g == 255 && f.tint.b == 255;
  Rgba c = plain ? rgb(255, 70, 60, f.tint.a) : f.tint;
  float pulse = 0.5f + 0.5f * std::sin(f.time * 4);
  if (b.w() > b.h() * 2) {
    // A mark on the platform: a lit stripe with a pennant over its middle.
    p.glow({0, 0}, b.w() * 0.7f, c.withAlpha(0.2f + 0.15f * pulse));
    p.fillRoundedRect(b(-0.5f, -0.5f), b(0.5f, 0.5f), b.h() * 0.5f, c);
    float pole = b.w() * 0.9f, flag = b.w() * 0.45f;
    float wave = std::sin(f.time * 5) * flag * 0.08f;
    p.line({0, b.h() * 0.5f}, {0, pole}, b.w() * 0.05f, rgb(230, 232, 240, c.a));
    p.fillTriangle({0, pole}, {flag, pole - flag * 0.28f + wave}, {0, pole - flag * 0.56f}, c);
    return;
  }
  float r = b.minSide() * 0.45f;
  p.glow({0, 0}, r * 1.6f, c.withAlpha(0.25f + 0.2f * pulse));
  p.ring({0, 0}, r * 0.9f, r * 0.14f, c);
  p.ring({0, 0}, r * 0.5f, r * 0.12f, rgb(255, 255, 255, c.a));
  p.fillCircle({0, 0}, r * 0.22f, c);
  for (int i = 0; i < 4; ++i) {
    float t = static_cast<float>(i) * 90 * kDegToRad;
    Vec2 d{std::cos(t), std::sin(t)};
    p.line(d * (r * 1.0f), d * (r * 1.35f), r * 0.1f, c);
  }
}

// ---------------------------------------------------------------- zones

void zoneBody(Painter& p, const Box& b, Rgba fill, Rgba edge) {
  p.fillRect(b(-0.5f, -0.5f), b(0.5f, 0.5f), fill);
  Vec2 outline[] = {b(-0.5f, -0.5f), b(0.5f, -0.5f), b(0.5f, 0.5f), b(-0.5f, 0.5f)};
  p.polyline(outline, std::max(b.minSide() * 0.03f, 1.5f / std::max(p.pixelsPerUnit(), 0.01f)), edge, true);
}

void chevron(Painter& p, Vec2 c, Vec2 dir, float size, float width, Rgba color) {
  Vec2 n{-dir.y, dir.x};
  Vec2 tip = c + dir * (size * 0.5f);
  p.line(c - dir * (size * 0.3f) + n * (size * 0.5f), tip, width, color);
  p.line(c - dir * (size * 0.3f) - n * (size * 0.5f), tip, width, color);
}

void driftZone(Painter& p, const Box& b, const ArtFrame& f, Ink ink) {
  zoneBody(p, b, ink(rgb(70, 160, 255, 45)), ink(rgb(120, 190, 255, 120)));
  Vec2 dir = f.drift;
  float len = dir.length();
  dir = len > 0.0001f ? dir * (1 / len) : Vec2{0, 1};
  float cell = std::clamp(b.minSide() * 0.22f, 0.3f, 1.0f);
  float travel = std::fmod(f.time * 0.8f, 1.0f) * cell;
  // Counts are capped: a huge or squashed box must not cost a frame.
  int nx = std::clamp(static_cast<int>(b.w() / cell), 1, 40), ny = std::clamp(static_cast<int>(b.h() / cell), 1, 40);
  for (int i = 0; i < nx; ++i)
    for (int j = 0; j < ny; ++j) {
      Vec2 c{-b.w() / 2 + cell * (static_cast<float>(i) + 0.5f), -b.h() / 2 + cell * (static_cast<float>(j) + 0.5f)};
      c = c + dir * (travel - cell / 2);
      if (std::fabs(c.x) > b.w() / 2 - cell * 0.2f || std::fabs(c.y) > b.h() / 2 - cell * 0.2f) continue;
      chevron(p, c, dir, cell * 0.4f, cell * 0.07f, ink(rgb(170, 215, 255, 150)));
    }
}

void damageZone(Painter& p, const Box& b, const ArtFrame& f, Ink ink) {
  zoneBody(p, b, ink(rgb(255, 40, 30, 50)), ink(rgb(255, 70, 50, 170)));
  float step = std::max(std::clamp(b.minSide() * 0.12f, 0.15f, 0.6f), (b.w() + b.h()) / 120);
  float shift = std::fmod(f.time * 0.5f, 1.0f) * step * 2;
  Rgba stripe = ink(rgb(255, 90, 40, 60));
  Vec2 lo = b(-0.5f, -0.5f), hi = b(0.5f, 0.5f);
  for (float x = lo.x - b.h() - step * 2 + shift; x < hi.x; x += step * 2) {
    std::vector<Vec2> q{{x, lo.y}, {x + step, lo.y}, {x + step + b.h(), hi.y}, {x + b.h(), hi.y}};
    q = clipToBox(q, lo, hi);
    p.fillConvex(q, stripe);
  }
  float r = std::min(b.minSide() * 0.3f, 0.6f);
  Vec2 tri[] = {{0, r}, {-r * 0.95f, -r * 0.7f}, {r * 0.95f, -r * 0.7f}};
  p.fillConvex(tri, ink(rgb(255, 200, 40, 200)));
  p.fillRect({-r * 0.08f, -r * 0.25f}, {r * 0.08f, r * 0.5f}, ink(rgb(40, 20, 10, 220)));
  p.fillCircle({0, -r * 0.45f}, r * 0.09f, ink(rgb(40, 20, 10, 220)));
}

void disturbanceZone(Painter& p, const Box& b, const ArtFrame& f, Ink ink) {
  zoneBody(p, b, ink(rgb(170, 70, 255, 45)), ink(rgb(190, 110, 255, 150)));
  int rows = std::clamp(static_cast<int>(b.h() / 0.5f), 2, 12);
  for (int j = 0; j < rows; ++j) {
    float y = -b.h() / 2 + b.h() * (static_cast<float>(j) + 0.5f) / static_cast<float>(rows);
    std::vector<Vec2> wave;
    int n = 24;
    for (int i = 0; i <= n; ++i) {
      float x = -b.w() / 2 + b.w() * static_cast<float>(i) / static_cast<float>(n);
      float jitter = hash01(static_cast<float>(i * 31 + j) + std::floor(f.time * 10)) - 0.5f;
      wave.push_back({x, y + std::sin(x * 6 + f.time * 5 + static_cast<float>(j)) * b.h() * 0.03f + jitter * b.h() * 0.04f});
    }
    p.polyline(wave, std::max(b.h() * 0.012f, 0.02f), ink(rgb(220, 170, 255, 110)), false);
  }
}

void laser(Painter& p, const Box& b, const ArtFrame& f, Ink ink) {
  bool horizontal = b.w() >= b.h();
  float thick = horizontal ? b.h() : b.w();
  float flicker = 0.8f + 0.2f * std::sin(f.time * 60 + f.seed);
  Vec2 half = horizontal ? Vec2{b.w() / 2, 0} : Vec2{0, b.h() / 2};
  Vec2 across = horizontal ? Vec2{0, thick / 2} : Vec2{thick / 2, 0};
  p.fillQuad(Vec2{0, 0} - half - across * 1.6f, half - across * 1.6f, half + across * 1.6f,
             Vec2{0, 0} - half + across * 1.6f, ink(rgb(255, 30, 40, static_cast<uint8_t>(50 * flicker))));
  p.fillQuad(Vec2{0, 0} - half - across, half - across, half + across, Vec2{0, 0} - half + across,
             ink(rgb(255, 40, 50, static_cast<uint8_t>(200 * flicker))));
  p.fillQuad(Vec2{0, 0} - half - across * 0.35f, half - across * 0.35f, half + across * 0.35f,
             Vec2{0, 0} - half + across * 0.35f, ink(rgb(255, 220, 220)));
  for (float s : {-1.0f, 1.0f}) {
    Vec2 end = half * s;
    p.fillCircle(end, thick * 1.2f, ink(rgb(80, 84, 96)));
    p.fillCircle(end, thick * 0.7f, ink(rgb(255, 80, 80)));
    p.glow(end, thick * 2.4f, ink(rgb(255, 60, 60, 120)));
  }
}

void finishZone(Painter& p, const Box& b, const ArtFrame& f, Ink ink) {
  p.fillRect(b(-0.5f, -0.5f), b(0.5f, 0.5f), ink(rgb(60, 255, 120, 40)));
  float cell = std::clamp(b.minSide() * 0.12f, 0.12f, 0.5f);
  int nx = std::clamp(static_cast<int>(b.w() / cell), 2, 60);
  float cw = b.w() / static_cast<float>(nx);
  for (int i = 0; i < nx; ++i)
    for (int row = 0; row < 2; ++row) {
      bool dark = (i + row) % 2 == 0;
      float x = -b.w() / 2 + cw * static_cast<float>(i);
      for (float top : {b.h() / 2, -b.h() / 2 + 2 * cell}) {
        float y = top - cell * static_cast<float>(row + 1);
        p.fillRect({x, y}, {x + cw, y + cell}, dark ? ink(rgb(20, 30, 25, 200)) : ink(rgb(240, 255, 245, 220)));
      }
    }
  float rise = std::fmod(f.time * 0.7f, 1.0f);
  for (int i = 0; i < 3; ++i) {
    float y = -b.h() * 0.25f + b.h() * 0.5f * std::fmod(rise + static_cast<float>(i) / 3, 1.0f);
    chevron(p, {0, y}, {0, 1}, std::min(b.w(), b.h()) * 0.25f, std::min(b.w(), b.h()) * 0.04f,
            ink(rgb(120, 255, 160, 200)));
  }
}

void restartZoneFrame(Painter& p, const Box& b, const ArtFrame& f, Rgba color) {
  Vec2 corners[] = {b(-0.5f, -0.5f), b(0.5f, -0.5f), b(0.5f, 0.5f), b(-0.5f, 0.5f), b(-0.5f, -0.5f)};
  float dash = std::max(std::clamp(b.minSide() * 0.1f, 0.1f, 0.5f), (b.w() + b.h()) / 200);
  float width = std::max(b.minSide() * 0.025f, 1.5f / std::max(p.pixelsPerUnit(), 0.01f));
  for (int e = 0; e < 4; ++e) {
    Vec2 a = corners[e], c = corners[e + 1];
    float len = (c - a).length();
    Vec2 d = (c - a) * (1 / len);
    float offset = std::fmod(f.time * dash, dash * 2);
    for (float s = offset - dash * 2; s < len; s += dash * 2)
      p.line(a + d * std::max(0.0f, s), a + d * std::min(len, s + dash), width, color);
  }
}

void restartZone(Painter& p, const Box& b, const ArtFrame& f, Ink ink) {
  p.fillRect(b(-0.5f, -0.5f), b(0.5f, 0.5f), ink(rgb(255, 150, 30, 35)));
  restartZoneFrame(p, b, f, ink(rgb(255, 170, 60, 200)));
  float r = std::min(b.minSide() * 0.25f, 0.7f);
  float turn = f.time * 60;
  p.arc({0, 0}, r, r * 0.22f, turn, turn + 290, ink(rgb(255, 180, 70, 220)));
  float t = (turn + 290) * kDegToRad;
  Vec2 tip{std::cos(t) * r, std::sin(t) * r}, dir{-std::sin(t), std::cos(t)}, n{std::cos(t), std::sin(t)};
  p.fillTriangle(tip + n * (r * 0.35f), tip + dir * (r * 0.45f), tip - n * (r * 0.35f), ink(rgb(255, 180, 70, 220)));
}

// ---------------------------------------------------------------- planets

void craters(Painter& p, float r, float seed, int count, Rgba dark, Rgba light) {
  for (int i = 0; i < count; ++i) {
    float a = hash01(seed + static_cast<float>(i) * 3.1f) * 2 * kPi;
    float d = std::sqrt(hash01(seed + static_cast<float>(i) * 7.7f)) * r * 0.72f;
    float cr = r * (0.06f + 0.12f * hash01(seed + static_cast<float>(i) * 1.9f));
    Vec2 c{std::cos(a) * d, std::sin(a) * d};
    p.fillCircle(c + Vec2{cr * 0.15f, -cr * 0.15f}, cr, light);
    p.fillCircle(c, cr * 0.85f, dark);
  }
}

void planetShade(Painter& p, float r, Rgba atmosphere) {
  // Night side to the lower right, a lit limb to the upper left.
  p.fillEllipse({r * 0.28f, -r * 0.22f}, r * 0.8f, r * 0.8f, rgb(0, 0, 20, 40));
  p.arc({0, 0}, r * 0.985f, r * 0.05f, 200, 340, rgb(0, 0, 10, 70));
  p.arc({0, 0}, r * 0.96f, r * 0.06f, 100, 170, rgb(255, 255, 255, 60));
  if (atmosphere.a) p.ring({0, 0}, r * 1.04f, r * 0.08f, atmosphere);
}

void planet(Painter& p, const Box& b, Art art, Ink ink) {
  float r = b.minSide() * 0.46f;
  switch (art) {
    case Art::Earth: {
      p.glow({0, 0}, r * 1.25f, ink(rgb(90, 170, 255, 110)));
      p.fillCircle({0, 0}, r, ink(rgb(30, 100, 200)));
      struct Land { float u, v, rx, ry; };
      const Land lands[] = {{-0.3f, 0.3f, 0.32f, 0.22f}, {-0.1f, 0.05f, 0.2f, 0.34f}, {0.35f, -0.1f, 0.22f, 0.3f},
                            {0.3f, 0.42f, 0.18f, 0.1f},  {-0.35f, -0.4f, 0.2f, 0.12f}};
      for (const auto& l : lands) p.fillEllipse({l.u * r, l.v * r}, l.rx * r, l.ry * r, ink(rgb(70, 160, 70)));
      p.fillEllipse({-0.05f * r, 0.1f * r}, 0.12f * r, 0.16f * r, ink(rgb(150, 140, 80)));
      p.fillEllipse({0, 0.9f * r}, 0.4f * r, 0.1f * r, ink(rgb(240, 245, 255)));
      for (int i = 0; i < 4; ++i)
        p.fillEllipse({(-0.5f + 0.35f * static_cast<float>(i)) * r, (0.55f - 0.4f * static_cast<float>(i % 3)) * r},
                      0.22f * r, 0.05f * r, ink(rgb(255, 255, 255, 170)));
      planetShade(p, r, ink(rgb(140, 200, 255, 140)));
      break;
    }
    case Art::Moon:
      p.glow({0, 0}, r * 1.2f, ink(rgb(220, 220, 230, 60)));
      p.fillCircle({0, 0}, r, ink(rgb(190, 192, 198)));
      p.fillEllipse({-0.2f * r, 0.25f * r}, 0.35f * r, 0.25f * r, ink(rgb(160, 162, 170)));
      craters(p, r, 11, 11, ink(rgb(150, 152, 160)), ink(rgb(215, 217, 222)));
      planetShade(p, r, {});
      break;
    case Art::Pluto:
      p.fillCircle({0, 0}, r, ink(rgb(196, 160, 125)));
      p.fillEllipse({-0.45f * r, -0.1f * r}, 0.4f * r, 0.5f * r, ink(rgb(120, 80, 60)));
      // The bright heart.
      p.fillCircle({0.12f * r, 0.02f * r}, 0.24f * r, ink(rgb(240, 225, 205)));
      p.fillCircle({0.42f * r, 0.0f * r}, 0.2f * r, ink(rgb(240, 225, 205)));
      p.fillTriangle({-0.08f * r, -0.06f * r}, {0.6f * r, -0.06f * r}, {0.3f * r, -0.48f * r}, ink(rgb(240, 225, 205)));
      craters(p, r, 23, 6, ink(rgb(170, 135, 105)), ink(rgb(210, 180, 150)));
      planetShade(p, r, ink(rgb(160, 190, 255, 60)));
      break;
    case Art::Mars:
      p.glow({0, 0}, r * 1.22f, ink(rgb(255, 130, 80, 80)));
      p.fillCircle({0, 0}, r, ink(rgb(200, 90, 50)));
      p.fillEllipse({-0.25f * r, 0.1f * r}, 0.4f * r, 0.18f * r, ink(rgb(150, 60, 35)));
      p.fillEllipse({0.3f * r, -0.3f * r}, 0.3f * r, 0.14f * r, ink(rgb(160, 66, 40)));
      p.line({-0.55f * r, -0.05f * r}, {0.3f * r, 0.05f * r}, 0.04f * r, ink(rgb(120, 50, 30)));
      p.fillEllipse({0, 0.88f * r}, 0.3f * r, 0.1f * r, ink(rgb(250, 245, 240)));
      craters(p, r, 37, 5, ink(rgb(170, 75, 45)), ink(rgb(220, 120, 80)));
      planetShade(p, r, ink(rgb(255, 170, 130, 90)));
      break;
    default:  // Mercury
      p.fillCircle({0, 0}, r, ink(rgb(150, 135, 120)));
      craters(p, r, 51, 14, ink(rgb(115, 102, 92)), ink(rgb(185, 170, 155)));
      planetShade(p, r, {});
      break;
  }
}

// ---------------------------------------------------------------- UI bits

void ratingStar(Painter& p, const Box& b, Ink ink) {
  float r = b.minSide() * 0.5f;
  star(p, {0, -r * 0.04f}, r, r * 0.42f, ink(rgb(170, 110, 10)));
  star(p, {0, 0}, r * 0.86f, r * 0.36f, ink(rgb(255, 205, 40)));
  star(p, {-r * 0.06f, r * 0.08f}, r * 0.42f, r * 0.18f, ink(rgb(255, 240, 150)));
}

void arrow(Painter& p, const Box& b, const ArtFrame& f, Ink ink) {
  float bob = 0.06f * std::sin(f.time * 5 + f.seed);
  Rgba fill = ink(rgb(255, 210, 40)), edge = ink(rgb(200, 110, 20));
  Vec2 head[] = {b(0.0f, -0.5f + bob), b(0.44f, -0.05f + bob), b(-0.44f, -0.05f + bob)};
  p.fillConvex(head, edge);
  Vec2 headIn[] = {b(0.0f, -0.42f + bob), b(0.34f, -0.09f + bob), b(-0.34f, -0.09f + bob)};
  p.fillConvex(headIn, fill);
  p.fillRect(b(-0.2f, -0.1f + bob), b(0.2f, 0.48f + bob), edge);
  p.fillRect(b(-0.14f, -0.1f + bob), b(0.14f, 0.42f + bob), fill);
}

void finger(Painter& p, const Box& b, const ArtFrame& f, Ink ink) {
  float r = b.minSide() * 0.5f;
  float beat = std::fmod(f.time * 1.3f + f.seed, 1.0f);
  p.ring({0, 0}, r * (0.35f + 0.6f * beat), r * 0.06f, ink(rgb(255, 255, 255, static_cast<uint8_t>(220 * (1 - beat)))));
  p.fillCircle({0, 0}, r * 0.34f, ink(rgb(255, 255, 255, 90)));
  p.fillCircle({0, 0}, r * 0.22f, ink(rgb(255, 255, 255, 230)));
}

void diamond(Painter& p, const Box& b, Ink ink) {
  Vec2 top[] = {b(-0.44f, 0.1f), b(-0.24f, 0.38f), b(0.24f, 0.38f), b(0.44f, 0.1f)};
  p.fillConvex(top, ink(rgb(150, 235, 255)));
  p.fillTriangle(b(-0.44f, 0.1f), b(0.44f, 0.1f), b(0.0f, -0.46f), ink(rgb(60, 180, 230)));
  p.fillTriangle(b(-0.14f, 0.1f), b(0.14f, 0.1f), b(0.0f, -0.46f), ink(rgb(110, 215, 250)));
  p.fillTriangle(b(-0.24f, 0.38f), b(0.0f, 0.1f), b(0.24f, 0.38f), ink(rgb(210, 248, 255)));
}

void heart(Painter& p, const Box& b, Ink ink) {
  Rgba red = ink(rgb(230, 50, 70));
  p.fillCircle(b(-0.2f, 0.14f), b.minSide() * 0.24f, red);
  p.fillCircle(b(0.2f, 0.14f), b.minSide() * 0.24f, red);
  p.fillTriangle(b(-0.44f, 0.08f), b(0.44f, 0.08f), b(0.0f, -0.44f), red);
  p.fillCircle(b(-0.22f, 0.22f), b.minSide() * 0.07f, ink(rgb(255, 170, 180)));
}

void neutral(Painter& p, const Box& b, Ink ink) {
  float r = b.minSide() * 0.15f;
  p.fillRoundedRect(b(-0.5f, -0.5f), b(0.5f, 0.5f), r, ink(rgb(96, 106, 128, 220)), ink(rgb(130, 142, 166, 220)));
  p.strokeRoundedRect(b(-0.5f, -0.5f), b(0.5f, 0.5f), r, b.minSide() * 0.05f, ink(rgb(190, 200, 220, 230)));
}

struct NameRule {
  std::string_view word;
  Art art;
};

// Words in resource names, tried in order: the more particular ones first
// ("zielplattform" is a platform, "pfeillanden" an arrow).
constexpr NameRule kWords[] = {
    {"lander1", Art::Lander1}, {"lander2", Art::Lander2}, {"lander3", Art::Lander3},
    {"lander4", Art::Lander4}, {"diamant", Art::Diamond}, {"diamond", Art::Diamond},
    {"pfeil", Art::Arrow},     {"arrow", Art::Arrow},
    {"finger", Art::Finger},   {"explos", Art::Explosion}, {"tod", Art::LossEffect},
    {"loss", Art::LossEffect}, {"wreck", Art::LossEffect}, {"flame", Art::Flame},
    {"flamme", Art::Flame},    {"feuer", Art::Flame},      {"fire", Art::Flame},
    {"thrust", Art::Flame},    {"schildeffekt", Art::ShieldEffect}, {"shieldeffect", Art::ShieldEffect},
    {"shield_effect", Art::ShieldEffect}, {"bubble", Art::ShieldEffect}, {"turboeffekt", Art::TurboEffect},
    {"turboeffect", Art::TurboEffect}, {"turbo_effect", Art::TurboEffect},
    {"background", Art::Background}, {"hintergrund", Art::Background}, {"sky", Art::Background},
    {"plattform", Art::Platform}, {"platform", Art::Platform}, {"ziel", Art::TargetMark},
    {"target", Art::TargetMark}, {"coin", Art::Coin},      {"muenze", Art::Coin},
    {"münze", Art::Coin},      {"fuel", Art::Fuel},        {"tank", Art::Fuel},
    {"benzin", Art::Fuel},     {"health", Art::Repair},    {"repair", Art::Repair},
    {"reparatur", Art::Repair}, {"schild", Art::ShieldPickup}, {"shield", Art::ShieldPickup},
    {"turbo", Art::TurboPickup}, {"mine", Art::Mine},      {"hoehle", Art::Terrain},
    {"höhle", Art::Terrain},   {"cave", Art::Terrain},     {"terrain", Art::Terrain},
    {"ground", Art::Terrain},  {"boden", Art::Terrain},    {"rock", Art::Terrain},
    {"fels", Art::Terrain},    {"wall", Art::Terrain},     {"wand", Art::Terrain},
    {"gravity", Art::DriftZone}, {"drift", Art::DriftZone}, {"nebel", Art::DriftZone},
    {"schaden", Art::DamageZone}, {"damage", Art::DamageZone}, {"stoerung", Art::DisturbanceZone},
    {"störung", Art::DisturbanceZone}, {"disturb", Art::DisturbanceZone}, {"laser", Art::Laser},
    {"nextlevel", Art::FinishZone}, {"finish", Art::FinishZone}, {"goal", Art::FinishZone},
    {"restart", Art::RestartZone}, {"neustart", Art::RestartZone}, {"chest", Art::ApproachZone},
    {"approach", Art::ApproachZone}, {"erde", Art::Earth}, {"earth", Art::Earth},
    {"mond", Art::Moon},       {"moon", Art::Moon},        {"pluto", Art::Pluto},
    {"mars", Art::Mars},       {"merkur", Art::Mercury},   {"mercury", Art::Mercury},
    {"star", Art::Star},       {"stern", Art::Star},       {"heart", Art::Heart},      {"herz", Art::Heart},
    {"leben", Art::Heart},     {"life", Art::Heart},       {"panel", Art::Panel},
    {"button", Art::Panel},    {"uisprite", Art::Panel},   {"bar", Art::Panel},   {"frame", Art::Panel},
    {"rahmen", Art::Panel},
};

}  // namespace

Art artForName(std::string_view name) {
  if (name.empty()) return Art::Neutral;
  std::string n = lower(name);
  if (n == "lander") return Art::Lander1;
  for (const auto& rule : kWords)
    if (has(n, rule.word)) return rule.art;
  return Art::Neutral;
}

Art artForTag(std::string_view tag) {
  static constexpr NameRule kTags[] = {
      {"Coin", Art::Coin},         {"Fuel", Art::Fuel},          {"Health", Art::Repair},
      {"Schild", Art::ShieldPickup}, {"Turbo", Art::TurboPickup}, {"Mine", Art::Mine},
      {"Laser", Art::Laser},       {"Schaden", Art::DamageZone},  {"Stoerung", Art::DisturbanceZone},
      {"Gravity", Art::DriftZone}, {"Chest", Art::ApproachZone},  {"NextLevel", Art::FinishZone},
      {"Plattform", Art::Platform}, {"ZielPlattform", Art::Platform},
  };
  for (const auto& rule : kTags)
    if (tag == rule.word) return rule.art;
  return Art::Neutral;
}

bool isZoneArt(Art art) {
  switch (art) {
    case Art::DriftZone: case Art::DamageZone: case Art::DisturbanceZone: case Art::Laser:
    case Art::FinishZone: case Art::RestartZone: case Art::ApproachZone:
      return true;
    default:
      return false;
  }
}

void drawArt(Painter& p, Art art, const ArtFrame& f) {
  Box b{f.size};
  if (b.w() <= 0 || b.h() <= 0) return;
  Ink ink{f.tint};
  switch (art) {
    case Art::Lander1: lander1(p, b, ink); break;
    case Art::Lander2: lander2(p, b, ink); break;
    case Art::Lander3: lander3(p, b, ink); break;
    case Art::Lander4: lander4(p, b, ink); break;
    case Art::Flame: flame(p, b, f, ink); break;
    case Art::ShieldEffect: shieldEffect(p, b, f, ink); break;
    case Art::TurboEffect: turboEffect(p, b, f, ink); break;
    case Art::LossEffect: explosion(p, b, f, ink, true); break;
    case Art::Explosion: explosion(p, b, f, ink, false); break;
    case Art::Coin: coin(p, b, f, ink); break;
    case Art::Fuel: fuel(p, b, ink); break;
    case Art::Repair: repair(p, b, ink); break;
    case Art::ShieldPickup: shieldCrest(p, b, ink, f.onCanvas ? 0 : 90); break;
    case Art::TurboPickup: turboBolt(p, b, ink, f.onCanvas ? 0 : 90); break;
    case Art::Mine: mine(p, b, f, ink); break;
    case Art::Platform: platform(p, b, f, ink); break;
    case Art::TargetMark: targetMark(p, b, f); break;
    case Art::Terrain: {
      Vec2 box[] = {b(-0.5f, -0.5f), b(0.5f, -0.5f), b(0.5f, 0.5f), b(-0.5f, 0.5f)};
      std::vector<std::vector<Vec2>> pieces{{box[0], box[1], box[2], box[3]}};
      drawTerrainPolygon(p, box, pieces, f.planet, f.tint);
      break;
    }
    case Art::DriftZone: driftZone(p, b, f, ink); break;
    case Art::DamageZone: damageZone(p, b, f, ink); break;
    case Art::DisturbanceZone: disturbanceZone(p, b, f, ink); break;
    case Art::Laser: laser(p, b, f, ink); break;
    case Art::FinishZone: finishZone(p, b, f, ink); break;
    case Art::RestartZone: restartZone(p, b, f, ink); break;
    case Art::ApproachZone:
      // The approach zone is mostly felt: a faint frame in the scene's colour.
      if (f.tint.a > 0 && !(f.tint.r == 255 && f.tint.g == 255 && f.tint.b == 255 && f.tint.a == 255)) {
        p.fillRect(b(-0.5f, -0.5f), b(0.5f, 0.5f), f.tint.withAlpha(0.35f));
        restartZoneFrame(p, b, f, f.tint);
      }
      break;
    case Art::Earth: case Art::Moon: case Art::Pluto: case Art::Mars: case Art::Mercury:
      planet(p, b, art, ink);
      break;
    case Art::Star: ratingStar(p, b, ink); break;
    case Art::Background: drawBackdrop(p, b(-0.5f, -0.5f), b(0.5f, 0.5f), f.planet, f.time); break;
    case Art::Arrow: arrow(p, b, f, ink); break;
    case Art::Finger: finger(p, b, f, ink); break;
    case Art::Diamond: diamond(p, b, ink); break;
    case Art::Heart: heart(p, b, ink); break;
    case Art::Panel: {
      float r = std::min(b.minSide() * 0.2f, 12 / std::max(p.pixelsPerUnit(), 0.01f));
      p.fillRoundedRect(b(-0.5f, -0.5f), b(0.5f, 0.5f), r, tinted(rgb(20, 28, 48, 235), f.tint),
                        tinted(rgb(38, 50, 82, 235), f.tint));
      break;
    }
    case Art::Neutral: neutral(p, b, ink); break;
  }
}

// ---------------------------------------------------------------- terrain and sky

namespace {

struct TerrainColours {
  Rgba deep, surface, rim;
};

TerrainColours terrainColours(Planet planet) {
  switch (planet) {
    case Planet::Earth: return {rgb(62, 48, 40), rgb(104, 84, 64), rgb(110, 190, 90)};
    case Planet::Moon: return {rgb(70, 72, 80), rgb(128, 130, 138), rgb(200, 202, 210)};
    case Planet::Pluto: return {rgb(74, 60, 70), rgb(140, 118, 118), rgb(230, 220, 235)};
    case Planet::Mars: return {rgb(96, 40, 26), rgb(160, 74, 44), rgb(230, 140, 90)};
    case Planet::Mercury: return {rgb(66, 58, 52), rgb(122, 110, 98), rgb(206, 190, 170)};
  }
  return {rgb(70, 70, 70), rgb(120, 120, 120), rgb(200, 200, 200)};
}

}  // namespace

void drawTerrainPolygon(Painter& p, std::span<const Vec2> outline, const std::vector<std::vector<Vec2>>& pieces,
                        Planet planet, Rgba tint) {
  if (outline.size() < 3) return;
  TerrainColours c = terrainColours(planet);
  // Deep rock at the bottom, the planet's surface colour at the top.
  p.fillRows(pieces, tinted(c.deep, tint), tinted(c.surface, tint), 0.9f);
  // A dark edge first, then the lit rim on top: the cartoon outline that
  // sets the ground off from the sky.
  float width = std::max(0.06f, 2.0f / std::max(p.pixelsPerUnit(), 0.01f));
  p.polyline(outline, width * 2.6f, tinted(c.deep.scaled(0.55f), tint), true);
  p.polyline(outline, width, tinted(c.rim, tint), true);
}

void drawTerrainEdge(Painter& p, std::span<const Vec2> points, Planet planet, Rgba tint, float width) {
  TerrainColours c = terrainColours(planet);
  p.polyline(points, width, tinted(c.surface, tint), false);
  p.polyline(points, width * 0.3f, tinted(c.rim, tint), false);
}

namespace {

Rgba horizonOf(Planet planet) {
  switch (planet) {
    case Planet::Earth: return rgb(40, 90, 150);
    case Planet::Moon: return rgb(22, 24, 40);
    case Planet::Pluto: return rgb(40, 36, 70);
    case Planet::Mars: return rgb(150, 80, 50);
    case Planet::Mercury: return rgb(70, 50, 40);
  }
  return rgb(20, 20, 30);
}

void farHills(Painter& p, Vec2 min, Vec2 max, Planet planet, Rgba horizon) {
  float w = max.x - min.x, h = max.y - min.y;
  TerrainColours c = terrainColours(planet);
  for (int layer = 0; layer < 2; ++layer) {
    Rgba hill = Rgba::mix(horizon, c.deep, layer == 0 ? 0.35f : 0.7f);
    float base = min.y, height = h * (layer == 0 ? 0.22f : 0.13f);
    int n = 48;
    std::vector<std::vector<Vec2>> pieces;
    for (int i = 0; i < n; ++i) {
      float x0 = min.x + w * static_cast<float>(i) / static_cast<float>(n);
      float x1 = min.x + w * static_cast<float>(i + 1) / static_cast<float>(n);
      auto ridge = [&](float x) {
        float t = (x - min.x) / w * 6.28f * (layer == 0 ? 3.0f : 5.0f);
        return base + height * (0.6f + 0.25f * std::sin(t + static_cast<float>(layer)) +
                                0.15f * std::sin(t * 2.7f + 1.3f));
      };
      pieces.push_back({{x0, base}, {x1, base}, {x1, ridge(x1)}, {x0, ridge(x0)}});
    }
    p.fillRows(pieces, hill, hill);
  }
}

}  // namespace

void drawBackdrop(Painter& p, Vec2 min, Vec2 max, Planet planet, float time) {
  float w = max.x - min.x, h = max.y - min.y;
  if (w <= 0 || h <= 0) return;
  float pixel = 1.0f / std::max(p.pixelsPerUnit(), 0.0001f);
  int count = std::clamp(static_cast<int>(w * h * 0.15f), 20, 400);
  for (int i = 0; i < count; ++i) {
    float fi = static_cast<float>(i) + 500;
    Vec2 at{min.x + w * hash01(fi * 1.37f), min.y + h * (0.3f + 0.7f * hash01(fi * 2.71f))};
    float twinkle = 0.7f + 0.3f * std::sin(time * (1 + hash01(fi)) * 2 + fi);
    float size = pixel * (1.5f + 1.5f * hash01(fi * 9.3f));
    uint8_t v = static_cast<uint8_t>(150 + 105 * twinkle * hash01(fi * 5.1f));
    p.fillRect(at - Vec2{size, size} * 0.5f, at + Vec2{size, size} * 0.5f, rgb(v, v, static_cast<uint8_t>(v * 0.94f)));
  }
  farHills(p, min, max, planet, horizonOf(planet));
}

void drawSky(Painter& p, Vec2 min, Vec2 max, Planet planet, float time, bool hills) {
  Rgba top, horizon;
  switch (planet) {
    case Planet::Earth: top = rgb(8, 20, 60); horizon = rgb(40, 90, 150); break;
    case Planet::Moon: top = rgb(4, 5, 12); horizon = rgb(22, 24, 40); break;
    case Planet::Pluto: top = rgb(6, 6, 22); horizon = rgb(40, 36, 70); break;
    case Planet::Mars: top = rgb(30, 14, 20); horizon = rgb(150, 80, 50); break;
    case Planet::Mercury: top = rgb(6, 4, 8); horizon = rgb(70, 50, 40); break;
  }
  p.fillVerticalGradient(min, max, horizon, top);
  float w = max.x - min.x, h = max.y - min.y;
  int count = std::clamp(static_cast<int>(w * h * 0.6f), 30, 260);
  float pixel = 1.0f / std::max(p.pixelsPerUnit(), 0.0001f);
  for (int i = 0; i < count; ++i) {
    float fi = static_cast<float>(i);
    Vec2 at{min.x + w * hash01(fi * 1.37f), min.y + h * (0.25f + 0.75f * hash01(fi * 2.71f))};
    float twinkle = 0.6f + 0.4f * std::sin(time * (1 + hash01(fi)) * 2 + fi);
    float fade = planet == Planet::Earth ? 0.45f : 1.0f;
    uint8_t a = static_cast<uint8_t>(255 * twinkle * fade * (0.4f + 0.6f * hash01(fi * 5.1f)));
    float size = pixel * (1.0f + 1.8f * hash01(fi * 9.3f));
    p.fillRect(at - Vec2{size, size} * 0.5f, at + Vec2{size, size} * 0.5f, rgb(255, 255, 240, a));
  }
  if (hills) farHills(p, min, max, planet, horizon);
}

}  // namespace orbitrek
