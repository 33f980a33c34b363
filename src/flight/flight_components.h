#pragma once
// Registers the flight classes of the lander and its cameras (Player, Move,
// Camera2DFollow, Camera2DFollowMini) with the scene fields a level scene
// may set and the messages they answer.

#include "platform/component_registry.h"

namespace orbitrek {

void registerFlightComponents(ComponentRegistry& registry);

}  // namespace orbitrek
