// Recorded flights flown again: a replay ends as its recording did, to the
// store and the place of the lander; the best flight of a level is kept and
// a slower one dropped.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "game/flight_recorder.h"
#include "progress/planets.h"
#include "support/test_world.h"

namespace orbitrek {
namespace {

using test::levelStore;

std::string tempFile(const std::string& name) {
  return (std::filesystem::temp_directory_path() /
          ("orbitrek-replay-test-" + std::to_string(getpid()) + "-" + name))
      .string();
}

FlightRecording recordedFlight(SimRunner& sim) {
  std::optional<FlightRecording> f = flightRecorderOf(sim.engine())->flight();
  if (!f) throw std::runtime_error("no flight recorded");
  return *f;
}

Vec2 landerPosition(SimRunner& sim) {
  return sim.engine().scene().findWithTag("Player")->position().xy();
}

// Flies the recording in a runner of its own, as orbitrek-sim --replay does.
struct Replayed {
  StoreSnapshot store;
  Vec2 position;
  nlohmann::json replay;
};
Replayed replayOf(const FlightRecording& flight, const std::string& content = {}) {
  const std::string file = tempFile("flight.orbf");
  writeFlightFile(file, flight);
  SimOptions o;
  o.replayPath = file;
  o.contentDir = content;
  SimRunner sim(o);
  sim.runAll();
  std::filesystem::remove(file);
  return {sim.store().snapshot(), landerPosition(sim), sim.result()["replay"]};
}

TEST(Replay, EveryEarthLevelFlownByTheAutopilotReplaysToTheSameStoreAndPlace) {
  for (int code = 901; code <= 918; ++code) {
    SCOPED_TRACE(code);
    SimOptions o;
    o.scene = "Level" + std::to_string(code);
    o.initialStore = levelStore(kPlanetEarth, code);
    o.autopilot = true;
    SimRunner sim(o);
    // Up to the frame the flight ends in, if the autopilot gets that far:
    // the recording stops there, and so does its replay.
    for (long frame = 0; frame < 1500; ++frame) {
      sim.run(1);
      const FlightOutcome now = recordedFlight(sim).outcome;
      if (now.ended || now.lost) break;
    }
    const FlightRecording flight = recordedFlight(sim);
    EXPECT_EQ(flight.frameCount, sim.frame());
    EXPECT_LT(encodeFlight(flight).size(), 10000u);
    const Replayed again = replayOf(flight);
    EXPECT_EQ(again.store, sim.store().snapshot());
    EXPECT_EQ(again.position, landerPosition(sim)) << "exactly, on the same build";
    EXPECT_EQ(again.replay["asRecorded"], true) << again.replay.dump();
  }
}

const std::string kLanding = test::testFixtures("flight/landing");

// The "Pad" fixture: the lander stands on the target platform of a level
// without coins, so that every flight of it lands and ends.
SimOptions padFlight(const StoreSnapshot& store) {
  SimOptions o;
  o.scene = "Pad";
  o.contentDir = kLanding;
  o.initialStore = store;
  return o;
}

TEST(Replay, TheBestFlightIsKeptAndAFlightThatDoesNotBeatItIsDropped) {
  const StoreSnapshot start = levelStore(1, 4);
  SimRunner first(padFlight(start));
  first.run(250);
  const std::string kept = first.store().getFlight("Flight14");
  ASSERT_FALSE(kept.empty()) << "a finished flight of a level with no best one is kept";
  const FlightRecording best = decodeFlight(kept);
  EXPECT_TRUE(best.outcome.isFinished());
  EXPECT_EQ(best.level, 4);
  EXPECT_EQ(best.lander, 1);
  // The level timer as it stood in the frame the level ended.
  EXPECT_NEAR(best.outcome.levelTime, (best.outcome.frame + 1) * 0.02, 0.03);
  EXPECT_TRUE(best.startStore.flights.empty());

  auto keptWith = [&](float levelTime) {
    FlightRecording f = best;
    f.outcome.levelTime = levelTime;
    return encodeFlight(f);
  };
  struct Case {
    const char* what;
    std::string before;
    bool replaced;
  };
  const Case cases[] = {
      {"a faster one is kept", keptWith(best.outcome.levelTime - 1), false},
      {"as fast is no better", keptWith(best.outcome.levelTime), false},
      {"a slower one is replaced", keptWith(best.outcome.levelTime + 1), true},
      {"one that cannot be read is replaced", "ORBF\x01 broken", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StoreSnapshot s = start;
    s.flights["Flight14"] = c.before;
    SimRunner sim(padFlight(s));
    sim.run(250);
    EXPECT_EQ(sim.store().getFlight("Flight14"), c.replaced ? kept : c.before);
    EXPECT_EQ(sim.store().getFlight("Flight24"), "") << "another lander's flight is its own";
  }
}

TEST(Replay, AFinishedFlightEndsAsRecordedToTheStep) {
  SimRunner sim(padFlight(levelStore(1, 4)));
  sim.run(250);
  const FlightRecording flight = recordedFlight(sim);
  ASSERT_TRUE(flight.outcome.isFinished());
  EXPECT_LT(flight.frameCount, 250) << "the recording stops in the frame the level ended";
  const Replayed again = replayOf(flight, kLanding);
  EXPECT_EQ(again.replay["asRecorded"], true) << again.replay.dump();
  EXPECT_EQ(again.replay["replayed"], again.replay["recorded"]);
  EXPECT_EQ(again.store.flights, sim.store().snapshot().flights);
}

TEST(Replay, AFileThatIsNoRecordingIsRefusedBeforeTheRun) {
  const std::string file = tempFile("junk.orbf");
  std::ofstream(file) << "0 touch 200,600\n";
  SimOptions o;
  o.replayPath = file;
  try {
    SimRunner sim(o);
    ADD_FAILURE() << "a script was taken for a recording";
  } catch (const SimError& e) {
    EXPECT_EQ(std::string(e.what()),
              "--replay: " + file + ": not a recorded flight (it does not start with ORBF)");
  }
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace orbitrek
