/*
 * Fills the given registry with the flight, level object and menu components by calling each
 * group's own registration function.
 */
#include "game_components.h"

#include "flight/flight_components.h"
#include "flight/level_objects_components.h"
#include "menu/menu_components.h"

namespace orbitrek {

void registerGameComponents(ComponentRegistry& registry) {
  registerFlightComponents(registry);
  registerLevelObjectComponents(registry);
  registerMenuComponents(registry);
}

}  // namespace orbitrek
