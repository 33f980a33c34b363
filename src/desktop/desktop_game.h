#pragma once
// The desktop game: a window, the engine with every game class, the store in
// the player's data folder, the local stand-ins of the outside services,
// sound, input, and the loop that drives it all with real frame time.
//
// The check mode (--screenshot FILE --frames N [--script FILE]) runs N frames
// of exactly 0.02 s fed by an input script in orbitrek-sim's format, then
// saves the last frame as a PNG file: CI looks at the picture.

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "desktop/demo_screen.h"
#include "desktop/frame_renderer.h"
#include "desktop/input_reader.h"
#include "desktop/leaderboard_table.h"
#include "desktop/local_adverts.h"
#include "desktop/local_game_services.h"
#include "desktop/local_services.h"
#include "desktop/log_file.h"
#include "desktop/options.h"
#include "desktop/overlay.h"
#include "desktop/sound_player.h"
#include "game/ghost_flight.h"
#include "game/script_player.h"
#include "pilot/demo_director.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/services/services.h"
#include "platform/store_file.h"

namespace orbitrek {

class GameStartError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// No display to open a window on, and no headless driver asked for: the
// program ends with status 1.
class NoDisplayError : public GameStartError {
 public:
  using GameStartError::GameStartError;
};

class DesktopGame {
 public:
  // Opens the window and everything behind it. Throws GameStartError naming
  // what is missing (no scene, a broken script, no window).
  explicit DesktopGame(GameOptions options);
  ~DesktopGame();
  DesktopGame(const DesktopGame&) = delete;
  DesktopGame& operator=(const DesktopGame&) = delete;

  // Plays until the window closes or the game quits; returns the exit status.
  int run();
  // The check mode; returns the exit status.
  int runCheck();

  // One frame: events, input, the engine, sound, drawing. `dt` real seconds.
  void frame(double dt);

  Engine& engine() { return *engine_; }
  Log& log() { return log_; }
  // The log's file in the data folder; null without a data folder.
  const LogFile* logFile() const { return logFile_.get(); }
  SDL_Renderer* renderer() { return renderer_; }
  AdvertCard& advertCard() { return card_; }
  DemoDirector& demo() { return *demo_; }
  Notices& notices() { return notices_; }
  LocalGameServices& gameServices() { return *gameServices_; }
  bool quitRequested() const { return quit_; }
  const std::string& storeNotice() const { return storeNotice_; }
  // The store the game saves in; a notice for the player picks its line.
  SettingsStore& store() { return *store_.store; }
  bool speaksGerman() const { return german_; }

 private:
  void openLogFile();
  void startVideo();
  void openWindow();
  void setUpServices();
  void pollEvents();
  void applyScript(long frameIndex);
  void toggleFullscreen();
  void dragSliders(const std::vector<Vec2>& pointers);
  Vec2 outputSize() const;

  GameOptions options_;
  Log log_;
  std::unique_ptr<LogFile> logFile_;  // the log's copy in the data folder
  std::string dataDir_;
  bool german_ = false;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;

  // Overlays outlive the services that open them.
  Notices notices_;
  AdvertCard card_;
  OverlayStack overlays_;

  OpenedStore store_;
  std::string storeNotice_;
  std::unique_ptr<LeaderboardTable> leaderboard_;
  std::unique_ptr<Services> services_;
  LocalGameServices* gameServices_ = nullptr;
  std::string boardPath_;  // the progress file, where the boards' tables live
  PngScreenCapture* capture_ = nullptr;
  std::unique_ptr<Engine> engine_;

  // The game's own flights: the menu's demo and "Show me".
  std::unique_ptr<DemoDirector> demo_;
  std::unique_ptr<DemoScreen> demoScreen_;
  // The best flight of the level flown, flown again beside the player.
  GhostFlight ghost_;
  bool playerActed_ = false;  // any input since the last frame

  std::unique_ptr<InputReader> input_;
  std::unique_ptr<SoundPlayer> sound_;
  std::unique_ptr<FrameRenderer> renderer2d_;

  ScriptPlayer script_;
  std::vector<Vec2> scriptReleases_;
  bool scripted_ = false;
  bool scriptNavigated_ = false;

  std::string shotPath_;  // saved after the frame is drawn, before it is shown
  std::string shotError_;
  double clock_ = 0;
  bool quit_ = false;
};

}  // namespace orbitrek
