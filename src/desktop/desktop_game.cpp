#include "desktop/desktop_game.h"

#include <SDL_image.h>

#include <filesystem>
#include <iostream>
#include <random>

#include "desktop/game_icon.h"
#include "game/board_replays.h"
#include "game/content_folder.h"
#include "game/flight_recording.h"
#include "game/game_engine.h"
#include "menu/button_menu.h"
#include "platform/audio.h"
#include "platform/game_object.h"
#include "platform/memory_store.h"
#include "platform/scene.h"
#include "platform/services/config.h"
#include "platform/services/web_address.h"
#include "platform/sqlite_store.h"
#include "platform/ui.h"
#include "progress/scenes.h"

namespace orbitrek {

namespace {

namespace fs = std::filesystem;

// The check mode runs the game at exactly this frame time, as orbitrek-sim does.
constexpr double kCheckFrameSeconds = 0.02;
// The script's touch positions are pixels on a screen of this size.
constexpr float kScriptWidth = 1280, kScriptHeight = 720;
// The store's notice stays this long.
constexpr float kNoticeSeconds = 9;

std::string noticeLine(const std::string& notice, bool german) {
  // English first, then German.
  size_t nl = notice.find('\n');
  if (nl == std::string::npos) return notice;
  return german ? notice.substr(nl + 1) : notice.substr(0, nl);
}

std::string userDataDir(Log& log) {
  char* pref = SDL_GetPrefPath("Orbitrek", "orbitrek");
  if (!pref) {
    log.write(std::string("No data folder (") + SDL_GetError() +
              "); progress is kept in memory only");
    return "";
  }
  std::string dir = pref;
  SDL_free(pref);
  if (!dir.empty() && dir.back() == '/') dir.pop_back();
  return dir;
}

// A URL opener for the check mode: nothing leaves the machine.
class LoggingUrlOpener : public UrlOpener {
 public:
  explicit LoggingUrlOpener(Log& log) : UrlOpener(log) {}

