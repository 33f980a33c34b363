/*
 * Returns the tagged lander's Player only when its chosen() holds, so callers must handle null.
 */
#include "game/chosen_lander.h"

#include "flight/player.h"
#include "platform/scene.h"
#include "progress/tags.h"

namespace orbitrek {

Player* chosenLander(Scene& scene) {
  GameObject* lander = scene.findWithTag(tags::kPlayer);
  Player* p = lander ? lander->get<Player>() : nullptr;
  return p && p->chosen() ? p : nullptr;
}

}  // namespace orbitrek
