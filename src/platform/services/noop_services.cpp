#include "platform/services/noop_services.h"

#include <memory>
#include <string>

#include "platform/services/web_address.h"

namespace orbitrek {
namespace {

std::string inQuotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

// A missing network's advert: every load fails, later, as a real network's
// failed request would. Events for an advert already destroyed are dropped.
template <class Events>
class FailingAd {
 public:
  // The kind starts each log text, as in "No advert network: interstitial load failed". The events
  // object exists from the start, so load may come before setEvents.
  FailingAd(MissingServiceLog log, MainThreadQueue& queue, std::string kind)
      : log_(log), queue_(queue), kind_(std::move(kind)), events_(std::make_shared<Events>()) {}

  // Replaces the handlers inside the shared object, not the object itself, so a load already
  // posted reports to the new ones.
  void setEvents(Events events) { *events_ = std::move(events); }
  void load() {
    log_.action(kind_ + " load failed");
    queue_.post([weak = std::weak_ptr<Events>(events_)] {
      // The lock also keeps the handlers alive while one of them runs, even if it destroys the
      // advert.
      auto events = weak.lock();
      if (events && events->failedToLoad) events->failedToLoad(AdError{"No advert network"});
    });
  }
  bool isLoaded() const {
    // The set of lines already written belongs to this advert's copy of the log, so each advert
    // writes this line once for itself.
    log_.once(kind_ + " isLoaded answered false");
    return false;
  }
  void show() { log_.action(kind_ + " show ignored"); }

 private:
  MissingServiceLog log_;  // a copy: the advert may outlive its network
  MainThreadQueue& queue_;
  std::string kind_;
  std::shared_ptr<Events> events_;
};

// Holds a FailingAd and passes each call on, because rewarded adverts and interstitials have
// separate interfaces with their own event types.
class NoRewardedAd : public RewardedAd {
 public:
  NoRewardedAd(const MissingServiceLog& log, MainThreadQueue& queue)
      : ad_(log, queue, "rewarded advert") {}
  void setEvents(RewardedAdEvents events) override { ad_.setEvents(std::move(events)); }
  void load() override { ad_.load(); }
  bool isLoaded() const override { return ad_.isLoaded(); }
  void show() override { ad_.show(); }

 private:
  FailingAd<RewardedAdEvents> ad_;
};

class NoInterstitial : public InterstitialAd {
 public:
  NoInterstitial(const MissingServiceLog& log, MainThreadQueue& queue)
      : ad_(log, queue, "interstitial") {}
  void setEvents(InterstitialEvents events) override { ad_.setEvents(std::move(events)); }
  void load() override { ad_.load(); }
  bool isLoaded() const override { return ad_.isLoaded(); }
  void show() override { ad_.show(); }