 private:
  void openWebAddress(std::string_view url) override {
    log().write("URL opener (check mode): would open \"" + addressForLog(url) + "\"");
  }
};

}  // namespace

DesktopGame::DesktopGame(GameOptions options) : options_(std::move(options)) {
  log_.setSink([](std::string_view line) { std::cerr << line << '\n'; });
  scripted_ = !options_.screenshot.empty();

  if (!options_.scriptPath.empty()) {
    try {
      script_ = ScriptPlayer(readScriptFile(options_.scriptPath));
    } catch (const ScriptError& e) {
      throw GameStartError(e.what());
    }
  }
  // The script's fingers are pixels of a 1280x720 screen, scaled to the
  // window; lifted ones are handed to the frame, which gives them to an open
  // overlay or to the game.
  script_.toScreen = [this](Vec2 p) {
    Vec2 size = outputSize();
    return Vec2{p.x * size.x / kScriptWidth, p.y * size.y / kScriptHeight};
  };
  script_.onRelease = [this](Vec2 p) { scriptReleases_.push_back(p); };

  std::string content = options_.contentDir.empty() ? builtInContentDir() : options_.contentDir;
  if (std::string fault = contentFolderFault(content); !fault.empty())
    throw GameStartError("--content: expected a folder with scenes/, got \"" +
                         pathForMessage(content) + "\" (" + fault + ")");

  startVideo();
  openWindow();

  dataDir_ = options_.dataDir.empty() ? userDataDir(log_) : options_.dataDir;
  if (!dataDir_.empty()) {
    std::error_code ec;
    fs::create_directories(dataDir_, ec);
    if (ec) {
      log_.write("Data folder " + dataDir_ + " cannot be made (" + ec.message() + ")");
      dataDir_.clear();
    }
  }
  if (!dataDir_.empty()) openLogFile();

  std::string language = options_.lang.empty() ? preferredSystemLanguage() : options_.lang;
  // The store's notice comes in both languages from the store itself.
  german_ = isGermanLanguage(language);

  services_ = std::make_unique<Services>(log_);
  services_->setConfig(loadConfig(
      content, dataDir_.empty() ? std::nullopt : std::optional<fs::path>(dataDir_), log_));

  // The first scene is read before the store is opened, so that a start
  // that fails on a broken scene leaves the player's file exactly as it was.
  // Until then the engine holds a store that nothing reads.
  MemoryStore unopened;
  engine_ = makeGameEngine(Content(content, builtInContentDir()), unopened, log_, *services_,
                           scripted_ ? 0 : std::random_device{}());
  std::string scene = options_.scene;
  if (scene.empty())
    scene = engine_->content().hasScene(kMainMenuScene) ? std::string(kMainMenuScene)
                                                        : std::string("Level901");
  if (!engine_->content().hasScene(scene))
    throw GameStartError("--scene: no scene \"" + pathForMessage(scene) + "\" in " +
                         pathForMessage(content) + "/scenes");
  std::string fault;
  auto firstScene = engine_->buildScene(scene, fault);
  if (!firstScene) throw GameStartError(fault);

  std::string storePath = options_.storePath;
  if (storePath.empty()) storePath = dataDir_.empty() ? ":memory:" : dataDir_ + "/progress.db";
  store_ = openStoreFile(storePath, log_);
  storeNotice_ = store_.notice;
  if (!storeNotice_.empty()) notices_.show(noticeLine(storeNotice_, german_), kNoticeSeconds);
  engine_->setStore(*store_.store);

  std::string boardPath = ":memory:";
  if (auto* sqlite = dynamic_cast<SqliteStore*>(store_.store.get());
      sqlite && !sqlite->readOnly()) {
    boardPath = sqlite->path();
    // A full disk mid-game: the player hears once that progress is not
    // being saved, and once that it is again.
    sqlite->onSavingNotice = [this](const std::string& notice) {
      notices_.show(noticeLine(notice, german_), kNoticeSeconds);
    };
  }
  leaderboard_ = std::make_unique<LeaderboardTable>(boardPath, log_);
  boardPath_ = boardPath;

  setUpServices();
  services_->setAppFacts(
      std::make_unique<DesktopAppFacts>(language, services_->config().applicationId));

  input_ = std::make_unique<InputReader>(log_);
  sound_ = std::make_unique<SoundPlayer>(log_);
  renderer2d_ = std::make_unique<FrameRenderer>(renderer_, log_);

  demo_ = std::make_unique<DemoDirector>(*engine_);
  demoScreen_ = std::make_unique<DemoScreen>(*demo_, *engine_);
  overlays_.add(*demoScreen_);
  overlays_.add(*gameServices_);
  overlays_.add(card_);
  overlays_.add(notices_);

  engine_->enterScene(std::move(firstScene));
  Vec2 size = outputSize();
  engine_->input().setScreenSize(size.x, size.y);
}

DesktopGame::~DesktopGame() {
  if (sound_) sound_->stopAll();
  // A demo flight ends on the player's own store before anything goes.
  demoScreen_.reset();
  demo_.reset();
  // The scene's components may still talk to the services as they go.
  engine_.reset();
  renderer2d_.reset();
  sound_.reset();
  input_.reset();
  services_.reset();
  leaderboard_.reset();
  store_.store.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  IMG_Quit();
  SDL_Quit();
}

void DesktopGame::openLogFile() {
  logFile_ = std::make_unique<LogFile>(dataDir_);
  if (!logFile_->isOpen()) {
    log_.write("Log: " + logFile_->fault() + "; the log goes to stderr only");
    logFile_.reset();
    return;
  }
  // The lines written before the data folder was known go first.
  for (const std::string& line : log_.lines()) logFile_->write(line);
  log_.setSink([this](std::string_view line) {
    std::cerr << line << '\n';
    logFile_->write(line);
  });
}

void DesktopGame::startVideo() {
  // SDL falls back on its offscreen driver when there is no display, and
  // the game would then run where nobody sees it. The dummy and offscreen
  // drivers play only when asked for (SDL_VIDEODRIVER), as CI and the tests
  // do.
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  bool askedHeadless =
      asked && (SDL_strcasecmp(asked, "dummy") == 0 || SDL_strcasecmp(asked, "offscreen") == 0);
  const char* hint = " (SDL_VIDEODRIVER=offscreen runs the game without one)";
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw NoDisplayError(std::string("no display to open a window on: ") + SDL_GetError() + hint);
  const char* driver = SDL_GetCurrentVideoDriver();
  bool headless =
      driver && (SDL_strcasecmp(driver, "dummy") == 0 || SDL_strcasecmp(driver, "offscreen") == 0);
  if (headless && !askedHeadless) {
    SDL_Quit();
    throw NoDisplayError(
        std::string(
            "no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY leads to one") +
        hint);
  }
}

void DesktopGame::openWindow() {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The check mode's software renderer draws into the window's own surface;
  // letting SDL put a GL texture behind it would load a whole GL driver.
  if (scripted_) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow("Orbitrek", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options_.width, options_.height, flags);
  if (!window_) throw GameStartError(std::string("cannot open a window (") + SDL_GetError() + ")");
  SDL_SetWindowMinimumSize(window_, 480, 270);
  if (SDL_Surface* icon = drawGameIcon(64)) {
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
  }
  // The check mode draws in software, the same everywhere; play takes the
  // graphics card when there is one.
  if (!scripted_)
    renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_)
    throw GameStartError(std::string("cannot draw in the window (") + SDL_GetError() + ")");
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void DesktopGame::setUpServices() {
  MainThreadQueue& queue = services_->mainThread();
  services_->setAdverts(std::make_unique<LocalAdvertNetwork>(card_, queue, log_, options_.ads));
  services_->setVideoAdverts(
      std::make_unique<LocalVideoAdvertNetwork>(card_, queue, log_, options_.ads));
  const Texts& texts = engine_->texts();
  card_.setTexts(&texts);
  auto game =
      std::make_unique<LocalGameServices>(*leaderboard_, queue, log_, localPlayerName(), texts);
  gameServices_ = game.get();
  const std::string& server = services_->config().leaderboardServer;
#ifdef __EMSCRIPTEN__
  // The shared boards' client talks on a thread of its own over sockets,
  // neither of which a page has: the boards on this device serve instead.
  constexpr bool sharedBoardsReachable = false;
#else
  constexpr bool sharedBoardsReachable = true;
#endif
  if (!server.empty() && !sharedBoardsReachable)
    log_.write("Leaderboards: the browser game cannot reach " + server +
               " (config.json's leaderboards.server); the boards on this device are shown");
  if (server.empty() || !sharedBoardsReachable) {
    services_->setGameServices(std::move(game));
  } else {
    // A server in config.json: the shared boards, with the local one beneath.
    LocalGameServices* local = gameServices_;
    SharedGameServices::Hooks hooks;
    hooks.showBoard = [local](const SharedBoardView& view) { local->showSharedBoard(view); };
    hooks.replays = [this](const std::string& board) {
      return boardReplays(engine_->store(), board);
    };
    log_.write("Leaderboards: shared through " + server);
    services_->setGameServices(std::make_unique<SharedGameServices>(
        std::move(game), server, std::make_unique<BoardAccount>(boardPath_, log_),
        localPlayerName(), queue, log_, std::move(hooks)));
  }
  // Switched off in config.json, analytics records nothing, not even the
  // file.
  if (!services_->config().recordsAnalytics()) {
    log_.write(
        "Analytics: switched off (config.json: analytics.record is \"off\"); nothing is recorded");
    services_->setAnalytics(std::make_unique<SwitchedOffAnalytics>());
  } else if (!dataDir_.empty())
    services_->setAnalytics(std::make_unique<FileAnalytics>(dataDir_ + "/analytics.jsonl", log_));
  services_->setShareSheet(std::make_unique<ClipboardShare>(notices_, log_, texts));
  if (scripted_)
    services_->setUrlOpener(std::make_unique<LoggingUrlOpener>(log_));
  else
    services_->setUrlOpener(std::make_unique<SystemUrlOpener>(notices_, log_, texts));
  auto capture = std::make_unique<PngScreenCapture>(log_);
  capture_ = capture.get();
  services_->setScreenCapture(std::move(capture));
}

Vec2 DesktopGame::outputSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

void DesktopGame::toggleFullscreen() {
  bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void DesktopGame::pollEvents() {
  Vec2 size = outputSize();
  // Mouse and window coordinates differ from pixels on high-density screens.
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  float sx = ww > 0 ? size.x / static_cast<float>(ww) : 1,
        sy = wh > 0 ? size.y / static_cast<float>(wh) : 1;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) {
      quit_ = true;
      continue;
    }
    if (e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_F11 && !e.key.repeat) {
      toggleFullscreen();
      continue;
    }
    if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                                      e.window.event == SDL_WINDOWEVENT_MINIMIZED)) {
      input_->releaseAll();
      // A player who looks away comes back to a paused level; the check
      // mode plays its script whatever the window does.
      if (!scripted_ && engine_->hasScene() && pauseLevelOnFocusLoss(engine_->scene()))
        log_.write("The window lost focus: the level is paused");
      continue;
    }
    if (scripted_) continue;  // the check mode listens to its script only
    switch (e.type) {
      case SDL_KEYDOWN:
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEMOTION:
      case SDL_MOUSEWHEEL:
      case SDL_FINGERDOWN:
      case SDL_CONTROLLERBUTTONDOWN: playerActed_ = true; break;
      case SDL_CONTROLLERAXISMOTION:
        // A resting stick reports small values; only a push counts.
        if (e.caxis.value > 8000 || e.caxis.value < -8000) playerActed_ = true;
        break;
      default: break;
    }
    if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) {
      e.button.x = static_cast<Sint32>(static_cast<float>(e.button.x) * sx);
      e.button.y = static_cast<Sint32>(static_cast<float>(e.button.y) * sy);
    } else if (e.type == SDL_MOUSEMOTION) {
      e.motion.x = static_cast<Sint32>(static_cast<float>(e.motion.x) * sx);
      e.motion.y = static_cast<Sint32>(static_cast<float>(e.motion.y) * sy);
    }
    input_->handle(e, size.x, size.y);
  }
}

