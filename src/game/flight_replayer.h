#pragma once
// Flies a recorded flight again, headless: its level scene on its own start
// store, with its seed, game clock, screen size and the input of each frame
// (game/flight_recording.h). On the same build the flight ends exactly as
// it was recorded; the comparison tells whether it did.
//
// In an engine of its own, which nothing outside it can see or reach (a
// memory store holding the flight's start store, the fake outside services):
//
//   FlightReplayer replay(flight, contentDir);  // "": built-in; throws FlightReplayError
//   replay.flyAll([](Engine& e) { /* after each frame: look at e.scene() */ });
//   bool honest = replay.endedAsRecorded();
//   FlightOutcome o = replay.replayed();
//
// Or in an engine the caller made (orbitrek-sim, which prints its store and
// log): the engine plays the game (prepareForGame) on a store that holds the
// flight's start store, and has no scene yet.
//
//   FlightReplayer replay(engine, flight);
//   while (replay.flyFrame()) {}

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "game/flight_recording.h"

namespace orbitrek {

class Engine;

// The flight's scene cannot be loaded from the content given.
class FlightReplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class FlightReplayer {
 public:
  // An engine of its own on the content folder `contentDir` ("" for the
  // built-in one, which also lends a folder of one's own what it lacks).
  FlightReplayer(const FlightRecording& flight, const std::string& contentDir);
  FlightReplayer(Engine& engine, const FlightRecording& flight);
  ~FlightReplayer();
  FlightReplayer(const FlightReplayer&) = delete;
  FlightReplayer& operator=(const FlightReplayer&) = delete;

  // Flies the next recorded frame; false, flying nothing, after the last.
  bool flyFrame();
  // Flies every frame left; `afterFrame` hears of each once it has run.
  void flyAll(const std::function<void(Engine&)>& afterFrame = {});
  long framesFlown() const { return flown_; }

  const FlightRecording& recording() const { return flight_; }
  Engine& engine() { return *engine_; }
  // How the flight went this time, as things stand after the frames flown.
  FlightOutcome replayed() const;
  // The same coins and stars, the same landing or loss, ended in the same
  // frame.
  bool endedAsRecorded() const;

 private:
  struct OwnEngine;
  void begin();

  FlightRecording flight_;
  std::unique_ptr<OwnEngine> own_;
  Engine* engine_ = nullptr;
  FrameReader frames_;
  long flown_ = 0;
};

}  // namespace orbitrek
