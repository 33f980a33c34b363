#pragma once
// The interstitial advert of a level scene, shown now and then when the
// player leaves a highscore panel.
//
// When the scene starts a fair coin toss (the engine's random numbers, so a
// seeded run repeats) decides whether an advert is requested at all; once
// the player has switched the adverts off with diamonds ("WerbungAus" 1),
// none is. The first press of either continue button shows the advert if it
// has loaded by then and releases it either way, so a scene shows at most
// one; every press closes its panel through the lander at once, without
// waiting for the advert to close.

#include <memory>
#include <string_view>

#include "platform/component.h"
#include "platform/services/advert_network.h"

namespace orbitrek {

class AdMobLevel : public Component {
 public:
  // Null before the request and after the first show attempt; its events die
  // with it.
  std::unique_ptr<InterstitialAd> interstitial;
  // True when an interstitial was requested in this scene.
  bool Werbung = false;

  void start() override;

  // The continue button of the lander run-end panel.
  void ShowAd();
  // The continue button of the level-end panel.
  void ShowAdLevel();
  // "CloseHighscoreLander" to the lander.
  void CloseHighscore();
  // "CloseHighscore" to the lander.
  void CloseHighscoreLevel();

  // The network's events; they only log.
  void HandleOnAdLoaded();
  void HandleOnAdFailedToLoad(const AdError& error);
  void HandleOnAdOpened();
  void HandleOnAdClosed();
  void HandleOnAdLeavingApplication();

 private:
  void RequestInterstitial();
  void showOnceAndRelease();
  void sendToPlayer(std::string_view message);
};

}  // namespace orbitrek
