#pragma once
// A level scene from tests/fixtures/flight/contacts (built from the game's
// own prefabs) with the chosen lander, for the contact tests: a store preset
// before the scene starts, and the lander's contact handlers called with an
// object of the scene as the physics would call them.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "flight/player.h"
#include "game/game_components.h"
#include "platform/engine.h"
#include "game/game_engine.h"
#include "platform/log.h"
#include "platform/memory_store.h"
#include "platform/services/fakes/fake_services.h"
#include "game/build_order.h"
#include "sim/runner.h"

namespace orbitrek::test {

inline const std::string kContactFixtures =
    std::string(ORBITREK_TEST_FIXTURES) + "/flight/contacts";

// Planet, level code and lander as a menu leaves them.
inline StoreSnapshot contactStore(int planet, int code, int lander = 1) {
  StoreSnapshot s;
  s.ints = {{"Planet", planet}, {"Level", code}, {"Lander", lander}, {"Kameraentfernung", 5}};
  return s;
}

class ContactsWorld {
 public:
  explicit ContactsWorld(const std::string& scene, const StoreSnapshot& store,
                         const std::string& language = "en")
      : store_(store), fakes_(log_), engine_(gameEngineSetup(Content(kContactFixtures, builtInContentDir()), store_, log_, fakes_.services())) {
    fakes_.appFacts().setLanguage(language);
    prepareForGame(engine_, fakes_.services());
    const bool loaded = engine_.loadSceneNow(scene);
    if (!loaded) throw std::runtime_error("cannot load " + scene + ": " + lastLog());
  }

  Engine& engine() { return engine_; }
  MemoryStore& store() { return store_; }
  Log& log() { return log_; }
  Scene& scene() { return engine_.scene(); }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_.runFrame(Time::kFixedDeltaTime);
  }

  GameObject& object(const std::string& path) {
    GameObject* o = scene().findIncludingHidden(path);
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }
  bool exists(const std::string& path) { return scene().findIncludingHidden(path) != nullptr; }
  bool shown(const std::string& path) {
    GameObject* o = scene().findIncludingHidden(path);
    return o && o->activeInHierarchy();
  }
  std::string text(const std::string& path) {
    Text* t = object(path).get<Text>();
    return t ? t->text : "(no label " + path + ")";
  }
  GameObject& lander() {
    GameObject* o = scene().findWithTag("Player");
    if (!o) throw std::runtime_error("no object tagged Player");
    return *o;
  }
  Player& player() { return *lander().get<Player>(); }
  Rigidbody2D& body() { return *lander().get<Rigidbody2D>(); }
  // How often a sound of the lander played: sound(&LanderParts::coinSound).
  int sound(AudioSource* LanderParts::*part) { return (player().parts().*part)->playCount(); }

  // The lander's trigger enters or leaves the object.
  void enter(const std::string& path) { player().onTriggerEnter(object(path)); }
  void leave(const std::string& path) { player().onTriggerLeave(object(path)); }

  std::string lastLog() const { return log_.lines().empty() ? "" : log_.lines().back(); }

 private:
  MemoryStore store_;
  Log log_;
  FakeServices fakes_;
  Engine engine_;
};

}  // namespace orbitrek::test
