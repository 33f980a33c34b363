#include "game_components.h"

#include "flight/level_objects_components.h"

namespace orbitrek {

void registerGameComponents(ComponentRegistry& registry) {
  registerLevelObjectComponents(registry);
}

}  // namespace orbitrek
