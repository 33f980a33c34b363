#pragma once
// The level's "Show me" button (PanelOberflaeche/ButtonShowMe): hidden
// until the level has been lost three times in a row, then reached like
// the other buttons of the level, by touch, mouse, Tab or a pad. A press
// is only noted here; the demo director (demo_director.h) shows the button
// and takes the press.

#include "platform/component.h"
#include "platform/component_registry.h"

namespace orbitrek {

class ShowMeButton : public Component {
 public:
  // The button's click binding.
  void ShowMe() { pressed_ = true; }
  // True once after each press.
  bool takePress() {
    const bool pressed = pressed_;
    pressed_ = false;
    return pressed;
  }

 private:
  bool pressed_ = false;
};

void registerPilotComponents(ComponentRegistry& registry);

}  // namespace orbitrek
