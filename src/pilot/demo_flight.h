#pragma once
// A level flown by the pilot for the player to watch: the demo of the main
// menu and "Show me" of a level lost three times in a row. Nothing of the
// flight reaches the player's progress: while it runs the game plays on a
// scratch copy of the store (coins, records, tooltips and the level's end
// all land there and are dropped), and analytics and game services are
// taken out, so nothing of it is reported or submitted either. The flight
// ends at once when asked (the player touched something), or by itself a
// little after the touchdown, and the scene it came from is loaded again
// on the player's own store.
//
//   DemoFlight demo(engine);
//   demo.start({.planet = 0, .code = 903}, "MainMenu");
//   while (demo.running()) { demo.steer(); engine.runFrame(dt); }

#include <memory>
#include <string>

#include "pilot/pilot.h"

namespace orbitrek {

class Analytics;
class Engine;
class GameServices;
class MemoryStore;
class SettingsStore;

struct DemoLevel {
  int planet = 0;
  int code = 901;
  int lander = 1;
};

class DemoFlight {
 public:
  explicit DemoFlight(Engine& engine);
  ~DemoFlight();

  // Loads the level on a scratch store, to be flown by the pilot; false
  // (and nothing changed) when the level cannot be loaded.
  bool start(DemoLevel level, std::string returnScene);
  bool running() const { return running_; }
  const DemoLevel& level() const { return level_; }

  // Between frames: sets the pilot's inputs, and ends the flight once the
  // lander has rested on the target a while, was lost, or left the level.
  void steer();
  // Ends the flight between frames: the level goes with the scratch store,
  // the player's store and services come back, the return scene loads.
  void stop();

 private:
  Engine& engine_;
  Pilot pilot_;
  bool running_ = false;
  DemoLevel level_;
  std::string returnScene_;
  std::string levelScene_;
  SettingsStore* playerStore_ = nullptr;
  std::unique_ptr<MemoryStore> scratch_;
  std::unique_ptr<Analytics> analytics_;
  std::unique_ptr<GameServices> gameServices_;
  int restingSteps_ = 0;
  long steps_ = 0;
};

}  // namespace orbitrek
