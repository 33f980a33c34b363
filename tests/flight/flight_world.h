#pragma once
// A level scene to fly in tests: a store preset before the scene starts, the
// fake outside services, the engine with every game class, and helpers to
// hold touches and run physics steps. Scenes come from the game's content or
// from tests/fixtures/flight/lander (whose scenes use the game's prefabs).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flight/camera2d_follow.h"
#include "flight/move.h"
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

inline const std::string kLanderFixtures = std::string(ORBITREK_TEST_FIXTURES) + "/flight/lander";

struct FlightSetup {
  std::string scene = "Level901";
  StoreSnapshot store;           // preset before the scene starts
  bool fixture = false;          // the scene is one of tests/fixtures/flight/lander
  std::string language = "en";
};

// Planet, level code and lander as a menu leaves them (a menu has also
// written the camera distance by then), nothing else.
inline StoreSnapshot levelStore(int planet, int code, int lander = 1) {
  StoreSnapshot s;
  s.ints = {{"Planet", planet}, {"Level", code}, {"Lander", lander}, {"Kameraentfernung", 5}};
  return s;
}

// A normal start of Earth's first level.
inline StoreSnapshot earthLevel1(int lander = 1) { return levelStore(0, 901, lander); }

class FlightWorld {
 public:
  explicit FlightWorld(FlightSetup setup = {})
      : store_(setup.store), fakes_(log_), engine_(gameEngineSetup(setup.fixture ? Content(kLanderFixtures, builtInContentDir())
                                                    : Content(builtInContentDir()),
                                      store_, log_, fakes_.services())) {
    fakes_.appFacts().setLanguage(setup.language);
    prepareForGame(engine_, fakes_.services());
    loaded_ = engine_.loadSceneNow(setup.scene);
    EXPECT_TRUE(loaded_) << (log_.lines().empty() ? "" : log_.lines().back());
  }

  Engine& engine() { return engine_; }
  MemoryStore& store() { return store_; }
  FakeServices& fakes() { return fakes_; }
  Log& log() { return log_; }
  Scene& scene() { return engine_.scene(); }
  bool loaded() const { return loaded_; }

  // One frame of 0.02 seconds: exactly one physics step at time scale 1.
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_.runFrame(Time::kFixedDeltaTime);
  }

  // Fingers held from now on, in pixels on the 1280 x 720 screen.
  void touch(std::vector<Vec2> points) {
    std::vector<Touch> touches;
    for (size_t i = 0; i < points.size(); ++i) touches.push_back({static_cast<int>(i), points[i]});
    engine_.input().setTouches(std::move(touches));
  }
  void bothHalves() { touch({{200, 500}, {1100, 500}}); }
  void release() { touch({}); }

  GameObject* find(const std::string& path) { return scene().findIncludingHidden(path); }
  GameObject& lander() {
    GameObject* o = scene().findWithTag("Player");
    if (!o) throw std::runtime_error("no object tagged Player");
    return *o;
  }
  Player& player() { return *lander().get<Player>(); }
  Move& move() { return *lander().get<Move>(); }
  Rigidbody2D& body() { return *lander().get<Rigidbody2D>(); }
  bool shown(const std::string& path) {
    GameObject* o = find(path);
    return o && o->activeInHierarchy();
  }
  std::string text(const std::string& path) {
    GameObject* o = find(path);
    Text* t = o ? o->get<Text>() : nullptr;
    return t ? t->text : "(no label " + path + ")";
  }
  bool logged(const std::string& part) const {
    for (const auto& line : log_.lines())
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  // Puts the lander at rest in open air, away from anything it could touch.
  void holdStill(Vec2 at) {
    body().setPosition(at);
    body().setVelocity({0, 0});
    body().setRotation(0);
    body().setAngularVelocity(0);
  }

 private:
  MemoryStore store_;
  Log log_;
  FakeServices fakes_;
  Engine engine_;
  bool loaded_ = false;
};

// The force the physics step applied to the body, worked back from its
// velocity change: Box2D adds gravity and force, then damps.
inline Vec2 appliedForce(const Rigidbody2D& body, Vec2 before, Vec2 after) {
  const float h = Time::kFixedDeltaTime;
  const float m = body.mass;
  const float damping = 1 + h * body.drag;
  const float g = -9.81f * body.gravityScale;
  return {(after.x * damping - before.x) / h * m, ((after.y * damping - before.y) / h - g) * m};
}

}  // namespace orbitrek::test
