// The proof of a planet total: replays read and checked before any flying,
// then flown again as the first flight of their level.

#include "board/replay_verifier.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/game_version.h"
#include "progress/keys.h"
#include "progress/planets.h"
#include "support/recorded_flights.h"

namespace orbitrek::board {
namespace {

using nlohmann::json;
using test::autopilotFlight;
using test::replayText;

// Flown once for the whole file: a flight costs a few hundred milliseconds.
const FlightRecording& honest901() {
  // The static is filled on the first call and shared by const reference from then on, so a test
  // that wants to change the flight has to take a copy first. If the autopilot throws here, the
  // static stays unset and the next call flies again.
  static const FlightRecording f = autopilotFlight(kPlanetEarth, 901);
  return f;
}

// The platform defaults to this build's own, so a recording of this version that flies otherwise
// is refused. Passing another name makes the same recording count as foreign, and it is flagged
// instead.
Verdict verify(const std::vector<ClaimedFlight>& flights, int64_t claimed,
               const std::string& platform = gamePlatform()) {
  return verifyReplays(flights, claimed, "", platform);
}

// The defaults ask the least: Earth's board, the usual limits and an empty list of levels, which
// restricts nothing. A flight of 901 passes with no levels named but is refused when they are 902
// and 903.
ReadReplays read(const json& replays, LeaderboardNames board = LeaderboardNames::Earth,
                 std::vector<int> levels = {}, ReplayLimits limits = {}) {
  return readReplays(replays, board, levels, limits);
}

TEST(ReplayVerifier, AnHonestFlightProvesItsOwnLevelPointsAndNoMore) {
  // The recording goes through its base64 text and back, the way a player's replay arrives, so the
  // encoding is tested along with the proof.
  ReadReplays replays = read(json::array({replayText(honest901())}));
  ASSERT_FALSE(replays.refusal) << replays.refusal->message;
  ASSERT_EQ(replays.flights.size(), 1u);
  EXPECT_EQ(replays.frames(), honest901().frameCount);

  // Flying it here first gives the number the claims below are measured against, so no score is
  // written into the test that a change of the level would break.
  ReflownFlight flown = reflyAsFirstFlight(honest901(), "");
  EXPECT_TRUE(flown.asRecorded) << flown.difference;
  EXPECT_GT(flown.points, 0);

  // The proof is a ceiling on the claim. If the flight gives 500 points, claims of 500 and 499 are
  // verified, and 501 is refused with both numbers in the message.
  Verdict exact = verify(replays.flights, flown.points);
  ASSERT_FALSE(exact.refusal) << exact.refusal->message;
  EXPECT_EQ(exact.proof.kind, ProofKind::Verified);
  EXPECT_EQ(exact.provenPoints, flown.points);
  EXPECT_EQ(verify(replays.flights, flown.points - 1).proof.kind, ProofKind::Verified);

  Verdict more = verify(replays.flights, flown.points + 1);
  ASSERT_TRUE(more.refusal);
  EXPECT_EQ(more.refusal->status, 422);
  EXPECT_EQ(more.refusal->code, "replay_lower");
  EXPECT_EQ(more.refusal->message, "the replays give " + std::to_string(flown.points) +
                                       " points, not the " + std::to_string(flown.points + 1) +
                                       " claimed");
}

// Flown as a first flight, every Earth level the autopilot finishes proves
// exactly the points the game stored after it.
TEST(ReplayVerifier, EveryEarthLevelProvesThePointsTheGameGaveIt) {
  int finished = 0;
  // The codes run from 901 to 918 inclusive, 18 levels, which is also the most replays a single
  // list may hold.
  for (int code = 901; code <= 918; ++code) {
    SCOPED_TRACE(code);
    test::FlownLevel flown;
    // Only a runtime_error counts as a level the pilot did not finish. An exception of another
    // type leaves the loop and fails the test.
    try {
      flown = test::autopilotLevel(kPlanetEarth, code);
    } catch (const std::runtime_error&) {
      continue;  // the pilot's own checks say where it falls short
    }
    ++finished;
    ReflownFlight again = reflyAsFirstFlight(flown.flight, "");
    EXPECT_TRUE(again.asRecorded) << again.difference;
    EXPECT_EQ(again.points, flown.points);
  }
  // Without this floor a pilot that finished nothing would skip each level and the test would pass
  // with nothing compared. Up to three of the 18 may be skipped.
  EXPECT_GE(finished, 15);
}

// A start store that claims an earlier five-star landing (and a best time
// of one second) proves nothing beyond the flight's own landing and time.
TEST(ReplayVerifier, AnEarlierRecordInTheStartStoreAddsNothing) {
  const int honestPoints = reflyAsFirstFlight(honest901(), "").points;
  FlightRecording boasted = honest901();
  boasted.startStore.ints[keys::starRecord(901)] = 5;
  boasted.startStore.ints[keys::high(1, 901)] = 1;
  boasted.startStore.ints[keys::punkte(901)] = 99999;
  // The claimed stars are raised as well as the stored ones. Only the points are compared below,
  // not asRecorded, because the outcome may now differ from what is flown.
  boasted.outcome.stars = 5;
  ReflownFlight flown = reflyAsFirstFlight(boasted, "");
  EXPECT_EQ(flown.points, honestPoints);
}

// Altered recordings of this game version: they no longer fly as recorded.
TEST(ReplayVerifier, ATamperedReplayOfThisVersionIsRefused) {
  struct Case {
    const char* what;
    std::function<void(FlightRecording&)> tamper;
    // A fragment of the message that names what differed, so a case cannot pass by being refused
    // for some other mismatch.
    const char* said;
  };
  // The star case turns 5 into 4 and any other number into 5, so the claim differs from the
  // recording whatever the autopilot earned.
  const Case cases[] = {
      {"a shorter time claimed", [](FlightRecording& f) { f.outcome.levelTime -= 5; },
       " s, recorded"},
      {"more stars claimed",
       [](FlightRecording& f) { f.outcome.stars = f.outcome.stars == 5 ? 4 : 5; },
       " stars, recorded"},
      // The same inputs without the last second of frames: the flight no
      // longer reaches its end.
      {"frames cut short", [](FlightRecording& f) { f = test::withoutLastFrames(f, 50); },
       "did not end"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FlightRecording f = honest901();
    c.tamper(f);
    // Reading accepts the altered recordings, as it does not fly them. The difference shows only
    // when verify flies them again.
    ReadReplays replays = read(json::array({replayText(f)}));
    ASSERT_FALSE(replays.refusal) << replays.refusal->message;
    // Claiming a single point keeps the total out of the question, so the refusal has to come from
    // the flight itself and not from replay_lower.
    Verdict v = verify(replays.flights, 1);
    ASSERT_TRUE(v.refusal);
    EXPECT_EQ(v.refusal->status, 422);
    EXPECT_EQ(v.refusal->code, "replay_mismatch");
    EXPECT_NE(v.refusal->message.find("the replay of level 901 does not fly as recorded: it "),
              std::string::npos)
        << v.refusal->message;
    EXPECT_NE(v.refusal->message.find(c.said), std::string::npos) << v.refusal->message;
  }
}

// Physics that differ in the last digits: a flight of another version that
// ends otherwise here is kept, flagged, with what differed.
TEST(ReplayVerifier, AReplayOfAnotherVersionThatFliesOtherwiseIsFlagged) {
  FlightRecording f = honest901();
  f.gameVersion = "0.9.0";
  // The recorded time is moved by half a second, which stands in for physics that drift. The
  // flight still ends, but not when the recording says.
  f.outcome.levelTime += 0.5f;
  ReadReplays replays = read(json::array({replayText(f)}));
  ASSERT_FALSE(replays.refusal);
  Verdict v = verify(replays.flights, 1);
  ASSERT_FALSE(v.refusal) << v.refusal->message;
  EXPECT_EQ(v.proof.kind, ProofKind::Flagged);
  EXPECT_NE(v.proof.note.find("level 901 recorded on 0.9.0 (" + std::string(gamePlatform()) +
                              ") flew differently here: "),
            std::string::npos)
      << v.proof.note;

  // So is one of this version built for other physics.
  FlightRecording elsewhere = honest901();
  elsewhere.outcome.levelTime += 0.5f;
  // Here the version stays the same and only the platform passed in changes. That name is what the
  // note must show.
  Verdict other = verify(read(json::array({replayText(elsewhere)})).flights, 1, "aarch64-apple");
  EXPECT_EQ(other.proof.kind, ProofKind::Flagged);
  EXPECT_NE(other.proof.note.find("(aarch64-apple)"), std::string::npos) << other.proof.note;

  // Another version that flies as recorded is as good as this one's.
  FlightRecording same = honest901();
  same.gameVersion = "0.9.0";
  EXPECT_EQ(verify(read(json::array({replayText(same)})).flights, 1).proof.kind,
            ProofKind::Verified);
}

TEST(ReplayVerifier, ReplaysThatCannotProveTheBoardAreRefusedBeforeFlying) {
  // Changes a copy of the honest flight and encodes it again, so a row differs from a good replay
  // in just the fields it sets.
  auto with = [](std::function<void(FlightRecording&)> change) {
    FlightRecording f = honest901();
    change(f);
    return replayText(f);
  };
  const std::string honest = replayText(honest901());
  // A whole flight is far longer than 64 bytes, so the size limit answers first, with 413 where
  // the other rows give 400.
  ReplayLimits tight;
  tight.mostReplayBytes = 64;
  // Flights are recorded at 50 frames a second, so a limit of one frame a second makes the honest
  // flight too long without recording a longer one.
  ReplayLimits shortLevels;
  shortLevels.mostFramesPerSecond = 1;
  struct Case {
    const char* what;
    json replays;
    LeaderboardNames board;
    std::vector<int> levels;
    ReplayLimits limits;
    int status;
    std::string code;
    std::string message;
  };
  // Replays are counted from one in the messages, but the stray character from zero: in T1JC*g==
  // the star is at 4. The row with level 905 changes level and scene together, so the two agree
  // and only the start store, still that of 901, gives it away.
  const Case cases[] = {
      {"not a list",
       json{{"901", honest}},
       LeaderboardNames::Earth,
       {},
       {},
       400,
       "bad_replays",
       "\"replays\" must be a list of at most 18 recorded flights in base64, one a level"},
      {"not a text",
       json::array({901}),
       LeaderboardNames::Earth,
       {},
       {},
       400,
       "bad_replay",
       "replay 1 is not a text of base64"},
      {"not base64",
       json::array({"T1JC*g=="}),
       LeaderboardNames::Earth,
       {},
       {},
       400,
       "bad_replay",
       "replay 1 is not base64: found a stray character at 4"},
      {"not a recording",
       json::array({toBase64("ORBX\x01")}),
       LeaderboardNames::Earth,
       {},
       {},
       400,
       "bad_replay",
       "replay 1 cannot be read: "},
      {"a run's board",
       json::array({honest}),
       LeaderboardNames::Lander1,
       {},
       {},
       400,
       "no_replays_here",
       "the Lander1 board keeps the coins of a run; replays prove only a "
       "planet's total"},
      {"another planet's board",
       json::array({honest}),
       LeaderboardNames::Moon,
       {},
       {},
       400,
       "wrong_level",
       "replay 1 flies level 901 on Earth, not a level of Moon"},
      {"not among the levels",
       json::array({honest}),
       LeaderboardNames::Earth,
       {902, 903},
       {},
       400,
       "wrong_level",
       "replay 1 flies level 901, which is not among the score's \"levels\""},
      {"a level twice",
       json::array({honest, honest}),
       LeaderboardNames::Earth,
       {},
       {},
       400,
       "wrong_level",
       "replay 2 flies level 901 again; send one flight a level"},
      {"another scene",
       json::array({with([](FlightRecording& f) { f.scene = "../../etc/x"; })}),
       LeaderboardNames::Earth,
       {},
       {},
       400,
       "bad_replay",
       "replay 1 names the scene \"../../etc/x\", not level 901's"},
      {"a header that is not its store",
       json::array({with([](FlightRecording& f) { f.level = 905, f.scene = "Level905"; })}),
       LeaderboardNames::Earth,
       {},
       {},
       400,
       "bad_replay",
       "replay 1's start store does not fly the level, planet and lander its recording names"},
      {"unfinished",
       json::array({with([](FlightRecording& f) { f.outcome.restCoin = 2; })}),
       LeaderboardNames::Earth,
       {},
       {},
       400,
       "unfinished",
       "replay 1 did not finish level 901 (every coin and the level's end, without a loss)"},
      {"too big",
       json::array({honest}),
       LeaderboardNames::Earth,
       {},
       tight,
       413,
       "replay_too_big",
       "replay 1 is bigger than 64 bytes"},
      {"longer than the level's points last",
       json::array({honest}),
       LeaderboardNames::Earth,
       {},
       shortLevels,
       400,
       "too_long",
       "replay 1 has "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ReadReplays r = read(c.replays, c.board, c.levels, c.limits);
    // The refusal is read on the next lines, so a row that is accepted has to stop the test here.
    ASSERT_TRUE(r.refusal);
    EXPECT_EQ(r.refusal->status, c.status);
    EXPECT_EQ(r.refusal->code, c.code);
    // Only the start of the message is compared, because some rows leave out an ending that
    // varies, such as the frame count after "replay 1 has ". A message shorter than expected fails
    // the comparison and does not throw.
    EXPECT_EQ(r.refusal->message.substr(0, c.message.size()), c.message) << r.refusal->message;
  }
}

}  // namespace
}  // namespace orbitrek::board
