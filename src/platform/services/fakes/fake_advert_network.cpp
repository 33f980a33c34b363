/*
 * Plays adverts as a small state machine driven by frame counts. Each handle given to the game
 * owns an AdState and shares one Shared with the network, which lists adverts only through weak
 * pointers. load() and show() set a phase and a countdown; advanceFrame() counts down and, at
 * zero, changes the phase and posts the event; the queued event looks the advert up again and
 * calls its handler. Shared lives until the last handle goes, so the queue and the journal it
 * points to must outlive the handles as well as the network.
 */
#include "platform/services/fakes/fake_advert_network.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace orbitrek {
namespace {

// The usual path is Idle, Loading, Loaded, Showing and back to Idle. A failed load drops from
// Loading to Idle, and load() on a Loaded advert starts it over.
enum class Phase { Idle, Loading, Loaded, Showing };

constexpr const char* kNoFill = "No fill: the network had no advert for this request";

// One advert's state, owned by its handle. The network ticks it through a
// weak pointer, and posted events find it through one, so both end when the
// game destroys the advert.
struct AdState {
  bool rewardedKind = false;
  std::string unit;
  RewardedAdEvents rewardedEvents;
  InterstitialEvents interstitialEvents;
  Phase phase = Phase::Idle;
  int framesLeft = 0;  // below 0: waits for ever
  // Fixed by load(), so a later setMode does not change a load under way.
  bool loadFails = false;
  bool watchedToEnd = false;
};

void recordAdvert(ServiceJournal* j, const AdState& ad, std::string_view call,
                  nlohmann::json details) {
  if (!j) return;
  // record() passes {}, which is a null value. Anything but an object is replaced, since adding a
  // key to an array or a number would throw.
  if (!details.is_object()) details = nlohmann::json::object();
  details["advert"] = ad.rewardedKind ? "rewarded" : "interstitial";
  details["unit"] = ad.unit;
  j->record("adverts", call, std::move(details));
}

}  // namespace

struct FakeAdvertNetwork::Shared {
  explicit Shared(MainThreadQueue& q) : queue(q) {}
  MainThreadQueue& queue;
  FakeAdMode mode = FakeAdMode::Fill;
  AdReward reward{1.0, "Reward"};
  int initializeCount = 0;
  int loadCount = 0;
  int showCount = 0;
  std::vector<std::string> rewardedUnits;
  std::vector<std::string> interstitialUnits;
  std::vector<std::weak_ptr<AdState>> adverts;
  // At least the number of adverts counting frames down (loading or
  // showing); exact after each frame that counted.
  int ticking = 0;
  ServiceJournal* journal = nullptr;

  void record(const AdState& ad, std::string_view call) { recordAdvert(journal, ad, call, {}); }

  // Delivers an event to the advert on the game thread, if it still exists;
  // the journal sees it when the game does.
  void post(const std::shared_ptr<AdState>& ad, std::string_view event, nlohmann::json details,
            std::function<void(AdState&)> deliver) {
    // The journal pointer is captured here, so a later setJournal does not reach events already
    // queued. While the handler runs, live keeps the state and the handler itself alive, even if
    // the handler destroys its own advert.
    queue.post([j = journal, weak = std::weak_ptr<AdState>(ad), event = std::string(event),
                details = std::move(details), deliver = std::move(deliver)] {
      if (auto live = weak.lock()) {
        recordAdvert(j, *live, event, details);
        deliver(*live);
      }
    });
  }

  void load(const std::shared_ptr<AdState>& ad) {
    ++loadCount;
    record(*ad, "load");
    // A repeated call is counted and journaled but does not restart the countdown. An advert
    // waiting under None is caught here too: changing the mode afterwards does not get it loaded.
    if (ad->phase == Phase::Loading || ad->phase == Phase::Showing) return;
    ad->phase = Phase::Loading;
    ad->loadFails = mode == FakeAdMode::Fail;
    ad->framesLeft = mode == FakeAdMode::None ? -1 : kFakeAdLoadFrames;
    if (ad->framesLeft >= 0) ++ticking;
  }

