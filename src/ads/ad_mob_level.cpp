/*
 * Requests at most one interstitial when the scene starts and spends it on the first continue
 * press. Both continue buttons run the same two steps: show and release the advert if there is
 * one, then message the player object to close the panel. The interstitial pointer is the shared
 * state, and its being null is what makes later presses skip the advert.
 */
#include "ads/ad_mob_level.h"

#include <string>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/services/services.h"
#include "progress/keys.h"
#include "progress/messages.h"
#include "progress/tags.h"

namespace orbitrek {

void AdMobLevel::start() {
  // Drawn before the store is read, so the random sequence advances equally with adverts on or
  // off.
  int toss = engine().random().range(0, 2);
  if (toss == 1 && engine().store().getInt(keys::kWerbungAus) != keys::kFlagSet) {
    Werbung = true;
    RequestInterstitial();
  }
}

void AdMobLevel::RequestInterstitial() {
  Services& services = engine().services();
  interstitial = services.adverts().createInterstitial(services.config().interstitialUnitId);
  if (!interstitial) {
    engine().log().write("AdMobLevel: the advert network gave no interstitial");
    return;
  }
  // Capturing this is safe: the advert drops its events when it is released,
  // at the latest when this component is destroyed with its scene.
  interstitial->setEvents({
      .loaded = [this] { HandleOnAdLoaded(); },
      .failedToLoad = [this](const AdError& e) { HandleOnAdFailedToLoad(e); },
      .opened = [this] { HandleOnAdOpened(); },
      .closed = [this] { HandleOnAdClosed(); },
      .leftApplication = [this] { HandleOnAdLeavingApplication(); },
  });
  interstitial->load();
}

// An advert still loading at the first press is dropped unseen. Werbung stays true afterwards; the
// null pointer is what stops a second show.
void AdMobLevel::showOnceAndRelease() {
  if (!Werbung || !interstitial) return;
  if (interstitial->isLoaded()) interstitial->show();
  interstitial.reset();
}

// The close message goes out even when there was no advert to show.
void AdMobLevel::ShowAd() {
  showOnceAndRelease();
  CloseHighscore();
}

void AdMobLevel::ShowAdLevel() {
  showOnceAndRelease();
  CloseHighscoreLevel();
}

// The names cross over: CloseHighscore sends the Lander message, while CloseHighscoreLevel sends
// the plain one.
void AdMobLevel::CloseHighscore() { sendToPlayer(messages::kCloseHighscoreLander); }
void AdMobLevel::CloseHighscoreLevel() { sendToPlayer(messages::kCloseHighscore); }

void AdMobLevel::sendToPlayer(std::string_view message) {
  GameObject* player = scene().findWithTag(tags::kPlayer);
  if (!player) {
    engine().log().write("AdMobLevel: no object tagged Player for " + std::string(message));
    return;
  }
  engine().send(*player, message);
}

void AdMobLevel::HandleOnAdLoaded() { engine().log().write("HandleAdLoaded event received"); }

void AdMobLevel::HandleOnAdFailedToLoad(const AdError& error) {
  engine().log().write("HandleFailedToReceiveAd event received with message: " + error.message);
}

void AdMobLevel::HandleOnAdOpened() { engine().log().write("HandleAdOpened event received"); }
void AdMobLevel::HandleOnAdClosed() { engine().log().write("HandleAdClosed event received"); }

void AdMobLevel::HandleOnAdLeavingApplication() {
  engine().log().write("HandleAdLeavingApplication event received");
}

}  // namespace orbitrek
