#pragma once
// A level scene run headless for the landing, level-end, run-end and
// tutorial tests: the game's content or the scenes of
// tests/fixtures/flight/landing (which use the game's prefabs), a store
// preset before the scene starts, and helpers to look at the end panels.

#include <gtest/gtest.h>

#include <string>

#include "flight/player.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "sim/runner.h"

namespace orbitrek::test {

inline const std::string kLandingFixtures =
    std::string(ORBITREK_TEST_FIXTURES) + "/flight/landing";

struct LandingSetup {
  std::string scene = "Sky";
  StoreSnapshot store;
  bool fixture = true;  // false: the game's own content
  std::string lang = "en";
  std::string ads = "fill";
};

// Planet, level code and lander as a menu leaves them.
inline StoreSnapshot levelAt(int planet, int code, int lander = 1) {
  StoreSnapshot s;
  s.ints = {{"Planet", planet}, {"Level", code}, {"Lander", lander}, {"Kameraentfernung", 5}};
  return s;
}

class LandingWorld {
 public:
  explicit LandingWorld(LandingSetup setup = {}) : sim_(options(setup)) {}

  SimRunner& sim() { return sim_; }
  Engine& engine() { return sim_.engine(); }
  SettingsStore& store() { return sim_.store(); }
  FakeServices& fakes() { return sim_.fakes(); }
  Scene& scene() { return sim_.engine().scene(); }

  // Frames of 0.02 s: one physics step each at time scale 1.
  void step(long frames = 1) { sim_.run(frames); }

  Player& player() {
    GameObject* o = scene().findWithTag("Player");
    if (!o) throw std::runtime_error("no object tagged Player");
    return *o->get<Player>();
  }
  Rigidbody2D& body() { return *player().body(); }
  GameObject* find(const std::string& path) { return scene().findIncludingHidden(path); }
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
  const std::vector<std::string>& loads() { return engine().loads(); }
  bool logged(const std::string& part) {
    for (const auto& line : sim_.log().lines())
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
  int analyticsCount(const std::string& event) {
    int n = 0;
    for (const auto& e : fakes().analytics().events()) n += e["event"] == event ? 1 : 0;
    return n;
  }
  // Taps a button as a finger would.
  void click(const std::string& path) {
    GameObject* o = find(path);
    ASSERT_NE(o, nullptr) << path;
    engine().click(*o);
  }

 private:
  static SimOptions options(const LandingSetup& setup) {
    SimOptions o;
    o.scene = setup.scene;
    if (setup.fixture) o.contentDir = kLandingFixtures;
    o.initialStore = setup.store;
    o.lang = setup.lang;
    o.ads = setup.ads;
    return o;
  }

  SimRunner sim_;
};

}  // namespace orbitrek::test
