#include "flight/tutorial.h"

#include <string>

#include "flight/player.h"
#include "flight/scene_lookup.h"
#include "platform/engine.h"
#include "progress/keys.h"
#include "progress/scenes.h"
#include "progress/tags.h"

namespace orbitrek {

namespace {

constexpr const char* kWho = "Tutorial";
constexpr int kInstructionPanels = 6;
constexpr int kLastTask = 5;
// What the tutorial leaves the player with: lander 1, one shield, one turbo.
constexpr int kLanderAfterTutorial = 1;
constexpr int kStockAfterTutorial = 1;

}  // namespace

void Tutorial::CloseAnleitung() {
  GameObject* lander = scene().findWithTag(tags::kPlayer);
  Player* player = lander ? lander->get<Player>() : nullptr;
  if (!player) {
    engine().log().write("Tutorial: no Player tagged \"Player\" to close the instructions for");
    return;
  }
  // One pickup can open two panels (the last coin of task 1 opens task 2's
  // and task 3's); one close clears them all.
  GameObject* instructions = scene().findIncludingHidden("Anleitungen");
  if (!instructions) engine().log().write("Tutorial: the scene has no object \"Anleitungen\"");
  for (int i = 0; i < kInstructionPanels && instructions; ++i)
    setActive(instructions->findChild("PanelAnleitung" + std::to_string(i)), false);
  player->stop = false;
  engine().time().timeScale = 1;
  if (player->aufgabe != kLastTask) return;

  SettingsStore& store = engine().store();
  store.setInt(keys::kLander, kLanderAfterTutorial);
  store.setInt(keys::kSchilder, kStockAfterTutorial);
  store.setInt(keys::kTurbos, kStockAfterTutorial);
  // The lander saves its stock when the scene ends; it must save the same.
  player->schilder = kStockAfterTutorial;
  player->turbos = kStockAfterTutorial;
  engine().loadScene(kMainMenuScene);
}

}  // namespace orbitrek
