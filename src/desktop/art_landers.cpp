// The landers and what they show in flight: flames, the shield, the turbo and
// explosions.

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include "desktop/art_kit.h"

namespace orbitrek::art {

namespace {

// Draws a mirrored pair of legs, each a main strut, a thinner brace and a foot pad. Positions are
// parts of the box with v pointing up, while width is already in drawing units. With spread 0.48,
// as lander1 passes, the hips sit at u 0.264 either side and the feet at 0.48.
void legs(Painter& p, const Box& b, Ink ink, float spread, float top, float bottom, float width) {
  Rgba leg = ink(rgb(150, 155, 165));
  Rgba pad = ink(rgb(200, 205, 215));
  for (float side : {-1.0f, 1.0f}) {
    Vec2 hip = b(side * spread * 0.55f, top), foot = b(side * spread, bottom);
    p.line(hip, foot, width, leg);
    p.line(b(side * spread * 0.3f, top + 0.05f), b(side * spread * 0.85f, bottom + 0.12f),
           width * 0.7f, leg);
    p.fillRoundedRect(foot - Vec2{b.w() * 0.09f, b.h() * 0.02f},
                      foot + Vec2{b.w() * 0.09f, b.h() * 0.035f}, b.h() * 0.02f, pad);
  }
}

// Three discs from back to front: frame, glass and a highlight up and to the left. The highlight
// reaches about 0.77 r from the centre, so it stays on the glass. The radius is in drawing units,
// which keeps the window round in a box that is not square.
void window(Painter& p, Vec2 c, float r, Ink ink) {
  p.fillCircle(c, r * 1.18f, ink(rgb(60, 66, 80)));
  p.fillCircle(c, r, ink(rgb(40, 110, 170)));
  p.fillCircle(c + Vec2{-r * 0.3f, r * 0.3f}, r * 0.35f, ink(rgb(150, 205, 240)));
}

}  // namespace

// The classic: a gold descent stage, a silver cabin, four splayed legs.
void lander1(Painter& p, const Box& b, Ink ink) {
  // Taken from the shorter side, so strokes keep their weight when the box is stretched.
  float lw = b.minSide() * 0.045f;
  // The legs come first so that the stage covers their upper ends.
  legs(p, b, ink, 0.48f, -0.05f, -0.47f, lw);
  p.fillQuad(b(-0.1f, -0.2f), b(0.1f, -0.2f), b(0.16f, -0.36f), b(-0.16f, -0.36f),
             ink(rgb(90, 92, 100)));
  Vec2 stage[] = {b(-0.36f, -0.22f), b(0.36f, -0.22f), b(0.42f, -0.1f),  b(0.42f, 0.04f),
                  b(0.36f, 0.1f),    b(-0.36f, 0.1f),  b(-0.42f, 0.04f), b(-0.42f, -0.1f)};
  p.fillConvex(stage, ink(rgb(214, 160, 48)));
  // The band lies where the stage has its full width, u -0.42 to 0.42, so its ends meet the
  // outline. Changing the stage's corners means moving the band as well.
  p.fillQuad(b(-0.42f, -0.1f), b(0.42f, -0.1f), b(0.42f, -0.04f), b(-0.42f, -0.04f),
             ink(rgb(170, 118, 30)));
  for (float u : {-0.2f, 0.0f, 0.2f})
    p.line(b(u, -0.2f), b(u, 0.08f), lw * 0.35f, ink(rgb(240, 200, 100)));
  Vec2 cabin[] = {b(-0.3f, 0.1f), b(0.3f, 0.1f),   b(0.34f, 0.26f),
                  b(0.2f, 0.42f), b(-0.2f, 0.42f), b(-0.34f, 0.26f)};
  p.fillConvex(cabin, ink(rgb(205, 210, 220)));
  // Repeats the right side of the cabin's outline from u 0.05 on; the two must change together.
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
  // The left fin mirrored, with its points listed in the opposite order so that both wind the same
  // way.
  Vec2 finR[] = {b(0.16f, -0.05f), b(0.36f, -0.2f), b(0.44f, -0.48f), b(0.16f, -0.38f)};
  // Drawn before the body, which reaches u 0.18 and so covers the fins' inner edges at 0.16.
  p.fillConvex(finL, dark);
  p.fillConvex(finR, dark);
  p.fillQuad(b(-0.1f, -0.4f), b(0.1f, -0.4f), b(0.14f, -0.5f), b(-0.14f, -0.5f),
             ink(rgb(80, 82, 90)));
  p.fillRoundedRect(b(-0.18f, -0.42f), b(0.18f, 0.2f), b.w() * 0.06f, white);
  p.fillQuad(b(0.04f, -0.42f), b(0.18f, -0.42f), b(0.18f, 0.2f), b(0.04f, 0.2f),
             ink(rgb(205, 205, 212)));
  p.fillRect(b(-0.18f, -0.2f), b(0.18f, -0.1f), red);
  Vec2 nose[] = {b(-0.18f, 0.2f), b(0.18f, 0.2f), b(0.12f, 0.34f), b(0.0f, 0.5f), b(-0.12f, 0.34f)};
  p.fillConvex(nose, red);
  window(p, b(0.0f, 0.06f), b.minSide() * 0.09f, ink);
  // Last, so that it lies over both the body and the nozzle.
  p.fillQuad(b(-0.03f, -0.48f), b(0.03f, -0.48f), b(0.03f, -0.2f), b(-0.03f, -0.2f), dark);
}

// A blue saucer with a glass dome on three legs.
void lander3(Painter& p, const Box& b, Ink ink) {
  float lw = b.minSide() * 0.05f;
  Rgba leg = ink(rgb(130, 140, 160));
  p.line(b(-0.25f, -0.1f), b(-0.42f, -0.46f), lw, leg);
  p.line(b(0.25f, -0.1f), b(0.42f, -0.46f), lw, leg);
  p.line(b(0.0f, -0.1f), b(0.0f, -0.46f), lw, leg);
  for (float u : {-0.42f, 0.0f, 0.42f})
    p.fillEllipse(b(u, -0.46f), b.w() * 0.07f, b.h() * 0.03f, ink(rgb(190, 200, 215)));
  // The dome spans v -0.02 to 0.46 and is partly transparent. The saucer drawn after it hides its
  // lower part and the tops of the legs, so this order has to stay.
  p.fillEllipse(b(0.0f, 0.22f), b.w() * 0.22f, b.h() * 0.24f, ink(rgb(120, 200, 240, 200)));
  p.fillEllipse(b(-0.07f, 0.3f), b.w() * 0.06f, b.h() * 0.07f, ink(rgb(230, 250, 255, 200)));
  p.fillEllipse(b(0.0f, 0.0f), b.w() * 0.5f, b.h() * 0.16f, ink(rgb(40, 90, 190)));
  p.fillEllipse(b(0.0f, 0.04f), b.w() * 0.46f, b.h() * 0.09f, ink(rgb(70, 130, 225)));
  p.fillEllipse(b(0.0f, -0.08f), b.w() * 0.24f, b.h() * 0.07f, ink(rgb(25, 55, 120)));
  for (int i = 0; i < 5; ++i) {
    // Five lamps, at u -0.32, -0.16, 0, 0.16 and 0.32.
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
    // The corners are chosen by side rather than multiplied by it, so the lower left one comes
    // first for both pods: -0.5 to -0.3 on the left, 0.3 to 0.5 on the right. Mirroring by sign
    // would swap them.
    p.fillRoundedRect(b(side > 0 ? 0.3f : -0.5f, -0.2f), b(side > 0 ? 0.5f : -0.3f, 0.18f),
                      b.w() * 0.06f, dark);
    p.fillQuad(b(side * 0.32f, -0.28f), b(side * 0.48f, -0.28f), b(side * 0.46f, -0.2f),
               b(side * 0.34f, -0.2f), grey);
  }
  Vec2 hull[] = {b(-0.3f, -0.2f), b(0.3f, -0.2f),  b(0.3f, 0.1f),
                 b(0.12f, 0.4f),  b(-0.12f, 0.4f), b(-0.3f, 0.1f)};
  p.fillConvex(hull, green);
  // The left half of the hull's outline, up to u 0; it has to follow any change to the hull.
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
  // Without a direction the flame points straight down, which also avoids dividing by zero.
  dir = len > 0 ? dir * (1 / len) : Vec2{0, -1};
  Vec2 side{-dir.y, dir.x};
  // The flame runs along the box's longer extent in its direction.
  float extent = std::fabs(dir.x) * b.w() + std::fabs(dir.y) * b.h();
  // The box measured across the flame, as extent measures it along. For a box 20 wide and 60 high
  // with away pointing down, extent is 60, breadth is 20 and base is the middle of the top edge,
  // (0, 30).
  float breadth = std::fabs(side.x) * b.w() + std::fabs(side.y) * b.h();
  // The product of the two sines stays within -1 and 1, so flicker runs from 0.64 to 1. The tip
  // never passes the far edge, and the glow's alpha, 210 times this, fits in a byte.
  float flicker =
      0.82f + 0.18f * std::sin(f.time * 41 + f.seed * 7) * std::sin(f.time * 23 + f.seed);
  Vec2 base = dir * (-extent / 2);
  // A five-cornered tongue, widest at 0.3 of its length. Only the tip flickers, and at 0.64 or
  // more it stays beyond the shoulders, which keeps the polygon convex as fillConvex needs.
  auto shape = [&](float lengthPart, float widthPart, Rgba color) {
    Vec2 tip = base + dir * (extent * lengthPart * flicker);
    Vec2 l = base + side * (breadth * widthPart / 2), r = base - side * (breadth * widthPart / 2);
    Vec2 ml = base + dir * (extent * 0.3f * lengthPart) + side * (breadth * widthPart * 0.55f);
    Vec2 mr = base + dir * (extent * 0.3f * lengthPart) - side * (breadth * widthPart * 0.55f);
    Vec2 poly[] = {l, ml, tip, mr, r};
    p.fillConvex(poly, color);
  };
  // The light the burn throws around the nozzle: added to what is behind
  // it, so it brightens a dark sky rather than staining it.
  p.glow(base + dir * (extent * 0.3f), std::max(extent, breadth) * 0.75f,
         ink(rgb(255, 150, 60, static_cast<uint8_t>(210 * flicker))));
  // Outermost first: all three start at the same base, so the shorter, narrower and brighter ones
  // must be drawn on top.
  shape(1.0f, 0.9f, ink(rgb(255, 110, 30)));
  shape(0.72f, 0.6f, ink(rgb(255, 200, 60)));
  shape(0.42f, 0.32f, ink(rgb(255, 250, 220, 255)));
}

void shieldEffect(Painter& p, const Box& b, const ArtFrame& f, Ink ink) {
  float r = b.minSide() * 0.5f;
  // Runs from 0 to 1, which takes the fill's alpha from 45 to 70.
  float pulse = 0.5f + 0.5f * std::sin(f.time * 5);
  p.fillCircle({0, 0}, r, ink(rgb(80, 200, 255, static_cast<uint8_t>(45 + 25 * pulse))));
  p.ring({0, 0}, r * 0.97f, r * 0.06f, ink(rgb(140, 230, 255, 220)));
  p.ring({0, 0}, r * 0.85f, r * 0.02f, ink(rgb(180, 240, 255, 90)));
  // Two glints, 70 and 50 degrees long, start half a turn apart and go round once each time f.time
  // grows by 4.
  float a = f.time * 90;
  p.arc({0, 0}, r * 0.92f, r * 0.05f, a, a + 70, ink(rgb(230, 250, 255, 200)));
  p.arc({0, 0}, r * 0.92f, r * 0.05f, a + 180, a + 230, ink(rgb(230, 250, 255, 160)));
}

void turboEffect(Painter& p, const Box& b, const ArtFrame& f, Ink ink) {
  float r = b.minSide() * 0.5f;
  p.glow({0, 0}, r, ink(rgb(255, 120, 255, 120)));
  for (int i = 0; i < 7; ++i) {
    float u = -0.36f + 0.12f * static_cast<float>(i);
    // The hash gives each streak its own fixed offset, so they do not fall in step. As phase goes
    // from 0 to 1 the streak's upper end drops from v 0.45 to -0.45 and its alpha fades from 200
    // to 0, which hides the jump back to the top.
    float phase = std::fmod(f.time * 2.2f + hash01(static_cast<float>(i) + f.seed), 1.0f);
    float top = 0.45f - phase * 0.9f;
    p.line(b(u, top), b(u, top - 0.25f), b.minSide() * 0.03f,
           ink(rgb(255, 210, 255, static_cast<uint8_t>(200 * (1 - phase)))));
  }
  p.ring({0, 0}, r * (0.7f + 0.25f * std::fmod(f.time * 2, 1.0f)), r * 0.05f,
         ink(rgb(255, 160, 255, 150)));
}

// The wreck after its hull gave out: flames licking over it and a plume of
// smoke rising off it. The blast itself is an effect of its own.
void wreckFire(Painter& p, const Box& b, const ArtFrame& f, Ink ink) {
  float r = b.minSide() * 0.5f;
  for (int i = 0; i < 6; ++i) {
    float k = static_cast<float>(i);
    // The six puffs are spaced a sixth of a cycle apart, so the plume has no gaps. Each rises from
    // 0.1 r to 2.7 r, well above the box, growing from 0.22 r to 0.67 r while it fades out.
    float phase = std::fmod(f.time * 0.7f + k / 6 + f.seed, 1.0f);
    Vec2 c{r * (0.25f * std::sin(k * 2.1f + f.seed) + 0.35f * phase * std::sin(f.time + k)),
           r * (0.1f + 2.6f * phase)};
    uint8_t grey = static_cast<uint8_t>(50 + 20 * hash01(k + f.seed));
    p.fillCircle(c, r * (0.22f + 0.45f * phase),
                 ink(rgb(grey, grey, static_cast<uint8_t>(grey + 5),
                         static_cast<uint8_t>(150 * (1 - phase)))));
  }
  // Additive drawing can only brighten, so the dark smoke has to be drawn before this, in the
  // normal mode.
  p.setAdditive(true);
  for (int i = 0; i < 3; ++i) {
    float k = static_cast<float>(i);
    // Between 0.4 and 1, so the outer flame's alpha runs from 80 to 200 and its height from 0.55 r
    // to 0.7 r.
    float flicker = 0.7f + 0.3f * std::sin(f.time * (17 + 5 * k) + k * 2 + f.seed);
    Vec2 base{r * (-0.35f + 0.35f * k), -r * 0.05f};
    Vec2 tip = base + Vec2{r * 0.08f * std::sin(f.time * 9 + k), r * (0.45f + 0.25f * flicker)};
    // This local name hides the flame function inside the loop.
    Vec2 flame[] = {base + Vec2{-r * 0.14f, 0}, base + Vec2{r * 0.14f, 0}, tip};
    p.fillConvex(flame, ink(rgb(255, 140, 40, static_cast<uint8_t>(200 * flicker))));
    // Its tip lies 0.55 of the way along the outer flame's leaning axis, so the core leans with it
    // and stays inside.
    Vec2 core[] = {base + Vec2{-r * 0.07f, 0}, base + Vec2{r * 0.07f, 0},
                   base + (tip - base) * 0.55f};
    p.fillConvex(core, ink(rgb(255, 230, 140, static_cast<uint8_t>(220 * flicker))));
  }
  // The painter keeps its mode between calls; left on, it would brighten whatever is drawn next.
  p.setAdditive(false);
}

void explosion(Painter& p, const Box& b, const ArtFrame& f, Ink ink) {
  float r = b.minSide() * 0.5f;
  // Runs from 0 to 1 and starts over, so the ring and the sparks repeat for as long as the
  // explosion is drawn; nothing here ends it.
  float beat = std::fmod(f.time * 1.6f + f.seed, 1.0f);
  p.glow({0, 0}, r, ink(rgb(255, 130, 30, 200)));
  for (int i = 0; i < 9; ++i) {
    float t = static_cast<float>(i) * 40 + f.seed * 57;
    // The floor holds each length for a twelfth of a unit of f.time, so the stars jump in steps
    // instead of shimmering every frame. Lengths lie between 0.55 r and 0.9 r.
    float len = r * (0.55f + 0.35f * hash01(t + std::floor(f.time * 12)));
    star(p, {0, 0}, len, r * 0.2f, ink(rgb(255, 170, 40, 150)), t);
  }
  p.fillCircle({0, 0}, r * 0.38f, ink(rgb(255, 230, 120, 240)));
  p.fillCircle({0, 0}, r * 0.2f, ink(rgb(255, 255, 235)));
  // Spreads from 0.5 r to 0.95 r while its alpha falls from 200 to 0, so the restart is not seen
  // as a jump inwards.
  p.ring({0, 0}, r * (0.5f + 0.45f * beat), r * 0.04f,
         ink(rgb(255, 220, 160, static_cast<uint8_t>(200 * (1 - beat)))));
  for (int i = 0; i < 8; ++i) {
    float t = (static_cast<float>(i) * 45 + f.seed * 31) * kDegToRad;
    Vec2 d{std::cos(t), std::sin(t)};
    // Eight sparks, 45 degrees apart, move outwards with the ring: the inner end goes from 0.45 r
    // to 0.85 r and the outer from 0.55 r to 0.97 r.
    p.line(d * (r * (0.45f + 0.4f * beat)), d * (r * (0.55f + 0.42f * beat)), r * 0.05f,
           ink(rgb(255, 240, 180)));
  }
}

}  // namespace orbitrek::art
