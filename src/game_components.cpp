#include "game_components.h"

namespace orbitrek {

void registerGameComponents(ComponentRegistry& registry) {
  (void)registry;
}

}  // namespace orbitrek
