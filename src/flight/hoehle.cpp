#include "flight/hoehle.h"

#include "platform/engine.h"
#include "platform/game_object.h"

namespace orbitrek {

void Hoehle::onCollisionEnter(GameObject& other) {
  if (!other.compareTag("Player")) return;
  engine().send(other, kHitMessage, kSchaden);
}

}  // namespace orbitrek
