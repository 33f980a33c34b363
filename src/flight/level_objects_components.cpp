/*
 * Binds the names used in scene data to classes, their members and one message handler. The
 * strings are the contract with that data: a member can be renamed freely, a string cannot.
 */
#include "flight/level_objects_components.h"

#include "flight/collider.h"
#include "flight/gravity.h"
#include "flight/hoehle.h"
#include "flight/mine.h"
#include "flight/start_level.h"

namespace orbitrek {

void registerLevelObjectComponents(ComponentRegistry& r) {
  r.add<Mine>("Mine")
      .field("rotate", &Mine::rotate)
      .field("xRange", &Mine::xRange)
      .field("yRange", &Mine::yRange)
      .field("speed", &Mine::speed)
      .field("an", &Mine::an)
      .field("aus", &Mine::aus)
      .field("xMove", &Mine::xMove)
      .field("yMove", &Mine::yMove)
      .field("start", &Mine::startOffset)
      .field("scalex", &Mine::scalex)
      .field("scaley", &Mine::scaley)
      .handler("Explode", &Mine::explode);
  // Registered without fields, since its damage is a compile-time constant that a scene cannot
  // tune.
  r.add<Hoehle>("Hoehle");
  r.add<Collider>("Collider");
  r.add<Gravity>("Gravity").field("gravity", &Gravity::gravity).field("forward", &Gravity::forward);
  r.add<StartLevel>("StartLevel");
}

}  // namespace orbitrek
