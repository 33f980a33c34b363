// The board server under load: 100 players on loopback, each with its own
// connection, submitting ever better scores as fast as the server answers,
// for 10 seconds, to one server on a SQLite file. Reported: submissions a
// second, the 99th percentile and the worst latency, and how many accepted
// scores the board lost (each player's kept best must be their last
// accepted score). One run of 10 s, whatever --benchmark_min_time says.

#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "board/board_server.h"
#include "board/board_store.h"

namespace {

using namespace orbitrek::board;
using Clock = std::chrono::steady_clock;

constexpr int kPlayers = 100;
constexpr auto kDuration = std::chrono::seconds(10);

// Each pass runs in phases: register the players, let one thread per player submit until the
// deadline, read every player's kept best back over HTTP while the server still runs, then stop it
// and work out the counters.
void BoardLoad(benchmark::State& state) {
  const auto file = std::filesystem::temp_directory_path() /
                    ("orbitrek_board_load_" + std::to_string(getpid()) + ".db");
  for (auto _ : state) {
    // Scores left in an old file could differ from lastAccepted, which starts at 0, and be counted
    // as lost.
    std::filesystem::remove(file);
    BoardStore store(openSqlite(file.string()));
    BoardServerOptions options;
    // The load is many players, not one flooding: no player is held back here.
    options.submissionsPerMinute = 1e9;
    options.submissionBurst = 1e9;
    BoardServer server(store, options);
    // Port 0 lets the system pick a free port. Binding before the thread starts means the number
    // is known to every client below.
    const int port = server.bind("127.0.0.1", 0);
    std::thread serving([&] { server.run(); });

    std::vector<std::string> tokens(kPlayers);
    for (int i = 0; i < kPlayers; ++i) {
      httplib::Client c("127.0.0.1", port);
      auto r = c.Post("/players", nlohmann::json{{"name", "Load " + std::to_string(i)}}.dump(),
                      "application/json");
      tokens[i] = r ? nlohmann::json::parse(r->body).value("token", "") : "";
    }
    // Both vectors get their full size here and each thread writes only slot i, so they need no
    // lock; failures is shared by all threads and is therefore atomic.
    std::vector<std::vector<double>> latencies(kPlayers);
    std::vector<int64_t> lastAccepted(kPlayers, 0);
    std::atomic<int64_t> failures{0};
    const auto end = Clock::now() + kDuration;
    std::vector<std::thread> players;
    for (int i = 0; i < kPlayers; ++i)
      players.emplace_back([&, i] {
        httplib::Client c("127.0.0.1", port);
        // Every submission opens a new connection, so the measured latency includes connecting.
        c.set_keep_alive(false);
        const httplib::Headers auth = {{"Authorization", "Bearer " + tokens[i]}};
        // The value rises even after a failure, so the last accepted one is also the highest: with
        // 1 and 2 accepted, 3 refused and 4 accepted, the board must keep 4.
        for (int64_t value = 1; Clock::now() < end && value <= 100000; ++value) {
          const auto start = Clock::now();
          auto r = c.Post("/boards/Lander1/scores", auth, nlohmann::json{{"value", value}}.dump(),
                          "application/json");
          latencies[i].push_back(
              std::chrono::duration<double, std::milli>(Clock::now() - start).count());
          if (r && r->status == 200)
            lastAccepted[i] = value;
          else {
            ++failures;
            // Status 0 means no HTTP response came back; the error number then tells why.
            fprintf(stderr, "status %d error %d after %.0f ms\n", r ? r->status : 0,
                    static_cast<int>(r.error()), latencies[i].back());
          }
        }
      });
    for (auto& p : players) p.join();
    const double seconds = std::chrono::duration<double>(kDuration).count();

    int64_t lost = 0;
    for (int i = 0; i < kPlayers; ++i) {
      httplib::Client c("127.0.0.1", port);
      auto r = c.Get("/boards/Lander1?top=1", {{"Authorization", "Bearer " + tokens[i]}});
      // No reply or no value gives -1, which never equals lastAccepted, so that player counts as
      // lost.
      int64_t kept = r ? nlohmann::json::parse(r->body)["player"].value("value", int64_t{-1}) : -1;
      if (kept != lastAccepted[i]) ++lost;
    }
    // The serving thread uses server by reference, so it must end before server and store go out
    // of scope.
    server.stop();
    serving.join();

    std::vector<double> all;
    for (auto& l : latencies) all.insert(all.end(), l.begin(), l.end());
    std::sort(all.begin(), all.end());
    // With 1000 samples this picks index 990 of the sorted list; the empty check comes first
    // because size() - 1 would wrap around at zero.
    const double p99 = all.empty() ? 0 : all[std::min(all.size() - 1, all.size() * 99 / 100)];
    state.counters["submissions"] = static_cast<double>(all.size());
    state.counters["per_second"] = static_cast<double>(all.size()) / seconds;
    state.counters["p99_ms"] = p99;
    state.counters["max_ms"] = all.empty() ? 0 : all.back();
    state.counters["failed"] = static_cast<double>(failures.load());
    state.counters["players_lost"] = static_cast<double>(lost);
    if (lost > 0 || failures > 0)
      fprintf(stderr, "lost %lld failed %lld of %zu\n", static_cast<long long>(lost),
              static_cast<long long>(failures.load()), all.size());
    if (lost > 0 || failures > 0)
      state.SkipWithError("the board lost or refused submissions under load");
  }
  std::filesystem::remove(file);
  std::filesystem::remove(file.string() + "-wal");
  std::filesystem::remove(file.string() + "-shm");
}
// Wall time is what counts, as the work happens in other threads while this one mostly waits in
// join.
BENCHMARK(BoardLoad)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
