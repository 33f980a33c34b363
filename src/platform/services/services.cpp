#include "platform/services/services.h"

#include <exception>
#include <string>

#include "platform/services/noop_services.h"

namespace orbitrek {
namespace {

// Each stand-in is built from what it needs of the log and the queue.
template <class Missing>
std::unique_ptr<Missing> makeMissing(Log& log, MainThreadQueue& queue) {
  // Chosen at compile time: NoAdvertNetwork takes the queue for its late callbacks, while
  // NoShareSheet takes the log alone.
  if constexpr (std::is_constructible_v<Missing, Log&, MainThreadQueue&>) {
    return std::make_unique<Missing>(log, queue);
  } else {
    return std::make_unique<Missing>(log);
  }
}

}  // namespace

Services::Services(Log& log) : log_(log), config_(Config::defaults()) {
  // Each call rescans all eight slots, so the first scans meet slots that are still null.
  setAdverts(nullptr);
  setVideoAdverts(nullptr);
  setGameServices(nullptr);
  setAnalytics(nullptr);
  setShareSheet(nullptr);
  setUrlOpener(nullptr);
  setScreenCapture(nullptr);
  setAppFacts(nullptr);
}

Services::~Services() = default;

template <class T, class Missing>
void Services::install(std::unique_ptr<T>& slot, std::unique_ptr<T> service) {
  // The assignment destroys the previous service, whose pointer may still be in frameDriven_ until
  // the next line rebuilds it.
  slot = service ? std::move(service) : makeMissing<Missing>(log_, queue_);
  findFrameDriven();
}

void Services::setAdverts(std::unique_ptr<AdvertNetwork> s) {
  install<AdvertNetwork, NoAdvertNetwork>(adverts_, std::move(s));
}
void Services::setVideoAdverts(std::unique_ptr<VideoAdvertNetwork> s) {
  install<VideoAdvertNetwork, NoVideoAdvertNetwork>(videoAdverts_, std::move(s));
}
void Services::setGameServices(std::unique_ptr<GameServices> s) {
  install<GameServices, NoGameServices>(gameServices_, std::move(s));
}
std::unique_ptr<GameServices> Services::takeGameServices() {
  // The move leaves the slot null; the setter refills it, so the accessor never dereferences null,
  // and drops the taken service from the frame list.
  std::unique_ptr<GameServices> taken = std::move(gameServices_);
  setGameServices(nullptr);
  return taken;
}
void Services::setAnalytics(std::unique_ptr<Analytics> s) {
  install<Analytics, NoAnalytics>(analytics_, std::move(s));
}
std::unique_ptr<Analytics> Services::takeAnalytics() {
  std::unique_ptr<Analytics> taken = std::move(analytics_);
  install<Analytics, NoAnalytics>(analytics_, nullptr);
  return taken;
}
void Services::setShareSheet(std::unique_ptr<ShareSheet> s) {
  install<ShareSheet, NoShareSheet>(shareSheet_, std::move(s));
}
void Services::setUrlOpener(std::unique_ptr<UrlOpener> s) {
  install<UrlOpener, NoUrlOpener>(urlOpener_, std::move(s));
}
void Services::setScreenCapture(std::unique_ptr<ScreenCapture> s) {
  install<ScreenCapture, NoScreenCapture>(screenCapture_, std::move(s));
}
void Services::setAppFacts(std::unique_ptr<AppFacts> s) {
  install<AppFacts, NoAppFacts>(appFacts_, std::move(s));
}

void Services::findFrameDriven() {
  frameDriven_.clear();
  auto add = [this](auto& service) {
    // A cast across to an unrelated base; it yields null for an empty slot as well as for a
    // service that does not count frames.
    if (auto* driven = dynamic_cast<FrameDriven*>(service.get())) frameDriven_.push_back(driven);
  };
  add(adverts_);
  add(videoAdverts_);
  add(gameServices_);
  add(analytics_);
  add(shareSheet_);
  add(urlOpener_);
  add(screenCapture_);
  add(appFacts_);
}

void Services::advanceFrame() {
  // Runs before the drain, so a callback posted in this step is delivered in the same frame.
  for (FrameDriven* service : frameDriven_) service->advanceFrame();
  if (queue_.idle()) return;  // nearly every frame: no handler to make
  // The game logic raises no errors of its own; a callback that throws all
  // the same is logged, and the callbacks after it still run.
  queue_.drain([this](std::exception_ptr error) {
    // Rethrowing is the way to get at the exception's type. An exception leaving this handler
    // would also leave drain and lose the rest of the batch.
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      log_.write(std::string("A service callback failed: ") + e.what());
    } catch (...) {
      log_.write("A service callback failed");
    }
  });
}

}  // namespace orbitrek
