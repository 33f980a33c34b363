// What proving a score costs the board: a level flight flown by the
// autopilot, recorded, then read and flown again as orbitrek-board does for
// a planet total's replay (board/replay_verifier.h). BM_VerifyFlight/903
// is Earth's third level, a 57-second flight; /910 a 68-second one. The
// counter "flight_s_per_s" is the seconds of flight proved per second of
// the board's time; a 60-second flight costs 60 / flight_s_per_s seconds.

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "board/replay_verifier.h"
#include "game/flight_recorder.h"
#include "game/game_version.h"
#include "platform/base64.h"
#include "progress/planets.h"
#include "sim/runner.h"

namespace {

using namespace orbitrek;

FlightRecording autopilotFlight(int code) {
  SimOptions o;
  o.scene = "Level" + std::to_string(code);
  o.initialStore.ints = {
      {"Planet", kPlanetEarth}, {"Level", code}, {"Lander", 1}, {"Kameraentfernung", 5}};
  o.autopilot = true;
  SimRunner sim(o);
  FlightRecorder* recorder = flightRecorderOf(sim.engine());
  for (int frame = 0; frame < 8000; ++frame) {
    sim.run(1);
    const FlightOutcome now = recorder->flight()->outcome;
    if (now.ended || now.lost) break;
  }
  FlightRecording f = *recorder->flight();
  if (!f.outcome.isFinished()) throw std::runtime_error("the autopilot did not finish the level");
  return f;
}

void BM_VerifyFlight(benchmark::State& state) {
  const FlightRecording flight = autopilotFlight(static_cast<int>(state.range(0)));
  const nlohmann::json replays = nlohmann::json::array({toBase64(encodeFlight(flight))});
  double seconds = 0;
  FrameReader frames(flight);
  while (auto f = frames.next()) seconds += f->seconds;
  for (auto _ : state) {
    board::ReadReplays read = board::readReplays(replays, LeaderboardNames::Earth, {}, {});
    board::Verdict verdict = board::verifyReplays(read.flights, 1, "", gamePlatform());
    if (verdict.proof.kind != board::ProofKind::Verified) state.SkipWithError("not verified");
    benchmark::DoNotOptimize(verdict.provenPoints);
  }
  state.counters["frames"] = static_cast<double>(flight.frameCount);
  state.counters["flight_s"] = seconds;
  state.counters["flight_s_per_s"] =
      benchmark::Counter(seconds, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_VerifyFlight)->Arg(903)->Arg(910)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
