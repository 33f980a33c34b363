#pragma once
// Marks a level's starting point in the scene. It has no fields and does
// nothing; scenes and tools find it by its type.

#include "platform/component.h"

namespace orbitrek {

class StartLevel : public Component {};

}  // namespace orbitrek
