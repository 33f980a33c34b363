#pragma once
// A menu scene run by the headless runner, with a preset store: start it,
// tap its buttons, press the back key, and read labels, panels and keys.

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "menu/button_menu.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "sim/runner.h"

namespace orbitrek::test {

inline std::string menuFixtures() { return std::string(ORBITREK_TEST_FIXTURES) + "/menu"; }

struct MenuSetup {
  std::string scene = "";
  std::map<std::string, int> ints = {};
  std::string lang = "en";
  std::string content = "";  // empty: the game's own content
};

class MenuSim {
 public:
  // The store is handed over as a file: the scene's start-ups run as soon as
  // the runner has loaded it, before anything could be written into it.
  explicit MenuSim(const MenuSetup& setup) : options_(options(setup)), sim_(options_) {
    if (!options_.storeIn.empty()) std::filesystem::remove(options_.storeIn);
    sim_.run(1);
  }

  SimRunner& sim() { return sim_; }
  Engine& engine() { return sim_.engine(); }
  Scene& scene() { return sim_.engine().scene(); }
  const std::string& sceneName() { return scene().name(); }
  void run(long frames = 1) { sim_.run(frames); }

  GameObject* find(const std::string& path) { return scene().findIncludingHidden(path); }
  GameObject& at(const std::string& path) {
    GameObject* o = find(path);
    if (!o) throw std::runtime_error("no object " + path + " in " + sceneName());
    return *o;
  }
  std::string text(const std::string& path) {
    Text* t = at(path).get<Text>();
    return t ? t->text : "<no label>";
  }
  Color textColor(const std::string& path) { return at(path).get<Text>()->color; }
  Color imageColor(const std::string& path) { return at(path).get<Image>()->color; }
  std::string sprite(const std::string& path) { return at(path).get<Image>()->sprite; }
  bool shown(const std::string& path) { return at(path).activeInHierarchy(); }
  bool interactable(const std::string& path) { return at(path).get<Button>()->interactable; }

  // A tap on the control; false when it is hidden or not interactable.
  bool click(const std::string& path) { return engine().click(at(path)); }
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
    for (const auto& line : sim_.log().lines()) {
      const std::string prefix = "loadScene: no scene \"";
      if (line.rfind(prefix, 0) == 0)
        asked = line.substr(prefix.size(), line.find('"', prefix.size()) - prefix.size());
    }
    return asked;
  }

  int get(const std::string& key) { return sim_.store().getInt(key); }
  void set(const std::string& key, int value) { sim_.store().setInt(key, value); }

  ButtonMenu& menu() {
    GameObject* o = scene().findWithTag("Menue2");
    if (!o) o = scene().findIncludingHidden("PanelOberflaeche");
    return *o->get<ButtonMenu>();
  }
  FakeServices& fakes() { return sim_.fakes(); }
  int eventCount(const std::string& name) {
    int n = 0;
    for (const auto& e : fakes().analytics().events())
      if (e.value("event", "") == name) ++n;
    return n;
  }
  bool logged(const std::string& part) {
    for (const auto& line : sim_.log().lines())
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

 private:
  static SimOptions options(const MenuSetup& setup) {
    SimOptions o;
    o.scene = setup.scene;
    o.lang = setup.lang;
    o.contentDir = setup.content;
    if (!setup.ints.empty()) {
      static int counter = 0;
      std::filesystem::path file = std::filesystem::temp_directory_path() /
                                   ("orbitrek_menu_store_" + std::to_string(::getpid()) + "_" +
                                    std::to_string(++counter) + ".json");
      nlohmann::json doc = {{"ints", setup.ints}, {"floats", nlohmann::json::object()}};
      std::ofstream(file) << doc.dump();
      o.storeIn = file.string();
    }
    return o;
  }
  SimOptions options_;
  SimRunner sim_;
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
