// Pickups, mines, platforms and the target mark "Ziel".

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include "desktop/art_kit.h"

namespace orbitrek::art {

// Paints the small objects of a level as stacks of flat shapes, back to front, so the order of the
// calls decides what covers what. Shapes are placed around the origin with y up, either in box
// fractions through b(u, v) or by a radius taken from the shorter side, which keeps round things
// round in a stretched box. Nothing is remembered between frames: movement is worked out anew from
// f.time, and f.seed, where used, shifts its phase. Colours go through ink, except in the target
// mark, which reads f.tint itself.
void coin(Painter& p, const Box& b, const ArtFrame& f, Ink ink) {
  float r = b.minSide() * 0.46f;
  // The turn is faked by squeezing the widths: spin swings between 0.25 and 1, so the coin never
  // thins to an invisible line.
  float spin = 0.25f + 0.75f * std::fabs(std::cos(f.time * 2.4f + f.seed * 3));
  p.fillEllipse({0, 0}, r * spin, r, ink(rgb(184, 122, 20)));
  p.fillEllipse({0, 0}, r * spin * 0.86f, r * 0.86f, ink(rgb(255, 200, 50)));
  p.fillEllipse({0, r * 0.06f}, r * spin * 0.62f, r * 0.62f, ink(rgb(255, 224, 110)));
  // The star goes while the coin is seen nearly edge on, where it would be an unreadable sliver.
  if (spin > 0.5f) star(p, {0, 0}, r * 0.42f * spin, r * 0.18f * spin, ink(rgb(214, 150, 30)));
  p.fillEllipse({-r * spin * 0.35f, r * 0.45f}, r * spin * 0.16f, r * 0.1f,
                ink(rgb(255, 250, 215)));
  // Now and then a glint runs over its rim, so that a coin catches the eye.
  float glint = std::fmod(f.time * 0.45f + f.seed * 0.61f, 1.0f);
  // The phase runs through 0..1 in about 2.2 seconds and the glint takes the first 0.18 of it,
  // about 0.4 seconds. Coins on a canvas get none.
  if (!f.onCanvas && glint < 0.18f) {
    // a rises from 0 to 1 and falls back within the glint, so the cross grows from 0.25 r to 0.7 r
    // an arm and fades in and out without a jump.
    float a = std::sin(glint / 0.18f * kPi);
    Vec2 c{r * 0.55f * spin, r * 0.55f};
    float arm = r * (0.25f + 0.45f * a);
    p.setAdditive(true);
    p.line(c - Vec2{arm, 0}, c + Vec2{arm, 0}, r * 0.09f,
           ink(rgb(255, 250, 220, static_cast<uint8_t>(230 * a))));
    p.line(c - Vec2{0, arm}, c + Vec2{0, arm}, r * 0.09f,
           ink(rgb(255, 250, 220, static_cast<uint8_t>(230 * a))));
    // The blend mode belongs to the painter, not to this picture; left on, it would brighten
    // whatever is drawn next.
    p.setAdditive(false);
  }
}

void fuel(Painter& p, const Box& b, Ink ink) {
  Rgba red = ink(rgb(215, 45, 40)), dark = ink(rgb(150, 25, 25));
  p.fillRoundedRect(b(-0.34f, -0.46f), b(0.34f, 0.3f), b.minSide() * 0.08f, dark, red);
  p.fillRoundedRect(b(-0.22f, 0.3f), b(0.1f, 0.44f), b.minSide() * 0.04f, ink(rgb(70, 70, 78)));
  p.fillRect(b(0.16f, 0.3f), b(0.3f, 0.4f), ink(rgb(230, 190, 40)));
  float lw = b.minSide() * 0.07f;
  p.line(b(-0.2f, -0.3f), b(0.2f, 0.14f), lw, ink(rgb(245, 120, 110)));
  p.line(b(0.2f, -0.3f), b(-0.2f, 0.14f), lw, ink(rgb(245, 120, 110)));
  // The band comes after the cross because it runs over the point where the two strokes meet, at v
  // = -0.08.
  p.fillRect(b(-0.34f, -0.1f), b(0.34f, -0.04f), ink(rgb(250, 210, 60)));
}

void repair(Painter& p, const Box& b, Ink ink) {
  p.fillRoundedRect(b(-0.44f, -0.38f), b(0.44f, 0.32f), b.minSide() * 0.1f, ink(rgb(40, 150, 80)),
                    ink(rgb(70, 200, 110)));
  p.fillRoundedRect(b(-0.14f, 0.3f), b(0.14f, 0.44f), b.minSide() * 0.04f, ink(rgb(30, 110, 60)));
  p.fillRect(b(-0.08f, -0.26f), b(0.08f, 0.2f), ink(rgb(250, 250, 250)));
  p.fillRect(b(-0.26f, -0.11f), b(0.26f, 0.05f), ink(rgb(250, 250, 250)));
}

void shieldCrest(Painter& p, const Box& b, Ink ink, float glowAlpha) {
  // glowAlpha is on the 0 to 255 scale and must stay within it for the cast to a byte; 0 leaves
  // the glow out. The glow reaches 0.7 of the shorter side, beyond the box.
  if (glowAlpha > 0)
    p.glow({0, 0}, b.minSide() * 0.7f, ink(rgb(90, 200, 255, static_cast<uint8_t>(glowAlpha))));
  Vec2 outer[] = {b(0.0f, -0.48f), b(0.4f, -0.14f),  b(0.42f, 0.36f),
                  b(0.0f, 0.46f),  b(-0.42f, 0.36f), b(-0.4f, -0.14f)};
  p.fillConvex(outer, ink(rgb(30, 90, 190)));
  Vec2 inner[] = {b(0.0f, -0.38f), b(0.32f, -0.1f), b(0.33f, 0.3f),
                  b(0.0f, 0.37f),  b(-0.33f, 0.3f), b(-0.32f, -0.1f)};
  p.fillConvex(inner, ink(rgb(80, 170, 255)));
  // The left half of the inner shield, in a lighter blue. It reuses the inner corners, so a change
  // to those must be made here too.
  Vec2 half[] = {b(0.0f, -0.38f), b(0.0f, 0.37f), b(-0.33f, 0.3f), b(-0.32f, -0.1f)};
  p.fillConvex(half, ink(rgb(120, 200, 255)));
  star(p, b(0.0f, 0.02f), b.minSide() * 0.16f, b.minSide() * 0.07f, ink(rgb(255, 255, 255)));
}

void turboBolt(Painter& p, const Box& b, Ink ink, float glowAlpha) {
  if (glowAlpha > 0)
    p.glow({0, 0}, b.minSide() * 0.7f, ink(rgb(255, 140, 40, static_cast<uint8_t>(glowAlpha))));
  p.fillCircle({0, 0}, b.minSide() * 0.46f, ink(rgb(120, 40, 170)));
  p.fillCircle({0, 0}, b.minSide() * 0.4f, ink(rgb(170, 70, 220)));
  Rgba bolt = ink(rgb(255, 214, 60));
  // The two triangles mirror each other through the centre: negating both coordinates of one's
  // corners gives the other's.
  p.fillTriangle(b(0.08f, 0.36f), b(-0.2f, -0.04f), b(0.04f, -0.02f), bolt);
  p.fillTriangle(b(-0.04f, 0.02f), b(0.2f, 0.04f), b(-0.08f, -0.36f), bolt);
  p.fillQuad(b(-0.2f, -0.04f), b(0.2f, 0.04f), b(0.04f, 0.06f), b(-0.04f, -0.06f), bolt);
}

void mine(Painter& p, const Box& b, const ArtFrame& f, Ink ink) {
  float r = b.minSide() * 0.3f;
  Rgba spike = ink(rgb(90, 95, 105));
  for (int i = 0; i < 8; ++i) {
    float t = (static_cast<float>(i) * 45 + 22.5f) * kDegToRad;
    // d points outward along the spike and n lies across it, so one set of factors serves all
    // eight directions.
    Vec2 d{std::cos(t), std::sin(t)}, n{-d.y, d.x};
    // The base corners lie about 0.83 r from the centre, so the body drawn afterwards, of radius
    // r, hides them and the spikes seem to grow out of it.
    p.fillTriangle(d * (r * 0.8f) + n * (r * 0.22f), d * (r * 1.62f),
                   d * (r * 0.8f) - n * (r * 0.22f), spike);
    p.fillCircle(d * (r * 1.6f), r * 0.1f, ink(rgb(150, 155, 165)));
  }
  p.fillCircle({0, 0}, r, ink(rgb(45, 48, 56)));
  // A lit rim, so that the dark steel still shows against a black sky.
  p.ring({0, 0}, r * 0.96f, r * 0.12f, ink(rgb(150, 156, 172, 200)));
  p.fillCircle({-r * 0.2f, r * 0.2f}, r * 0.7f, ink(rgb(70, 74, 84)));
  p.fillCircle({-r * 0.35f, r * 0.35f}, r * 0.22f, ink(rgb(130, 135, 150, 200)));
  // Lit for half of each cycle of two thirds of a second; the seed offsets the blinking.
  bool lit = std::fmod(f.time * 1.5f + f.seed, 1.0f) < 0.5f;
  p.fillCircle({0, 0}, r * 0.22f, ink(lit ? rgb(255, 60, 50) : rgb(120, 20, 20)));
  if (lit) p.glow({0, 0}, r * 0.8f, ink(rgb(255, 60, 50, 140)));
}

// ---------------------------------------------------------------- level parts

void platform(Painter& p, const Box& b, const ArtFrame& f, Ink ink) {
  Rgba steel = ink(rgb(120, 128, 140)), deck = ink(rgb(170, 176, 186)), dark = ink(rgb(70, 76, 88));
  // The height limits the legs of a long platform: a box of 20 by 0.5 gets legs 0.4 wide, not 1.2.
  float legW = std::min(b.w() * 0.06f, b.h() * 0.8f);
  p.fillQuad(b(-0.4f, -0.5f), b(-0.4f, -0.5f) + Vec2{legW, 0}, b(-0.3f, 0.0f) + Vec2{legW, 0},
             b(-0.3f, 0.0f), dark);
  p.fillQuad(b(0.4f, -0.5f) - Vec2{legW, 0}, b(0.4f, -0.5f), b(0.3f, 0.0f),
             b(0.3f, 0.0f) - Vec2{legW, 0}, dark);
  // Drawn over the legs, whose tops reach up to v = 0, so that they end behind the body.
  p.fillRect(b(-0.5f, -0.2f), b(0.5f, 0.5f), steel);
  p.fillRect(b(-0.5f, 0.2f), b(0.5f, 0.5f), deck);
  // Hazard stripes at both ends.
  for (float side : {-1.0f, 1.0f}) {
    float from = side < 0 ? -0.5f : 0.38f;
    p.fillRect(b(from, -0.2f), b(from + 0.12f, 0.2f), ink(rgb(240, 200, 40)));
    for (int i = 0; i < 3; ++i) {
      // Three slanted stripes 0.04 apart; the last one's top ends at from + 0.12, exactly at the
      // edge of the yellow field.
      float u = from + 0.04f * static_cast<float>(i);
      p.fillQuad(b(u, -0.2f), b(u + 0.02f, -0.2f), b(u + 0.04f, 0.2f), b(u + 0.02f, 0.2f),
                 ink(rgb(30, 30, 34)));
    }
  }
  // One lamp for every two heights of width: a box of 8 by 0.5 gets 8. The lower limit of 2 also
  // keeps the division by lights - 1 below from dividing by zero.
  int lights = std::clamp(static_cast<int>(b.w() / std::max(b.h(), 0.01f) / 2), 2, 12);
  for (int i = 0; i < lights; ++i) {
    float u = -0.3f + 0.6f * static_cast<float>(i) / static_cast<float>(lights - 1);
    // Each lamp is 0.15 of a cycle ahead of the one on its left, so the light runs from right to
    // left.
    bool on = std::fmod(f.time * 1.2f + static_cast<float>(i) * 0.15f, 1.0f) < 0.6f;
    Vec2 c = b(u, 0.0f);
    if (on) p.fillCircle(c, b.h() * 0.2f, ink(rgb(90, 170, 110)));
    p.fillCircle(c, b.h() * 0.12f, on ? ink(rgb(150, 255, 170)) : ink(rgb(40, 90, 50)));
  }
}

// The target mark: a beacon in the scene's colour (red until the game greens it).
void targetMark(Painter& p, const Box& b, const ArtFrame& f) {
  // A pure white tint counts as no colour chosen and becomes red; its alpha is still kept, so
  // fading works in both cases.
  bool plain = f.tint.r == 255 && f.tint.g == 255 && f.tint.b == 255;
  Rgba c = plain ? rgb(255, 70, 60, f.tint.a) : f.tint;
  float pulse = 0.5f + 0.5f * std::sin(f.time * 4);
  // The box's shape picks the drawing: more than twice as wide as high gives the stripe with the
  // pennant, anything else the round beacon.
  if (b.w() > b.h() * 2) {
    // A mark on the platform: a lit stripe with a pennant over its middle.
    p.glow({0, 0}, b.w() * 0.7f, c.withAlpha(0.2f + 0.15f * pulse));
    p.fillRoundedRect(b(-0.5f, -0.5f), b(0.5f, 0.5f), b.h() * 0.5f, c);
    // The pole is measured by the width, since such a box has hardly any height. A mark of 2 by
    // 0.2 has a pole reaching 1.8 above its centre, far outside the box.
    float pole = b.w() * 0.9f, flag = b.w() * 0.45f;
    // Only the free corner of the pennant moves, by up to 8% of its length; the two corners at the
    // pole stay put.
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
    // The four rays end at about 0.61 of the shorter side, so they stick out of the box a little.
    p.line(d * (r * 1.0f), d * (r * 1.35f), r * 0.1f, c);
  }
}

}  // namespace orbitrek::art
