// Drawing one frame of Level901, and of a Mars scene under both of its skies,
// at 1280 x 720 with SDL's software renderer:
// the world through both cameras, the HUD's canvas, text from the cache.
// The game's budget is 4 ms per frame (median), with an explosion on screen too. The peak memory of the
// whole game is reported as a counter (getrusage), budget 150 MB.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "desktop/frame_renderer.h"
#include "desktop/overlay.h"
#include "game/game_components.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/log.h"
#include "platform/memory_store.h"
#include "platform/services/services.h"
#include "progress/keys.h"
#include "game/build_order.h"
#include "game/content_folder.h"

namespace {

using namespace orbitrek;

struct Level {
  MemoryStore store;
  Log log;
  Services services{log};
  std::unique_ptr<Engine> engine;

  explicit Level(const char* scene, int planet = 0, int code = 901) {
    EngineSetup setup;
    setup.content = Content(builtInContentDir());
    setup.store = &store;
    setup.log = &log;
    setup.services = &services;
    setup.buildOrder = sceneBuildOrder();
    // A player past the tutorial, flying the level on the planet.
    store.setInt(keys::kPlanet, planet);
    store.setInt(keys::kLevel, code);
    store.setInt(keys::kLander, 1);
    engine = std::make_unique<Engine>(std::move(setup));
    registerGameComponents(engine->registry());
    engine->onFrameStart = [this] { services.advanceFrame(); };
    engine->loadSceneNow(scene);
    engine->input().setScreenSize(1280, 720);
    // Lift off, so that the flame, the moving camera and the HUD's numbers are drawn.
    engine->input().setTouches({{0, {200, 600}}, {1, {1100, 600}}});
    for (int i = 0; i < 40; ++i) engine->runFrame(0.02);
  }
};

double peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// Draws frames of Level901 as it stands; with `explosion` the lander's hull
// has just given out, so the blast is on screen at its fullest: the flash
// fading, the fireball, the debris flying, the smoke rising, the camera
// shaking.
void renderLevel(benchmark::State& state, int planet, int code, bool explosion) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  SDL_Init(SDL_INIT_VIDEO);
  const std::string scene = "Level" + std::to_string(code);
  Level level(scene.c_str(), planet, code);
  if (!level.engine->hasScene()) {
    state.SkipWithError((scene + " did not load").c_str());
    return;
  }
  if (explosion) {
    GameObject* lander = level.engine->scene().findWithTag("Player");
    if (!lander) {
      state.SkipWithError((scene + " has no lander").c_str());
      return;
    }
    level.engine->send(*lander, "Schaden", 1000);
    for (int i = 0; i < 8; ++i) level.engine->runFrame(0.02);
  }
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  {
    FrameRenderer frame(renderer, level.log);
    OverlayStack overlays;
    float t = 0;
    for (auto _ : state) {
      frame.draw(*level.engine, t, {}, &overlays);
      t += 0.016f;
    }
    state.counters["items"] = frame.world().stats().items;
    state.counters["triangles"] = frame.painterStats().triangles;
    state.counters["translucent"] = frame.painterStats().translucent;
    state.counters["batches"] = frame.painterStats().batches;
    state.counters["rects"] = frame.painterStats().rects;
    state.counters["effects"] = frame.world().effects().running();
  }
  state.counters["peak_MB"] = peakMegabytes();
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
  SDL_Quit();
}
void BM_DesktopRenderLevel901(benchmark::State& state) { renderLevel(state, 0, 901, false); }
BENCHMARK(BM_DesktopRenderLevel901)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_DesktopRenderLevel901Explosion(benchmark::State& state) { renderLevel(state, 0, 901, true); }
BENCHMARK(BM_DesktopRenderLevel901Explosion)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The Mars scene with the ice shelf under both of its skies: Mars' rocks and
// dust, Merkur's craters and sun, the ice's glints.
void BM_DesktopRenderMarsLevel206(benchmark::State& state) { renderLevel(state, 3, 206, false); }
BENCHMARK(BM_DesktopRenderMarsLevel206)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_DesktopRenderMerkurLevel206(benchmark::State& state) { renderLevel(state, 4, 206, false); }
BENCHMARK(BM_DesktopRenderMerkurLevel206)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

extern "C" char** environ;

// The whole game, as a player runs it (in its check mode, so that it ends by
// itself): 600 frames of Level901 with the lander flying, in a process of its
// own whose peak memory the kernel reports when it ends.
void BM_DesktopGamePeakMemory(benchmark::State& state) {
  namespace fs = std::filesystem;
  fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "orbitrek";
  if (!fs::exists(program)) {
    state.SkipWithError("the orbitrek program is not built");
    return;
  }
  fs::path dir = fs::temp_directory_path() / ("orbitrek-bench-" + std::to_string(getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "fly.txt") << "0 touch 200,600 1100,600\n60 touch 1100,600\n90 touch 200,600 1100,600\n";
  std::vector<std::string> args = {program.string(), "--scene", "Level901", "--store", ":memory:", "--data",
                                   (dir / "data").string(), "--frames", "600", "--script", (dir / "fly.txt").string(),
                                   "--screenshot", (dir / "last.png").string()};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  double peak = 0;
  for (auto _ : state) {
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) != 0) {
      state.SkipWithError("the game did not start");
      break;
    }
    posix_spawn_file_actions_destroy(&quiet);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the game failed");
      break;
    }
    peak = std::max(peak, static_cast<double>(usage.ru_maxrss) / 1024.0);
  }
  state.counters["peak_MB"] = peak;
  fs::remove_all(dir);
}
BENCHMARK(BM_DesktopGamePeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
