/*
 * Plays a rewarded video and pays for it once the network reports the result. start fills in the
 * ids and hooks up the button, update mirrors the network's readiness onto it, and ShowAd hands
 * over a callback that reaches the engine only, not the component.
 */
#include "ads/werbung.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/services/services.h"
#include "platform/ui.h"
#include "progress/counters.h"
#include "progress/keys.h"
#include "progress/messages.h"
#include "progress/tags.h"

namespace orbitrek {

void Werbung::start() {
  Services& services = engine().services();
  // Ids set by the scene win; the configuration fills only empty ones.
  if (placementId.empty()) placementId = services.config().videoPlacementId;
  if (gameId.empty()) gameId = services.config().videoGameId;

  adButton = gameObject().get<Button>();
  if (adButton) adButton->onClick.push_back({gameObject().path(), "ShowAd", {}});

  VideoAdvertNetwork& network = services.videoAdverts();
  if (network.isSupported()) network.initialize(gameId, /*testMode=*/true);
}

void Werbung::update() {
  if (adButton) adButton->interactable = engine().services().videoAdverts().isReady(placementId);
}

void Werbung::ShowAd() {
  VideoAdvertNetwork& network = engine().services().videoAdverts();
  // Checked here as well because ShowAd can be called without the button, whose enabled state
  // would otherwise be the only guard.
  if (!network.isReady(placementId)) return;  // nothing to show, nothing paid
  network.show(placementId,
               [&engine = engine()](VideoResult result) { HandleShowResult(engine, result); });
}

void Werbung::HandleShowResult(Engine& engine, VideoResult result) {
  switch (result) {
    case VideoResult::Failed: engine.log().write("Video failed to show"); return;
    case VideoResult::Skipped:
      engine.log().write("The player skipped the video - DO NOT REWARD!");
      return;
    case VideoResult::Finished: break;
  }
  SettingsStore& store = engine.store();
  // Stored before the menu is told, so a label refreshed from the store finds the new balance.
  addToStoredCounter(store, keys::kDiamanten, kDiamondsPerVideo);
  // In the menus ("Leben" 0 outside a run) the diamond label shows the new
  // balance; a scene without the menu controller has nothing to refresh.
  if (store.getInt(keys::kLeben) != 0 || !engine.hasScene()) return;
  if (GameObject* menu = engine.scene().findWithTag(tags::kMenue2)) {
    engine.send(*menu, messages::kUpdateDiamanten);
  }
}

}  // namespace orbitrek
