#pragma once
// Honest flights, recorded by the game's own recorder as the autopilot
// flies them (no bytes checked in: a change of the game re-records them),
// and the one way the tests tamper with a flight's frames.

#include <stdexcept>
#include <string>

#include "game/flight_recorder.h"
#include "platform/base64.h"
#include "progress/keys.h"
#include "support/test_world.h"

namespace orbitrek::test {

struct FlownLevel {
  FlightRecording flight;
  int points = 0;  // the level's points the game stored after it
};

// The flight of `code` flown by the autopilot from a fresh level start, as
// the desktop game would record it (its version is the game's).
inline FlownLevel autopilotLevel(int planet, int code, int lander = 1, long mostFrames = 6000) {
  SimOptions o;
  o.scene = "Level" + std::to_string(code);
  o.initialStore = levelStore(planet, code, lander);
  o.autopilot = true;
  SimRunner sim(o);
  FlightRecorder* recorder = flightRecorderOf(sim.engine());
  for (long frame = 0; frame < mostFrames; ++frame) {
    sim.run(1);
    const FlightOutcome now = recorder->flight()->outcome;
    if (now.ended || now.lost) break;
  }
  FlightRecording flight = *recorder->flight();
  if (!flight.outcome.isFinished())
    throw std::runtime_error("the autopilot did not finish level " + std::to_string(code));
  return {flight, sim.store().getInt(keys::punkte(code))};
}

inline FlightRecording autopilotFlight(int planet, int code, int lander = 1) {
  return autopilotLevel(planet, code, lander).flight;
}

// The same flight with its last `frames` frames of input cut off; the
// outcome it claims is still the whole flight's.
inline FlightRecording withoutLastFrames(const FlightRecording& flight, long frames) {
  FlightRecording cut = flight;
  cut.frames.clear();
  cut.frameCount = 0;
  FrameWriter writer(cut);
  FrameReader reader(flight);
  for (long i = 0; i + frames < flight.frameCount; ++i) writer.add(*reader.next());
  writer.flush();
  return cut;
}

inline std::string replayText(const FlightRecording& flight) {
  return toBase64(encodeFlight(flight));
}

}  // namespace orbitrek::test
