/*
 * Ties the flight classes to the names by which scenes set their fields and send them messages.
 * registerFlightComponents adds each class to the registry, with cameraFields shared by both
 * follow cameras, and leaves the landing classes to registerLandingComponents.
 */
#include "flight/flight_components.h"

#include "flight/camera2d_follow.h"
#include "flight/move.h"
#include "flight/player.h"
#include "flight/player_landing_components.h"
#include "flight/player_record.h"

namespace orbitrek {

namespace {

// A template because each camera class has its own ComponentType. The members target, background
// and size are not offered as fields: start() assigns them itself and would overwrite a scene's
// values.
template <class C>
void cameraFields(ComponentType<C> type) {
  type.field("damping", &C::damping)
      .field("lookAheadFactor", &C::lookAheadFactor)
      .field("lookAheadReturnSpeed", &C::lookAheadReturnSpeed)
      .field("lookAheadMoveThreshold", &C::lookAheadMoveThreshold)
      .field("sizeStart", &C::sizeStart)
      .handler("ChangeTarget", &C::ChangeTarget);
}

}  // namespace

void registerFlightComponents(ComponentRegistry& r) {
  // The chained calls run first, so these fields and handlers are registered before
  // registerPlayerRecord receives the type.
  registerPlayerRecord(r.add<Player>("Player")
                           .field("id", &Player::id)
                           .field("nextLevelEnd", &Player::nextLevelEnd)
                           .field("nextLevel", &Player::nextLevel)
                           .field("traegheit", &Player::traegheit)
                           .field("ende", &Player::ende)
                           .field("lifes", &Player::lifes)
                           .field("levelRelativ", &Player::levelRelativ)
                           .handler("Schaden", &Player::Schaden)
                           .handler("HoehleHit", &Player::HoehleHit)
                           .handler("SchildOn", &Player::SchildOn)
                           .handler("TurboOn", &Player::TurboOn)
                           .handler("SetAufgabe", &Player::SetAufgabe));
  r.add<Move>("Move").field("turboBoost", &Move::turboBoost);
  cameraFields(r.add<Camera2DFollow>("Camera2DFollow"));
  cameraFields(r.add<Camera2DFollowMini>("Camera2DFollowMini"));
  registerLandingComponents(r);
}

}  // namespace orbitrek
