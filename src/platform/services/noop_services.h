#pragma once
// What Services hands out for a service nobody installed: it does nothing,
// writes one log line per action ("No game services: showLeaderboard
// \"Earth\" ignored") and answers every question with "no". Questions the
// game asks every frame (is an advert ready?) are logged only the first time,
// so a missing network does not flood the log. Completions and advert events
// still come, later on the game thread, as the failures they are: a game
// class never waits for a call back that cannot come.

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/log.h"
#include "platform/services/advert_network.h"
#include "platform/services/analytics.h"
#include "platform/services/app_facts.h"
#include "platform/services/game_services.h"
#include "platform/services/main_thread_queue.h"
#include "platform/services/screen_capture.h"
#include "platform/services/share_sheet.h"
#include "platform/services/url_opener.h"
#include "platform/services/video_advert_network.h"

namespace orbitrek {

// Writes the missing service's lines.
class MissingServiceLog {
 public:
  MissingServiceLog(Log& log, std::string service) : log_(log), service_(std::move(service)) {}
  void action(std::string_view what) const;
  // For what the game may do every frame: each distinct line once.
  void once(std::string_view what) const;

 private:
  Log& log_;
  std::string service_;
  mutable std::set<std::string, std::less<>> logged_;
};

class NoAdvertNetwork : public AdvertNetwork {
 public:
  NoAdvertNetwork(Log& log, MainThreadQueue& queue)
      : log_(log, "No advert network"), queue_(queue) {}
  void initialize() override;
  std::unique_ptr<RewardedAd> createRewardedAd(std::string_view unitId) override;
  std::unique_ptr<InterstitialAd> createInterstitial(std::string_view unitId) override;

 private:
  MissingServiceLog log_;
  MainThreadQueue& queue_;
};

class NoVideoAdvertNetwork : public VideoAdvertNetwork {
 public:
  NoVideoAdvertNetwork(Log& log, MainThreadQueue& queue)
      : log_(log, "No video advert network"), queue_(queue) {}
  bool isSupported() const override;
  void initialize(std::string_view gameId, bool testMode) override;
  bool isReady(std::string_view placementId) const override;
  void show(std::string_view placementId, FinishHandler onFinish) override;

 private:
  MissingServiceLog log_;
  MainThreadQueue& queue_;
};

class NoGameServices : public GameServices {
 public:
  NoGameServices(Log& log, MainThreadQueue& queue) : log_(log, "No game services"), queue_(queue) {}
  void signIn(SignInCompletion completion) override;
  bool isSignedIn() const override;
  void submitScore(int64_t score, std::string_view board, SubmitCompletion completion) override;
  void showLeaderboard(std::string_view board) override;

 private:
  MissingServiceLog log_;
  MainThreadQueue& queue_;
};

class NoAnalytics : public Analytics {
 public:
  explicit NoAnalytics(Log& log) : log_(log, "No analytics") {}
  void customEvent(std::string_view name, const AnalyticsData& data = {}) override;
  void levelStart(std::string_view levelName, int buildIndex,
                  const AnalyticsData& data = {}) override;
  void levelComplete(std::string_view levelName, int buildIndex,
                     const AnalyticsData& data = {}) override;
  void tutorialStart(std::string_view tutorialId) override;
  void tutorialStep(int stepIndex, std::string_view tutorialId) override;
  void tutorialComplete(std::string_view tutorialId) override;
  void firstInteraction(std::string_view actionId) override;

 private:
  MissingServiceLog log_;
};

class NoShareSheet : public ShareSheet {
 public:
  explicit NoShareSheet(Log& log) : log_(log, "No share sheet") {}
  void share(std::string_view title, std::string_view text) override;

 private:
  MissingServiceLog log_;
};

class NoUrlOpener : public UrlOpener {
 public:
  explicit NoUrlOpener(Log& log) : UrlOpener(log), log_(log, "No URL opener") {}

 private:
  void openWebAddress(std::string_view url) override;
  MissingServiceLog log_;
};

class NoScreenCapture : public ScreenCapture {
 public:
  explicit NoScreenCapture(Log& log) : log_(log, "No screen capture") {}
  void captureScreen(const std::string& path, int sizeMultiplier) override;
  bool directoryExists(const std::string& path) const override;
  bool createDirectory(const std::string& path) override;

 private:
  MissingServiceLog log_;
};

// English, no version, no application id. A quit request is remembered, so
// the engine still ends the program.
class NoAppFacts : public AppFacts {
 public:
  explicit NoAppFacts(Log& log) : log_(log, "No app facts") {}
  std::string systemLanguage() const override;
  std::string versionString() const override;
  std::string applicationId() const override;
  void requestQuit() override;
  bool quitRequested() const override { return quit_; }

 private:
  MissingServiceLog log_;
  bool quit_ = false;
};

}  // namespace orbitrek
