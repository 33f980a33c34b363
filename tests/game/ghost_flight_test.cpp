// The ghost of the best flight beside the player: it flies the kept flight
// in step with the player's level time, touches nothing of the player's
// world, tells the race on the level-end panel, and stays away when it is
// switched off or its flight cannot be flown as recorded.

#include "game/ghost_flight.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

#include "game/flight_recorder.h"
#include "pilot/pilot.h"
#include "progress/planets.h"
#include "support/test_world.h"

namespace orbitrek {
namespace {

constexpr const char* kKey = "Flight1901";
constexpr const char* kGhostLabel = "PanelOberflaeche/PanelHighscore/PanelRechts/TextGhost";

// Level 901 as a menu starts it with lander 1, with `kept` as its best flight.
SimOptions level901(const std::string& kept = "", const std::string& lang = "en") {
  SimOptions o;
  o.scene = "Level901";
  o.lang = lang;
  o.initialStore = test::levelStore(kPlanetEarth, 901);
  if (!kept.empty()) o.initialStore.flights[kKey] = kept;
  return o;
}

Player& playerOf(SimRunner& sim) {
  return *sim.engine().scene().findWithTag(tags::kPlayer)->get<Player>();
}

// Idle on the pad for `idleFrames`, then flown by the game's pilot until the
// level ends; `afterFrame` hears of every frame.
void flyToTheEnd(SimRunner& sim, long idleFrames,
                 const std::function<void(long frame)>& afterFrame = {}) {
  std::unique_ptr<Pilot> pilot;
  for (long frame = 0; frame < 3000; ++frame) {
    if (frame == idleFrames) pilot = std::make_unique<Pilot>(sim.engine());
    if (pilot) pilot->steer();
    sim.run(1);
    if (afterFrame) afterFrame(frame);
    if (playerOf(sim).levelEnded()) return;
  }
  ADD_FAILURE() << "the pilot did not end the level";
}

// The best flight a pilot leaves after waiting `idleFrames` on the pad.
std::string bestFlight(long idleFrames) {
  SimRunner sim(level901());
  flyToTheEnd(sim, idleFrames);
  const std::string kept = sim.store().getFlight(kKey);
  EXPECT_FALSE(kept.empty());
  return kept;
}

size_t coinsLeft(SimRunner& sim) { return sim.engine().scene().findAllWithTag(tags::kCoin).size(); }

TEST(GhostFlight, FliesThroughThePlayersCoinsAndLeavesHisWorldAsItWas) {
  const std::string kept = bestFlight(0);
  // The player waits 8 s on the pad while the ghost takes its way through
  // every coin, then flies the level too.
  SimRunner with(level901(kept)), without(level901(kept));
  const size_t coins = coinsLeft(with);
  ASSERT_GT(coins, 0u);
  GhostFlight ghost;
  float nearest = std::numeric_limits<float>::max();
  flyToTheEnd(with, 400, [&](long frame) {
    ghost.afterFrame(with.engine());
    const std::optional<GhostPose> pose = ghost.pose();
    if (frame >= 10) {
      ASSERT_TRUE(pose) << "a kept flight is ready within a few frames";
    }
    if (!pose || frame >= 400) return;
    EXPECT_EQ(coinsLeft(with), coins) << "frame " << frame;
    for (GameObject* coin : with.engine().scene().findAllWithTag(tags::kCoin)) {
      nearest = std::min(nearest, (coin->position().xy() - pose->position).length());
    }
  });
  flyToTheEnd(without, 400);
  EXPECT_LT(nearest, 0.3f) << "the ghost flew right through coins the player had not taken";

  EXPECT_EQ(with.frame(), without.frame());
  EXPECT_EQ(with.store().snapshot(), without.store().snapshot());
  EXPECT_EQ(playerOf(with).gameObject().position(), playerOf(without).gameObject().position());
  EXPECT_EQ(playerOf(with).coinsGesammelt, playerOf(without).coinsGesammelt);
  EXPECT_EQ(with.log().lines(), without.log().lines());
  EXPECT_EQ(with.fakes().analytics().events(), without.fakes().analytics().events());
  EXPECT_EQ(with.fakes().journal().entries(), without.fakes().journal().entries());
}

TEST(GhostFlight, TheLevelEndPanelTellsByHowMuchThePlayerBeatOrMissedTheGhost) {
  // The pilot flies a little otherwise after a wait: the seconds are the
  // two flights' own.
  struct Case {
    const char* what;
    long ghostWaited, playerWaited;
    const char* lang;
    const char* line;  // after the seconds, when they differ
  };
  const Case cases[] = {
      {"beaten", 50, 0, "en", " s faster than your ghost"},
      {"missed", 0, 75, "de", " s langsamer als dein Geist"},
      {"level", 0, 0, "en", "Level with your ghost"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SimRunner sim(level901(bestFlight(c.ghostWaited), c.lang));
    GhostFlight ghost;
    flyToTheEnd(sim, c.playerWaited, [&](long frame) {
      ghost.afterFrame(sim.engine());
      // Flown alike, the ghost is where the lander is, frame by frame.
      if (c.ghostWaited == c.playerWaited && frame >= 10) {
        EXPECT_EQ(ghost.pose()->position, playerOf(sim).gameObject().position().xy())
            << "frame " << frame;
      }
    });
    GameObject* line = sim.engine().scene().findIncludingHidden(kGhostLabel);
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->activeInHierarchy());
    const float apart =
        flightRecorderOf(sim.engine())->flight()->outcome.levelTime - ghost.outcome()->levelTime;
    const bool beaten = apart < 0;
    EXPECT_EQ(beaten, c.ghostWaited > c.playerWaited);
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", std::fabs(apart));
    std::string expected = c.ghostWaited == c.playerWaited ? c.line : text + std::string(c.line);
    if (std::string(c.lang) == "de") std::replace(expected.begin(), expected.end(), '.', ',');
    EXPECT_EQ(line->get<Text>()->text, expected);
  }
}

TEST(GhostFlight, WaitsWhileThePlayerPauses) {
  SimRunner sim(level901(bestFlight(0)));
  GameObject* pauseButton = sim.engine().scene().findIncludingHidden("ButtonPause");
  ASSERT_TRUE(pauseButton);
  GhostFlight ghost;
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      sim.run(1);
      ghost.afterFrame(sim.engine());
    }
    return ghost.pose();
  };
  const std::optional<GhostPose> before = frames(60);
  ASSERT_TRUE(before);
  ASSERT_TRUE(sim.engine().click(*pauseButton));
  const std::optional<GhostPose> paused = frames(1);
  EXPECT_EQ(frames(50), paused) << "paused, the ghost stays where it is";
  ASSERT_TRUE(sim.engine().click(*pauseButton));
  EXPECT_NE(frames(10), paused) << "and flies on with the player";
}

