// What the ghost of a best flight costs: a minute's flight (the pilot's
// through Level903) re-flown whole, as the ghost does over its first frames
// and a board does to check a score; and the frame a level starts in, which
// also sets the ghost's engine up and flies the first stretch of its flight.
// The goal: that first frame waits no more than half a frame of a 60 Hz
// screen (8 ms) for the ghost.

#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

#include "bench_goals.h"
#include "flight/player.h"
#include "game/flight_recorder.h"
#include "game/flight_replayer.h"
#include "game/ghost_flight.h"
#include "progress/keys.h"
#include "progress/tags.h"
#include "sim/runner.h"

namespace {

using namespace orbitrek;

constexpr long kMinute = 3000;  // frames of 0.02 s
constexpr double kGoalMilliseconds = 8;

StoreSnapshot level903Store() {
  StoreSnapshot s;
  s.ints = {{"Planet", 0}, {"Level", 903}, {"Lander", 1}, {"Kameraentfernung", 5}};
  return s;
}

// The pilot's flight through Level903, up to a minute of it.
const FlightRecording& minuteFlight() {
  static const FlightRecording flight = [] {
    SimOptions o;
    o.scene = "Level903";
    o.initialStore = level903Store();
    o.autopilot = true;
    SimRunner sim(o);
    for (long frame = 0; frame < kMinute; ++frame) {
      sim.run(1);
      const FlightOutcome now = flightRecorderOf(sim.engine())->flight()->outcome;
      if (now.ended || now.lost) break;
    }
    return *flightRecorderOf(sim.engine())->flight();
  }();
  return flight;
}

void BM_ReplayMinuteFlight(benchmark::State& state) {
  const FlightRecording& flight = minuteFlight();
  for (auto _ : state) {
    FlightReplayer replay(flight, "");
    replay.flyAll();
    benchmark::DoNotOptimize(replay.replayed());
  }
  state.counters["frames"] = static_cast<double>(flight.frameCount);
  state.counters["frames/s"] = benchmark::Counter(
      static_cast<double>(flight.frameCount) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReplayMinuteFlight)->Unit(benchmark::kMillisecond);

double firstFrameMilliseconds = 0;

void BM_GhostFirstFrame(benchmark::State& state) {
  SimOptions o;
  o.scene = "Level903";
  o.initialStore = level903Store();
  o.initialStore.flights[keys::flight(1, 903)] = encodeFlight(minuteFlight());
  for (auto _ : state) {
    state.PauseTiming();
    auto sim = std::make_unique<SimRunner>(o);
    auto ghost = std::make_unique<GhostFlight>();
    sim->run(1);
    state.ResumeTiming();
    ghost->afterFrame(sim->engine());
    state.PauseTiming();
    sim.reset();
    ghost.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_GhostFirstFrame)->Unit(benchmark::kMillisecond);

// Reads the first frame's time off the table as it is printed: the median
// of repetitions when there are some.
class GoalReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_name.function_name != "BM_GhostFirstFrame" || run.error_occurred) continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (median || (run.run_type == Run::RT_Iteration && !sawMedian_))
        firstFrameMilliseconds = run.GetAdjustedRealTime();  // in the unit set above: ms
      sawMedian_ = sawMedian_ || median;
    }
    ConsoleReporter::ReportRuns(runs);
  }

 private:
  bool sawMedian_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  GoalReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  if (firstFrameMilliseconds > 0)
    orbitrek::bench::recordGoal("ghost: first frame of a level, extra wait",
                                orbitrek::bench::figure(firstFrameMilliseconds, "%.2f ms"),
                                firstFrameMilliseconds <= kGoalMilliseconds,
                                "at most " + orbitrek::bench::figure(kGoalMilliseconds, "%.0f ms"));
  return 0;
}
