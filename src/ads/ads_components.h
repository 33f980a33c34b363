#pragma once
// Registers the advert classes (AdMob, AdMobLevel, Werbung) with the scene
// fields a scene may set and the messages and button calls they answer.

#include "platform/component_registry.h"

namespace orbitrek {

void registerAdsComponents(ComponentRegistry& registry);

}  // namespace orbitrek