void DesktopGame::applyScript(long frameIndex) {
  using Kind = ScriptCommand::Kind;
  while (const ScriptCommand* c = script_.nextDue(frameIndex)) {
    if (overlays_.modalOpen() && c->kind != Kind::Touch) {
      // The game is held behind an overlay: taps go to the overlay, the back
      // key closes it, and nothing else reaches anything.
      if (c->kind == Kind::Key && c->key == Key::Escape)
        overlays_.back();
      else
        log_.write("script line " + std::to_string(c->line) + ": skipped while an overlay is open");
      continue;
    }
    script_.apply(*engine_, *c, log_);
    playerActed_ = true;
    // The focus ring shows while the script navigates, until a finger lands.
    if (c->kind == Kind::Touch && !c->touches.empty()) scriptNavigated_ = false;
    if (c->kind == Kind::Navigate || c->kind == Kind::Submit) scriptNavigated_ = true;
  }
}

// A finger held on a slider drags it: the engine itself only sets a slider
// where a finger is lifted.
void DesktopGame::dragSliders(const std::vector<Vec2>& pointers) {
  if (pointers.empty() || !engine_->hasScene()) return;
  Input& in = engine_->input();
  auto visit = [&](auto&& self, GameObject& o) -> void {
    if (!o.activeSelf()) return;
    if (auto* slider = o.get<Slider>(); slider && slider->interactable && isOnCanvas(o)) {
      Rect r = screenRectOf(o, in.screenWidth(), in.screenHeight());
      for (Vec2 p : pointers)
        if (r.contains(p) && r.w > 0) {
          float value = slider->min + (p.x - r.x) / r.w * (slider->max - slider->min);
          if (value != slider->value) engine_->slide(o, value);
        }
    }
    for (size_t i = 0; i < o.childCount(); ++i) self(self, *o.child(i));
  };
  visit(visit, engine_->scene().root());
}

