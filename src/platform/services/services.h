#pragma once
// The service locator: the one place game classes reach the outside services
// through. Every accessor returns a working service; one that was never
// installed is a stand-in that does nothing and logs the call
// (noop_services.h). Services owns the installed implementations and the
// queue that brings their callbacks onto the game thread.
//
// The engine calls advanceFrame once at the start of every frame, before
// input and game code: frame-driven services (the fakes) move on one frame,
// then every callback posted since the last frame runs, in the order posted.
//
// An implementation that calls back from its own thread posts to
// mainThread(); its posted tasks must capture the callbacks and values they
// deliver, not the implementation itself, which may be replaced.

#include <memory>
#include <vector>

#include "platform/log.h"
#include "platform/services/advert_network.h"
#include "platform/services/analytics.h"
#include "platform/services/app_facts.h"
#include "platform/services/config.h"
#include "platform/services/frame_driven.h"
#include "platform/services/game_services.h"
#include "platform/services/main_thread_queue.h"
#include "platform/services/screen_capture.h"
#include "platform/services/share_sheet.h"
#include "platform/services/url_opener.h"
#include "platform/services/video_advert_network.h"

namespace orbitrek {

class Services {
 public:
  // Starts with every service missing and the built-in configuration.
  explicit Services(Log& log);
  ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  AdvertNetwork& adverts() { return *adverts_; }
  VideoAdvertNetwork& videoAdverts() { return *videoAdverts_; }
  GameServices& gameServices() { return *gameServices_; }
  Analytics& analytics() { return *analytics_; }
  ShareSheet& shareSheet() { return *shareSheet_; }
  UrlOpener& urlOpener() { return *urlOpener_; }
  ScreenCapture& screenCapture() { return *screenCapture_; }
  AppFacts& appFacts() { return *appFacts_; }
  const Config& config() const { return config_; }
  MainThreadQueue& mainThread() { return queue_; }
  Log& log() { return log_; }

  // Installing nullptr puts the missing-service stand-in back.
  void setAdverts(std::unique_ptr<AdvertNetwork> service);
  void setVideoAdverts(std::unique_ptr<VideoAdvertNetwork> service);
  void setGameServices(std::unique_ptr<GameServices> service);
  void setAnalytics(std::unique_ptr<Analytics> service);
  void setShareSheet(std::unique_ptr<ShareSheet> service);
  void setUrlOpener(std::unique_ptr<UrlOpener> service);
  void setScreenCapture(std::unique_ptr<ScreenCapture> service);
  void setAppFacts(std::unique_ptr<AppFacts> service);
  void setConfig(Config config) { config_ = std::move(config); }
  // Hands the installed game services to the caller (to be wrapped and
  // installed again) and puts the missing-service stand-in in their place.
  std::unique_ptr<GameServices> takeGameServices();
  // The same for analytics (a flight only to be watched reports nothing).
  std::unique_ptr<Analytics> takeAnalytics();

  void advanceFrame();

 private:
  template <class T, class Missing>
  void install(std::unique_ptr<T>& slot, std::unique_ptr<T> service);
  void findFrameDriven();

  Log& log_;
  Config config_;
  // Declared before the services so that it outlives them: an
  // implementation may post while it shuts down.
  MainThreadQueue queue_;
  std::unique_ptr<AdvertNetwork> adverts_;
  std::unique_ptr<VideoAdvertNetwork> videoAdverts_;
  std::unique_ptr<GameServices> gameServices_;
  std::unique_ptr<Analytics> analytics_;
  std::unique_ptr<ShareSheet> shareSheet_;
  std::unique_ptr<UrlOpener> urlOpener_;
  std::unique_ptr<ScreenCapture> screenCapture_;
  std::unique_ptr<AppFacts> appFacts_;
  std::vector<FrameDriven*> frameDriven_;
};

}  // namespace orbitrek
