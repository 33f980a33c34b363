// What the engine adds to the physics: one frame of a level-sized scene
// (one fixed step) against Box2D stepping the same bodies alone, and finds
// by name and tag, which the scene's indexes should keep flat as scenes grow.
//
// The goal: the engine's whole step at most 1.3 times Box2D's own. The
// program prints the ratio after the table.

#include <unistd.h>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "bench_ratio.h"
#include "platform/component_registry.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/memory_store.h"
#include "platform/physics.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace orbitrek;

// The shuttle crosses the row of coins at 10 m/s and is put back at the
// start when it leaves it, so every step has the same kind of work.
constexpr float kRowEnd = 31;
constexpr float kShuttleSpeed = 10;
constexpr int kCoins = 60;

// A script with a little to do every frame and every step, like a mine's
// swing or the camera's follow.
class Ticker : public Component {
 public:
  void update() override { ++frames_; }
  void fixedUpdate() override { ++steps_; }

 private:
  int frames_ = 0;
  int steps_ = 0;
};

class Shuttle : public Component {
 public:
  void fixedUpdate() override {
    auto* rb = gameObject().get<Rigidbody2D>();
    if (rb->position().x > kRowEnd) rb->setPosition({-kRowEnd, 0});
  }
  void update() override { ++frames_; }
  void start() override { gameObject().get<Rigidbody2D>()->setVelocity({kShuttleSpeed, 0}); }

 private:
  int frames_ = 0;
};

json object(const std::string& name, Vec2 at, json components, json children = json::array()) {
  return {{"name", name},
          {"position", {at.x, at.y}},
          {"components", std::move(components)},
          {"children", std::move(children)}};
}

json hidden(json o) {
  o["active"] = false;
  return o;
}

// 300 objects laid out like a level: the ground; the shuttle (the one
// dynamic body) with six effect children, five of them hidden; 60 coins with
// trigger boxes and no script, as the game's coins are; 10 scripted hazards;
// a HUD of 100 UI objects, 30 of them on hidden panels; 20 sound objects;
// 101 pieces of scenery.
json levelScene() {
  json objects = json::array();
  objects.push_back(object("Ground", {0, -5}, {{{"type", "BoxCollider2D"}, {"size", {80, 1}}}}));
  json effects = json::array();
  for (int i = 0; i < 6; ++i) {
    json components = {{{"type", "SpriteRenderer"}, {"sprite", "flame"}}};
    if (i < 2) components.push_back({{"type", "AudioSource"}, {"clip", "engine"}, {"loop", true}});
    json effect = object("Effect" + std::to_string(i), {0, -0.5f}, components);
    effects.push_back(i == 0 ? effect : hidden(effect));
  }
  objects.push_back(object("Shuttle", {-kRowEnd, 0},
                           {{{"type", "Rigidbody2D"}, {"gravityScale", 0}},
                            {{"type", "BoxCollider2D"}},
                            {{"type", "SpriteRenderer"}, {"sprite", "Lander1"}},
                            {{"type", "Shuttle"}}},
                           effects));
  for (int i = 0; i < kCoins; ++i) {
    objects.push_back(
        object("Coin" + std::to_string(i), {-30.0f + i, 0},
               {{{"type", "SpriteRenderer"}, {"sprite", "coin"}},
                {{"type", "BoxCollider2D"}, {"size", {0.5, 0.5}}, {"isTrigger", true}}}));
  }
  for (int i = 0; i < 10; ++i)
    objects.push_back(
        object("Hazard" + std::to_string(i), {i * 4.0f, 6},
               {{{"type", "SpriteRenderer"}, {"sprite", "mine"}}, {{"type", "Ticker"}}}));
  json hud = json::array();
  for (int i = 0; i < 66; ++i) {
    json components = {{{"type", "RectTransform"}, {"position", {i * 10, 0}}}};
    components.push_back(i % 2 ? json{{"type", "Text"}, {"text", "0"}}
                               : json{{"type", "Image"}, {"sprite", "icon"}});
    if (i % 16 == 0) components.push_back({{"type", "Button"}});
    hud.push_back(object("Hud" + std::to_string(i), {0, 0}, components));
  }
  for (int p = 0; p < 3; ++p) {
    json rows = json::array();
    for (int i = 0; i < 10; ++i)
      rows.push_back(object("Row" + std::to_string(i), {0, 0},
                            {{{"type", "RectTransform"}}, {{"type", "Text"}, {"text", "-"}}}));
    hud.push_back(
        hidden(object("Panel" + std::to_string(p), {0, 0}, {{{"type", "RectTransform"}}}, rows)));
  }
  objects.push_back(object("Canvas", {0, 0}, {{{"type", "Canvas"}}}, hud));
  for (int i = 0; i < 20; ++i)
    objects.push_back(
        object("Sound" + std::to_string(i), {0, 0},
               {{{"type", "AudioSource"}, {"clip", "coin"}, {"playOnAwake", i == 0}}}));
  for (int i = 0; i < 101; ++i)
    objects.push_back(object("Rock" + std::to_string(i), {i * 0.5f, 8},
                             {{{"type", "SpriteRenderer"}, {"sprite", "rock"}}}));
  return {{"objects", objects}};
}

