#pragma once
// The world the area tests build on: a scene run headless on the same
// runner as orbitrek-sim (SimRunner: a store preset before the scene
// starts, the fake outside services, the engine with every game class), and
// the questions every test asks of it: find an object, is it shown, what
// does its label say, what was logged.
//
//   TestWorld w({.scene = "Level901", .store = levelStore(kPlanetEarth, 901)});
//   w.step(50);
//   EXPECT_TRUE(w.shown("PanelOberflaeche"));
//
// Scenes come from the game's content, or from a fixture folder whose
// scenes use the game's prefabs. `prepare` registers stand-in components or
// sets up the fakes before the first scene is built; with no scene, the test
// loads its own with load().

#include <algorithm>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

#include "flight/player.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "progress/tags.h"
#include "sim/runner.h"

namespace orbitrek::test {

// The one store preset of a level start: planet, level code and lander as
// a menu leaves them (a menu has also written the camera distance by then),
// nothing else.
inline StoreSnapshot levelStore(int planet, int code, int lander = 1) {
  StoreSnapshot s;
  s.ints = {{"Planet", planet}, {"Level", code}, {"Lander", lander}, {"Kameraentfernung", 5}};
  return s;
}

// A fixture folder of tests/fixtures ("flight/lander").
inline std::string testFixtures(const std::string& name) {
  return std::string(ORBITREK_TEST_FIXTURES) + "/" + name;
}

struct WorldSetup {
  std::string scene = {};    // empty: none yet, see load()
  std::string content = {};  // empty: the game's own content
  StoreSnapshot store = {};  // what the store holds when the scene starts
  std::string lang = "en";
  std::string ads = "fill";  // how the stand-in advert networks behave
  uint32_t seed = 0;
  std::function<void(Engine&, FakeServices&)> prepare = {};
};

class TestWorld {
 public:
  explicit TestWorld(const WorldSetup& setup) : sim_(options(setup)) {}

  SimRunner& sim() { return sim_; }
  Engine& engine() { return sim_.engine(); }
  SettingsStore& store() { return sim_.store(); }
  FakeServices& fakes() { return sim_.fakes(); }
  Log& log() { return sim_.log(); }
  const Log& log() const { return sim_.log(); }
  Scene& scene() { return engine().scene(); }
  const std::string& sceneName() { return scene().name(); }

  // A scene is running (the runner throws SimError when the first one cannot load).
  bool loaded() { return engine().hasScene(); }
  // Loads a scene at once; the test fails when it does not load.
  void load(const std::string& name) { ASSERT_TRUE(engine().loadSceneNow(name)) << lastLog(); }

  // Frames of 0.02 s: one physics step each at time scale 1.
  void step(long frames = 1) { sim_.run(frames); }

  // Objects by path from the scene's root, hidden ones included.
  GameObject* find(const std::string& path) { return scene().findIncludingHidden(path); }
  GameObject& object(const std::string& path) {
    GameObject* o = find(path);
    if (!o) throw std::runtime_error("no object " + path + " in " + sceneName());
    return *o;
  }
  bool exists(const std::string& path) { return find(path) != nullptr; }
  template <class T>
  T& component(const std::string& path) {
    T* c = object(path).get<T>();
    if (!c) throw std::runtime_error("no such component on " + path);
    return *c;
  }
  bool shown(const std::string& path) {
    GameObject* o = find(path);
    return o && o->activeInHierarchy();
  }
  std::string text(const std::string& path) {
    GameObject* o = find(path);
    Text* t = o ? o->get<Text>() : nullptr;
    return t ? t->text : "(no label " + path + ")";
  }
  Color imageColor(const std::string& path) {
    GameObject* o = find(path);
    Image* i = o ? o->get<Image>() : nullptr;
    return i ? i->color : Color{-1, -1, -1, -1};
  }
  // A tap on a button as a finger would; false when it is hidden or not
  // interactable.
  bool click(const std::string& path) { return engine().click(object(path)); }

  // The lander flown (the object tagged "Player").
  GameObject& lander() {
    GameObject* o = scene().findWithTag(tags::kPlayer);
    if (!o) throw std::runtime_error("no object tagged Player");
    return *o;
  }
  Player& player() { return *lander().get<Player>(); }

  // The log: a line containing `part`, a whole line, how often, the last.
  bool logged(const std::string& part) const {
    for (const auto& line : log().lines())
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
  bool logHas(const std::string& line) const {
    const auto& lines = log().lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  long logCount(const std::string& line) const {
    const auto& lines = log().lines();
    return std::count(lines.begin(), lines.end(), line);
  }
  std::string lastLog() const { return log().lines().empty() ? "" : log().lines().back(); }

  // Analytics events of that name so far.
  int eventCount(const std::string& name) {
    int n = 0;
    for (const auto& e : fakes().analytics().events())
      if (e.value("event", "") == name) ++n;
    return n;
  }

 private:
  static SimOptions options(const WorldSetup& setup) {
    SimOptions o;
    o.scene = setup.scene;
    o.contentDir = setup.content;
    o.initialStore = setup.store;
    o.lang = setup.lang;
    o.ads = setup.ads;
    o.seed = setup.seed;
    o.prepare = setup.prepare;
    return o;
  }

  SimRunner sim_;
};

}  // namespace orbitrek::test
