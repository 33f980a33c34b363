#pragma once
// The rewarded video of the first advert network, on the button "ButtonOk"
// of the panel "PanelAd" inside either highscore panel of a level.
//
// The first tap loads an advert and shows it as soon as it has loaded; each
// reward the network reports pays 1 diamond at once. When the advert closes,
// paid or not, the highscore panel it was started from ("Ursprung") is closed
// through the lander, as its continue button would.
//
// The caption is the button's child "Text": "..." while loading, "Play" once
// loaded, the failure text when nothing could be loaded. A failed load keeps
// the button disabled for the rest of the scene: no second load is tried.

#include <memory>
#include <string>

#include "platform/component.h"
#include "platform/services/advert_network.h"

namespace orbitrek {

class Button;
class Text;

class AdMob : public Component {
 public:
  static constexpr int kIdle = 0;
  static constexpr int kLoading = 1;
  static constexpr int kLoaded = 2;
  static constexpr int kDiamondsPerReward = 1;

  // Owned for the scene's lifetime; its events die with it, so the handlers
  // below never run after this component is gone.
  std::unique_ptr<RewardedAd> rewardedAd;
  int status = kIdle;
  bool isNotGerman = true;

  void start() override;

  // The button's click handler.
  void UserChoseToWatchAd();

  // The network's events.
  void HandleRewardedAdLoaded();
  void HandleRewardedAdFailedToLoad(const AdError& error);
  void HandleRewardedAdOpening();
  void HandleRewardedAdFailedToShow(const AdError& error);
  void HandleUserEarnedReward(const AdReward& reward);
  void HandleRewardedAdClosed();

 private:
  Button* button() const;
  void setCaption(const std::string& caption) const;
};

}  // namespace orbitrek
