#pragma once
// What the desktop shows of the game's own flights: the "Demo" banner while
// the pilot flies for the player to watch. The flights themselves, and the
// level's "Show me" button, are the game's (pilot/demo_director.h).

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

 private:
  const DemoDirector& director_;
  Engine& engine_;
};

}  // namespace orbitrek
