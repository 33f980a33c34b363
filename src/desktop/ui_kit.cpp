/*
 * Draws panels, buttons, labels and bars straight through the frame's Painter, keeping no state
 * between calls. The shape functions reset the painter's transform to identity and leave it so; a
 * caller drawing in world coordinates must set its own again afterwards. Text takes another path:
 * placeLabel gets a finished texture from the text cache and works out its position, which label
 * draws and labelBounds only reports.
 */
#include "desktop/ui_kit.h"

#include <algorithm>
#include <cmath>

namespace orbitrek::ui {

namespace {

// Alpha is left out, so a half-transparent white still selects the game's own colours.
bool isWhite(Rgba c) { return c.r == 255 && c.g == 255 && c.b == 255; }

Vec2 lo(const Rect& r) { return {r.x, r.y}; }
Vec2 hi(const Rect& r) { return {r.x + r.w, r.y + r.h}; }

// Capped at half of each side so that opposite corners never overlap: at scale 1 a 100 by 12 box
// gets 6, not 10.
float radiusFor(const DrawContext& dc, const Rect& r) {
  return std::min({10 * dc.uiScale(), r.w / 2, r.h / 2});
}

}  // namespace

bool pressedInside(const DrawContext& dc, const Rect& r) {
  for (Vec2 p : dc.pointers)
    if (r.contains(p)) return true;
  return false;
}

void panel(DrawContext& dc, const Rect& r, Rgba color, bool framed) {
  if (r.w <= 0 || r.h <= 0 || color.a == 0) return;
  Painter& p = dc.painter;
  // r is in screen pixels, so a transform left over from world drawing would misplace it.
  p.setTransform({});
  Rgba top = isWhite(color) ? Rgba{40, 54, 90, kPanel.a} : color;
  Rgba bottom = isWhite(color) ? Rgba{18, 24, 44, kPanel.a} : color.scaled(0.8f);
  if (!isWhite(color)) {
    top.a = bottom.a = color.a;
  } else {
    // The image's alpha fades the panel's own: 128 gives 236 * 128 / 255 = 118.
    top.a = bottom.a = static_cast<uint8_t>(kPanel.a * color.a / 255);
  }
  float rad = radiusFor(dc, r);
  p.fillRoundedRect(lo(r), hi(r), rad, top, bottom);
  if (framed && r.w > 12 && r.h > 12)
    p.strokeRoundedRect(lo(r), hi(r), rad, std::max(1.0f, 1.5f * dc.uiScale()),
                        kPanelEdge.withAlpha(static_cast<float>(top.a) / 255));
}

void button(DrawContext& dc, const Rect& r, Rgba color, bool enabled, bool pressed) {
  if (r.w <= 0 || r.h <= 0 || color.a == 0) return;
  Painter& p = dc.painter;
  p.setTransform({});
  Rgba base = isWhite(color) ? Rgba{kButton.r, kButton.g, kButton.b, color.a} : color;
  // Disabled wins over pressed in the base colour; the highlight and the lip below still follow
  // pressed.
  if (!enabled)
    base = Rgba::mix(base, Rgba{90, 94, 104, base.a}, 0.7f);
  else if (pressed)
    base = base.scaled(0.8f);
  Rgba top = Rgba::mix(base, Rgba{255, 255, 255, base.a}, pressed ? 0.05f : 0.22f);
  Rgba bottom = base.scaled(0.78f);
  float rad = radiusFor(dc, r);
  // The lip is drawn first and the body covers all but its lowest strip, 3 scaled pixels, or 1
  // while pressed, which makes the button look pushed in.
  float s = (pressed ? 1 : 3) * dc.uiScale();
  // A darker lip under the button, so that it stands up from the panel.
  p.fillRoundedRect(lo(r) + Vec2{0, s}, hi(r) + Vec2{0, s}, rad, bottom.scaled(0.6f));
  p.fillRoundedRect(lo(r), hi(r), rad, top, bottom);
  if (r.h > 14)
    p.fillRoundedRect(lo(r) + Vec2{rad * 0.5f, 2}, Vec2{r.x + r.w - rad * 0.5f, r.y + r.h * 0.45f},
                      rad * 0.8f, Rgba{255, 255, 255, static_cast<uint8_t>(enabled ? 38 : 15)},
                      Rgba{255, 255, 255, 0});
  p.strokeRoundedRect(lo(r), hi(r), rad, std::max(1.0f, 1.2f * dc.uiScale()),
                      Rgba{255, 255, 255, static_cast<uint8_t>(enabled ? 70 : 30)});
}

namespace {

// The text's picture and where it goes inside r; no texture: nothing to draw.
TextImage placeLabel(DrawContext& dc, const std::string& text, const Rect& r, int pixelSize,
                     Rgba color, Align align, bool bold, SDL_FRect& at) {
  if (text.empty() || color.a == 0 || pixelSize < 3) return {};
  // At least 1, because the text cache takes 0 as no wrapping: a box 0.4 wide would otherwise get
  // one unbroken line.
  int wrap = std::max(1, static_cast<int>(std::floor(r.w)));
  int a = align == Align::Left ? 0 : align == Align::Center ? 1 : 2;
  // Only light text gets the dark shadow: kText sums to 739, black to 0.
  bool light = color.r + color.g + color.b > 380;
  TextImage image = dc.text.get(text, pixelSize, bold, wrap, a,
                                SDL_Color{color.r, color.g, color.b, color.a}, light);
  if (!image.texture) return image;
  float x = r.x;
  if (align == Align::Center)
    x = r.x + (r.w - static_cast<float>(image.width)) / 2;
  else if (align == Align::Right)
    x = r.x + r.w - static_cast<float>(image.width);
  // Text taller than r gives a negative offset and spills out equally above and below.
  float y = r.y + (r.h - static_cast<float>(image.height)) / 2;
  // Whole pixels, so that the glyphs are not smeared between two: 40.5 becomes 41.
  at = SDL_FRect{std::round(x), std::round(y), static_cast<float>(image.width),
                 static_cast<float>(image.height)};
  return image;
}

}  // namespace

void label(DrawContext& dc, const std::string& text, const Rect& r, int pixelSize, Rgba color,
           Align align, bool bold) {
  SDL_FRect dst{};
  TextImage image = placeLabel(dc, text, r, pixelSize, color, align, bold, dst);
  if (!image.texture) return;
  SDL_Rect src{0, 0, image.width, image.height};
  // White leaves the texture unchanged; the text's colour is already rendered into it.
  dc.painter.drawTexture(image.texture, src, dst, Rgba{255, 255, 255, 255});
}

// Shares placeLabel with label(), so the two agree when given the same arguments. The box is the
// whole picture's, shadow included, and the text is rendered if it is not cached yet.
Rect labelBounds(DrawContext& dc, const std::string& text, const Rect& r, int pixelSize, Rgba color,
                 Align align, bool bold) {
  SDL_FRect at{};
  if (!placeLabel(dc, text, r, pixelSize, color, align, bold, at).texture) return {};
  return Rect{at.x, at.y, at.w, at.h};
}

void bar(DrawContext& dc, const Rect& r, float fraction, Rgba color) {
  if (r.w <= 0 || r.h <= 0) return;
  Painter& p = dc.painter;
  p.setTransform({});
  fraction = std::clamp(fraction, 0.0f, 1.0f);
  // Opaque throughout: a bar is read at a glance and drawn every frame.
  float rad = std::min(r.h / 2, 8 * dc.uiScale());
  float edge = std::max(1.0f, dc.uiScale());
  p.fillRoundedRect(lo(r), hi(r), rad, Rgba{120, 130, 150, 255});
  p.fillRoundedRect(lo(r) + Vec2{edge, edge}, hi(r) - Vec2{edge, edge}, std::max(0.0f, rad - edge),
                    Rgba{12, 16, 30, 255});
  // At scale 1 a bar 200 by 20 has edge 1 and inset 2.4 + 1 = 3.4, so half full is (200 - 6.8) *
  // 0.5 = 96.6 wide.
  float inset = std::max(1.0f, std::min(r.h * 0.12f, 3 * dc.uiScale())) + edge;
  Rect in{r.x + inset, r.y + inset, (r.w - 2 * inset) * fraction, r.h - 2 * inset};
  // Also skips a bar narrower than its two insets, where the width comes out negative.
  if (in.w > 0.5f) {
    Rgba solid{color.r, color.g, color.b, 255};
    p.fillRoundedRect(lo(in), hi(in), std::max(0.0f, rad - inset),
                      Rgba::mix(solid, Rgba{255, 255, 255, 255}, 0.25f), solid.scaled(0.75f));
    p.fillRect(lo(in) + Vec2{rad * 0.5f, 1}, Vec2{in.x + in.w - rad * 0.5f, in.y + in.h * 0.3f},
               Rgba::mix(solid, Rgba{255, 255, 255, 255}, 0.45f));
  }
}

}  // namespace orbitrek::ui