  void show(const std::shared_ptr<AdState>& ad) {
    ++showCount;
    record(*ad, "show");
    if (ad->phase != Phase::Loaded) {
      if (ad->rewardedKind) {
        post(ad, "failedToShow", {{"error", "The advert is not loaded"}}, [](AdState& s) {
          auto& failed = s.rewardedEvents.failedToShow;
          if (failed) failed({"The advert is not loaded"});
        });
      }
      return;
    }
    ad->phase = Phase::Showing;
    // Only the mode at this moment matters: an advert loaded under Fill and shown under Fail or
    // None still plays to the end.
    ad->watchedToEnd = mode != FakeAdMode::Skip;
    ad->framesLeft = ad->watchedToEnd ? kFakeAdWatchFrames : kFakeAdSkipFrames;
    ++ticking;
    post(ad, "opened", nlohmann::json::object(), [](AdState& s) {
      auto& opened = s.rewardedKind ? s.rewardedEvents.opened : s.interstitialEvents.opened;
      if (opened) opened();
    });
  }

  void finishLoad(const std::shared_ptr<AdState>& ad) {
    if (ad->loadFails) {
      ad->phase = Phase::Idle;
      post(ad, "failedToLoad", {{"error", kNoFill}}, [](AdState& s) {
        AdError error{kNoFill};
        auto& failed =
            s.rewardedKind ? s.rewardedEvents.failedToLoad : s.interstitialEvents.failedToLoad;
        if (failed) failed(error);
      });
      return;
    }
    ad->phase = Phase::Loaded;
    post(ad, "loaded", nlohmann::json::object(), [](AdState& s) {
      auto& loaded = s.rewardedKind ? s.rewardedEvents.loaded : s.interstitialEvents.loaded;
      if (loaded) loaded();
    });
  }

  void finishShow(const std::shared_ptr<AdState>& ad) {
    ad->phase = Phase::Idle;
    if (ad->rewardedKind && ad->watchedToEnd) {
      // The reward is copied when the video ends, so setReward cannot alter an event already
      // queued. Posted before closed, so that the game learns of the payment first.
      post(ad, "rewarded", {{"amount", reward.amount}, {"type", reward.type}},
           [reward = reward](AdState& s) {
             if (s.rewardedEvents.rewarded) s.rewardedEvents.rewarded(reward);
           });
    }
    post(ad, "closed", nlohmann::json::object(), [](AdState& s) {
      auto& closed = s.rewardedKind ? s.rewardedEvents.closed : s.interstitialEvents.closed;
      if (closed) closed();
    });
  }

  void advanceFrame() {
    // Most frames of a level nothing loads or shows: nothing to count down.
    if (ticking == 0) return;
    std::erase_if(adverts, [](const std::weak_ptr<AdState>& w) { return w.expired(); });
    // The count is rebuilt from the adverts themselves, since one destroyed during its countdown
    // never took itself off it: with one of two loading adverts dropped, ticking goes from 2 to 1
    // here.
    ticking = 0;
    // Handlers must not run inside this loop: one that creates an advert would grow the vector
    // being walked. Finishing therefore only posts, and lock() finds every advert the purge above
    // has kept.
    for (const auto& weak : adverts) {
      auto ad = weak.lock();
      if (ad->phase != Phase::Loading && ad->phase != Phase::Showing) continue;
      if (ad->framesLeft < 0) continue;
      // A load asked for in frame F with 10 frames left goes to 9 in frame F + 1 and reaches 0,
      // and so finishes, in F + 10.
      if (--ad->framesLeft > 0) {
        ++ticking;
        continue;
      }
      if (ad->phase == Phase::Loading) {
        finishLoad(ad);
      } else {
        finishShow(ad);
      }
    }
  }
};

