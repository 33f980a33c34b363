// Built for the browser only (emcmake); the desktop loops in DesktopGame::run.
#ifdef __EMSCRIPTEN__

#include "desktop/browser_loop.h"

#include <emscripten.h>

#include <algorithm>
#include <string>

#include "platform/json_text.h"
#include "platform/sqlite_store.h"
#include "platform/ui.h"

namespace orbitrek {

namespace {

// A frame longer than this (a stalled tab, a debugger) plays as this long,
// as the desktop's window would after being dragged.
constexpr double kLongestFrameSeconds = 0.25;
constexpr float kNoticeSeconds = 9;

struct BrowserLoop {
  std::unique_ptr<DesktopGame> game;
  double lastMs = 0;
  uint64_t savedCommits = 0;
  bool storageRefusedTold = false;
};

BrowserLoop* loop = nullptr;

void tellStorageRefused() {
  if (!loop || loop->storageRefusedTold) return;
  loop->storageRefusedTold = true;
  loop->game->log().write("Browser storage: refused; progress is kept for this visit only");
  loop->game->notices().show(
      loop->game->speaksGerman()
          ? "Dieser Browser speichert nichts (privates Fenster oder voller Speicher): "
            "dein Fortschritt gilt nur bis zum Schließen der Seite."
          : "This browser keeps no saved data (a private window or full storage): "
            "your progress lasts until the page is closed.",
      kNoticeSeconds);
}

uint64_t commitsSoFar(DesktopGame& game) {
  auto* sqlite = dynamic_cast<SqliteStore*>(&game.store());
  return sqlite ? sqlite->commitCount() : 0;
}

void runFrame(void*) {
  double now = emscripten_get_now();
  double dt = std::clamp((now - loop->lastMs) / 1000.0, 0.0, kLongestFrameSeconds);
  loop->lastMs = now;
  loop->game->frame(dt);
  uint64_t commits = commitsSoFar(*loop->game);
  if (commits != loop->savedCommits) {
    loop->savedCommits = commits;
    EM_ASM(if (Module.saveProgress) Module.saveProgress(););
  }
  if (loop->game->quitRequested()) {
    emscripten_cancel_main_loop();
    EM_ASM(if (Module.gameEnded) Module.gameEnded(););
  }
}

}  // namespace

int runInBrowser(std::unique_ptr<DesktopGame> game) {
  loop = new BrowserLoop{std::move(game)};  // lives as long as the page
  loop->lastMs = emscripten_get_now();
  loop->savedCommits = commitsSoFar(*loop->game);
  if (EM_ASM_INT(return Module.storageRefused ? 1 : 0)) tellStorageRefused();
  // 0 frames per second: the browser's animation frames pace the loop.
  emscripten_set_main_loop_arg(runFrame, nullptr, 0, 0);
  return 0;
}

}  // namespace orbitrek

// The page calls these.
extern "C" {

// The page is hidden or held upright (pause = 1), or back (0). The clock
// restarts on return, so the pause is not played as one long frame.
EMSCRIPTEN_KEEPALIVE void orbitrek_set_paused(int pause) {
  if (!orbitrek::loop) return;
  if (pause) {
    emscripten_pause_main_loop();
  } else {
    orbitrek::loop->lastMs = emscripten_get_now();
    emscripten_resume_main_loop();
  }
}

// Saving to the browser's storage failed (quota, private mode): told once.
EMSCRIPTEN_KEEPALIVE void orbitrek_storage_refused() { orbitrek::tellStorageRefused(); }

// For the page's tests: the scene, the lander's position and every stored
// whole number, as JSON.
EMSCRIPTEN_KEEPALIVE const char* orbitrek_test_probe() {
  using namespace orbitrek;
  static std::string text;
  if (!loop) return "null";
  Engine& engine = loop->game->engine();
  nlohmann::json probe;
  probe["scene"] = engine.hasScene() ? engine.scene().name() : std::string();
  probe["lander"] = nullptr;
  if (engine.hasScene()) {
    if (GameObject* lander = engine.scene().find("Lander1")) {
      Vec3 p = lander->position();
      probe["lander"] = {{"x", p.x}, {"y", p.y}};
    }
  }
  probe["ints"] = loop->game->store().snapshot().ints;
  text = probe.dump();
  return text.c_str();
}

// For the page's tests: where the object at `path` (a Button, a panel) is,
// as fractions of the canvas (x, y from the top left, w, h), while it is
// active; null otherwise.
EMSCRIPTEN_KEEPALIVE const char* orbitrek_test_button(const char* path) {
  using namespace orbitrek;
  static std::string text;
  text = "null";
  if (!loop || !loop->game->engine().hasScene()) return text.c_str();
  GameObject* object = loop->game->engine().scene().find(path);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(loop->game->renderer(), &w, &h);
  if (!object || !object->activeInHierarchy() || w <= 0 || h <= 0) return text.c_str();
  Rect r = screenRectOf(*object, static_cast<float>(w), static_cast<float>(h));
  text = nlohmann::json{{"x", r.x / w}, {"y", r.y / h}, {"w", r.w / w}, {"h", r.h / h}}.dump();
  return text.c_str();
}
}

#endif  // __EMSCRIPTEN__
