// What the pilot's planning costs: the whole plan of a level (map, order of
// the coins, the ways between them, the fuel cans a weak lander needs) from
// the scene as it starts, for every level scene of every planet and every
// lander. The goal: 50 ms or less for any level on one core; the program
// prints the slowest after the table.

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "bench_goals.h"
#include "flight/player.h"
#include "pilot/route_plan.h"
#include "platform/physics.h"
#include "progress/planets.h"
#include "sim/runner.h"

namespace {

using namespace orbitrek;

struct LevelScene {
  int planet;
  int code;
  int lander;
};

std::unique_ptr<SimRunner> startLevel(const LevelScene& l) {
  SimOptions o;
  o.scene = "Level" + std::to_string(l.code);
  o.initialStore.ints = {{"Planet", l.planet}, {"Level", l.code}, {"Lander", l.lander}};
  auto sim = std::make_unique<SimRunner>(o);
  sim->run(1);
  return sim;
}

double slowestMs = 0;
std::string slowestLevel;

void BM_PlanLevel(benchmark::State& state, LevelScene level) {
  auto sim = startLevel(level);
  Scene& scene = sim->engine().scene();
  GameObject* lander = scene.findWithTag("Player");
  const LanderFacts facts = landerFacts(*lander->get<Player>());
  double worst = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    RoutePlan plan = planRoute(scene, *lander, facts);
    benchmark::DoNotOptimize(plan);
    worst = std::max(
        worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                   .count());
  }
  if (worst > slowestMs) {
    slowestMs = worst;
    slowestLevel = "Level" + std::to_string(level.code) + " (" +
                   std::string(planetInfo(level.planet).germanName) + ", lander " +
                   std::to_string(level.lander) + ")";
  }
}

}  // namespace

int main(int argc, char** argv) {
  const Content content(builtInContentDir());
  for (int planet = 0; planet < kPlanetCount; ++planet)
    for (int number = 1; number <= 18; ++number) {
      const int code = number + planetFactor(planet);
      if (!content.hasScene("Level" + std::to_string(code))) continue;
      for (int lander = 1; lander <= 4; ++lander) {
        const std::string name = "PlanLevel/" + std::string(planetInfo(planet).germanName) + "/" +
                                 std::to_string(code) + "/L" + std::to_string(lander);
        benchmark::RegisterBenchmark(name.c_str(), BM_PlanLevel, LevelScene{planet, code, lander})
            ->Unit(benchmark::kMillisecond);
      }
    }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("slowest plan: %.1f ms (%s); goal 50 ms\n", slowestMs, slowestLevel.c_str());
  orbitrek::bench::recordGoal("pilot plan of a level, slowest (" + slowestLevel + ")",
                              orbitrek::bench::figure(slowestMs, "%.1f ms"), slowestMs <= 50,
                              "at most 50 ms");
  return slowestMs <= 50 ? 0 : 1;
}
