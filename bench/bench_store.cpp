// What the settings store costs the game's frame: a frame's commit on a real
// file, and a read, which should cost about what a hash-map look-up does.

#include <unistd.h>

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sqlite_store.h"

namespace {

namespace fs = std::filesystem;

// A store file in a folder of its own, removed when the benchmark is done.
class ScratchStore {
 public:
  ScratchStore() {
    dir_ = fs::temp_directory_path() / ("orbitrek-bench-store-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    store_ = std::make_unique<orbitrek::SqliteStore>((dir_ / "progress.db").string());
  }
  ~ScratchStore() {
    store_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  orbitrek::SqliteStore& store() { return *store_; }

 private:
  fs::path dir_;
  std::unique_ptr<orbitrek::SqliteStore> store_;
};

// Keys shaped like the game's, several hundred of them as in a played store.
std::vector<std::string> gameKeys() {
  std::vector<std::string> keys;
  for (int lander = 1; lander <= 4; ++lander) {
    for (int planetFactor : {0, 100, 200, 900}) {
      for (int level = 0; level <= 18; ++level) {
        std::string code = std::to_string(planetFactor + level);
        keys.push_back("Levelgeschafft" + std::to_string(lander) + code);
        keys.push_back("High1" + std::to_string(lander) + code);
        keys.push_back("Punkte" + std::to_string(lander) + code);
      }
    }
  }
  return keys;
}

void BM_FrameWith20WritesAndCommit(benchmark::State& state) {
  ScratchStore scratch;
  orbitrek::SqliteStore& store = scratch.store();
  auto keys = gameKeys();
  for (const auto& key : keys) store.setInt(key, 1);
  store.commitFrame();
  int32_t frame = 0;
  for (auto _ : state) {
    ++frame;
    for (int i = 0; i < 16; ++i) store.setInt(keys[(frame * 16 + i) % keys.size()], frame);
    for (int i = 0; i < 4; ++i) store.setFloat("timeCoin1" + std::to_string(i), frame * 0.5f);
    store.commitFrame();
  }
  state.counters["commits"] = static_cast<double>(store.commitCount());
}
BENCHMARK(BM_FrameWith20WritesAndCommit)->Unit(benchmark::kMicrosecond);

void BM_FrameWithoutWrites(benchmark::State& state) {
  ScratchStore scratch;
  for (auto _ : state) scratch.store().commitFrame();
}
BENCHMARK(BM_FrameWithoutWrites);

void BM_ReadKeyFromStore(benchmark::State& state) {
  ScratchStore scratch;
  auto keys = gameKeys();
  for (const auto& key : keys) scratch.store().setInt(key, 3);
  scratch.store().commitFrame();
  // Through the interface, as the game reads it.
  const orbitrek::SettingsStore& store = scratch.store();
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store.getInt(keys[i]));
    i = (i + 7) % keys.size();
  }
}
BENCHMARK(BM_ReadKeyFromStore);

void BM_ReadKeyFromUnorderedMap(benchmark::State& state) {
  auto keys = gameKeys();
  std::unordered_map<std::string, int32_t> map;
  for (const auto& key : keys) map.emplace(key, 3);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(map.find(keys[i])->second);
    i = (i + 7) % keys.size();
  }
}
BENCHMARK(BM_ReadKeyFromUnorderedMap);

}  // namespace

BENCHMARK_MAIN();
