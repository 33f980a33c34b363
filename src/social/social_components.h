#pragma once
// Registers the classes that reach outside the game (Share, RateApp,
// ScreenMovie) with their scene fields and button calls.

#include "platform/component_registry.h"

namespace orbitrek {

void registerSocialComponents(ComponentRegistry& registry);

}  // namespace orbitrek
