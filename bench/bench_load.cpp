// Loading a level: every level scene of the content folder loaded 20 times
// in a row by the game's engine, as a retry or the next level loads it
// (files read, prefabs expanded, components built and started).
//
// The goal: every load at most 2 ms, the worst of the 20 included. Each
// load is timed by the wall clock and by the thread's CPU clock; on a
// machine busy with other work the CPU clock is the one that tells what
// the load costs, so the verdict is taken from it. The table shows the
// median wall time; "worst_ms" and "worst_cpu_ms" are the worst loads.

#include <time.h>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench_goals.h"
#include "game/content_folder.h"
#include "game/game_engine.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/memory_store.h"
#include "platform/services/fakes/fake_services.h"
#include "progress/keys.h"
#include "progress/scenes.h"

namespace {

using namespace orbitrek;

constexpr int kLoads = 20;
constexpr double kGoalMs = 2.0;

double threadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Worst {
  std::string scene;
  double wallMs = 0;
  double cpuMs = 0;
};
Worst worst;

void loadLevel(benchmark::State& state, const std::string& scene) {
  MemoryStore store;
  Log log;
  FakeServices fakes(log);
  const int code = levelCodeOfScene(scene).value_or(0);
  store.setInt(keys::kPlanet, planetOfScene(scene, 0));
  store.setInt(keys::kLevel, code);
  store.setInt(keys::kLander, 1);
  Engine engine(gameEngineSetup(Content(builtInContentDir()), store, log, fakes.services()));
  prepareForGame(engine, fakes.services());
  if (!engine.loadSceneNow(scene)) {  // once untimed: the files are in the page cache as in play
    state.SkipWithError((scene + " did not load").c_str());
    return;
  }
  double worstWall = 0, worstCpu = 0;
  for (auto _ : state) {
    const double cpu0 = threadCpuSeconds();
    const auto wall0 = std::chrono::steady_clock::now();
    const bool loaded = engine.loadSceneNow(scene);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    const double cpu = threadCpuSeconds() - cpu0;
    if (!loaded) {
      state.SkipWithError((scene + " did not load").c_str());
      return;
    }
    state.SetIterationTime(wall);
    worstWall = std::max(worstWall, wall);
    worstCpu = std::max(worstCpu, cpu);
  }
  state.counters["worst_ms"] = worstWall * 1e3;
  state.counters["worst_cpu_ms"] = worstCpu * 1e3;
  if (worstCpu * 1e3 > worst.cpuMs) worst = {scene, worstWall * 1e3, worstCpu * 1e3};
}

std::vector<std::string> levelScenes() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(builtInContentDir() + "/scenes")) {
    std::string name = entry.path().stem().string();
    if (entry.path().extension() == ".json" && levelCodeOfScene(name)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

int main(int argc, char** argv) {
  for (const std::string& scene : levelScenes())
    benchmark::RegisterBenchmark(("BM_LoadLevel/" + scene).c_str(), loadLevel, scene)
        ->Iterations(kLoads)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  if (!worst.scene.empty())
    orbitrek::bench::recordGoal("level load, worst of 20, every level (CPU time)",
                                orbitrek::bench::figure(worst.cpuMs) + " ms (" + worst.scene +
                                    ", wall " + orbitrek::bench::figure(worst.wallMs) + ")",
                                worst.cpuMs <= kGoalMs, "at most 2 ms");
  benchmark::Shutdown();
  return 0;
}
