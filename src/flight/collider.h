#pragma once
// A restart zone: a trigger that reloads the level when the lander flies
// into it. The lander object goes with the old scene and saves its run as
// it is destroyed, so coins and stock gained so far are kept.

#include "platform/component.h"

namespace orbitrek {

class Collider : public Component {
 public:
  void onTriggerEnter(GameObject& other) override;
};

}  // namespace orbitrek
