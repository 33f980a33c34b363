// Terrain polygons and edges dressed for their planet, and the sky behind a
// level.

#include "desktop/sprite_art.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include "desktop/art_kit.h"

namespace orbitrek {

using namespace art;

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
