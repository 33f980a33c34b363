#pragma once
// The tutorial scene's helper: the close button of every instruction panel
// calls CloseAnleitung, which lets the game run on. Closing the last task's
// panel ends the tutorial in the main menu.

#include "platform/component.h"

namespace orbitrek {

class Tutorial : public Component {
 public:
  void CloseAnleitung();
};

}  // namespace orbitrek
