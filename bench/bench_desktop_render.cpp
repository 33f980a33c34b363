// Drawing one frame of Level901, and of a Mars scene under both of its skies,
// at 1280 x 720 with SDL's software renderer:
// the world through both cameras, the HUD's canvas, text from the cache;
// Level901 also with the camera pulled back until the whole level is on
// screen, and every menu scene as the player first sees it.
// The game's budget is 4 ms per frame (median), with an explosion on screen too. The peak memory of
// the whole game is reported as a counter (getrusage), budget 150 MB.

#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>

#include "bench_goals.h"
#include "bench_ratio.h"
#include "desktop/frame_renderer.h"
#include "desktop/overlay.h"
#include "game/build_order.h"
#include "game/content_folder.h"
#include "game/game_components.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/memory_store.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/services/services.h"
#include "platform/ui.h"
#include "progress/keys.h"
#include "progress/scenes.h"

namespace {

using namespace orbitrek;

struct Level {
  MemoryStore store;
  Log log;
  Services services{log};
  std::unique_ptr<Engine> engine;

  explicit Level(const char* scene, int planet = 0, int code = 901, bool flying = true) {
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
    // Lift off, so that the flame, the moving camera and the HUD's numbers
    // are drawn. A menu is left alone: a touch there would press a button.
    if (flying) engine->input().setTouches({{0, {200, 600}}, {1, {1100, 600}}});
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
void drawFrames(benchmark::State& state, Level& level);

void renderLevel(benchmark::State& state, int planet, int code, bool explosion,
                 bool wholeLevel = false) {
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
  if (wholeLevel) {
    // The main camera pulled back over the middle of the level's objects:
    // every coin, mine, wall and zone is drawn at once.
    float left = 1e9f, right = -1e9f, low = 1e9f, high = -1e9f;
    for (Collider2D* c : level.engine->scene().root().getInChildren<Collider2D>()) {
      const Vec3 p = c->gameObject().position();
      left = std::min(left, p.x), right = std::max(right, p.x), low = std::min(low, p.y),
      high = std::max(high, p.y);
    }
    if (GameObject* main = level.engine->scene().find("Main Camera")) {
      if (auto* camera = main->get<Camera>())
        camera->orthographicSize = std::max((high - low) / 2, (right - left) * 9 / 32) + 1;
      main->setPosition(Vec3{(left + right) / 2, (low + high) / 2, main->position().z});
    } else {
      state.SkipWithError("Level901 has no \"Main Camera\"");
      return;
    }
  }
  drawFrames(state, level);
}

void drawFrames(benchmark::State& state, Level& level) {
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
BENCHMARK(BM_DesktopRenderLevel901)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_DesktopRenderLevel901Explosion(benchmark::State& state) {
  renderLevel(state, 0, 901, true);
}
BENCHMARK(BM_DesktopRenderLevel901Explosion)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The Mars scene with the ice shelf under both of its skies: Mars' rocks and
// dust, Merkur's craters and sun, the ice's glints.
void BM_DesktopRenderMarsLevel206(benchmark::State& state) { renderLevel(state, 3, 206, false); }
BENCHMARK(BM_DesktopRenderMarsLevel206)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_DesktopRenderMerkurLevel206(benchmark::State& state) { renderLevel(state, 4, 206, false); }
BENCHMARK(BM_DesktopRenderMerkurLevel206)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_DesktopRenderLevel901WholeLevel(benchmark::State& state) {
  renderLevel(state, 0, 901, false, true);
}
BENCHMARK(BM_DesktopRenderLevel901WholeLevel)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A menu scene as it opens, for a player past the tutorial on Earth.
void renderMenu(benchmark::State& state, const std::string& scene) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  SDL_Init(SDL_INIT_VIDEO);
  Level menu(scene.c_str(), 0, 901, false);
  if (!menu.engine->hasScene() || menu.engine->scene().name() != scene) {
    state.SkipWithError((scene + " did not load").c_str());
    return;
  }
  drawFrames(state, menu);
}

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
  std::ofstream(dir / "fly.txt")
      << "0 touch 200,600 1100,600\n60 touch 1100,600\n90 touch 200,600 1100,600\n";
  std::vector<std::string> args = {program.string(),
                                   "--scene",
                                   "Level901",
                                   "--store",
                                   ":memory:",
                                   "--data",
                                   (dir / "data").string(),
                                   "--frames",
                                   "600",
                                   "--script",
                                   (dir / "fly.txt").string(),
                                   "--screenshot",
                                   (dir / "last.png").string()};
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

int main(int argc, char** argv) {
  for (const MenuScene& m : kMenuScenes) {
    const std::string scene(m.name);
    benchmark::RegisterBenchmark(("BM_DesktopRenderMenu/" + scene).c_str(), renderMenu, scene)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  orbitrek::bench::RatioReporter reporter;  // keeps each benchmark's median
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Every drawn frame within 4 ms (median CPU time; the software renderer
  // works on the calling thread): the levels' worst, and the menus' worst.
  auto worstOf = [&](bool menus, const std::string& goal) {
    const std::string prefix = menus ? "BM_DesktopRenderMenu/" : "BM_DesktopRender";
    std::string worst;
    double ms = -1;
    for (const auto& [name, t] : reporter.times)
      if (name.rfind(prefix, 0) == 0 && (name.find("Menu/") != std::string::npos) == menus &&
          t.cpu > ms)
        worst = name, ms = t.cpu;
    if (ms >= 0)
      orbitrek::bench::recordGoal(
          goal,
          orbitrek::bench::figure(ms) + " ms (" +
              worst.substr(prefix.size(), worst.find("/repeats") - prefix.size()) + ")",
          ms <= 4, "at most 4 ms");
  };
  worstOf(true, "menu frame drawn at 1280x720, worst menu, median (CPU time)");
  worstOf(false, "level frame drawn at 1280x720, worst case, median (CPU time)");
  if (auto peak = reporter.counters.find("BM_DesktopGamePeakMemory/iterations:1");
      peak != reporter.counters.end())
    orbitrek::bench::recordGoal("peak memory of the game, 600 frames of Level901",
                                orbitrek::bench::figure(peak->second["peak_MB"], "%.0f") + " MB",
                                peak->second["peak_MB"] <= 150, "at most 150 MB");
  benchmark::Shutdown();
  return 0;
}
