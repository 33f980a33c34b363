#pragma once
// Records every level flight as it is flown (game/flight_recording.h) and
// keeps the best flight of each level and lander in the store, written in
// the same commit as the frame that ended it. A flight that does not beat
// the one kept is dropped. The game installs one on its engine
// (prepareForGame); it watches the frames from outside the scene, so the
// flight never knows it is recorded.
//
// A flight starts with its level scene: the recorder notes the store, the
// game clock and the screen, and seeds the game's random numbers afresh
// (with a seed drawn from them, or the seed already set when nothing was
// drawn since), so that the flight's start is all in the recording. It ends
// in the frame the level ends or the lander is lost.

#include <cstdint>
#include <memory>
#include <optional>

#include "game/flight_recording.h"
#include "platform/engine.h"

namespace orbitrek {

class Player;

class FlightRecorder : public FrameWatcher {
 public:
  explicit FlightRecorder(Engine& engine) : engine_(engine) {}

  void sceneBegins(Scene& scene) override;
  void frameBegins(double realSeconds) override;
  void frameEnds() override;

  // The flight being flown, or the last one flown; none before the first.
  // A flight still in the air has its outcome as things stand now.
  std::optional<FlightRecording> flight() const;
  // The next flight starts from this seed and game clock rather than the
  // game's own (a replay starts where its recording did).
  void startNextFlightAt(uint32_t seed, double clock) { nextStart_ = Start{seed, clock}; }

 private:
  struct Start {
    uint32_t seed;
    double clock;
  };
  // The flight's level, planet, lander and upgrades, as the lander's
  // start-up left them.
  void noteLander(const Player& p);
  FlightOutcome outcomeNow() const;
  void keepIfBest();

  Engine& engine_;
  std::unique_ptr<FlightRecording> flight_;
  std::unique_ptr<FrameWriter> writer_;
  bool flying_ = false;
  Player* player_ = nullptr;  // the chosen lander's, once its start-up has run
  std::optional<Start> nextStart_;
};

// The recorder prepareForGame installed on the engine, or null.
FlightRecorder* flightRecorderOf(Engine& engine);

}  // namespace orbitrek
