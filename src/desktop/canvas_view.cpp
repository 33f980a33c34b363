#include "desktop/canvas_view.h"

#include <algorithm>
#include <cmath>

#include "desktop/sprite_art.h"
#include "desktop/ui_kit.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "progress/planets.h"

namespace orbitrek {

namespace {

// Plates may stretch to any rectangle, so a button with one is drawn by the ui helper and not as
// an icon on a round backing.
bool isPlate(Art art) { return art == Art::Panel || art == Art::Neutral; }

bool isPlanet(Art art) {
  return art == Art::Earth || art == Art::Moon || art == Art::Pluto || art == Art::Mars ||
         art == Art::Mercury;
}

// A planet of many shapes, each translucent, shows the ones below through
// the ones above. Dimmed by its image's alpha, it is drawn whole instead,
// darkened as far as that alpha would have let the dark sky through.
Rgba dimmedAsOnePicture(Rgba tint) {
  // An alpha of 128 keeps about half the brightness; the alpha is then set to 255 so that the
  // lower shapes no longer show through.
  float keep = static_cast<float>(tint.a) / 255.0f;
  Rgba dark = tint.scaled(keep);
  dark.a = 255;
  return dark;
}

// Any word other than left or right falls back to the centre.
ui::Align alignOf(const std::string& a) {
  if (a == "left") return ui::Align::Left;
  if (a == "right") return ui::Align::Right;
  return ui::Align::Center;
}

// Art fitted into a UI rectangle, keeping round things round.
void drawArtInRect(DrawContext& dc, Art art, const Rect& r, Rgba tint) {
  Painter& p = dc.painter;
  Vec2 size{r.w, r.h};
  // These pictures get a centred square: a rectangle of 200 by 80 gives 80 by 80. Art not listed
  // here is stretched to the whole rectangle.
  switch (art) {
    case Art::Coin:
    case Art::Star:
    case Art::Earth:
    case Art::Moon:
    case Art::Pluto:
    case Art::Mars:
    case Art::Mercury:
    case Art::Mine:
    case Art::Finger:
    case Art::ShieldEffect:
    case Art::TurboEffect:
    case Art::Explosion:
    case Art::TurboPickup:
    case Art::Diamond:
    case Art::Heart:
    case Art::TargetMark:
    case Art::Lock: {
      float s = std::min(r.w, r.h);
      size = {s, s};
      break;
    }
    default: break;
  }
  ArtFrame frame;
  frame.size = size;
  frame.tint = tint;
  frame.time = dc.time;
  // Taken from the place on the screen, so equal pictures in different spots do not move in step.
  frame.seed = (r.x + r.y) * 0.01f;
  frame.onCanvas = true;
  // Art is drawn around its centre with y pointing up, while the screen's y points down; this
  // moves the origin and flips the axis.
  p.setTransform(Affine{1, 0, 0, -1, r.x + r.w / 2, r.y + r.h / 2});
  if (art == Art::Background)
    drawSky(p, {-r.w / 2, -r.h / 2}, {r.w / 2, r.h / 2}, kPlanetEarth, dc.time);
  else
    drawArt(p, art, frame);
  p.setTransform({});
}

// How far apart two rectangles are along the axis they are furthest apart
// on; 0 where they touch or overlap.
float gapBetween(const Rect& a, const Rect& b) {
  float gapX = std::max({a.x - (b.x + b.w), b.x - (a.x + a.w), 0.0f});
  float gapY = std::max({a.y - (b.y + b.h), b.y - (a.y + a.h), 0.0f});
  return std::max(gapX, gapY);
}

}  // namespace

float CanvasView::hintOpacity(const Rect& hint) const {
  // Fully there a lander's size away from it, gone where it would overlap.
  float opacity = 1;
  for (const Rect& keep : keepClear_) {
    float margin = std::max(keep.w, keep.h);
    float gap = gapBetween(keep, hint);
    opacity = std::min(opacity, margin > 0 ? std::clamp(gap / margin, 0.0f, 1.0f) : 1.0f);
  }
  return opacity;
}

namespace {

// A HUD piece over a pickup or mine keeps this much of itself, so that the
// coin or mine ahead shows through the shield button or the coin count.
constexpr float kSeeThroughOpacity = 0.35f;
// A drawn piece covering more of the screen than this is a dialog: it is
// read, not flown past, and stays solid.
constexpr float kDialogShare = 0.12f;
// What lies behind a dialog over a level is darkened by this veil.
constexpr Rgba kBehindDialog{4, 6, 16, 120};

bool drawsABody(const GameObject& o) {
  return o.get<Image>() || o.get<Button>() || o.get<Toggle>() || o.get<Slider>() ||
         o.get<ProgressBar>();
}

// Where and how big a label's text is drawn in its rectangle `r`.
struct LabelPlace {
  Rect area;
  int pixels = 0;
  bool bold = false;
};

LabelPlace labelPlaceOf(const DrawContext& dc, const GameObject& o, const Text& text, Rect r) {
  float s = dc.uiScale();
  LabelPlace place;
  place.pixels = std::max(4, static_cast<int>(std::lround(static_cast<float>(text.fontSize) * s)));
  place.bold = text.fontSize >= 34 || o.get<Button>() != nullptr ||
               (o.parent() && o.parent()->get<Button>());
  place.area = r;
  if (o.get<Toggle>()) {
    float box = std::min(r.h, 34 * s);
    place.area.x += box + 10 * s;
    place.area.w -= box + 10 * s;
  }
  // A label a little narrower than its text still shows it on one line.
  if (place.area.w < 8) place.area.w = 8;
  return place;
}

// Where a label's letters are drawn inside its rectangle `r`: a line of
// text is measured, wrapped text takes the box it is drawn in.
Rect lettersOf(DrawContext& dc, const GameObject& o, const Text& text, const Rect& r) {
  LabelPlace place = labelPlaceOf(dc, o, text, r);
  Rect box = ui::labelBounds(dc, text.text, place.area, place.pixels, toRgba(text.color),
                             alignOf(text.align), place.bold);
  float line = static_cast<float>(dc.text.lineWidth(text.text, place.pixels, place.bold));
  if (box.w <= 0 || line <= 0 || line > box.w || text.text.find('\n') != std::string::npos)
    return box;
  ui::Align align = alignOf(text.align);
  if (align == ui::Align::Center)
    box.x += (box.w - line) / 2;
  else if (align == ui::Align::Right)
    box.x += box.w - line;
  box.w = line;
  return box;
}

bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// A dark backing behind letters that stand on the level's world, so that
// white and yellow text reads over Pluto's ice and Mars' bright sky too.
void backLetters(Painter& p, const Rect& letters, float pixels) {
  float padX = 0.35f * pixels, padY = 0.08f * pixels;
  Vec2 lo{letters.x - padX, letters.y - padY};
  Vec2 hi{letters.x + letters.w + padX, letters.y + letters.h + padY};
  p.setTransform({});
  p.fillRoundedRect(lo, hi, (hi.y - lo.y) / 2, Rgba{8, 12, 28, 150});
}

}  // namespace

float CanvasView::pieceOpacity(const Rect& piece) const {
  // Faint over a pickup or mine, back to solid a few pixels away from it.
  float opacity = 1;
  for (const Rect& under : showThrough_) {
    float margin = 6;
    float t = std::clamp(gapBetween(under, piece) / margin, 0.0f, 1.0f);
    opacity = std::min(opacity, kSeeThroughOpacity + (1 - kSeeThroughOpacity) * t);
  }
  return opacity;
}

void CanvasView::drawObject(DrawContext& dc, GameObject& o) {
  Rect r = screenRectOf(o, dc.width, dc.height);
  auto* image = o.get<Image>();
  auto* button = o.get<Button>();
  auto* toggle = o.get<Toggle>();
  auto* slider = o.get<Slider>();
  auto* bar = o.get<ProgressBar>();
  auto* text = o.get<Text>();
  Painter& p = dc.painter;
  float s = dc.uiScale();

  // A button's image is its body, drawn with the button below.
  if (image && !button) {
    Art art = artForName(image->sprite);
    Rgba tint = toRgba(image->color);
    if (isPlanet(art) && tint.a < 255) tint = dimmedAsOnePicture(tint);
    Rect shown = r;
    if (image->fillAmount < 1) shown.w = r.w * std::clamp(image->fillAmount, 0.0f, 1.0f);
    if (isPlate(art) && (image->sprite.empty() || art == Art::Panel)) {
      ui::panel(dc, shown, tint, shown.w > 40 * s && shown.h > 40 * s);
      ++drawn_;
    } else {
      if (image->fillAmount < 1) {
        SDL_Rect clip{static_cast<int>(shown.x), static_cast<int>(shown.y),
                      static_cast<int>(std::ceil(shown.w)), static_cast<int>(std::ceil(shown.h))};
        p.setClip(&clip);
        drawArtInRect(dc, art, r, tint);
        p.setClip(nullptr);
      } else if (art == Art::Arrow || art == Art::Finger) {
        // A hint never covers the lander it talks about.
        float opacity = hintOpacity(r);
        if (opacity > 0) {
          p.setOpacity(opacity_ * opacity);
          drawArtInRect(dc, art, r, tint);
          p.setOpacity(opacity_);
        }
      } else {
        drawArtInRect(dc, art, r, tint);
      }
      ++drawn_;
    }
  }

  if (button) {
    bool pressed = button->interactable && ui::pressedInside(dc, r);
    Art art = image ? artForName(image->sprite) : Art::Panel;
    Rgba tint = image ? toRgba(image->color) : Rgba{255, 255, 255, 255};
    if (isPlanet(art) && tint.a < 255) tint = dimmedAsOnePicture(tint);
    if (!image || isPlate(art)) {
      ui::button(dc, r, tint, button->interactable, pressed);
    } else {
      // An icon button: a round backing under its picture.
      Rgba back = button->interactable ? Rgba{20, 28, 50, 170} : Rgba{40, 40, 46, 140};
      p.setTransform({});
      float rad = std::min(r.w, r.h) / 2;
      p.fillCircle({r.x + r.w / 2, r.y + r.h / 2}, rad, pressed ? back.scaled(1.6f) : back);
      Rgba t = button->interactable ? tint : Rgba::mix(tint, Rgba{110, 110, 110, tint.a}, 0.6f);
      drawArtInRect(dc, art, Rect{r.x + r.w * 0.1f, r.y + r.h * 0.1f, r.w * 0.8f, r.h * 0.8f}, t);
    }
    ++drawn_;
  }

  if (toggle) {
    float box = std::min(r.h, 34 * s);
    Rect b{r.x, r.y + (r.h - box) / 2, box, box};
    ui::button(dc, b, toggle->isOn ? Rgba{60, 170, 90, 255} : Rgba{70, 76, 92, 255},
               toggle->interactable, ui::pressedInside(dc, r));
    if (toggle->isOn) {
      p.setTransform({});
      std::vector<Vec2> tick{{b.x + box * 0.22f, b.y + box * 0.52f},
                             {b.x + box * 0.42f, b.y + box * 0.72f},
                             {b.x + box * 0.78f, b.y + box * 0.3f}};
      p.polyline(tick, box * 0.12f, Rgba{255, 255, 255, 255}, false);
    }
    ++drawn_;
  }

  if (slider) {
    float span = slider->max - slider->min;
    float t = span != 0 ? std::clamp((slider->value - slider->min) / span, 0.0f, 1.0f) : 0;
    float th = std::max(6 * s, r.h * 0.25f);
    Rect track{r.x, r.y + (r.h - th) / 2, r.w, th};
    ui::bar(dc, track, t, Rgba{80, 170, 255, 255});
    float knob = std::max(10 * s, r.h * 0.45f);
    p.setTransform({});
    Vec2 c{r.x + r.w * t, r.y + r.h / 2};
    p.fillCircle(c + Vec2{0, 2 * s}, knob, Rgba{0, 0, 0, 80});
    p.fillCircle(c, knob,
                 slider->interactable ? Rgba{235, 240, 250, 255} : Rgba{140, 140, 150, 255});
    p.ring(c, knob * 0.98f, std::max(1.0f, knob * 0.12f), Rgba{80, 170, 255, 255});
    ++drawn_;
  }

  if (bar) {
    ui::bar(dc, r, bar->value / 100.0f, toRgba(bar->color));
    ++drawn_;
  }

  if (text && !text->text.empty()) {
    LabelPlace place = labelPlaceOf(dc, o, *text, r);
    ui::label(dc, text->text, place.area, place.pixels, toRgba(text->color), alignOf(text->align),
              place.bold);
    ++drawn_;
  }
}

void CanvasView::drawFocusRing(DrawContext& dc, const GameObject& o) {
  Rect r = screenRectOf(o, dc.width, dc.height);
  float s = dc.uiScale(), grow = 4 * s;
  float pulse = 0.75f + 0.25f * std::sin(dc.time * 6);
  Painter& p = dc.painter;
  p.setTransform({});
  // The radius is held to half the widened rectangle, so the corners of a very small object cannot
  // overlap.
  float rad = std::min({12 * s, r.w / 2 + grow, r.h / 2 + grow});
  p.strokeRoundedRect({r.x - grow, r.y - grow}, {r.x + r.w + grow, r.y + r.h + grow}, rad, 3 * s,
                      ui::kAccent.withAlpha(pulse));
}

void CanvasView::draw(DrawContext& dc, Scene& scene, const GameObject* focus,
                      std::span<const Rect> keepClear, std::span<const Rect> showThrough,
                      bool overWorld) {
  drawn_ = 0;
  keepClear_ = keepClear;
  showThrough_ = showThrough;
  bodies_.clear();
  std::vector<GameObject*> canvases;
  auto find = [&](auto&& self, GameObject& o) -> void {
    for (size_t i = 0; i < o.childCount(); ++i) {
      GameObject* c = o.child(i);
      if (!c->activeSelf()) continue;
      if (c->get<Canvas>())
        canvases.push_back(c);
      else
        self(self, *c);
    }
  };
  find(find, scene.root());
  std::stable_sort(canvases.begin(), canvases.end(), [](GameObject* a, GameObject* b) {
    return a->get<Canvas>()->sortOrder < b->get<Canvas>()->sortOrder;
  });
  // A piece decides for itself and what it holds: faint over a pickup or
  // mine, or solid for good as a dialog. A piece drawn faint holds its
  // children faint; one drawn solid lets each child decide again.
  const float dialogArea = kDialogShare * dc.width * dc.height;
  auto walk = [&](auto&& self, GameObject& o, float opacity, bool solid) -> void {
    for (size_t i = 0; i < o.childCount(); ++i) {
      GameObject* c = o.child(i);
      if (!c->activeSelf() || c->destroyed()) continue;
      float own = opacity;
      bool held = solid;
      const auto* text = c->get<Text>();
      bool body = drawsABody(*c), letters = text && !text->text.empty();
      Rect r = (body || letters) ? screenRectOf(*c, dc.width, dc.height) : Rect{};
      // A label's rectangle is often far wider than its text.
      Rect ink = letters && !body && (overWorld || !showThrough_.empty())
                     ? lettersOf(dc, *c, *text, r)
                     : Rect{};
      bool dialog = !solid && body && r.w * r.h > dialogArea;
      if (dialog) {
        held = true;
      } else if (!solid && opacity >= 1 && !showThrough_.empty()) {
        if (body)
          own = pieceOpacity(r);
        else if (ink.w > 0)
          own = pieceOpacity(ink);
      }
      opacity_ = own;
      dc.painter.setOpacity(own);
      if (dialog && overWorld) {
        // The level and its HUD step back behind a dialog, so that what
        // peeks out around it reads as background, not as cut-off text.
        dc.painter.setTransform({});
        dc.painter.fillRect({0, 0}, {dc.width, dc.height}, kBehindDialog);
      }
      if (body) bodies_.push_back(r);
      // A label on or at a panel, button or image drawn before it has that
      // behind it; one clear of them all stands on the world.
      if (overWorld && ink.w > 0 &&
          std::none_of(bodies_.begin(), bodies_.end(),
                       [&](const Rect& b) { return overlap(ink, b); }))
        backLetters(dc.painter, ink, static_cast<float>(text->fontSize) * dc.uiScale());
      drawObject(dc, *c);
      self(self, *c, own, held);
    }
  };
  for (GameObject* canvas : canvases) {
    opacity_ = 1;
    dc.painter.setOpacity(1);
    if (drawsABody(*canvas)) bodies_.push_back(screenRectOf(*canvas, dc.width, dc.height));
    if (canvas->get<Image>() || canvas->get<Text>()) drawObject(dc, *canvas);
    walk(walk, *canvas, 1.0f, false);
  }
  opacity_ = 1;
  dc.painter.setOpacity(1);
  if (focus && focus->activeInHierarchy() && isOnCanvas(*focus)) drawFocusRing(dc, *focus);
  dc.painter.setTransform({});
  dc.painter.flush();
}

}  // namespace orbitrek