// N objects, a tenth of them tagged "Coin" and one "Player", the rest "Untagged".
json crowdScene(int n) {
  json objects = json::array();
  for (int i = 0; i < n - 1; ++i) {
    json o = {{"name", "Thing" + std::to_string(i)}};
    if (i % 10 == 0) o["tag"] = "Coin";
    objects.push_back(o);
  }
  objects.push_back({{"name", "Lander"}, {"tag", "Player"}});
  return {{"objects", objects}};
}

// A content folder of its own, removed when the program ends.
class BenchContent {
 public:
  BenchContent() {
    dir_ = fs::temp_directory_path() / ("orbitrek-bench-engine-" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "scenes");
    write("Level", levelScene());
    for (int n : {30, 3000}) write("Crowd" + std::to_string(n), crowdScene(n));
  }
  ~BenchContent() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string folder() const { return dir_.string(); }

 private:
  void write(const std::string& scene, const json& j) {
    std::ofstream(dir_ / "scenes" / (scene + ".json")) << j.dump();
  }
  fs::path dir_;
};

BenchContent& content() {
  static BenchContent c;
  return c;
}

struct BenchEngine {
  MemoryStore store;
  Log log;
  std::unique_ptr<Engine> engine;
  explicit BenchEngine(const std::string& scene) {
    EngineSetup setup;
    setup.content = Content(content().folder());
    setup.store = &store;
    setup.log = &log;
    engine = std::make_unique<Engine>(std::move(setup));
    engine->registry().add<Ticker>("Ticker");
    engine->registry().add<Shuttle>("Shuttle");
    if (!engine->loadSceneNow(scene)) {
      std::fprintf(stderr, "%s\n", log.lines().back().c_str());
      std::abort();
    }
  }
};

void BM_EngineFrameOneStep(benchmark::State& state) {
  BenchEngine b("Level");
  for (int i = 0; i < 100; ++i)
    b.engine->runFrame(Time::kFixedDeltaTime);  // past the first contacts
  for (auto _ : state) b.engine->runFrame(Time::kFixedDeltaTime);
  if (b.engine->time().fixedStepCount < static_cast<int64_t>(state.iterations()))
    state.SkipWithError("a frame made no fixed step");
}
BENCHMARK(BM_EngineFrameOneStep);

// The same bodies and fixtures in a bare Box2D world, stepped the same way.
void BM_Box2DStepAlone(benchmark::State& state) {
  b2World world(b2Vec2(0.0f, -9.81f));
  auto addStatic = [&](b2Vec2 at, float hx, float hy, bool sensor) {
    b2BodyDef def;
    def.position = at;
    b2Body* body = world.CreateBody(&def);
    b2PolygonShape box;
    box.SetAsBox(hx, hy);
    b2FixtureDef fd;
    fd.shape = &box;
    fd.isSensor = sensor;
    fd.density = sensor ? 0.0f : 1.0f;
    fd.friction = 0.4f;
    body->CreateFixture(&fd);
  };
  addStatic({0, -5}, 40, 0.5f, false);
  for (int i = 0; i < kCoins; ++i) addStatic({-30.0f + i, 0}, 0.25f, 0.25f, true);
  b2BodyDef def;
  def.type = b2_dynamicBody;
  def.position = {-kRowEnd, 0};
  def.gravityScale = 0;
  def.angularDamping = 0.05f;
  b2Body* shuttle = world.CreateBody(&def);
  b2PolygonShape box;
  box.SetAsBox(0.5f, 0.5f);
  b2FixtureDef fd;
  fd.shape = &box;
  fd.density = 1;
  fd.friction = 0.4f;
  shuttle->CreateFixture(&fd);
  shuttle->SetLinearVelocity({kShuttleSpeed, 0});
  auto step = [&] {
    if (shuttle->GetPosition().x > kRowEnd) {
      shuttle->SetTransform({-kRowEnd, 0}, shuttle->GetAngle());
      shuttle->SetAwake(true);
    }
    world.Step(Time::kFixedDeltaTime, 8, 3);
  };
  for (int i = 0; i < 100; ++i) step();
  for (auto _ : state) step();
}
BENCHMARK(BM_Box2DStepAlone);

void BM_FindByName(benchmark::State& state) {
  BenchEngine b("Crowd" + std::to_string(state.range(0)));
  Scene& scene = b.engine->scene();
  for (auto _ : state) {
    benchmark::DoNotOptimize(scene.find("Lander"));
    benchmark::DoNotOptimize(scene.find("Thing7"));
  }
}
BENCHMARK(BM_FindByName)->Arg(30)->Arg(3000);

void BM_FindByTag(benchmark::State& state) {
  BenchEngine b("Crowd" + std::to_string(state.range(0)));
  Scene& scene = b.engine->scene();
  for (auto _ : state) {
    benchmark::DoNotOptimize(scene.findWithTag("Player"));
    benchmark::DoNotOptimize(scene.findWithTag("Coin"));
  }
}
BENCHMARK(BM_FindByTag)->Arg(30)->Arg(3000);

}  // namespace

int main(int argc, char** argv) {
  return orbitrek::bench::runWithRatios(argc, argv,
                                        {{"engine frame / Box2D step", "BM_EngineFrameOneStep",
                                          "BM_Box2DStepAlone", "goal: at most 1.30", 1.30},
                                         {"find by name, 3000 / 30 objects", "BM_FindByName/3000",
                                          "BM_FindByName/30", "flat: about 1"},
                                         {"find by tag, 3000 / 30 objects", "BM_FindByTag/3000",
                                          "BM_FindByTag/30", "flat: about 1"}});
}
