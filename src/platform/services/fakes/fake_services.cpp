/*
 * Fills the eight slots of one Services with fakes and keeps a raw pointer to each, so a test can
 * script them while Services owns them. The network-like fakes get the queue of services_, which
 * runs what they post when a frame advances. Seven fakes then share one journal, which puts their
 * entries in a single order; analytics gets none.
 */
#include "platform/services/fakes/fake_services.h"

#include <memory>

namespace orbitrek {
namespace {

// Installs a new T and returns it, still owned by Services.
template <class T, class Setter, class... Args>
T* install(Services& services, Setter set, Args&&... args) {
  auto service = std::make_unique<T>(std::forward<Args>(args)...);
  // Read before the move: afterwards service is null and the setter's slot owns the object.
  T* raw = service.get();
  (services.*set)(std::move(service));
  return raw;
}

}  // namespace

FakeServices::FakeServices(Log& log) : services_(log) {
  MainThreadQueue& queue = services_.mainThread();
  adverts_ = install<FakeAdvertNetwork>(services_, &Services::setAdverts, queue);
  videoAdverts_ = install<FakeVideoAdvertNetwork>(services_, &Services::setVideoAdverts, queue);
  gameServices_ = install<FakeGameServices>(services_, &Services::setGameServices, queue);
  analytics_ = install<FakeAnalytics>(services_, &Services::setAnalytics);
  shareSheet_ = install<FakeShareSheet>(services_, &Services::setShareSheet);
  urlOpener_ = install<FakeUrlOpener>(services_, &Services::setUrlOpener, log);
  screenCapture_ = install<FakeScreenCapture>(services_, &Services::setScreenCapture);
  appFacts_ = install<FakeAppFacts>(services_, &Services::setAppFacts);
  adverts_->setJournal(&journal_);
  videoAdverts_->setJournal(&journal_);
  gameServices_->setJournal(&journal_);
  shareSheet_->setJournal(&journal_);
  urlOpener_->setJournal(&journal_);
  screenCapture_->setJournal(&journal_);
  appFacts_->setJournal(&journal_);
}

}  // namespace orbitrek
