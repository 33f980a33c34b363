// Which kept flights a planet's total goes to the shared board with.

#include "game/board_replays.h"

#include <gtest/gtest.h>

#include "platform/memory_store.h"
#include "progress/keys.h"
#include "progress/planets.h"
#include "support/recorded_flights.h"

namespace orbitrek {
namespace {

TEST(BoardReplays, ThePlanetsLevelsEachWithTheBestFlightOfTheLanders) {
  const FlightRecording flown = test::autopilotFlight(kPlanetEarth, 901);
  FlightRecording better = flown;  // as if lander 3 had landed with one more star
  better.lander = 3;
  better.outcome.stars = flown.outcome.stars + 1;
  FlightRecording merkur = flown;  // Merkur's flights share the Mars levels' keys
  merkur.planet = kPlanetMerkur;
  merkur.level = 205;

  MemoryStore store;
  store.setFlight(keys::flight(1, 901), encodeFlight(flown));
  store.setFlight(keys::flight(3, 901), encodeFlight(better));
  store.setFlight(keys::flight(2, 901), "not a recording");
  store.setFlight(keys::flight(1, 905),
                  encodeFlight(flown));  // a level kept in order: 905 after 901
  store.setFlight(keys::flight(1, 205), encodeFlight(merkur));

  const std::vector<std::string> earth = boardReplays(store, "Earth");
  ASSERT_EQ(earth.size(), 2u);
  EXPECT_EQ(earth[0], encodeFlight(better));
  EXPECT_EQ(earth[1], encodeFlight(flown));
  EXPECT_TRUE(boardReplays(store, "Mars").empty());
  EXPECT_TRUE(boardReplays(store, "Lander1").empty()) << "a run has no one flight";
  EXPECT_TRUE(boardReplays(store, "Nowhere").empty());
}

}  // namespace
}  // namespace orbitrek
