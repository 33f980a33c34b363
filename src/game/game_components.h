#pragma once
// Registers every game class (flight, menus, adverts, social) with the
// engine's component registry, so that scene files can name them.

#include "platform/component_registry.h"

namespace orbitrek {

void registerGameComponents(ComponentRegistry& registry);

}  // namespace orbitrek
