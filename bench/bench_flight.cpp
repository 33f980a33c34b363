// What flying costs a physics step: one frame of Earth's first level (one
// fixed step at 0.02 s) with the lander hovering under the player's
// touches, against Box2D stepping the same world alone with the same lander
// pushed by the same engine force.
//
// The goal: the level's frame at most 1.3 times Box2D's own step. The
// program prints the ratio after the table.

#include <benchmark/benchmark.h>

#include "bench_ratio.h"
#include <box2d/box2d.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "flight/player.h"
#include "game/game_components.h"
#include "platform/engine.h"
#include "game/game_engine.h"
#include "platform/log.h"
#include "platform/memory_store.h"
#include "platform/physics.h"
#include "platform/services/fakes/fake_services.h"
#include "game/build_order.h"
#include "sim/runner.h"

namespace {

using namespace orbitrek;

constexpr int kWarmUpFrames = 100;
// The lander climbs on both halves below this height and drops above it.
constexpr float kHoverLow = 3;
constexpr float kHoverHigh = 5;

StoreSnapshot earthLevel1() {
  StoreSnapshot s;
  s.ints = {{"Planet", 0}, {"Level", 901}, {"Lander", 1}, {"Kameraentfernung", 5}};
  return s;
}

// Level901 as the game runs it.
class Level {
 public:
  Level() : store_(earthLevel1()), fakes_(log_), engine_(gameEngineSetup(Content(builtInContentDir()), store_, log_, fakes_.services())) {
    prepareForGame(engine_, fakes_.services());
    if (!engine_.loadSceneNow("Level901")) {
      std::fprintf(stderr, "Level901 did not load: %s\n", log_.lines().back().c_str());
      std::abort();
    }
    GameObject* lander = engine_.scene().findWithTag("Player");
    player_ = lander->get<Player>();
    body_ = lander->get<Rigidbody2D>();
  }

  Engine& engine() { return engine_; }
  Player& player() { return *player_; }
  Rigidbody2D& body() { return *body_; }

 private:
  MemoryStore store_;
  Log log_;
  FakeServices fakes_;
  Engine engine_;
  Player* player_ = nullptr;
  Rigidbody2D* body_ = nullptr;
};

// Whether the hovering lander fires its engine now: a band, so that the
// fingers change only every second or so, as a player's would.
bool hoverThrust(float y, bool thrusting) {
  if (y < kHoverLow) return true;
  if (y > kHoverHigh) return false;
  return thrusting;
}

void BM_Level901Frame(benchmark::State& state) {
  Level level;
  Engine& engine = level.engine();
  const std::vector<Touch> bothHalves{{0, {200, 500}}, {1, {1100, 500}}};
  bool thrusting = false;
  auto frame = [&] {
    const bool thrust = hoverThrust(level.body().position().y, thrusting);
    if (thrust != thrusting) {
      thrusting = thrust;
      engine.input().setTouches(thrust ? bothHalves : std::vector<Touch>{});
    }
    level.player().fuel = level.player().fuelMax;  // fly for as long as the benchmark runs
    engine.runFrame(Time::kFixedDeltaTime);
  };
  for (int i = 0; i < kWarmUpFrames; ++i) frame();
  for (auto _ : state) frame();
  if (level.body().position().y < 1) state.SkipWithError("the lander is not hovering");
}
BENCHMARK(BM_Level901Frame);

void BM_Level901Box2DOnly(benchmark::State& state) {
  Level level;
  b2World& world = level.engine().physics().world();
  b2Body* lander = level.body().body();
  const float thrustForce = level.player().powery;
  bool thrusting = false;
  auto step = [&] {
    thrusting = hoverThrust(lander->GetPosition().y, thrusting);
    if (thrusting) lander->ApplyForceToCenter({0, thrustForce}, true);
    world.Step(Time::kFixedDeltaTime, 8, 3);
  };
  for (int i = 0; i < kWarmUpFrames; ++i) step();
  for (auto _ : state) step();
}
BENCHMARK(BM_Level901Box2DOnly);

}  // namespace

int main(int argc, char** argv) {
  return orbitrek::bench::runWithRatios(
      argc, argv,
      {{"Level901 frame / Box2D step, lander flying", "BM_Level901Frame", "BM_Level901Box2DOnly",
        "goal: at most 1.30"}});
}
