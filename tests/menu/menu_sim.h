#pragma once
// A menu scene on the test world (tests/support), with a preset store: start
// it, tap its buttons, press the back key, and read labels, panels and keys.

#include <array>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#include "menu/button_menu.h"
#include "platform/game_object.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "progress/tags.h"
#include "sim/autopilot.h"
#include "support/test_world.h"

namespace orbitrek::test {

inline std::string menuFixtures() { return std::string(ORBITREK_TEST_FIXTURES) + "/menu"; }

struct MenuSetup {
  std::string scene = "";
  std::map<std::string, int> ints = {};
  std::string lang = "en";
  std::string content = "";  // empty: the game's own content
};

class MenuSim : public TestWorld {
 public:
  // The scene's start-ups run as soon as it is loaded, on the preset store.
  explicit MenuSim(const MenuSetup& setup) : TestWorld(world(setup)) { run(1); }

  void run(long frames = 1) { step(frames); }

  // Every coin taken by setting the lander down on it, then the autopilot's
  // landing, until the level-end panel shows: the quick way through a level
  // for tests about what the menus make of its result.
  void collectCoinsAndLand() {
    std::vector<Vec2> coins;
    for (GameObject* coin : scene().findAllWithTag("Coin")) coins.push_back(coin->position().xy());
    Rigidbody2D* body = scene().findWithTag("Player")->get<Rigidbody2D>();
    for (Vec2 at : coins) {
      body->setPosition(at);
      body->setVelocity({0, 0});
      run(2);
    }
    Autopilot pilot(engine());
    for (int frame = 0; frame < 6000 && !shown("PanelOberflaeche/PanelHighscore"); ++frame) {
      pilot.steer();
      run();
    }
  }

  GameObject& at(const std::string& path) { return object(path); }
  std::string text(const std::string& path) {
    Text* t = at(path).get<Text>();
    return t ? t->text : "<no label>";
  }
  Color textColor(const std::string& path) { return at(path).get<Text>()->color; }
  Color imageColor(const std::string& path) { return at(path).get<Image>()->color; }
  std::string sprite(const std::string& path) { return at(path).get<Image>()->sprite; }
  bool shown(const std::string& path) { return at(path).activeInHierarchy(); }
  bool interactable(const std::string& path) { return at(path).get<Button>()->interactable; }

  // Taps and runs the frame, so that a scene change takes place.
  bool tap(const std::string& path) {
    bool fired = click(path);
    run();
    return fired;
  }
  void escape() {
    engine().input().pressKey(Key::Escape);
    run();
  }

  // The last scene change asked for: loaded, or refused because the content
  // has no such scene yet (most level scenes are still being built).
  std::string lastLoadAsked() {
    std::string asked = engine().loads().back();
    for (const auto& line : log().lines()) {
      const std::string prefix = "loadScene: no scene \"";
      if (line.rfind(prefix, 0) == 0)
        asked = line.substr(prefix.size(), line.find('"', prefix.size()) - prefix.size());
    }
    return asked;
  }

  int get(const std::string& key) { return store().getInt(key); }
  void set(const std::string& key, int value) { store().setInt(key, value); }

  ButtonMenu& menu() {
    GameObject* o = scene().findWithTag(tags::kMenue2);
    if (!o) o = scene().findIncludingHidden("PanelOberflaeche");
    return *o->get<ButtonMenu>();
  }

 private:
  static WorldSetup world(const MenuSetup& setup) {
    StoreSnapshot store;
    for (const auto& [key, value] : setup.ints) store.ints[key] = value;
    return {.scene = setup.scene, .content = setup.content, .store = store, .lang = setup.lang};
  }
};

inline std::array<int, 4> rgba(Color c) {
  return {static_cast<int>(c.r), static_cast<int>(c.g), static_cast<int>(c.b),
          static_cast<int>(c.a)};
}

inline constexpr std::array<int, 4> kGreen{0, 149, 10, 255};
inline constexpr std::array<int, 4> kRed{255, 0, 0, 255};
inline constexpr std::array<int, 4> kOpaque{255, 255, 255, 255};
inline constexpr std::array<int, 4> kDimmed{255, 255, 255, 110};

}  // namespace orbitrek::test
