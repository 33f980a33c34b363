#pragma once
// What the desktop tests share: a scratch folder, the fixture content, an
// engine on a scene with logging stand-in services, and an offscreen
// software renderer for looking at drawn pixels.

#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/content_folder.h"
#include "game/game_components.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/memory_store.h"
#include "platform/services/services.h"
#include "platform/texts.h"

namespace orbitrek::testing {

inline std::string desktopFixtures() {
  return (std::filesystem::path(__FILE__).parent_path() / "fixtures").string();
}

inline std::string builtInContent() { return builtInContentDir(); }

// The game's own texts in one language, for the desktop's stand-in cards.
inline const Texts& gameTexts(const std::string& language) {
  static std::map<std::string, Texts> loaded;
  Texts& texts = loaded[language];
  if (texts.empty()) {
    std::vector<std::string> faults;
    texts.loadFolder(builtInContentDir() + "/texts", faults);
    texts.setLanguage(language);
  }
  return texts;
}

// The real desktop program, built beside the test binary.
inline std::string gameProgramPath() {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return (self.parent_path() / "orbitrek").string();
}

// A folder of its own for one test, removed at the end.
class ScratchDir {
 public:
  explicit ScratchDir(const std::string& name)
      : path_(std::filesystem::temp_directory_path() /
              ("orbitrek-desktop-" + std::to_string(getpid()) + "-" + name)) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string operator/(const std::string& file) const { return (path_ / file).string(); }
  std::string str() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

// An engine on one scene, without a window.
struct SceneRig {
  MemoryStore store;
  Log log;
  Services services{log};
  std::unique_ptr<Engine> engine;

  SceneRig(const std::string& contentDir, const std::string& scene) {
    EngineSetup setup;
    setup.content = Content(contentDir, builtInContent());
    setup.store = &store;
    setup.log = &log;
    setup.services = &services;
    engine = std::make_unique<Engine>(std::move(setup));
    registerGameComponents(engine->registry());
    engine->onFrameStart = [this] { services.advanceFrame(); };
    loaded = engine->loadSceneNow(scene);
  }
  bool loaded = false;
};

// A software renderer drawing into a surface in memory.
struct Offscreen {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;

  Offscreen(int w, int h) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
  }
  ~Offscreen() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  SDL_Color pixel(int x, int y) const {
    Uint32 v = static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
    SDL_Color c;
    SDL_GetRGBA(v, surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }
};

inline int colourDistance(SDL_Color a, SDL_Color b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// Pixels in the box whose colour differs from `reference` by more than `by`.
template <class Image>
int pixelsDifferent(const Image& image, int x0, int y0, int x1, int y1, SDL_Color reference,
                    int by) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (colourDistance(image.pixel(x, y), reference) > by) ++n;
  return n;
}

}  // namespace orbitrek::testing
