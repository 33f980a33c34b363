#pragma once
// The level objects' component types: Mine, Hoehle, Collider, Gravity and
// StartLevel, with the fields a level scene tunes them by.

#include "platform/component_registry.h"

namespace orbitrek {

void registerLevelObjectComponents(ComponentRegistry& registry);

}  // namespace orbitrek
