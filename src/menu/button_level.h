#pragma once
// A level button of the level select: plays level `level` of the chosen
// planet. Which buttons are open, and what they show, is the level select's
// start-up in ButtonMenu.

#include <cstdint>

#include "platform/component.h"

namespace orbitrek {

class ButtonLevel : public Component {
 public:
  int32_t level = 0;              // scene: the level number 1 to 18
  int32_t planetlevelfaktor = 0;  // planet factor of the last press
  int32_t lander = 0;             // the lander at the last press
  int32_t planet = 0;             // the planet at the last press

  void Play();
};

}  // namespace orbitrek
