#include "game_components.h"

#include "flight/flight_components.h"
#include "flight/level_objects_components.h"

namespace orbitrek {

void registerGameComponents(ComponentRegistry& registry) {
  registerFlightComponents(registry);
  registerLevelObjectComponents(registry);
}

}  // namespace orbitrek