TEST(GhostFlight, NoGhostFliesWhenSwitchedOffOrWhenTheKeptFlightCannotBeFlownAsRecorded) {
  const std::string kept = bestFlight(0);
  FlightRecording otherwise = decodeFlight(kept);
  otherwise.outcome.frame += 1;  // as another version of the game flew it
  struct Case {
    const char* what;
    std::string flight;
    const char* key;
    int ghostsOff;
    bool playerFlies;
    const char* logged;  // nothing when empty
  };
  const Case cases[] = {
      {"ghosts switched off", kept, kKey, -1, true, ""},
      {"the game flies by itself", kept, kKey, 0, false, ""},
      {"another lander's flight", kept, "Flight2901", 0, true, ""},
      {"a kept flight that cannot be read", "ORBF\x01 broken", kKey, 0, true,
       "Ghost: the kept flight Flight1901 cannot be read"},
      {"a flight that flies otherwise now", encodeFlight(otherwise), kKey, 0, true,
       "Ghost: the kept flight of Level901 with lander 1 flies otherwise in this version of the "
       "game; no ghost flies"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SimOptions o = level901();
    o.initialStore.flights[c.key] = c.flight;
    o.initialStore.ints["GhostsOff"] = c.ghostsOff;
    SimRunner sim(o);
    GhostFlight ghost;
    for (int frame = 0; frame < 30; ++frame) {
      sim.run(1);
      ghost.afterFrame(sim.engine(), c.playerFlies);
      EXPECT_FALSE(ghost.pose()) << "frame " << frame;
    }
    // A ghost left out on purpose says nothing; one that cannot fly says why.
    const std::string expected = *c.logged ? c.logged : "Ghost:";
    bool logged = false;
    for (const std::string& line : sim.log().lines())
      logged = logged || line.find(expected) != std::string::npos;
    EXPECT_EQ(logged, *c.logged != 0) << testing::PrintToString(sim.log().lines());
  }
}

}  // namespace
}  // namespace orbitrek
