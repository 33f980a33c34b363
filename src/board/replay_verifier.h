#pragma once
// The proof of a planet total: the kept best flights of its levels, sent
// with the score as replays (game/flight_recording.h, in base64), flown
// again here with the game's own code, headless.
//
// Each replay is flown as the first flight of its level: the level's own
// results (star record, best times, points) are taken out of its start store
// and its coin time is no longer than the built-in one, so that the points it
// earns are what this one flight earned, not an earlier record the start
// store claims. The points the level then stores are the replay's; the
// replays together prove the sum of the best of each level.
//
// Reading (readReplays) checks everything that costs no flying: the bytes,
// the board's planet and its levels, the level's scene, a finished flight,
// and how many frames the flight has (no more than the level's points last
// for). Flying (verifyReplays) costs those frames; the server limits how many
// one player may ask it to fly and how many flights it flies at once.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "board/refusal.h"
#include "board/score_proof.h"
#include "game/flight_recording.h"
#include "progress/leaderboards.h"

namespace orbitrek::board {

struct ReplayLimits {
  // One flight's bytes: a long flight of many changes takes a few KB; the
  // store at its start is most of a short one.
  size_t mostReplayBytes = 24 * 1024;
  // Frames in a second of the level's time: a 240 Hz display, with room
  // for a pause (its frames run no physics and cost little).
  double mostFramesPerSecond = 250;
  // Beyond the level's time points (its coin time and 30 s): the landing's
  // evaluation and a margin. A flight longer than that earns no points.
  double extraSeconds = 10;
};

// A replay read and checked, not yet flown.
struct ClaimedFlight {
  FlightRecording flight;
};

struct ReadReplays {
  std::vector<ClaimedFlight> flights;
  std::optional<Refusal> refusal;
  // What flying them all costs: the frames to run.
  long frames() const;
};

// Reads the request's "replays" member (a list of base64 texts) for `board`:
// every replay a finished flight of one of the board's planet's levels, of
// `levelCodes` when any are given, at most one a level, within the limits.
ReadReplays readReplays(const nlohmann::json& replays, LeaderboardNames board,
                        std::span<const int> levelCodes, const ReplayLimits& limits);

struct Verdict {
  std::optional<Refusal> refusal;
  Proof proof;               // when not refused
  int64_t provenPoints = 0;  // what the flights gave here, summed
};

// Flies every flight again on the content folder (empty: the built-in one)
// and judges the score `claimed` by them. `platform` is the one the game
// that sent them says it runs on (game/game_version.h: gamePlatform()):
//   - a flight of this game version and platform that does not end as
//     recorded: refused (422 "replay_mismatch"), it was altered;
//   - flights that give fewer points than claimed: refused (422
//     "replay_lower");
//   - otherwise verified; flagged instead when a flight of another game
//     version or platform did not end as recorded: what it flew here cannot
//     judge the score, so the score is kept (within the board's range, as
//     one without replays) and marked, and the note says which level flew
//     how.
Verdict verifyReplays(const std::vector<ClaimedFlight>& flights, int64_t claimed,
                      const std::string& contentDir, const std::string& platform);

// The request's "platform": none given is this board's own; otherwise 1 to
// 64 letters, digits, '.', '_' or '-'. Empty when it is none of these, and
// `fault` says why.
std::string readPlatform(const nlohmann::json* platform, std::string& fault);

// The level points one flight earns when flown as the first of its level,
// and how it ended (exposed for the benchmark and the tests).
struct ReflownFlight {
  FlightOutcome outcome;
  int points = 0;
  bool asRecorded = false;
  std::string difference;  // how it differs from the recording, when it does
};
ReflownFlight reflyAsFirstFlight(const FlightRecording& flight, const std::string& contentDir);

}  // namespace orbitrek::board
