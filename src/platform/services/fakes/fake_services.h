#pragma once
// A Services with every fake installed, for tests and orbitrek-sim, and typed
// access to each fake for scripting it and reading what the game asked.

#include "platform/log.h"
#include "platform/services/fakes/fake_advert_network.h"
#include "platform/services/fakes/fake_analytics.h"
#include "platform/services/fakes/fake_app_facts.h"
#include "platform/services/fakes/fake_game_services.h"
#include "platform/services/fakes/fake_screen_capture.h"
#include "platform/services/fakes/fake_share_sheet.h"
#include "platform/services/fakes/fake_url_opener.h"
#include "platform/services/fakes/fake_video_advert_network.h"
#include "platform/services/fakes/service_journal.h"
#include "platform/services/services.h"

namespace orbitrek {

class FakeServices {
 public:
  explicit FakeServices(Log& log);

  Services& services() { return services_; }
  void advanceFrame() { services_.advanceFrame(); }

  FakeAdvertNetwork& adverts() { return *adverts_; }
  FakeVideoAdvertNetwork& videoAdverts() { return *videoAdverts_; }
  FakeGameServices& gameServices() { return *gameServices_; }
  FakeAnalytics& analytics() { return *analytics_; }
  FakeShareSheet& shareSheet() { return *shareSheet_; }
  FakeUrlOpener& urlOpener() { return *urlOpener_; }
  FakeScreenCapture& screenCapture() { return *screenCapture_; }
  FakeAppFacts& appFacts() { return *appFacts_; }
  // What the game asked of every fake, in order.
  ServiceJournal& journal() { return journal_; }
  const ServiceJournal& journal() const { return journal_; }

 private:
  // Declared first so that it outlives the fakes that write to it.
  ServiceJournal journal_;
  Services services_;
  // Owned by services_; valid as long as nobody installs another.
  FakeAdvertNetwork* adverts_;
  FakeVideoAdvertNetwork* videoAdverts_;
  FakeGameServices* gameServices_;
  FakeAnalytics* analytics_;
  FakeShareSheet* shareSheet_;
  FakeUrlOpener* urlOpener_;
  FakeScreenCapture* screenCapture_;
  FakeAppFacts* appFacts_;
};

}  // namespace orbitrek
