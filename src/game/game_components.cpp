/*
 * Passes a single registry through the flight, level-object, menu, advert, social and pilot
 * registration functions in turn; a component module that joins the game gets its call added here.
 */
#include "game/game_components.h"

#include "ads/ads_components.h"
#include "flight/flight_components.h"
#include "flight/level_objects_components.h"
#include "menu/menu_components.h"
#include "pilot/show_me_button.h"
#include "social/social_components.h"

namespace orbitrek {

void registerGameComponents(ComponentRegistry& registry) {
  registerFlightComponents(registry);
  registerLevelObjectComponents(registry);
  registerMenuComponents(registry);
  registerAdsComponents(registry);
  registerSocialComponents(registry);
  registerPilotComponents(registry);
}

}  // namespace orbitrek
