/*
 * Takes one rewarded advert from a button tap to the payout and the closing of the panel. start
 * creates the advert and binds its events; the tap handler begins the load, and from then on the
 * network's events drive the rest: loaded shows the advert, rewarded pays, closed messages the
 * player object. The status field ties the two sides together: it decides what a tap does, and
 * nothing here sets it back to kIdle.
 */
#include "ads/ad_mob.h"

#include <sstream>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/services/services.h"
#include "platform/ui.h"
#include "progress/counters.h"
#include "progress/keys.h"
#include "progress/messages.h"
#include "progress/tags.h"
#include "progress/text_keys.h"

namespace orbitrek {
namespace {

// 1 as "1", 2.5 as "2.5": the amount as the network would print it.
std::string amountText(double amount) {
  // Default stream formatting drops trailing zeros, where std::to_string would give "1.000000".
  std::ostringstream out;
  out << amount;
  return out.str();
}

}  // namespace

void AdMob::start() {
  Services& services = engine().services();
  isNotGerman = !isGermanLanguage(services.appFacts().systemLanguage());
  rewardedAd = services.adverts().createRewardedAd(services.config().rewardedUnitId);
  // rewardedAd stays null on this path, which turns each later tap into a no-op.
  if (!rewardedAd) {
    engine().log().write("AdMob: the advert network gave no rewarded advert");
    return;
  }
  // Capturing this is safe: the advert drops its events when it is destroyed,
  // and it is destroyed with this component.
  rewardedAd->setEvents({
      .loaded = [this] { HandleRewardedAdLoaded(); },
      .failedToLoad = [this](const AdError& e) { HandleRewardedAdFailedToLoad(e); },
      .opened = [this] { HandleRewardedAdOpening(); },
      .failedToShow = [this](const AdError& e) { HandleRewardedAdFailedToShow(e); },
      .rewarded = [this](const AdReward& r) { HandleUserEarnedReward(r); },
      .closed = [this] { HandleRewardedAdClosed(); },
  });
}

Button* AdMob::button() const { return gameObject().get<Button>(); }

// A missing child and a child without a Text both end in one log line, so a scene lacking the
// caption can still load and show the advert.
void AdMob::setCaption(const std::string& caption) const {
  GameObject* label = gameObject().findChild("Text");
  Text* text = label ? label->get<Text>() : nullptr;
  if (!text) {
    engine().log().write("AdMob: no caption " + gameObject().path() + "/Text");
    return;
  }
  text->write(caption);
}

void AdMob::UserChoseToWatchAd() {
  if (!rewardedAd) return;  // not started: the panel was never shown
  switch (status) {
    case kIdle:
      setCaption("...");
      if (Button* b = button()) b->interactable = false;
      // Set before load(), so a loaded event delivered during that call leaves status at kLoaded
      // instead of being overwritten.
      status = kLoading;
      rewardedAd->load();
      break;
    case kLoading: break;  // a load is under way, or failed for good
    case kLoaded:
      // Reached when the automatic show did not use up the advert; isLoaded() keeps a spent advert
      // from being shown again.
      if (rewardedAd->isLoaded()) rewardedAd->show();
      break;
  }
}

void AdMob::HandleRewardedAdLoaded() {
  if (Button* b = button()) b->interactable = true;
  setCaption("Play");
  engine().log().write("HandleRewardedAdLoaded event received");
  status = kLoaded;
  rewardedAd->show();
}

// Status stays kLoading, the case in which the tap handler does nothing.
void AdMob::HandleRewardedAdFailedToLoad(const AdError& error) {
  engine().log().write("HandleRewardedAdFailedToLoad event received with message: " +
                       error.message);
  setCaption(engine().texts().text(text_keys::kAdvertFailed));
}

void AdMob::HandleRewardedAdOpening() {
  engine().log().write("HandleRewardedAdOpening event received");
}

// Status stays kLoaded and the button enabled, so another tap can try the show again.
void AdMob::HandleRewardedAdFailedToShow(const AdError& error) {
  engine().log().write("HandleRewardedAdFailedToShow event received with message: " +
                       error.message);
}

void AdMob::HandleUserEarnedReward(const AdReward& reward) {
  // Written at once, so that the diamond survives the scene ending or the
  // game being closed right after the advert.
  SettingsStore& store = engine().store();
  addToStoredCounter(store, keys::kDiamanten, kDiamondsPerReward);
  // The reported amount is only logged: a reward of 10 still adds kDiamondsPerReward, 1.
  engine().log().write("HandleRewardedAdRewarded event received for " + amountText(reward.amount) +
                       " " + reward.type);
}

void AdMob::HandleRewardedAdClosed() {
  engine().log().write("HandleRewardedAdClosed event received");
  int ursprung = engine().store().getInt(keys::kUrsprung);
  // The two origins map to two different messages; any other stored value gives an empty view, and
  // nothing is sent.
  const std::string_view message = ursprung == keys::kUrsprungLevelEnd ? messages::kCloseHighscore
                                   : ursprung == keys::kUrsprungRunEnd
                                       ? messages::kCloseHighscoreLander
                                       : std::string_view();
  if (message.empty()) return;
  GameObject* player = scene().findWithTag(tags::kPlayer);
  if (!player) {
    engine().log().write("AdMob: no object tagged Player for " + std::string(message));
    return;
  }
  engine().send(*player, message);
}

}  // namespace orbitrek
