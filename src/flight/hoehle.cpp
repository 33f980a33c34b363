/*
 * Reports a touch by the player-tagged object as a message carrying the wall's fixed damage, and
 * ignores everything else.
 */
#include "flight/hoehle.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "progress/messages.h"
#include "progress/tags.h"

namespace orbitrek {

void Hoehle::onCollisionEnter(GameObject& other) {
  if (!other.compareTag(tags::kPlayer)) return;
  engine().send(other, messages::kHoehleHit, kSchaden);  // kSchaden hull points
}

}  // namespace orbitrek
