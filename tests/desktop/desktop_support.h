#pragma once
// What the desktop tests share: a scratch folder, the fixture content, the
// game's options as a player runs it, an engine on a scene with logging
// stand-in services, an offscreen software renderer for looking at drawn
// pixels, that scene drawn on it as the game draws it, and ways of counting
// what the pixels show.

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "desktop/frame_renderer.h"
#include "desktop/options.h"
#include "desktop/painter.h"
#include "desktop/sprite_art.h"
#include "game/content_folder.h"
#include "game/game_components.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/memory_store.h"
#include "platform/services/services.h"
#include "platform/texts.h"
#include "progress/keys.h"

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

// The game as a player runs it (not the check mode, which listens to its
// script only), on a store in memory and a data folder in `dir`.
inline GameOptions playerOptions(const ScratchDir& dir, const std::string& scene) {
  GameOptions o;
  o.scene = scene;
  o.storePath = ":memory:";
  o.dataDir = dir / "data";
  o.lang = "en";
  return o;
}

// The check mode: `frames` frames of 0.02 s, then the last one saved to
// shot.png in `dir`; the scene the game starts in, a store in memory.
inline GameOptions checkModeOptions(const ScratchDir& dir, long frames) {
  GameOptions o = playerOptions(dir, "");
  o.screenshot = dir / "shot.png";
  o.frames = frames;
  return o;
}

// Tests that draw: SDL's video is up for the whole test.
class VideoTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
  void TearDown() override { SDL_Quit(); }
};

// An engine on one scene, without a window.
struct SceneRig {
  MemoryStore store;
  Log log;
  Services services{log};
  std::unique_ptr<Engine> engine;

  SceneRig(const std::string& contentDir, const std::string& scene) : scene(scene) {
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
  std::string scene;
  bool loaded = false;

  // The scene loaded again as a menu starts a level: the store names the
  // planet, the level's code and the lander first. False when it does not
  // load; the log's last line says why.
  bool startAsLevel(int planet, int code, int lander = 1) {
    store.setInt(keys::kPlanet, planet);
    store.setInt(keys::kLevel, code);
    store.setInt(keys::kLander, lander);
    return engine->loadSceneNow(scene);
  }
};

// The colour of one pixel of a 32-bit surface.
inline SDL_Color surfacePixel(const SDL_Surface* surface, int x, int y) {
  Uint32 v = static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
  SDL_Color c;
  SDL_GetRGBA(v, surface->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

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
  SDL_Color pixel(int x, int y) const { return surfacePixel(surface, x, y); }
};

// A rig's scene drawn as the desktop game draws it, on a screen of its
// own whose size the engine is told.
struct SceneView {
  SceneRig& rig;
  Offscreen screen;
  FrameRenderer frame;

  SceneView(SceneRig& rig, int w, int h) : rig(rig), screen(w, h), frame(screen.renderer, rig.log) {
    rig.engine->input().setScreenSize(static_cast<float>(w), static_cast<float>(h));
  }
  // One frame of the engine, then drawn.
  void runAndDraw(float time = 0.5f) {
    rig.engine->runFrame(0.02);
    draw(time);
  }
  // The scene as it stands, `time` seconds into the art's animations.
  void draw(float time = 0.5f) {
    frame.draw(*rig.engine, time, {}, nullptr);
    SDL_RenderFlush(screen.renderer);
  }
  SDL_Color pixel(int x, int y) const { return screen.pixel(x, y); }
};

// A planet's sky filling the screen as a level draws it behind everything:
// y up from the bottom of the screen, no far hills.
inline void drawPlanetSky(Offscreen& screen, int planet) {
  const float w = static_cast<float>(screen.surface->w), h = static_cast<float>(screen.surface->h);
  {
    Painter p(screen.renderer);
    p.setTransform(Affine{1, 0, 0, -1, 0, h});
    drawSky(p, {0, 0}, {w, h}, planet, 0, false);
  }
  SDL_RenderFlush(screen.renderer);
}

// The raw pixel values inside a box of the screen, row by row: two drawings
// compare equal where they look the same.
inline std::vector<Uint32> pixelValues(const Offscreen& screen, const Rect& box) {
  std::vector<Uint32> out;
  for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.h); ++y)
    for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.w); ++x)
      out.push_back(
          static_cast<Uint32*>(screen.surface->pixels)[y * screen.surface->pitch / 4 + x]);
  return out;
}

inline int colourDistance(SDL_Color a, SDL_Color b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// How bright a colour looks, 0 to 255.
inline int luminance(SDL_Color c) { return (299 * c.r + 587 * c.g + 114 * c.b) / 1000; }

// Pixels in the box x0..x1, y0..y1 (the ends excluded) whose colour passes
// `test`.
template <class Image, class Test>
int countPixels(const Image& image, int x0, int y0, int x1, int y1, const Test& test) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (test(image.pixel(x, y))) ++n;
  return n;
}

// Pixels in the box whose colour differs from `reference` by more than `by`.
template <class Image>
int pixelsDifferent(const Image& image, int x0, int y0, int x1, int y1, SDL_Color reference,
                    int by) {
  return countPixels(image, x0, y0, x1, y1,
                     [&](SDL_Color c) { return colourDistance(c, reference) > by; });
}

}  // namespace orbitrek::testing
