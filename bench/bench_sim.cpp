// Headless speed: orbitrek-sim's game flying a level with --autopilot, as
// level checks and training runs use it. The runner is the one orbitrek-sim
// is a thin command line over (sim/runner.h); the scene's load is outside
// the clock, and so is what happens after the flight: the clock runs from
// the first frame until the level is finished (the autopilot has landed and
// the level end has been written), and the flight is flown again until
// half a second has been measured. The time is the thread's CPU time, which
// other work on a busy machine does not disturb; the program runs on one
// core.
//
// The goal: at least 300,000 frames a second on Level901 and Level918.

#include <time.h>

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

#include "bench_goals.h"
#include "progress/keys.h"
#include "sim/runner.h"

namespace {

using namespace orbitrek;

constexpr double kGoal = 300000;
constexpr long kMostFrames = 20000;  // a flight that has not ended by then has failed
constexpr double kMeasuredSeconds = 0.5;

double threadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Result {
  int code;
  double framesPerSecond;
  long flightFrames;
};
std::vector<Result> results;

void flyLevel(benchmark::State& state, int code) {
  const std::string finished =
      "Levelgeschafft1" + std::to_string(code);  // lander 1 has finished the level
  double seconds = 0;
  long frames = 0, flight = 0;
  for (auto _ : state) {
    while (seconds < kMeasuredSeconds) {
      SimOptions o;
      o.scene = "Level" + std::to_string(code);
      o.initialStore.ints = {{std::string(keys::kPlanet), 0},
                             {std::string(keys::kLevel), code},
                             {std::string(keys::kLander), 1}};
      o.autopilot = true;
      SimRunner sim(o);
      const double start = threadCpuSeconds();
      long n = 0;
      while (sim.store().getInt(finished) == 0 && n < kMostFrames) {
        sim.run(1);
        ++n;
      }
      seconds += threadCpuSeconds() - start;
      if (n >= kMostFrames) {
        state.SkipWithError("the autopilot did not finish the level");
        return;
      }
      frames += n;
      flight = n;
    }
    state.SetIterationTime(seconds);
  }
  const double perSecond = seconds > 0 ? static_cast<double>(frames) / seconds : 0;
  state.counters["frames_per_s"] = perSecond;
  state.counters["flight_frames"] = static_cast<double>(flight);
  results.push_back({code, perSecond, flight});
}

void BM_SimAutopilotLevel901(benchmark::State& state) { flyLevel(state, 901); }
BENCHMARK(BM_SimAutopilotLevel901)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SimAutopilotLevel918(benchmark::State& state) { flyLevel(state, 918); }
BENCHMARK(BM_SimAutopilotLevel918)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  for (const Result& r : results)
    orbitrek::bench::recordGoal(
        "orbitrek-sim --autopilot, Level" + std::to_string(r.code) + ", frames/s (CPU time)",
        orbitrek::bench::figure(r.framesPerSecond, "%.0f") + " (flight of " +
            std::to_string(r.flightFrames) + " frames)",
        r.framesPerSecond >= kGoal, "at least 300000");
  benchmark::Shutdown();
  return 0;
}
