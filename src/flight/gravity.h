#pragma once
// A drift zone: a trigger tagged "Gravity" that carries two force values.
// While the lander is inside it copies them (`gravityNebel`, `forwardNebel`)
// and its flight control pushes it up by `gravity` × its upward power and to
// the right by `forward` × its sideways power every physics step.

#include "platform/component.h"

namespace orbitrek {

class Gravity : public Component {
 public:
  float gravity = 0;  // upward drift strength
  float forward = 0;  // sideways drift strength; negative drifts left
};

}  // namespace orbitrek
