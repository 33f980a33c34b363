#pragma once
// What the desktop shows of the game's own flights: the "Demo" banner while
// the pilot flies for the player to watch, and the "Show me" button beside
// the pause button of a level lost three times in a row. The flights
// themselves are the game's (pilot/demo_director.h).

#include <optional>

#include "desktop/overlay.h"

namespace orbitrek {

class DemoDirector;
class Engine;
class Texts;

class DemoScreen : public Overlay {
 public:
  DemoScreen(const DemoDirector& director, Engine& engine) : director_(director), engine_(engine) {}

  bool isOpen() const override;
  bool isModal() const override { return false; }
  void draw(DrawContext& dc) override;

  // Where "Show me" is on a screen of this size, while it is offered.
  std::optional<Rect> showMeButton(float width, float height) const;

 private:
  const DemoDirector& director_;
  Engine& engine_;
};

}  // namespace orbitrek
