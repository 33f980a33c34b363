// A recorded flight flown again in an engine of its own: it ends as
// recorded, every frame of it is seen, and a flight whose inputs or outcome
// were changed does not end as recorded.

#include "game/flight_replayer.h"

#include <gtest/gtest.h>

#include "progress/planets.h"
#include "support/recorded_flights.h"

namespace orbitrek {
namespace {

TEST(FlightReplayer, FliesARecordedFlightInAnEngineOfItsOwnToItsRecordedEnd) {
  const FlightRecording flight = test::autopilotFlight(kPlanetEarth, 901);
  ASSERT_TRUE(flight.outcome.isFinished());
  FlightReplayer replay(flight, "");
  long seen = 0;
  // The callback runs once for each frame flown, so the count can be held against the recording's
  // own frameCount.
  replay.flyAll([&](Engine& engine) {
    ++seen;
    EXPECT_EQ(engine.scene().name(), "Level901");
  });
  EXPECT_EQ(seen, flight.frameCount);
  EXPECT_EQ(replay.framesFlown(), flight.frameCount);
  // flyAll has used up the recorded frames, so one more step reports false instead of flying past
  // the end.
  EXPECT_FALSE(replay.flyFrame()) << "nothing is left to fly";
  EXPECT_TRUE(replay.endedAsRecorded());
  EXPECT_EQ(replay.replayed(), flight.outcome) << "exactly, on the same build";
}

TEST(FlightReplayer, AFlightChangedAfterItWasRecordedDoesNotEndAsRecorded) {
  const FlightRecording honest = test::autopilotFlight(kPlanetEarth, 901);
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas below capture nothing; each edits the
    // recording in place.
    void (*change)(FlightRecording&);
  };
  // The first three cases alter only the claimed outcome and leave the inputs alone; the last one
  // shortens the input by 50 frames.
  const Case cases[] = {
      {"a coin more claimed", [](FlightRecording& f) { f.outcome.coinsGesammelt += 1; }},
      {"more stars claimed", [](FlightRecording& f) { f.outcome.stars += 1; }},
      {"ended a frame sooner", [](FlightRecording& f) { f.outcome.frame -= 1; }},
      {"the last second of input cut off",
       [](FlightRecording& f) { f = test::withoutLastFrames(f, 50); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a fresh copy, so changes do not add up: the stars case still claims
    // the honest number of coins.
    FlightRecording changed = honest;
    c.change(changed);
    FlightReplayer replay(changed, "");
    replay.flyAll();
    EXPECT_FALSE(replay.endedAsRecorded());
  }
}

TEST(FlightReplayer, AFlightOfASceneTheContentLacksIsRefused) {
  FlightRecording flight;
  flight.scene = "Level999";
  try {
    FlightReplayer replay(flight, "");
    // Reached only if the constructor does not throw; the refusal has to come before any frame is
    // flown.
    ADD_FAILURE() << "a scene that is not there was flown";
  } catch (const FlightReplayError& e) {
    EXPECT_NE(std::string(e.what()).find("no scene \"Level999\""), std::string::npos) << e.what();
  }
  EXPECT_THROW(FlightReplayer(flight, "/no/such/folder"), FlightReplayError);
}

}  // namespace
}  // namespace orbitrek
