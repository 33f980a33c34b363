// What a level full of moving mines costs a physics step: 40 mines that
// swing and blink, run by the engine, against a bare Box2D world with the
// same bodies doing the same — moved to the same swing positions and their
// sensors taken out and put back on the same blink schedule.
//
// The goal: the engine's frame (one fixed step) at most 1.5 times Box2D's
// own. The program prints the ratio after the table.

#include <unistd.h>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bench_ratio.h"
#include "flight/mine.h"
#include "game/content_folder.h"
#include "game/game_components.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/memory_store.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace orbitrek;

constexpr int kMines = 40;
constexpr int kWarmUpSteps = 100;

// The tuning of mine i: a grid of 10 × 4 above the ground, swings of
// different widths, directions and rates, and blink cycles of 1 to 2.25 s.
struct MineTuning {
  Vec2 at;
  float xRange, yRange, speed, an, aus;
};
MineTuning tuning(int i) {
  return {{-12.0f + 2.5f * static_cast<float>(i % 10), 3.0f + 2.5f * static_cast<float>(i / 10)},
          i % 2 == 0 ? 1.5f : -1.5f,
          0.8f,
          0.5f + 0.25f * static_cast<float>(i % 5),
          1.0f + 0.5f * static_cast<float>(i % 3),
          0.5f + 0.25f * static_cast<float>(i % 4)};
}

// The mine prefab's trigger: an octagon of radius 0.28.
std::vector<b2Vec2> mineOutline() {
  return {{0.28f, 0},  {0.2f, 0.2f},   {0, 0.28f},  {-0.2f, 0.2f},
          {-0.28f, 0}, {-0.2f, -0.2f}, {0, -0.28f}, {0.2f, -0.2f}};
}

json minesScene() {
  json objects = json::array();
  objects.push_back({{"name", "Ground"},
                     {"position", {0, -1}},
                     {"components", {{{"type", "BoxCollider2D"}, {"size", {40, 1}}}}}});
  objects.push_back({{"name", "Lander"},
                     {"tag", "Player"},
                     {"position", {0, -0.25}},
                     {"components",
                      {{{"type", "Rigidbody2D"}, {"mass", 400}},
                       {{"type", "BoxCollider2D"}, {"size", {0.6, 0.5}}}}}});
  for (int i = 0; i < kMines; ++i) {
    MineTuning t = tuning(i);
    objects.push_back({{"prefab", "mine"},
                       {"name", "Mine" + std::to_string(i)},
                       {"position", {t.at.x, t.at.y}},
                       {"set",
                        {{"Mine",
                          {{"xRange", t.xRange},
                           {"yRange", t.yRange},
                           {"speed", t.speed},
                           {"an", t.an},
                           {"aus", t.aus}}}}}});
  }
  return {{"objects", objects}};
}

// A content folder of its own, removed when the program ends; the mine
// prefab comes from the game's content.
class BenchContent {
 public:
  BenchContent() {
    dir_ = fs::temp_directory_path() / ("orbitrek-bench-mines-" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "scenes");
    std::ofstream(dir_ / "scenes" / "Mines40.json") << minesScene().dump();
  }
  ~BenchContent() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string folder() const { return dir_.string(); }

 private:
  fs::path dir_;
};

BenchContent& content() {
  static BenchContent c;
  return c;
}

void BM_EngineFrameFortyMines(benchmark::State& state) {
  MemoryStore store;
  Log log;
  EngineSetup setup;
  setup.content = Content(content().folder(), builtInContentDir());
  setup.store = &store;
  setup.log = &log;
  Engine engine(std::move(setup));
  registerGameComponents(engine.registry());
  if (!engine.loadSceneNow("Mines40")) {
    state.SkipWithError(log.lines().empty() ? "no scene" : log.lines().back().c_str());
    return;
  }
  for (int i = 0; i < kWarmUpSteps; ++i) engine.runFrame(Time::kFixedDeltaTime);
  for (auto _ : state) engine.runFrame(Time::kFixedDeltaTime);
  if (engine.time().fixedStepCount < static_cast<int64_t>(state.iterations()))
    state.SkipWithError("a frame made no fixed step");
  // The mines must really have swung and blinked for the figure to mean anything.
  int moved = 0, off = 0;
  for (int i = 0; i < kMines; ++i) {
    auto* mine = engine.scene().find("Mine" + std::to_string(i))->get<Mine>();
    Vec2 p = mine->gameObject().position().xy();
    if (!(p == mine->startPos())) ++moved;
    if (!mine->switchedOn()) ++off;
  }
  state.counters["mines_moved"] = moved;
  state.counters["mines_off"] = off;
  if (moved == 0) state.SkipWithError("no mine swung");
}
BENCHMARK(BM_EngineFrameFortyMines);

