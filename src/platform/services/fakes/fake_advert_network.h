#pragma once
// The first advert network, faked: adverts fill, fail, get skipped or never
// fill as the mode says (fake_ad_mode.h), moved on by Services::advanceFrame
// and delivering their events through the main-thread queue. The mode is
// read when a load or a show is asked for.
//
// Timing, for an advert loaded in frame F and shown in frame S:
//   loaded (or failedToLoad)   frame F + kFakeAdLoadFrames
//   opened                     frame S + 1
//   rewarded, then closed      frame S + kFakeAdWatchFrames (Fill)
//   closed                     frame S + kFakeAdSkipFrames  (Skip)
// Showing an advert that is not loaded gives failedToShow (rewarded) or
// nothing (interstitial) in frame S + 1. A shown advert needs a new load.

#include <memory>
#include <string>
#include <vector>

#include "platform/services/advert_network.h"
#include "platform/services/fakes/fake_ad_mode.h"
#include "platform/services/fakes/service_journal.h"
#include "platform/services/frame_driven.h"
#include "platform/services/main_thread_queue.h"

namespace orbitrek {

class FakeAdvertNetwork : public AdvertNetwork, public FrameDriven {
 public:
  explicit FakeAdvertNetwork(MainThreadQueue& queue);
  ~FakeAdvertNetwork() override;

  void initialize() override;
  std::unique_ptr<RewardedAd> createRewardedAd(std::string_view unitId) override;
  std::unique_ptr<InterstitialAd> createInterstitial(std::string_view unitId) override;
  void advanceFrame() override;

  // Scripting.
  void setMode(FakeAdMode mode);
  FakeAdMode mode() const;
  void setReward(AdReward reward);
  void setJournal(ServiceJournal* journal);

  // What the game asked for.
  int initializeCount() const;
  const std::vector<std::string>& rewardedUnits() const;
  const std::vector<std::string>& interstitialUnits() const;
  int loadCount() const;
  int showCount() const;
  int liveAdverts() const;  // created and not yet destroyed

  struct Shared;  // what the network and its adverts share; defined in the .cpp

 private:
  std::shared_ptr<Shared> shared_;
};

}  // namespace orbitrek
