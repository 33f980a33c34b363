#pragma once
// Registers the menu classes, ButtonMenu and ButtonLevel, with their scene
// fields and the handlers the menu scenes' buttons are bound to.

#include "platform/component_registry.h"

namespace orbitrek {

void registerMenuComponents(ComponentRegistry& registry);

}  // namespace orbitrek
