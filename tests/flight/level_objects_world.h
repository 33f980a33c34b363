#pragma once
// A small world for the level-object tests: an engine with every game class
// over a fixture scene from tests/fixtures/flight/objects (prefabs come from
// the game's own content), and a stand-in lander that the tests steer by
// hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "flight/gravity.h"
#include "flight/hoehle.h"
#include "game/game_components.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/memory_store.h"
#include "platform/physics.h"
#include "game/content_folder.h"
#include "progress/messages.h"

namespace orbitrek::test {

// Stands in for the lander (the fixtures tag it "Player"). It answers the
// level objects the way the game's lander is meant to: a mine it touches is
// blown up and costs 50 unless it is protected, a cave-wall hit costs what
// the wall says unless the hull or tank is empty or it is protected, and the
// protection runs down once per physics step.
class DummyLander : public Component {
 public:
  int health = 100;
  float fuel = 100;
  int schutzKurz = 0;
  int isSchildaktiv = 0;
  float gravityNebel = 0;
  float forwardNebel = 0;
  std::vector<std::string> entered;  // tags of the triggers entered, in order
  std::vector<std::string> touched;  // tags of the solids touched, in order
  std::vector<int> schaden;          // every damage taken
  int hoehleHits = 0;                // cave-wall touches reported

  void fixedUpdate() override {
    if (schutzKurz > 0) --schutzKurz;
    if (isSchildaktiv > 0) --isSchildaktiv;
  }
  void onTriggerEnter(GameObject& other) override {
    entered.push_back(other.tag());
    if (other.compareTag("Mine")) {
      engine().send(other, "Explode");
      if (schutzKurz <= 0 && isSchildaktiv == 0) engine().send(gameObject(), "Schaden", 50);
    } else if (other.compareTag("Gravity")) {
      if (auto* zone = other.get<Gravity>()) {
        gravityNebel = zone->gravity;
        forwardNebel = zone->forward;
      }
    }
  }
  void onTriggerLeave(GameObject& other) override {
    if (other.compareTag("Gravity")) gravityNebel = forwardNebel = 0;
  }
  void onCollisionEnter(GameObject& other) override { touched.push_back(other.tag()); }
  void onDestroy() override { engine().log().write("DummyLander destroyed"); }

  void takeSchaden(int amount) {
    schaden.push_back(amount);
    health = std::max(0, health - amount);
  }
  void hoehleHit(int amount) {
    ++hoehleHits;
    if (health < 1 || fuel <= 0 || schutzKurz > 0 || isSchildaktiv != 0) return;
    engine().send(gameObject(), "Schaden", amount);
    schutzKurz = Hoehle::kSchutzKurzSteps;
  }
};

class LevelObjectsWorld {
 public:
  explicit LevelObjectsWorld(const std::string& scene) : engine_(setup()) {
    registerGameComponents(engine_.registry());
    engine_.registry()
        .add<DummyLander>("DummyLander")
        .field("health", &DummyLander::health)
        .field("fuel", &DummyLander::fuel)
        .field("isSchildaktiv", &DummyLander::isSchildaktiv)
        .handler("Schaden", &DummyLander::takeSchaden)
        .handler(std::string(messages::kHoehleHit), &DummyLander::hoehleHit);
    loaded_ = engine_.loadSceneNow(scene);
  }

  bool loaded() const { return loaded_; }
  Engine& engine() { return engine_; }
  Log& log() { return log_; }

  // One frame of 0.02 s: exactly one physics step.
  void step(int count = 1) {
    for (int i = 0; i < count; ++i) engine_.runFrame(0.02);
  }

  GameObject& object(const std::string& name) {
    GameObject* o = engine_.scene().findIncludingHidden(name);
    if (!o) throw std::runtime_error("no object " + name + " in the fixture");
    return *o;
  }
  template <class T>
  T& component(const std::string& name) {
    T* c = object(name).get<T>();
    if (!c) throw std::runtime_error("no such component on " + name);
    return *c;
  }
  DummyLander& lander(const std::string& name = "Lander") { return component<DummyLander>(name); }

  bool logHas(const std::string& line) const {
    const auto& lines = log_.lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

 private:
  EngineSetup setup() {
    EngineSetup s;
    s.content = Content(ORBITREK_TEST_FIXTURES "/flight/objects", builtInContentDir());
    s.store = &store_;
    s.log = &log_;
    return s;
  }

  MemoryStore store_;
  Log log_;
  Engine engine_;
  bool loaded_ = false;
};

}  // namespace orbitrek::test
