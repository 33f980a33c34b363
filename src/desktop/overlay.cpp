/*
 * Passes frames, taps and the back key to the overlays and draws the short notices. The stack
 * holds plain pointers it does not own, so an overlay has to outlive its use there. Later
 * additions are drawn later, hence on top, and are asked first for input. Only open modal overlays
 * take input; a false result tells the caller that none did.
 */
#include "desktop/overlay.h"

#include <algorithm>

#include "desktop/ui_kit.h"

namespace orbitrek {

bool OverlayStack::modalOpen() const {
  return std::any_of(overlays_.begin(), overlays_.end(),
                     [](const Overlay* o) { return o->isOpen() && o->isModal(); });
}

void OverlayStack::advance(float seconds) {
  // Closed overlays are advanced too.
  for (Overlay* o : overlays_) o->advance(seconds);
}

void OverlayStack::draw(DrawContext& dc) {
  if (modalOpen()) {
    // The dimming is laid down once, before the overlays, however many of them are open.
    dc.painter.setTransform({});
    dc.painter.fillRect({0, 0}, {dc.width, dc.height}, Rgba{0, 0, 8, 150});
  }
  for (Overlay* o : overlays_)
    if (o->isOpen()) o->draw(dc);
  dc.painter.setTransform({});
  dc.painter.flush();
}

bool OverlayStack::release(Vec2 position, float width, float height) {
  // Searching from the top and returning at the first match keeps the tap from overlays beneath.
  for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it)
    if ((*it)->isOpen() && (*it)->isModal()) {
      (*it)->release(position, width, height);
      return true;
    }
  return false;
}

bool OverlayStack::back() {
  for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it)
    if ((*it)->isOpen() && (*it)->isModal()) {
      (*it)->back();
      return true;
    }
  return false;
}

void Notices::show(std::string text, float seconds) {
  items_.push_back({std::move(text), seconds});
  // Each call adds one notice, so removing one keeps at most four; the oldest goes even with time
  // left.
  if (items_.size() > 4) items_.erase(items_.begin());
}

void Notices::advance(float seconds) {
  for (Item& i : items_) i.left -= seconds;
  std::erase_if(items_, [](const Item& i) { return i.left <= 0; });
}

const std::vector<std::string> Notices::texts() const {
  std::vector<std::string> out;
  for (const Item& i : items_) out.push_back(i.text);
  return out;
}

void Notices::draw(DrawContext& dc) {
  float s = dc.uiScale();
  float y = dc.height - 40 * s;
  // The newest notice sits at the bottom and pushes older ones up.
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    // Opacity stays full until the last half second; 0.25 s left gives 0.5.
    float fade = std::clamp(it->left / 0.5f, 0.0f, 1.0f);
    int px = static_cast<int>(22 * s);
    // Notices may carry two lines (English and German); measure the widest.
    float w = 0;
    size_t start = 0;
    int lines = 0;
    // The <= lets an empty text, or an empty line after a final newline, count towards the height.
    while (start <= it->text.size()) {
      size_t end = it->text.find('\n', start);
      std::string line =
          it->text.substr(start, end == std::string::npos ? std::string::npos : end - start);
      w = std::max(w, static_cast<float>(dc.text.lineWidth(line, px, false)));
      ++lines;
      if (end == std::string::npos) break;
      start = end + 1;
    }
    w = std::min(w + 48 * s, dc.width - 40 * s);
    float h = static_cast<float>(dc.text.lineHeight(px, false) * lines) + 24 * s;
    Rect r{(dc.width - w) / 2, y - h, w, h};
    dc.painter.setOpacity(fade);
    ui::panel(dc, r, Rgba{30, 40, 70, 235});
    ui::label(dc, it->text, Rect{r.x + 20 * s, r.y, r.w - 40 * s, r.h}, px, ui::kText);
    dc.painter.flush();
    dc.painter.setOpacity(1);
    y -= h + 10 * s;
  }
}

Rect centredCard(float width, float height, float cardWidth, float cardHeight) {
  // A card 800 wide on a 640 wide screen shrinks to 601.6 and starts at 19.2.
  cardWidth = std::min(cardWidth, width * 0.94f);
  cardHeight = std::min(cardHeight, height * 0.94f);
  return {(width - cardWidth) / 2, (height - cardHeight) / 2, cardWidth, cardHeight};
}

}  // namespace orbitrek
