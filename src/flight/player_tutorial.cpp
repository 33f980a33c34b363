// The tutorial's tasks: each switches the one-line task text, points arrows
// and fingers at what matters, reports its step and opens its instruction
// panel, which holds the game at 1 % speed until the player closes it
// (Tutorial::CloseAnleitung).

#include <array>
#include <string>
#include <vector>

#include "flight/player.h"
#include "flight/scene_lookup.h"
#include "platform/engine.h"
#include "platform/services/services.h"
#include "progress/keys.h"
#include "progress/text_keys.h"

namespace orbitrek {

namespace {

constexpr const char* kWho = "Player";
constexpr const char* kTutorialId = "0";
// While an instruction panel is open the game barely moves.
constexpr float kInstructionTimeScale = 0.01f;
constexpr int kLastTask = 5;
// From task 3 on a replayed tutorial starts with the second pass.
constexpr int kStoreNextTaskAfter = 3;
constexpr int kSecondPassTask = 4;

// The panels' texts are the scene's (keys on its labels); the task line is
// written here, by key "tutorial.task" + task.
struct Task {
  bool hasLine;  // false: the task line stays as it is
  std::vector<const char*> shown;
  std::vector<const char*> hidden;
};

// Objects are given by name, or by a path starting at their parent.
const std::array<Task, 6>& tasks() {
  static const std::array<Task, 6> table = {{
      {true,
       {},
       {"Tutorial/ImagePfeilCoinAnzahl", "Sammeln/Coin1", "Sammeln/Coin2/Pfeil2",
        "Sammeln/Coin3/Pfeil3", "PfeilLanden"}},
      {true,
       {"Sammeln/Coin2/Pfeil2", "Sammeln/Coin3/Pfeil3"},
       {"ImagePfeilLinks", "PfeilStarten", "ImageFinger1"}},
      {true, {"Tutorial/ImagePfeilCoinAnzahl"}, {"ImagePfeilRechts", "ImageFinger2"}},
      {true, {"Sammeln/PfeilLanden"}, {"Tutorial/ImagePfeilCoinAnzahl"}},
      {true,
       {},
       {"ImageFinger1", "ImageFinger2", "Tutorial/ImagePfeilCoinAnzahl", "Sammeln/Coin1/Pfeil1",
        "Sammeln/Coin2/Pfeil2", "Sammeln/Coin3/Pfeil3", "PfeilLanden", "ImagePfeilLinks",
        "ImagePfeilRechts", "PanelHilfe", "PfeilStarten"}},
      {false, {}, {}},
  }};
  return table;
}

}  // namespace

void Player::SetAufgabe(int nr) {
  aufgabe = nr;
  if (nr < 0 || nr > kLastTask) return;
  const Task& task = tasks()[static_cast<size_t>(nr)];
  const Scene& s = scene();

  if (task.hasLine)
    setTextKey(lookUp(s, "TextAufgabe", kWho),
               std::string(text_keys::kTutorialTaskPrefix) + std::to_string(nr), engine().texts());
  GameObject* instructions = lookUp(s, "Anleitungen", kWho);
  const std::string panelName = "PanelAnleitung" + std::to_string(nr);
  for (const char* path : task.shown) setActive(lookUp(s, path, kWho), true);
  for (const char* path : task.hidden) setActive(lookUp(s, path, kWho), false);

  Analytics& analytics = engine().services().analytics();
  if (nr == 0)
    analytics.tutorialStart(kTutorialId);
  else if (nr == kLastTask)
    analytics.tutorialComplete(kTutorialId);
  else
    analytics.tutorialStep(nr, kTutorialId);

  if (nr == kStoreNextTaskAfter) engine().store().setInt(keys::kAufgabe, kSecondPassTask);
  // The game waits, slowed, until the player closes the instruction. A
  // scene without that panel has nothing to close: it must not wait for ever.
  GameObject* instruction = lookUpBelow(instructions, panelName, kWho);
  if (!instruction) return;
  setActive(instruction, true);
  stop = true;
  engine().time().timeScale = kInstructionTimeScale;
}

}  // namespace orbitrek
