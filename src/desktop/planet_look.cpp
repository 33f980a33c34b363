#include "desktop/planet_look.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "desktop/art_kit.h"
#include "progress/planets.h"

namespace orbitrek {

namespace {

constexpr Rgba rgb(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) { return {r, g, b, a}; }

bool insideConvex(const std::vector<Vec2>& piece, Vec2 q) {
  // The pieces may wind either way: inside is on the same side of every edge.
  float sign = 0;
  for (size_t i = 0; i < piece.size(); ++i) {
    Vec2 a = piece[i], b = piece[(i + 1) % piece.size()];
    float cross = (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
    if (cross == 0) continue;
    if (sign == 0)
      sign = cross;
    else if ((cross > 0) != (sign > 0))
      return false;
  }
  return true;
}

// Calls `draw` at scattered points of a grid `spacing` wide inside the
// pieces, down to `depth` below each piece's top: things lying in the
// ground near its surface, the same every frame.
template <class Draw>
void scatterNearSurface(const std::vector<std::vector<Vec2>>& pieces, float spacing, float depth,
                        Draw draw) {
  for (const auto& piece : pieces) {
    if (piece.size() < 3) continue;
    Vec2 lo = piece[0], hi = lo;
    for (Vec2 q : piece) {
      lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
      hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
    const float bottom = std::max(lo.y, hi.y - depth);
    for (float gx = std::floor(lo.x / spacing) * spacing; gx <= hi.x; gx += spacing) {
      for (float gy = std::floor(bottom / spacing) * spacing; gy <= hi.y; gy += spacing) {
        const float seed = gx * 7.31f + gy * 3.17f;
        Vec2 at{gx + spacing * art::hash01(seed), gy + spacing * art::hash01(seed + 1.7f)};
        if (at.y < bottom || !insideConvex(piece, at)) continue;
        draw(at, art::hash01(seed + 4.1f));
      }
    }
  }
}

// Mars: dust hangs over the horizon in pale bands, and specks of it drift
// higher up, lit by the low sun.
void marsDust(Painter& p, Vec2 min, Vec2 max, float /*time*/) {
  const float w = max.x - min.x, h = max.y - min.y;
  for (int band = 0; band < 4; ++band) {
    const float fb = static_cast<float>(band);
    const float y = min.y + h * (0.16f + 0.11f * fb);
    const float thick = h * (0.07f - 0.012f * fb);
    const auto a = static_cast<uint8_t>(70 - 14 * band);
    p.fillVerticalGradient({min.x, y - thick}, {max.x, y}, rgb(255, 220, 170, 0),
                           rgb(255, 220, 170, a));
    p.fillVerticalGradient({min.x, y}, {max.x, y + thick}, rgb(255, 220, 170, a),
                           rgb(255, 220, 170, 0));
  }
  // Wind-blown streaks of dust, thinning out with height.
  const int streaks = std::clamp(static_cast<int>(w * h / 9000), 20, 120);
  const float pixel = 1.0f / std::max(p.pixelsPerUnit(), 0.0001f);
  for (int i = 0; i < streaks; ++i) {
    const float fi = static_cast<float>(i) + 900;
    const float up = art::hash01(fi * 3.33f);
    Vec2 at{min.x + w * art::hash01(fi * 1.91f), min.y + h * (0.08f + 0.8f * up * up)};
    const float size = pixel * (1.0f + 1.6f * art::hash01(fi * 5.7f));
    p.fillEllipse(at, size * (3.0f + 5.0f * art::hash01(fi * 7.9f)), size,
                  rgb(255, 232, 196, static_cast<uint8_t>(36 + 60 * art::hash01(fi) * (1 - up))));
  }
}

// Red rocks lie in Mars' dust, with a lit top and a shadow beneath.
void marsRocks(Painter& p, const std::vector<std::vector<Vec2>>& pieces, Rgba tint) {
  scatterNearSurface(pieces, 1.4f, 2.2f, [&](Vec2 at, float r) {
    const float size = 0.1f + 0.16f * r;
    p.fillEllipse(at + Vec2{0.03f, -0.04f}, size * 1.3f, size * 0.8f,
                  tinted(rgb(96, 38, 22), tint));
    p.fillEllipse(at, size * 1.2f, size * 0.85f, tinted(rgb(128, 50, 30), tint));
    p.fillEllipse(at + Vec2{-size * 0.25f, size * 0.3f}, size * 0.55f, size * 0.3f,
                  tinted(rgb(196, 98, 60), tint));
  });
}

// The Moon: the Earth hangs high in the black sky, a blue gibbous disc with
// white cloud and brown-green land, its night side faintly lit.
void moonEarth(Painter& p, Vec2 min, Vec2 max, float /*time*/) {
  const float w = max.x - min.x, h = max.y - min.y;
  const float r = h * 0.055f;
  const Vec2 at{min.x + w * 0.7f, min.y + h * 0.74f};
  p.glow(at, r * 1.35f, rgb(110, 170, 255, 40));
  p.fillCircle(at, r, rgb(38, 92, 190));
  // Land and cloud, placed on the disc so that they stay inside it.
  const struct {
    float x, y, rx, ry;
    Rgba colour;
  } marks[] = {
      {-0.3f, 0.3f, 0.3f, 0.24f, rgb(96, 128, 70)},
      {0.22f, -0.25f, 0.26f, 0.36f, rgb(150, 124, 82)},
      {0.35f, 0.38f, 0.18f, 0.13f, rgb(88, 122, 66)},
      {0.05f, 0.58f, 0.34f, 0.1f, rgb(245, 248, 255, 200)},
      {-0.25f, -0.05f, 0.22f, 0.12f, rgb(245, 248, 255, 170)},
      {0.48f, 0.05f, 0.16f, 0.2f, rgb(245, 248, 255, 170)},
      {0.0f, -0.75f, 0.42f, 0.14f, rgb(250, 252, 255, 220)},
  };
  for (const auto& m : marks) p.fillEllipse(at + Vec2{m.x, m.y} * r, m.rx * r, m.ry * r, m.colour);
  // The night side: the sun is off to the right, so the left third is dark.
  p.fillEllipse(at + Vec2{-r * 0.62f, 0}, r * 0.42f, r * 0.93f, rgb(8, 12, 30, 200));
  p.fillEllipse(at + Vec2{-r * 0.48f, 0}, r * 0.48f, r * 0.97f, rgb(8, 12, 30, 90));
  p.ring(at, r, r * 0.05f, rgb(150, 200, 255, 90));
}

// The Moon's grey regolith: small craters with a dark floor and a lit far
// rim, and boulders with a lit top and a shadow beneath.
void moonRegolith(Painter& p, const std::vector<std::vector<Vec2>>& pieces, Rgba tint) {
  scatterNearSurface(pieces, 1.3f, 2.4f, [&](Vec2 at, float r) {
    if (r < 0.55f) {
      const float rx = 0.14f + 0.42f * r, ry = rx * 0.38f;
      p.fillEllipse(at + Vec2{0, ry * 0.3f}, rx * 1.1f, ry * 1.15f,
                    tinted(rgb(176, 178, 186), tint));
      p.fillEllipse(at, rx, ry, tinted(rgb(82, 84, 92), tint));
      p.fillEllipse(at + Vec2{-rx * 0.2f, -ry * 0.15f}, rx * 0.55f, ry * 0.5f,
                    tinted(rgb(100, 102, 110), tint));
    } else {
      const float size = 0.07f + 0.2f * (r - 0.55f);
      p.fillEllipse(at + Vec2{0.04f, -0.03f}, size * 1.4f, size * 0.6f,
                    tinted(rgb(50, 52, 58, 160), tint));
      p.fillEllipse(at, size * 1.15f, size * 0.9f, tinted(rgb(112, 114, 122), tint));
      p.fillEllipse(at + Vec2{-size * 0.3f, size * 0.3f}, size * 0.5f, size * 0.35f,
                    tinted(rgb(176, 178, 188), tint));
    }
  });
}

// Merkur: a black sky and a huge white sun low on the horizon, its glare
// spilling over the ridges.
void merkurSun(Painter& p, Vec2 min, Vec2 max, float /*time*/) {
  const float w = max.x - min.x, h = max.y - min.y;
  const float r = h * 0.2f;
  const Vec2 at{min.x + w * 0.78f, min.y + h * 0.1f};
  // The glare in many thin layers, added up: fewer, brighter ones show as
  // rings. The sky is drawn once and kept, so their number costs nothing
  // per frame. Each layer adds whole steps of light, so the warm white
  // (255, 244, 222) comes from layers that add a little less green and blue
  // now and then, not from a faint colour that would round to pink.
  p.setAdditive(true);
  constexpr int kLayers = 54;
  for (int i = 0; i < kLayers; ++i) {
    const float k = 1 - static_cast<float>(i) / kLayers;
    const uint8_t green = i % 6 == 0 ? 3 : 4, blue = i % 2 == 0 ? 3 : 4;
    p.fillCircle(at, r * (1.05f + 2.6f * k), rgb(4, green, blue));
  }
  p.setAdditive(false);
  p.fillCircle(at, r * 1.06f, rgb(255, 246, 226, 210));
  p.fillCircle(at, r, rgb(255, 255, 250));
  // Its own horizon cuts off the bottom of the disc.
  p.fillVerticalGradient({min.x, min.y}, {max.x, min.y + h * 0.06f}, rgb(40, 34, 30, 255),
                         rgb(40, 34, 30, 0));
}

// Merkur's ground is pocked with craters: a dark bowl under a lit far rim,
// and scorch marks around the biggest.
void merkurCraters(Painter& p, const std::vector<std::vector<Vec2>>& pieces, Rgba tint) {
  scatterNearSurface(pieces, 1.7f, 2.6f, [&](Vec2 at, float r) {
    const float rx = 0.22f + 0.5f * r, ry = rx * 0.42f;
    if (r > 0.7f) p.fillEllipse(at, rx * 1.6f, ry * 1.5f, tinted(rgb(40, 34, 30, 70), tint));
    p.fillEllipse(at + Vec2{0, ry * 0.25f}, rx * 1.08f, ry * 1.1f,
                  tinted(rgb(168, 152, 134), tint));
    p.fillEllipse(at, rx, ry, tinted(rgb(62, 54, 48), tint));
    p.fillEllipse(at + Vec2{rx * 0.15f, -ry * 0.2f}, rx * 0.6f, ry * 0.45f,
                  tinted(rgb(88, 78, 68), tint));
  });
}

// Ice: frost crystals glint in it.
void iceGlints(Painter& p, const std::vector<std::vector<Vec2>>& pieces, Rgba tint) {
  scatterNearSurface(pieces, 0.9f, 3.0f, [&](Vec2 at, float r) {
    const float s = 0.05f + 0.08f * r;
    p.line(at - Vec2{s, 0}, at + Vec2{s, 0}, s * 0.35f, tinted(rgb(255, 255, 255, 170), tint));
    p.line(at - Vec2{0, s}, at + Vec2{0, s}, s * 0.35f, tinted(rgb(255, 255, 255, 170), tint));
  });
}

// Pluto: a black sky over a thin atmosphere whose haze shows only as a
// few blue layers along the horizon, and the sun so far away that it is
// just a bright star with a faint halo.
void plutoHazeAndSun(Painter& p, Vec2 min, Vec2 max, float /*time*/) {
  const float w = max.x - min.x, h = max.y - min.y;
  // The haze, brightest low down, fading out half way up (the ground hides
  // the lowest part), with a few thin brighter layers in it.
  p.fillVerticalGradient(min, {max.x, min.y + h * 0.55f}, rgb(60, 110, 200, 110),
                         rgb(60, 110, 200, 0));
  const float layers[][2] = {{0.3f, 40}, {0.37f, 28}, {0.45f, 16}};
  for (const auto& layer : layers) {
    const float y = min.y + h * layer[0];
    const float thick = h * 0.016f;
    const auto a = static_cast<uint8_t>(layer[1]);
    p.fillVerticalGradient({min.x, y - thick}, {max.x, y}, rgb(150, 195, 255, 0),
                           rgb(150, 195, 255, a));
    p.fillVerticalGradient({min.x, y}, {max.x, y + thick}, rgb(150, 195, 255, a),
                           rgb(150, 195, 255, 0));
  }
  const float r = std::max(h * 0.005f, 1.5f / std::max(p.pixelsPerUnit(), 0.0001f));
  const Vec2 at{min.x + w * 0.8f, min.y + h * 0.8f};
  p.glow(at, r * 9, rgb(255, 236, 200, 36));
  p.glow(at, r * 3, rgb(255, 244, 220, 90));
  p.fillCircle(at, r, rgb(255, 252, 240));
}

// Pluto's pale ice is stained with dark reddish-brown patches near its
// surface, and frost glints in the clean ice between them.
void plutoStains(Painter& p, const std::vector<std::vector<Vec2>>& pieces, Rgba tint) {
  for (const auto& piece : pieces) {
    const std::vector<std::vector<Vec2>> one{piece};
    scatterNearSurface(one, 2.4f, 2.0f, [&](Vec2 at, float r) {
      if (r < 0.3f) return;
      // A patch is a few flat smears lying along the surface.
      for (int k = 0; k < 3; ++k) {
        const float fk = static_cast<float>(k);
        const float rx = 0.35f + 0.6f * art::hash01(at.x * 3.1f + fk), ry = rx * 0.32f;
        const Vec2 c = at + Vec2{(fk - 1) * rx * 0.9f, (art::hash01(at.y * 5.3f + fk) - 0.5f) * ry};
        bool inside = true;
        for (Vec2 edge : {Vec2{rx, 0}, Vec2{-rx, 0}, Vec2{0, ry}, Vec2{0, -ry}})
          inside = inside && insideConvex(piece, c + edge);
        // Only smears lying wholly in the ground: none spills into the sky.
        if (!inside) continue;
        p.fillEllipse(c, rx, ry, tinted(rgb(126, 70, 50, 90), tint));
        p.fillEllipse(c, rx * 0.7f, ry * 0.6f, tinted(rgb(100, 54, 40, 110), tint));
      }
    });
  }
  scatterNearSurface(pieces, 1.3f, 1.2f, [&](Vec2 at, float r) {
    if (r > 0.35f) return;
    const float s = 0.04f + 0.1f * r;
    p.line(at - Vec2{s, 0}, at + Vec2{s, 0}, s * 0.4f, tinted(rgb(255, 255, 255, 150), tint));
    p.line(at - Vec2{0, s}, at + Vec2{0, s}, s * 0.4f, tinted(rgb(255, 255, 255, 150), tint));
  });
}

// Sky top, horizon, star fade; ground deep, surface, rim; details.
const std::array<PlanetLook, kPlanetCount> kLooks = {{
    // Earth: a blue sky that hides most stars, brown earth under green grass.
    {rgb(8, 20, 60), rgb(40, 90, 150), 0.45f, rgb(62, 48, 40), rgb(104, 84, 64), rgb(110, 190, 90)},
    // Moon: a black sky full of stars with the Earth in it, grey regolith
    // pocked with craters and strewn with boulders under a thin lit edge.
    {rgb(2, 2, 6), rgb(12, 13, 20), 1, rgb(66, 68, 76), rgb(134, 136, 144), rgb(182, 184, 192),
     moonEarth, moonRegolith, 1},
    // Pluto: a black sky with a faint, small sun and a hazy blue rim along
    // the horizon; pale nitrogen ice over dark reddish-brown ground.
    {rgb(1, 1, 4), rgb(8, 10, 22), 1, rgb(88, 50, 40), rgb(214, 206, 200), rgb(246, 248, 255),
     plutoHazeAndSun, plutoStains, 1},
    // Mars: a butterscotch sky, paler at the dusty horizon, that lets few
    // stars through; red rock and red dust with rocks lying in it.
    {rgb(168, 112, 66), rgb(226, 178, 118), 0.12f, rgb(104, 40, 24), rgb(178, 80, 46),
     rgb(236, 150, 98), marsDust, marsRocks, 0},
    // Merkur: a black sky with a huge white sun low on the horizon over
    // scorched grey-brown rock full of craters.
    {rgb(2, 2, 4), rgb(26, 22, 22), 1, rgb(52, 44, 38), rgb(124, 108, 92), rgb(214, 198, 176),
     merkurSun, merkurCraters, 1},
}};

// Frozen ground, whichever planet it lies on: blue-white ice under a bright rim.
const PlanetLook kIce = {rgb(0, 0, 0),       rgb(0, 0, 0),       1,       rgb(96, 140, 186),
                         rgb(206, 232, 250), rgb(250, 254, 255), nullptr, iceGlints};

}  // namespace

const PlanetLook& planetLook(int planet) {
  return kLooks[isPlanet(planet) ? planet : kPlanetEarth];
}

const PlanetLook& iceLook() { return kIce; }

}  // namespace orbitrek
