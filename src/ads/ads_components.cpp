/*
 * Binds text names to the fields and handlers of the three advert components, so that scenes and
 * buttons can reach them by name.
 */
#include "ads/ads_components.h"

#include "ads/ad_mob.h"
#include "ads/ad_mob_level.h"
#include "ads/werbung.h"

namespace orbitrek {

void registerAdsComponents(ComponentRegistry& r) {
  r.add<AdMob>("AdMob")
      .field("status", &AdMob::status)
      .field("isNotGerman", &AdMob::isNotGerman)
      .handler("UserChoseToWatchAd", &AdMob::UserChoseToWatchAd);
  r.add<AdMobLevel>("AdMobLevel")
      .field("Werbung", &AdMobLevel::Werbung)
      .handler("ShowAd", &AdMobLevel::ShowAd)
      .handler("ShowAdLevel", &AdMobLevel::ShowAdLevel)
      .handler("CloseHighscore", &AdMobLevel::CloseHighscore)
      .handler("CloseHighscoreLevel", &AdMobLevel::CloseHighscoreLevel);
  // Werbung::start adds a click with the text "ShowAd", so this name and that one must change
  // together.
  r.add<Werbung>("Werbung")
      .field("placementId", &Werbung::placementId)
      .field("gameId", &Werbung::gameId)
      .handler("ShowAd", &Werbung::ShowAd);
}

}  // namespace orbitrek
