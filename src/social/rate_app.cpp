#include "social/rate_app.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/services/services.h"
#include "platform/ui.h"
#include "progress/counters.h"
#include "progress/keys.h"

namespace orbitrek {

void RateApp::start() {
  Services& services = engine().services();
  std::string applicationId = services.appFacts().applicationId();
  // Without this game's id a link would lead to the store's empty details
  // page; leaving the address empty makes Rate warn instead.
  url = applicationId.empty() ? std::string() : services.config().storeLink(applicationId);
}

void RateApp::Rate() {
  if (url.empty()) {
    engine().log().write("Unable to open URL, invalid OS");
    return;
  }
  SettingsStore& store = engine().store();
  if (store.getInt(keys::kBewertet) == 0) {
    addToStoredCounter(store, keys::kDiamanten, kBonusDiamanten);
  }
  store.setInt(keys::kBewertet, keys::kFlagSet);
  engine().services().urlOpener().open(url);
  if (auto* button = gameObject().get<Button>()) button->interactable = false;
}

}  // namespace orbitrek
