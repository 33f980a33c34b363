#include "game/flight_replayer.h"

#include "game/content_folder.h"
#include "game/flight_recorder.h"
#include "game/game_engine.h"
#include "platform/engine.h"
#include "platform/memory_store.h"
#include "platform/services/config.h"
#include "platform/services/fakes/fake_services.h"

namespace orbitrek {

namespace {

bool sameEnd(const FlightOutcome& replayed, const FlightOutcome& recorded) {
  return replayed.ended == recorded.ended && replayed.lost == recorded.lost &&
         replayed.frame == recorded.frame && replayed.coins == recorded.coins &&
         replayed.coinsGesammelt == recorded.coinsGesammelt &&
         replayed.restCoin == recorded.restCoin && replayed.stars == recorded.stars;
}

}  // namespace

// The replay's own world: nothing in it is shared with a game running
// beside it, and its outside services are fakes that only take notes.
struct FlightReplayer::OwnEngine {
  OwnEngine(const FlightRecording& flight, const std::string& contentDir)
      : store(flight.startStore), fakes(log) {
    const std::string folder = contentDir.empty() ? builtInContentDir() : contentDir;
    if (std::string fault = contentFolderFault(folder); !fault.empty())
      throw FlightReplayError("content: expected a folder with scenes/, got \"" +
                              pathForMessage(folder) + "\" (" + fault + ")");
    fakes.services().setConfig(loadConfig(folder, std::nullopt, log));
    engine = makeGameEngine(Content(folder, builtInContentDir()), store, log, fakes.services(), 0);
  }

  Log log;
  MemoryStore store;
  FakeServices fakes;
  std::unique_ptr<Engine> engine;
};

FlightReplayer::FlightReplayer(const FlightRecording& flight, const std::string& contentDir)
    : flight_(flight),
      own_(std::make_unique<OwnEngine>(flight_, contentDir)),
      engine_(own_->engine.get()),
      frames_(flight_) {
  begin();
}

FlightReplayer::FlightReplayer(Engine& engine, const FlightRecording& flight)
    : flight_(flight), engine_(&engine), frames_(flight_) {
  begin();
}

FlightReplayer::~FlightReplayer() = default;

void FlightReplayer::begin() {
  std::string fault;
  std::unique_ptr<Scene> scene = engine_->buildScene(flight_.scene, fault);
  if (!scene) throw FlightReplayError("loadScene: " + fault);
  // The flight starts where its recording did: the same screen (touches
  // are told by the half they fall on), seed and game clock.
  engine_->input().setScreenSize(flight_.screenWidth, flight_.screenHeight);
  if (FlightRecorder* recorder = flightRecorderOf(*engine_))
    recorder->startNextFlightAt(flight_.seed, flight_.clock);
  engine_->enterScene(std::move(scene));
}

bool FlightReplayer::flyFrame() {
  // The frames were all checked when the recording was read.
  std::optional<RecordedFrame> f = frames_.next();
  if (!f) return false;
  f->applyTo(engine_->input());
  engine_->runFrame(f->seconds);
  ++flown_;
  return true;
}

void FlightReplayer::flyAll(const std::function<void(Engine&)>& afterFrame) {
  while (flyFrame())
    if (afterFrame) afterFrame(*engine_);
}

FlightOutcome FlightReplayer::replayed() const {
  FlightRecorder* recorder = flightRecorderOf(*engine_);
  const std::optional<FlightRecording> flown = recorder ? recorder->flight() : std::nullopt;
  return flown ? flown->outcome : FlightOutcome{};
}

bool FlightReplayer::endedAsRecorded() const { return sameEnd(replayed(), flight_.outcome); }

}  // namespace orbitrek
