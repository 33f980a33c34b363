#pragma once
// The headless game: a store, the fake outside services, the engine with
// every game class, a scene, and a script of inputs — run frame by frame
// exactly as the desktop game would, without a window. orbitrek-sim is a
// thin command line over it, and tests drive scenes through it.
//
//   SimOptions o;
//   o.scene = "Level901";
//   o.initialStore.ints["Lander"] = 2;  // what the store holds when the scene starts
//   SimRunner sim(o);                   // loads the scene; throws SimError when it cannot
//   sim.run(50);
//   auto json = sim.result();

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/content_folder.h"
#include "game/flight_recording.h"
#include "game/script.h"
#include "game/script_player.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/settings_store.h"
#include "sim/options.h"

namespace orbitrek {

class SharedGameServices;

class SimError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Pilot;
class FlightReplayer;

class SimRunner {
 public:
  // Opens the store, reads the script and loads the scene. Bad options, an
  // unknown or broken scene or a malformed script or store file throw
  // SimError naming the fault, before anything is written.
  explicit SimRunner(SimOptions options, std::vector<ScriptCommand> extraCommands = {});
  ~SimRunner();

  // Runs `frames` more frames of `dt`, applying the script as it goes.
  void run(long frames);
  // Runs the number of frames the options ask for.
  void runAll() { run(options_.frames); }

  Engine& engine() { return *engine_; }
  // The pilot of --autopilot; null without it.
  const Pilot* pilot() const { return autopilot_.get(); }
  FakeServices& fakes() { return *fakes_; }
  SettingsStore& store() { return *store_; }
  Log& log() { return log_; }
  const Log& log() const { return log_; }
  long frame() const { return frame_; }
  const std::string& storeNotice() const { return storeNotice_; }

  // The document orbitrek-sim prints (README.md, "orbitrek-sim").
  nlohmann::json result() const;
  nlohmann::json dump(const std::string& path) const;
  // Writes --store-out, if asked for, and commits a file store.
  void finish();
  // Writes the flight this run flew to --record's file; throws SimError
  // when the run flew no level.
  void writeRecording();

 private:
  void useSharedBoard();

  SimOptions options_;
  SharedGameServices* sharedBoard_ = nullptr;
  Log log_;
  std::unique_ptr<SettingsStore> store_;
  std::string storeNotice_;
  std::unique_ptr<FakeServices> fakes_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Pilot> autopilot_;
  ScriptPlayer script_;
  std::optional<FlightRecording> replay_;
  std::unique_ptr<FlightReplayer> replayer_;
  long frame_ = 0;
};

}  // namespace orbitrek
