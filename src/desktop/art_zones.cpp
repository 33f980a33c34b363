// The zones of a level: drift, damage, disturbance, laser, finish and restart.

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include "desktop/art_kit.h"

namespace orbitrek::art {

namespace {

// Draws the areas of a level as translucent layers over the world, each with a moving sign or
// pattern of its own. The two helpers here give several of them their tinted rectangle with an
// outline and their arrow strokes. Sizes are derived from the box but clamped, so that a pattern
// stays readable in a small zone and the number of shapes stays bounded in a huge one. Movement
// comes from f.time alone, mostly as a phase that wraps, and nothing is kept between frames.
void zoneBody(Painter& p, const Box& b, Rgba fill, Rgba edge) {
  p.fillRect(b(-0.5f, -0.5f), b(0.5f, 0.5f), fill);
  Vec2 outline[] = {b(-0.5f, -0.5f), b(0.5f, -0.5f), b(0.5f, 0.5f), b(-0.5f, 0.5f)};
  // The outline is 3% of the shorter side but at least 1.5 pixels, converted to units, so it does
  // not vanish when zoomed out. The floor of 0.01 prevents a division by zero.
  p.polyline(outline, std::max(b.minSide() * 0.03f, 1.5f / std::max(p.pixelsPerUnit(), 0.01f)),
             edge, true);
}

// Two strokes meeting at a tip half a size ahead of c, with their ends 0.3 of a size behind it and
// half a size to either side. dir must have length 1, or the arrow is stretched.
void chevron(Painter& p, Vec2 c, Vec2 dir, float size, float width, Rgba color) {
  Vec2 n{-dir.y, dir.x};
  Vec2 tip = c + dir * (size * 0.5f);
  p.line(c - dir * (size * 0.3f) + n * (size * 0.5f), tip, width, color);
  p.line(c - dir * (size * 0.3f) - n * (size * 0.5f), tip, width, color);
}

}  // namespace

void driftZone(Painter& p, const Box& b, const ArtFrame& f, Ink ink) {
  zoneBody(p, b, ink(rgb(70, 160, 255, 45)), ink(rgb(120, 190, 255, 120)));
  Vec2 dir = f.drift;
  float len = dir.length();
  // A drift of almost no length has no usable direction and would divide by nearly zero; its
  // arrows point up instead.
  dir = len > 0.0001f ? dir * (1 / len) : Vec2{0, 1};
  float cell = std::clamp(b.minSide() * 0.22f, 0.3f, 1.0f);
  float travel = std::fmod(f.time * 0.8f, 1.0f) * cell;
  // Counts are capped: a huge or squashed box must not cost a frame.
  int nx = std::clamp(static_cast<int>(b.w() / cell), 1, 40),
      ny = std::clamp(static_cast<int>(b.h() / cell), 1, 40);
  for (int i = 0; i < nx; ++i)
    for (int j = 0; j < ny; ++j) {
      Vec2 c{-b.w() / 2 + cell * (static_cast<float>(i) + 0.5f),
             -b.h() / 2 + cell * (static_cast<float>(j) + 0.5f)};
      // The arrow glides from half a cell behind its cell's centre to half a cell ahead. With a
      // drift along an axis it ends where the next one starts, so the wrap every 1.25 seconds does
      // not show.
      c = c + dir * (travel - cell / 2);
      // 0.2 of a cell is half an arrow's size: arrows that would poke through the edge are left
      // out, not cut.
      if (std::fabs(c.x) > b.w() / 2 - cell * 0.2f || std::fabs(c.y) > b.h() / 2 - cell * 0.2f)
        continue;
      chevron(p, c, dir, cell * 0.4f, cell * 0.07f, ink(rgb(170, 215, 255, 150)));
    }
}

void damageZone(Painter& p, const Box& b, const ArtFrame& f, Ink ink) {
  zoneBody(p, b, ink(rgb(255, 40, 30, 50)), ink(rgb(255, 70, 50, 170)));
  // The second term bounds the loop below: at 100 by 20 the step becomes 1 instead of 0.6, and at
  // most 61 stripes are drawn. The minimum of 0.15 keeps the step above zero, without which the
  // loop would not end.
  float step = std::max(std::clamp(b.minSide() * 0.12f, 0.15f, 0.6f), (b.w() + b.h()) / 120);
  // The shift runs over exactly one stripe and one gap, so the pattern looks the same when it
  // wraps, every 2 seconds.
  float shift = std::fmod(f.time * 0.5f, 1.0f) * step * 2;
  Rgba stripe = ink(rgb(255, 90, 40, 60));
  Vec2 lo = b(-0.5f, -0.5f), hi = b(0.5f, 0.5f);
  // Stripes lean right by the full height, so the first must start that far left of the box to
  // fill its upper left corner, and one period further because shift moves it right.
  for (float x = lo.x - b.h() - step * 2 + shift; x < hi.x; x += step * 2) {
    std::vector<Vec2> q{{x, lo.y}, {x + step, lo.y}, {x + step + b.h(), hi.y}, {x + b.h(), hi.y}};
    // The slanted ends reach past the sides and are cut there. A stripe wholly outside comes back
    // as an empty polygon.
    q = clipToBox(q, lo, hi);
    p.fillConvex(q, stripe);
  }
  // The warning sign stops growing at 0.6, so a large zone is not filled by it.
  float r = std::min(b.minSide() * 0.3f, 0.6f);
  Vec2 tri[] = {{0, r}, {-r * 0.95f, -r * 0.7f}, {r * 0.95f, -r * 0.7f}};
  p.fillConvex(tri, ink(rgb(255, 200, 40, 200)));
  p.fillRect({-r * 0.08f, -r * 0.25f}, {r * 0.08f, r * 0.5f}, ink(rgb(40, 20, 10, 220)));
  p.fillCircle({0, -r * 0.45f}, r * 0.09f, ink(rgb(40, 20, 10, 220)));
}

void disturbanceZone(Painter& p, const Box& b, const ArtFrame& f, Ink ink) {
  // Pale violet alone fades into a bright sky (Mars' by day): the edge is a
  // deep violet and every wave has a dark line under it, so that the zone
  // reads on a light sky as on a night one.
  zoneBody(p, b, ink(rgb(170, 70, 255, 55)), ink(rgb(110, 30, 190, 220)));
  // One wave per half unit of height, within limits: a zone 3 high gets 6, the lowest centred at y
  // = -1.25.
  int rows = std::clamp(static_cast<int>(b.h() / 0.5f), 2, 12);
  for (int j = 0; j < rows; ++j) {
    float y = -b.h() / 2 + b.h() * (static_cast<float>(j) + 0.5f) / static_cast<float>(rows);
    std::vector<Vec2> wave;
    int n = 24;
    for (int i = 0; i <= n; ++i) {
      float x = -b.w() / 2 + b.w() * static_cast<float>(i) / static_cast<float>(n);
      // The noise changes ten times a second, not every frame. Rows number at most 12, so i * 31 +
      // j differs for every point; adding the tick hands each row the jitter its upper neighbour
      // had before.
      float jitter = hash01(static_cast<float>(i * 31 + j) + std::floor(f.time * 10)) - 0.5f;
      wave.push_back({x, y + std::sin(x * 6 + f.time * 5 + static_cast<float>(j)) * b.h() * 0.03f +
                             jitter * b.h() * 0.04f});
    }
    const float width = std::max(b.h() * 0.012f, 0.02f);
    p.polyline(wave, width * 2.2f, ink(rgb(80, 20, 150, 110)), false);
    p.polyline(wave, width, ink(rgb(220, 170, 255, 130)), false);
  }
}

void laser(Painter& p, const Box& b, const ArtFrame& f, Ink ink) {
  // The beam runs along the longer side; a square counts as horizontal.
  bool horizontal = b.w() >= b.h();
  float thick = horizontal ? b.h() : b.w();
  // Flicker stays between 0.6 and 1, so the alphas computed from it below fit a byte.
  float flicker = 0.8f + 0.2f * std::sin(f.time * 60 + f.seed);
  // half leads from the centre to one end and across to one side of the beam. The layers below are
  // built from these two, so one piece of code serves both directions.
  Vec2 half = horizontal ? Vec2{b.w() / 2, 0} : Vec2{0, b.h() / 2};
  Vec2 across = horizontal ? Vec2{0, thick / 2} : Vec2{thick / 2, 0};
  p.fillQuad(Vec2{0, 0} - half - across * 1.6f, half - across * 1.6f, half + across * 1.6f,
             Vec2{0, 0} - half + across * 1.6f,
             ink(rgb(255, 30, 40, static_cast<uint8_t>(50 * flicker))));
  p.fillQuad(Vec2{0, 0} - half - across, half - across, half + across, Vec2{0, 0} - half + across,
             ink(rgb(255, 40, 50, static_cast<uint8_t>(200 * flicker))));
  // Dark red edges keep the beam from fading into a bright sky.
  for (float side : {-1.0f, 1.0f}) {
    Vec2 edge = across * side;
    p.line(edge - half, edge + half, thick * 0.3f, ink(rgb(120, 0, 20, 200)));
  }
  // The pale core does not flicker, so the beam stays visible at its dimmest.
  p.fillQuad(Vec2{0, 0} - half - across * 0.35f, half - across * 0.35f, half + across * 0.35f,
             Vec2{0, 0} - half + across * 0.35f, ink(rgb(255, 220, 220)));
  for (float s : {-1.0f, 1.0f}) {
    Vec2 end = half * s;
    // The end caps are sized by the beam's thickness and centred on its ends, so they reach beyond
    // the box.
    p.fillCircle(end, thick * 1.2f, ink(rgb(80, 84, 96)));
    p.fillCircle(end, thick * 0.7f, ink(rgb(255, 80, 80)));
    p.glow(end, thick * 2.4f, ink(rgb(255, 60, 60, 120)));
  }
}

void finishZone(Painter& p, const Box& b, const ArtFrame& f, Ink ink) {
  p.fillRect(b(-0.5f, -0.5f), b(0.5f, 0.5f), ink(rgb(60, 255, 120, 40)));
  float cell = std::clamp(b.minSide() * 0.12f, 0.12f, 0.5f);
  int nx = std::clamp(static_cast<int>(b.w() / cell), 2, 60);
  // The column width is recomputed from the whole number of columns, so they fill the width
  // exactly: 5 by 2 gives a cell of 0.24, 20 columns and a width of 0.25.
  float cw = b.w() / static_cast<float>(nx);
  for (int i = 0; i < nx; ++i)
    for (int row = 0; row < 2; ++row) {
      bool dark = (i + row) % 2 == 0;
      float x = -b.w() / 2 + cw * static_cast<float>(i);
      // Two chequered bands, each given by its upper edge; the lower one starts two cells up so
      // that its second row ends on the bottom of the box.
      for (float top : {b.h() / 2, -b.h() / 2 + 2 * cell}) {
        float y = top - cell * static_cast<float>(row + 1);
        p.fillRect({x, y}, {x + cw, y + cell},
                   dark ? ink(rgb(20, 30, 25, 200)) : ink(rgb(240, 255, 245, 220)));
      }
    }
  float rise = std::fmod(f.time * 0.7f, 1.0f);
  for (int i = 0; i < 3; ++i) {
    // Three arrows a third of a cycle apart climb the middle half of the zone, each starting again
    // at the bottom when it reaches the top.
    float y = -b.h() * 0.25f + b.h() * 0.5f * std::fmod(rise + static_cast<float>(i) / 3, 1.0f);
    chevron(p, {0, y}, {0, 1}, std::min(b.w(), b.h()) * 0.25f, std::min(b.w(), b.h()) * 0.04f,
            ink(rgb(120, 255, 160, 200)));
  }
}

void restartZoneFrame(Painter& p, const Box& b, const ArtFrame& f, Rgba color) {
  // The first corner is repeated at the end so that side e always runs from corner e to e + 1, the
  // fourth closing the frame.
  Vec2 corners[] = {b(-0.5f, -0.5f), b(0.5f, -0.5f), b(0.5f, 0.5f), b(-0.5f, 0.5f),
                    b(-0.5f, -0.5f)};
  // The second term makes dashes longer on a huge zone to limit their number: at 100 by 100 a dash
  // is 1 long instead of 0.5.
  float dash = std::max(std::clamp(b.minSide() * 0.1f, 0.1f, 0.5f), (b.w() + b.h()) / 200);
  float width = std::max(b.minSide() * 0.025f, 1.5f / std::max(p.pixelsPerUnit(), 0.01f));
  for (int e = 0; e < 4; ++e) {
    Vec2 a = corners[e], c = corners[e + 1];
    float len = (c - a).length();
    Vec2 d = (c - a) * (1 / len);
    // The dashes move one dash length a second, counter-clockwise, and repeat after a dash and a
    // gap, every 2 seconds.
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
  // The arc covers 290 degrees and leaves a gap for the arrowhead; it makes a full turn in 6
  // seconds.
  p.arc({0, 0}, r, r * 0.22f, turn, turn + 290, ink(rgb(255, 180, 70, 220)));
  float t = (turn + 290) * kDegToRad;
  // At the arc's leading end, dir follows the rotation and n points outward, so the arrowhead
  // turns with the arc and stays centred on its stroke.
  Vec2 tip{std::cos(t) * r, std::sin(t) * r}, dir{-std::sin(t), std::cos(t)},
      n{std::cos(t), std::sin(t)};
  p.fillTriangle(tip + n * (r * 0.35f), tip + dir * (r * 0.45f), tip - n * (r * 0.35f),
                 ink(rgb(255, 180, 70, 220)));
}

}  // namespace orbitrek::art
