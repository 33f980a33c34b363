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

struct Task {
  const char* englishLine;  // null: the task line stays as it is
  const char* germanLine;
  const char* title;
  const char* text1;
  const char* text2;
  const char* text3;  // null: the panel has no third line
  std::vector<const char*> shown;
  std::vector<const char*> hidden;
};

// Objects are given by name, or by a path starting at their parent.
const std::array<Task, 6>& tasks() {
  static const std::array<Task, 6> table = {{
      {"Press left and right to start the lander",
       "Drücke gleichzeitig links und rechts um zu starten", "Tutorial",
       "Hello, my name is Wendel. I will help you to fly the lander. You only need two fingers "
       "to fly left, right and up.",
       "Press with two fingers on the left and right side to fly up.", nullptr, {},
       {"Tutorial/ImagePfeilCoinAnzahl", "Sammeln/Coin1", "Sammeln/Coin2/Pfeil2",
        "Sammeln/Coin3/Pfeil3", "PfeilLanden"}},
      {"Fly right", "Fliege nach rechts", "Left and right",
       "Press the left side to fly to the left and press the right side to fly to the right. In "
       "Settings you can mirrow it.",
       "Fly now to the right.", nullptr, {"Sammeln/Coin2/Pfeil2", "Sammeln/Coin3/Pfeil3"},
       {"ImagePfeilLinks", "PfeilStarten", "ImageFinger1"}},
      {"Collect all coins", "Sammel alle Münzen ein - achte auf die Zeit",
       " Your task is to collect all the coins",
       "All coins must be collected before landing. At the top you can see the number of "
       "missing coins.",
       "You will get a big bonus if you make it in the given time. With the coins you can "
       "upgrade the lander.",
       nullptr, {"Tutorial/ImagePfeilCoinAnzahl"}, {"ImagePfeilRechts", "ImageFinger2"}},
      {"Fly to the target platform", "Lande auf der Zielplattform", "Landing",
       "The better the landing, the more stars you get. Land carefully in the middle of the "
       "target platform.",
       "1. The drop speed must be low.\n2. The drift to the left and right should be close to "
       "zero.\n3. Land in the middle of the platform",
       nullptr, {"Sammeln/PfeilLanden"}, {"Tutorial/ImagePfeilCoinAnzahl"}},
      {"Collect all coins and land", "Alle Münzen sammeln und landen", "Other lander",
       "Test my favorite lander. It is already upgraded.",
       "1. Start\n2. Collect all Coins\n3. Land",
       nullptr, {},
       {"ImageFinger1", "ImageFinger2", "Tutorial/ImagePfeilCoinAnzahl", "Sammeln/Coin1/Pfeil1",
        "Sammeln/Coin2/Pfeil2", "Sammeln/Coin3/Pfeil3", "PfeilLanden", "ImagePfeilLinks",
        "ImagePfeilRechts", "PanelHilfe", "PfeilStarten"}},
      {nullptr, nullptr, "Obstacles and support",
       "Mines, fog, lasers make it hard for you to get to all the coins. The planets have "
       "different levels of difficulty.",
       "Hearts repair the lander. Energy fills the tank. Protective shields protect you from "
       "collisions and mines. Turbos accelerate the lander. ",
       "I wish you a lot of fun with the game, Wendel. ", {}, {}},
  }};
  return table;
}

}  // namespace

void Player::SetAufgabe(int nr) {
  aufgabe = nr;
  if (nr < 0 || nr > kLastTask) return;
  const Task& task = tasks()[static_cast<size_t>(nr)];
  const Scene& s = scene();

  if (task.englishLine)
    setText(lookUp(s, "TextAufgabe", kWho), isNotGerman ? task.englishLine : task.germanLine);
  GameObject* instructions = lookUp(s, "Anleitungen", kWho);
  const std::string panelName = "PanelAnleitung" + std::to_string(nr);
  if (isNotGerman) {
    // In German the panels keep the scene's own texts.
    const std::string panel = panelName + "/Panel/";
    setText(lookUpBelow(instructions, panel + "TextTitel", kWho), task.title);
    setText(lookUpBelow(instructions, panel + "Text1", kWho), task.text1);
    setText(lookUpBelow(instructions, panel + "Text2", kWho), task.text2);
    if (task.text3) setText(lookUpBelow(instructions, panel + "Text3", kWho), task.text3);
    if (nr == 0) {
      setText(lookUp(s, "TextLeben", kWho), "Health");
      setText(lookUp(s, "TextTank", kWho), "Fuel");
    }
  }
  for (const char* path : task.shown) setActive(lookUp(s, path, kWho), true);
  for (const char* path : task.hidden) setActive(lookUp(s, path, kWho), false);

  Analytics& analytics = engine().services().analytics();
  if (nr == 0) analytics.tutorialStart(kTutorialId);
  else if (nr == kLastTask) analytics.tutorialComplete(kTutorialId);
  else analytics.tutorialStep(nr, kTutorialId);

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
