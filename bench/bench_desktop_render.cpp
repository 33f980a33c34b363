// Drawing one frame of Level901 at 1280 x 720 with SDL's software renderer:
// the world through both cameras, the HUD's canvas, text from the cache.
// The game's budget is 4 ms per frame (median). The peak memory of the
// whole game is reported as a counter (getrusage), budget 150 MB.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>

#include "desktop/frame_renderer.h"
#include "desktop/overlay.h"
#include "game_components.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/memory_store.h"
#include "platform/services/services.h"
#include "sim/build_order.h"

namespace {

using namespace orbitrek;

struct Level {
  MemoryStore store;
  Log log;
  Services services{log};
  std::unique_ptr<Engine> engine;

  explicit Level(const char* scene) {
    EngineSetup setup;
    setup.content = Content(ORBITREK_CONTENT_DIR);
    setup.store = &store;
    setup.log = &log;
    setup.services = &services;
    setup.buildOrder = sceneBuildOrder();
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

void BM_DesktopRenderLevel901(benchmark::State& state) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  SDL_Init(SDL_INIT_VIDEO);
  Level level("Level901");
  if (!level.engine->hasScene()) {
    state.SkipWithError("Level901 did not load");
    return;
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
  }
  state.counters["peak_MB"] = peakMegabytes();
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
  SDL_Quit();
}
BENCHMARK(BM_DesktopRenderLevel901)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
