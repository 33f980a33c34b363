#pragma once
// A small world for the level-object tests: the test world (tests/support)
// over a fixture scene from tests/fixtures/flight/objects (prefabs come from
// the game's own content), and a stand-in lander that the tests steer by
// hand.

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

#include "flight/gravity.h"
#include "flight/hoehle.h"
#include "platform/physics.h"
#include "progress/messages.h"
#include "progress/tags.h"
#include "support/test_world.h"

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
    if (other.compareTag(tags::kMine)) {
      engine().send(other, messages::kExplode);
      if (schutzKurz <= 0 && isSchildaktiv == 0)
        engine().send(gameObject(), messages::kSchaden, 50);
    } else if (other.compareTag(tags::kGravity)) {
      if (auto* zone = other.get<Gravity>()) {
        gravityNebel = zone->gravity;
        forwardNebel = zone->forward;
      }
    }
  }
  void onTriggerLeave(GameObject& other) override {
    if (other.compareTag(tags::kGravity)) gravityNebel = forwardNebel = 0;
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
    engine().send(gameObject(), messages::kSchaden, amount);
    schutzKurz = Hoehle::kSchutzKurzSteps;
  }
};

class LevelObjectsWorld : public TestWorld {
 public:
  // A fixture that does not load leaves loaded() false and says why in the log.
  explicit LevelObjectsWorld(const std::string& scene)
      : TestWorld({.content = testFixtures("flight/objects"), .prepare = addDummyLander}) {
    engine().loadSceneNow(scene);
  }

  DummyLander& lander(const std::string& name = "Lander") { return component<DummyLander>(name); }

 private:
  static void addDummyLander(Engine& engine, FakeServices&) {
    engine.registry()
        .add<DummyLander>("DummyLander")
        .field("health", &DummyLander::health)
        .field("fuel", &DummyLander::fuel)
        .field("isSchildaktiv", &DummyLander::isSchildaktiv)
        .handler(std::string(messages::kSchaden), &DummyLander::takeSchaden)
        .handler(std::string(messages::kHoehleHit), &DummyLander::hoehleHit);
  }
};

}  // namespace orbitrek::test
