#pragma once
// Registration of the landing, level end, run end and tutorial: Player's
// message handlers for them, Plattform and Tutorial.

#include "platform/component_registry.h"

namespace orbitrek {

void registerLandingComponents(ComponentRegistry& r);

}  // namespace orbitrek