// One mine in bare Box2D: a kinematic body, its sensor, and the same swing
// and blink bookkeeping the game does.
struct BareMine {
  MineTuning t;
  b2Body* body = nullptr;
  b2Fixture* sensor = nullptr;
  int timer = 0;
};

double pingPong(double v, double length) {
  return length - std::fabs(std::fmod(v, 2 * length) - length);
}

void BM_Box2DFortyMines(benchmark::State& state) {
  b2World world(b2Vec2(0.0f, -9.81f));
  {
    b2BodyDef def;
    def.position = {0, -1};
    b2PolygonShape box;
    box.SetAsBox(20, 0.5f);
    world.CreateBody(&def)->CreateFixture(&box, 1.0f);
  }
  {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = {0, -0.25f};
    b2Body* lander = world.CreateBody(&def);
    b2PolygonShape box;
    box.SetAsBox(0.3f, 0.25f);
    lander->CreateFixture(&box, 1.0f);
  }
  auto outline = mineOutline();
  b2PolygonShape octagon;
  octagon.Set(outline.data(), static_cast<int32>(outline.size()));
  b2FixtureDef sensorDef;
  sensorDef.shape = &octagon;
  sensorDef.isSensor = true;
  sensorDef.density = 0;
  std::vector<BareMine> mines(kMines);
  for (int i = 0; i < kMines; ++i) {
    mines[i].t = tuning(i);
    b2BodyDef def;
    def.type = b2_kinematicBody;
    def.position = {mines[i].t.at.x, mines[i].t.at.y};
    mines[i].body = world.CreateBody(&def);
    mines[i].sensor = mines[i].body->CreateFixture(&sensorDef);
  }
  double clock = 0;
  auto step = [&] {
    for (auto& m : mines) {
      // Blink: off after a full cycle, back on after the off time.
      ++m.timer;
      if (m.timer == static_cast<int>(std::lround(m.t.aus * 50)) && !m.sensor)
        m.sensor = m.body->CreateFixture(&sensorDef);
      if (m.timer >= static_cast<int>(std::lround((m.t.an + m.t.aus) * 50))) {
        m.timer = 0;
        if (m.sensor) m.body->DestroyFixture(m.sensor);
        m.sensor = nullptr;
      }
    }
    world.Step(Time::kFixedDeltaTime, 8, 3);
    clock += Time::kFixedDeltaTime;
    for (auto& m : mines) {
      // Swing, as the frame does after its step.
      double v = clock * m.t.speed;
      double rx = std::fabs(m.t.xRange), ry = m.t.yRange;
      double dx = m.t.xRange > 0 ? pingPong(v, rx) - rx / 2 : rx / 2 - pingPong(v, rx);
      double dy = pingPong(v, ry) - ry / 2;
      m.body->SetTransform({m.t.at.x + static_cast<float>(dx), m.t.at.y + static_cast<float>(dy)},
                           0);
      m.body->SetAwake(true);
    }
  };
  for (int i = 0; i < kWarmUpSteps; ++i) step();
  for (auto _ : state) step();
}
BENCHMARK(BM_Box2DFortyMines);

}  // namespace

int main(int argc, char** argv) {
  return orbitrek::bench::runWithRatios(
      argc, argv,
      {{"engine frame / Box2D step, 40 mines", "BM_EngineFrameFortyMines", "BM_Box2DFortyMines",
        "goal: at most 1.50", 1.50}});
}