void DesktopGame::frame(double dt) {
  pollEvents();
  Vec2 size = outputSize();
  Input& in = engine_->input();
  std::vector<Vec2> releases = input_->takeReleases();
  if (scripted_) {
    releases = std::move(scriptReleases_);
    scriptReleases_.clear();
  }
  bool back = input_->takeBack();
  // Any input ends a demo flight at once, and goes no further.
  const bool acted = playerActed_;
  playerActed_ = false;
  const bool endedDemo = demo_->beforeFrame(dt, acted);
  bool modal = overlays_.modalOpen();
  if (endedDemo) {
    Input swallowed;
    input_->apply(swallowed, size.x, size.y);
    in.setScreenSize(size.x, size.y);
    in.setTouches({});
  } else if (modal) {
    // An overlay holds the game still and takes every tap.
    for (Vec2 r : releases) overlays_.release(r, size.x, size.y);
    if (back) overlays_.back();
    // Keys pressed meanwhile are the overlay's, not the game's later on.
    Input held;
    input_->apply(held, size.x, size.y);
    in.setScreenSize(size.x, size.y);
    in.setTouches({});
  } else if (!scripted_) {
    input_->setArrowsNavigate(!engine_->hasScene() || !levelCodeOfScene(engine_->scene().name()));
    input_->apply(in, size.x, size.y);
    for (Vec2 r : releases) in.addRelease(r);
    if (back) in.pressKey(Key::Escape);
    dragSliders(input_->pointers());
  } else {
    in.setScreenSize(size.x, size.y);
    for (Vec2 r : releases) in.addRelease(r);
  }

  // The pilot's inputs, over whatever the keyboard left in the axes.
  if (demo_->demoRunning()) demo_->steer();

  // The hints follow the device in the player's hands; a scripted run
  // plays with the keyboard.
  if (!scripted_)
    engine_->setControls(input_->controls());
  else
    engine_->setControls(Controls::Keys);
  // Whole tenths of a millisecond, as a recorded flight keeps them, so that
  // the best flight flies again exactly as it was flown.
  engine_->runFrame(modal ? 0.0 : recordableFrameSeconds(dt));
  ghost_.afterFrame(*engine_, !demo_->demoRunning());
  overlays_.advance(static_cast<float>(dt));
  clock_ += dt;

  if (engine_->hasScene())
    sound_->update(engine_->scene(), engine_->loads().size(),
                   modal ? 0.0f : engine_->audio().masterVolume);
  // The focused button shows its ring while the keyboard or pad is in use.
  renderer2d_->setShowFocus(scripted_ ? scriptNavigated_ : input_->usingKeys());
  renderer2d_->setGhost(ghost_.pose());
  renderer2d_->draw(*engine_, static_cast<float>(clock_),
                    scripted_ ? script_.heldTouches() : input_->pointers(), &overlays_);
  capture_->saveRequested(renderer_);
  if (!shotPath_.empty()) {
    // Read before presenting: what a renderer keeps after it is unknown.
    shotError_ = saveRendererPng(renderer_, shotPath_);
    shotPath_.clear();
  }
  SDL_RenderPresent(renderer_);
  if (services_->appFacts().quitRequested()) quit_ = true;
}

int DesktopGame::run() {
  Uint64 last = SDL_GetPerformanceCounter();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  while (!quit_) {
    Uint64 now = SDL_GetPerformanceCounter();
    double dt = static_cast<double>(now - last) / frequency;
    last = now;
    frame(dt);
    // Without vsync, a frame every 4 ms at most keeps one core from spinning.
    double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
    if (spent < 0.004) SDL_Delay(static_cast<Uint32>((0.004 - spent) * 1000) + 1);
  }
  return 0;
}

int DesktopGame::runCheck() {
  shotError_ = "the game ended before its last frame";
  for (long i = 0; i < options_.frames && !quit_; ++i) {
    applyScript(i);
    if (i + 1 == options_.frames) shotPath_ = options_.screenshot;
    frame(kCheckFrameSeconds);
  }
  if (!shotError_.empty()) {
    log_.write("--screenshot: " + shotError_);
    return 1;
  }
  log_.write("Saved " + options_.screenshot + " after " + std::to_string(options_.frames) +
             " frames in scene " +
             (engine_->hasScene() ? engine_->scene().name() : std::string("none")));
  return 0;
}

}  // namespace orbitrek