 private:
  FailingAd<InterstitialEvents> ad_;
};

}  // namespace

void MissingServiceLog::action(std::string_view what) const {
  log_.write(service_ + ": " + std::string(what));
}

void MissingServiceLog::once(std::string_view what) const {
  // The text itself is the key: one that contained a changing value would be written again for
  // each new value.
  if (logged_.contains(what)) return;
  logged_.emplace(what);
  log_.write(service_ + ": " + std::string(what) + " (logged once)");
}

// --- advert networks ---

void NoAdvertNetwork::initialize() { log_.action("initialize ignored"); }

// The unit id is ignored. The advert copies log_ but only refers to the queue, so the queue must
// outlive it.
std::unique_ptr<RewardedAd> NoAdvertNetwork::createRewardedAd(std::string_view) {
  return std::make_unique<NoRewardedAd>(log_, queue_);
}

std::unique_ptr<InterstitialAd> NoAdvertNetwork::createInterstitial(std::string_view) {
  return std::make_unique<NoInterstitial>(log_, queue_);
}

bool NoVideoAdvertNetwork::isSupported() const {
  log_.once("isSupported answered false");
  return false;
}

void NoVideoAdvertNetwork::initialize(std::string_view, bool) { log_.action("initialize ignored"); }

bool NoVideoAdvertNetwork::isReady(std::string_view) const {
  log_.once("isReady answered false");
  return false;
}

void NoVideoAdvertNetwork::show(std::string_view placementId, FinishHandler onFinish) {
  log_.action("show " + inQuotes(placementId) + " failed");
  // Calling onFinish directly would run game code before show returns. An empty handler is allowed
  // and is skipped when the task runs.
  queue_.post([onFinish = std::move(onFinish)] {
    if (onFinish) onFinish(VideoResult::Failed);
  });
}

// --- game services ---

void NoGameServices::signIn(SignInCompletion completion) {
  log_.action("signIn failed");
  queue_.post([completion = std::move(completion)] {
    if (completion) completion(false);
  });
}

bool NoGameServices::isSignedIn() const {
  log_.once("isSignedIn answered false");
  return false;
}

void NoGameServices::submitScore(int64_t score, std::string_view board,
                                 SubmitCompletion completion) {
  // A score of 1200 for Earth gives: No game services: submitScore 1200 to "Earth" failed.
  log_.action("submitScore " + std::to_string(score) + " to " + inQuotes(board) + " failed");
  queue_.post([completion = std::move(completion)] {
    // Agrees with isSignedIn, which answers false on every call.
    if (completion) completion(false, GameServicesError::NotSignedIn);
  });
}

void NoGameServices::showLeaderboard(std::string_view board) {
  log_.action("showLeaderboard " + inQuotes(board) + " ignored");
}

// --- analytics ---

void NoAnalytics::customEvent(std::string_view name, const AnalyticsData&) {
  log_.action("event " + inQuotes(name) + " dropped");
}
// Only the level name reaches the log; the build index and the data are ignored.
void NoAnalytics::levelStart(std::string_view levelName, int, const AnalyticsData&) {
  log_.action("level start " + inQuotes(levelName) + " dropped");
}
void NoAnalytics::levelComplete(std::string_view levelName, int, const AnalyticsData&) {
  log_.action("level complete " + inQuotes(levelName) + " dropped");
}
void NoAnalytics::tutorialStart(std::string_view) { log_.action("tutorial start dropped"); }
void NoAnalytics::tutorialStep(int stepIndex, std::string_view) {
  log_.action("tutorial step " + std::to_string(stepIndex) + " dropped");
}
void NoAnalytics::tutorialComplete(std::string_view) { log_.action("tutorial complete dropped"); }
void NoAnalytics::firstInteraction(std::string_view) { log_.action("first interaction dropped"); }

// --- the rest ---

void NoShareSheet::share(std::string_view, std::string_view) { log_.action("share ignored"); }

void NoUrlOpener::openWebAddress(std::string_view url) {
  // The log gets what addressForLog returns, not the address as it was passed in.
  log_.action(inQuotes(addressForLog(url)) + " not opened");
}

void NoScreenCapture::captureScreen(const std::string&, int) {
  // The text leaves out the path: with it, each numbered file would count as a new line and be
  // written.
  log_.once("screenshots not captured");  // asked for every frame of a recording
}

bool NoScreenCapture::directoryExists(const std::string&) const {
  log_.once("directoryExists answered false");
  return false;
}

bool NoScreenCapture::createDirectory(const std::string& path) {
  log_.action("directory " + inQuotes(path) + " not created");
  return false;
}

std::string NoAppFacts::systemLanguage() const {
  log_.once("systemLanguage answered \"en\"");
  return "en";
}

std::string NoAppFacts::versionString() const {
  log_.once("versionString answered \"\"");
  return "";
}

std::string NoAppFacts::applicationId() const {
  log_.once("applicationId answered \"\"");
  return "";
}

void NoAppFacts::requestQuit() {
  log_.action("quit requested");
  // Nothing here clears the flag, so quitRequested stays true for the rest of this object's life.
  quit_ = true;
}

}  // namespace orbitrek
