#pragma once
// Screens that the local stand-ins of the outside services put over the
// game: the advert card, the sign-in card, the leaderboard, short notices.
// A modal overlay takes every tap and holds the game still until it closes.

#include <string>
#include <vector>

#include "desktop/draw_context.h"
#include "platform/ui.h"

namespace orbitrek {

class Overlay {
 public:
  virtual ~Overlay() = default;
  virtual bool isOpen() const = 0;
  virtual bool isModal() const { return true; }
  // Real seconds since the last frame.
  virtual void advance(float /*seconds*/) {}
  virtual void draw(DrawContext& dc) = 0;
  // A finger or the mouse was lifted here, on a screen of this size.
  virtual void release(Vec2 /*position*/, float /*width*/, float /*height*/) {}
  // The back key: an overlay closes as its close button would.
  virtual void back() {}
};

// The overlays in the order they were opened; the latest is on top.
class OverlayStack {
 public:
  void add(Overlay& overlay) { overlays_.push_back(&overlay); }
  bool modalOpen() const;
  void advance(float seconds);
  void draw(DrawContext& dc);
  // The topmost open modal overlay gets the tap; false when none is open.
  bool release(Vec2 position, float width, float height);
  bool back();

 private:
  std::vector<Overlay*> overlays_;
};

// Short lines at the bottom of the screen that fade after a few seconds
// ("Copied to the clipboard"). They take no taps.
class Notices : public Overlay {
 public:
  void show(std::string text, float seconds = 3.5f);
  bool isOpen() const override { return !items_.empty(); }
  bool isModal() const override { return false; }
  void advance(float seconds) override;
  void draw(DrawContext& dc) override;
  const std::vector<std::string> texts() const;

 private:
  struct Item {
    std::string text;
    float left;
  };
  std::vector<Item> items_;
};

// The layout helpers overlays share: a card in the middle of the screen.
Rect centredCard(float width, float height, float cardWidth, float cardHeight);

}  // namespace orbitrek
