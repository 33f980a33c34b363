#include "flight/collider.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "progress/tags.h"

namespace orbitrek {

void Collider::onTriggerEnter(GameObject& other) {
  engine().log().write("Kollision mit " + other.tag());
  // The reload happens at the end of the frame, after every contact of this
  // step has been heard.
  if (other.compareTag(tags::kPlayer)) engine().loadScene(scene().name());
}

}  // namespace orbitrek