namespace {

class FakeRewardedAd : public RewardedAd {
 public:
  FakeRewardedAd(std::shared_ptr<FakeAdvertNetwork::Shared> network, std::shared_ptr<AdState> ad)
      : network_(std::move(network)), ad_(std::move(ad)) {}
  void setEvents(RewardedAdEvents events) override { ad_->rewardedEvents = std::move(events); }
  void load() override { network_->load(ad_); }
  bool isLoaded() const override { return ad_->phase == Phase::Loaded; }
  void show() override { network_->show(ad_); }

 private:
  std::shared_ptr<FakeAdvertNetwork::Shared> network_;
  std::shared_ptr<AdState> ad_;
};

class FakeInterstitial : public InterstitialAd {
 public:
  FakeInterstitial(std::shared_ptr<FakeAdvertNetwork::Shared> network, std::shared_ptr<AdState> ad)
      : network_(std::move(network)), ad_(std::move(ad)) {}
  void setEvents(InterstitialEvents events) override {
    ad_->interstitialEvents = std::move(events);
  }
  void load() override { network_->load(ad_); }
  bool isLoaded() const override { return ad_->phase == Phase::Loaded; }
  void show() override { network_->show(ad_); }

 private:
  std::shared_ptr<FakeAdvertNetwork::Shared> network_;
  std::shared_ptr<AdState> ad_;
};

}  // namespace

FakeAdvertNetwork::FakeAdvertNetwork(MainThreadQueue& queue)
    : shared_(std::make_shared<Shared>(queue)) {}

FakeAdvertNetwork::~FakeAdvertNetwork() = default;

void FakeAdvertNetwork::initialize() {
  ++shared_->initializeCount;
  journal(shared_->journal, "adverts", "initialize");
}

std::unique_ptr<RewardedAd> FakeAdvertNetwork::createRewardedAd(std::string_view unitId) {
  shared_->rewardedUnits.emplace_back(unitId);
  auto ad = std::make_shared<AdState>();
  ad->rewardedKind = true;
  ad->unit = unitId;
  // Kept as a weak pointer: the returned handle is the lasting owner, so dropping it ends the
  // advert.
  shared_->adverts.push_back(ad);
  return std::make_unique<FakeRewardedAd>(shared_, std::move(ad));
}

std::unique_ptr<InterstitialAd> FakeAdvertNetwork::createInterstitial(std::string_view unitId) {
  shared_->interstitialUnits.emplace_back(unitId);
  auto ad = std::make_shared<AdState>();
  ad->unit = unitId;
  shared_->adverts.push_back(ad);
  return std::make_unique<FakeInterstitial>(shared_, std::move(ad));
}

void FakeAdvertNetwork::advanceFrame() { shared_->advanceFrame(); }
void FakeAdvertNetwork::setMode(FakeAdMode mode) { shared_->mode = mode; }
FakeAdMode FakeAdvertNetwork::mode() const { return shared_->mode; }
void FakeAdvertNetwork::setJournal(ServiceJournal* journal) { shared_->journal = journal; }
void FakeAdvertNetwork::setReward(AdReward reward) { shared_->reward = std::move(reward); }
int FakeAdvertNetwork::initializeCount() const { return shared_->initializeCount; }
const std::vector<std::string>& FakeAdvertNetwork::rewardedUnits() const {
  return shared_->rewardedUnits;
}
const std::vector<std::string>& FakeAdvertNetwork::interstitialUnits() const {
  return shared_->interstitialUnits;
}
int FakeAdvertNetwork::loadCount() const { return shared_->loadCount; }
int FakeAdvertNetwork::showCount() const { return shared_->showCount; }
int FakeAdvertNetwork::liveAdverts() const {
  // Expired entries can still be listed, because the purge runs only in frames that have something
  // to count down.
  return static_cast<int>(std::count_if(shared_->adverts.begin(), shared_->adverts.end(),
                                        [](const auto& w) { return !w.expired(); }));
}

}  // namespace orbitrek
