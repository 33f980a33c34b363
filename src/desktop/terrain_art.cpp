// Terrain polygons and edges dressed for their planet, and the sky behind a
// level.

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include "desktop/art_kit.h"
#include "desktop/planet_look.h"
#include "desktop/sprite_art.h"

namespace orbitrek {

using namespace art;

// Looks up the planet's palette and passes on to the overload that takes a look directly; the
// world view calls that one itself, so that ice can be drawn with a look of its own.
void drawTerrainPolygon(Painter& p, std::span<const Vec2> outline,
                        const std::vector<std::vector<Vec2>>& pieces, int planet, Rgba tint) {
  drawTerrainPolygon(p, outline, pieces, planetLook(planet), tint);
}

// Fills the convex pieces and strokes the outline, so both must be in the same coordinates, those
// of the painter's current transform.
void drawTerrainPolygon(Painter& p, std::span<const Vec2> outline,
                        const std::vector<std::vector<Vec2>>& pieces, const PlanetLook& c,
                        Rgba tint) {
  // Fewer than three points enclose no ground, so nothing is drawn, pieces included.
  if (outline.size() < 3) return;
  // Deep rock at the bottom, the planet's surface colour at the top.
  p.fillRows(pieces, tinted(c.deep, tint), tinted(c.surface, tint), 0.9f);
  // Optional for a look. It goes over the fill but under both edge lines, which would otherwise be
  // painted over.
  if (c.groundDetail) c.groundDetail(p, pieces, tint);
  // A dark edge first, then the lit rim on top: the cartoon outline that
  // sets the ground off from the sky.
  float width = std::max(0.06f, 2.0f / std::max(p.pixelsPerUnit(), 0.01f));
  // The width is at least 0.06 units and at least two pixels: at 20 pixels per unit 2 / 20 = 0.1
  // units wins, at 50 it would be 0.04, so 0.06 holds. At 2.6 times that width the dark line shows
  // 0.8 widths on either side of the rim.
  p.polyline(outline, width * 2.6f, tinted(c.deep.scaled(0.55f), tint), true);
  p.polyline(outline, width, tinted(c.rim, tint), true);
}

void drawTerrainEdge(Painter& p, std::span<const Vec2> points, int planet, Rgba tint, float width) {
  const PlanetLook& c = planetLook(planet);
  p.polyline(points, width, tinted(c.surface, tint), false);
  p.polyline(points, width * 0.3f, tinted(c.rim, tint), false);
}

namespace {

// Expects y to grow upwards from min.y, where both layers stand. The far layer is drawn first,
// taller and closer to the horizon colour; the lower, darker one then covers its foot.
void farHills(Painter& p, Vec2 min, Vec2 max, const PlanetLook& c, Rgba horizon) {
  float w = max.x - min.x, h = max.y - min.y;
  for (int layer = 0; layer < 2; ++layer) {
    Rgba hill = Rgba::mix(horizon, c.deep, layer == 0 ? 0.35f : 0.7f);
    float base = min.y, height = h * (layer == 0 ? 0.22f : 0.13f);
    int n = 48;
    std::vector<std::vector<Vec2>> pieces;
    for (int i = 0; i < n; ++i) {
      float x0 = min.x + w * static_cast<float>(i) / static_cast<float>(n);
      float x1 = min.x + w * static_cast<float>(i + 1) / static_cast<float>(n);
      // The factor runs from 0.6 - 0.25 - 0.15 = 0.2 to 1.0, so a ridge stays above its base.
      // Neighbouring strips compute their shared x alike and so meet without a step.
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

// Draws stars and hills but no sky colour, so whatever was painted before shows between them.
void drawBackdrop(Painter& p, Vec2 min, Vec2 max, int planet, float time) {
  float w = max.x - min.x, h = max.y - min.y;
  if (w <= 0 || h <= 0) return;
  const PlanetLook& look = planetLook(planet);
  float pixel = 1.0f / std::max(p.pixelsPerUnit(), 0.0001f);
  int count =
      static_cast<int>(static_cast<float>(std::clamp(static_cast<int>(w * h * 0.15f), 20, 400)) *
                       look.backdropStars);
  // The clamp comes before the planet's factor, which can therefore take the count outside 20 to
  // 400. An area of 40 by 20 gives 800 * 0.15 = 120 stars before the factor.
  for (int i = 0; i < count; ++i) {
    // Places come from the index alone, so stars stay put between frames and just twinkle.
    // Starting at 500 keeps the numbers clear of those in drawSky, which stay below 260.
    float fi = static_cast<float>(i) + 500;
    Vec2 at{min.x + w * hash01(fi * 1.37f), min.y + h * (0.3f + 0.7f * hash01(fi * 2.71f))};
    float twinkle = 0.7f + 0.3f * std::sin(time * (1 + hash01(fi)) * 2 + fi);
    float size = pixel * (1.5f + 1.5f * hash01(fi * 9.3f));
    uint8_t v = static_cast<uint8_t>(150 + 105 * twinkle * hash01(fi * 5.1f));
    p.fillRect(at - Vec2{size, size} * 0.5f, at + Vec2{size, size} * 0.5f,
               rgb(v, v, static_cast<uint8_t>(v * 0.94f)));
  }
  farHills(p, min, max, look, look.horizon);
}

// The horizon colour belongs to min.y, so a caller in screen pixels has to set a transform that
// turns y over.
void drawSky(Painter& p, Vec2 min, Vec2 max, int planet, float time, bool hills) {
  const PlanetLook& look = planetLook(planet);
  const Rgba top = look.skyTop, horizon = look.horizon;
  p.fillVerticalGradient(min, max, horizon, top);
  float w = max.x - min.x, h = max.y - min.y;
  int count = std::clamp(static_cast<int>(w * h * 0.6f), 30, 260);
  float pixel = 1.0f / std::max(p.pixelsPerUnit(), 0.0001f);
  for (int i = 0; i < count; ++i) {
    float fi = static_cast<float>(i);
    Vec2 at{min.x + w * hash01(fi * 1.37f), min.y + h * (0.25f + 0.75f * hash01(fi * 2.71f))};
    float twinkle = 0.6f + 0.4f * std::sin(time * (1 + hash01(fi)) * 2 + fi);
    float fade = look.starFade;
    uint8_t a = static_cast<uint8_t>(255 * twinkle * fade * (0.4f + 0.6f * hash01(fi * 5.1f)));
    float size = pixel * (1.0f + 1.8f * hash01(fi * 9.3f));
    p.fillRect(at - Vec2{size, size} * 0.5f, at + Vec2{size, size} * 0.5f, rgb(255, 255, 240, a));
  }
  if (hills) farHills(p, min, max, look, horizon);
  // Comes last, so a planet's own sky detail lies over the hills as well as the stars.
  if (look.skyDetail) look.skyDetail(p, min, max, time);
}

}  // namespace orbitrek
