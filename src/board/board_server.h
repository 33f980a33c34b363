#pragma once
// The shared boards over HTTP and JSON, on one port:
//
//   GET  /health                   {"status": "ok", "schema": 1}
//   POST /players                  {"name": "Ada"}  ->  201 {"player", "name", "token"}
//   POST /boards/BOARD/scores      Authorization: Bearer TOKEN
//                                  {"value": 1234, "levels": [901, 902], "replays": [BASE64]}
//                                  ("levels" and "replays" optional)
//                                  ->  200 {"board", "value", "best", "rank", "proof"}
//   GET  /boards/BOARD?top=N       (Authorization optional) ->
//                                  {"board", "entries": [{"rank", "name", "value", "proof",
//                                  "verified"}], "player": {...}|null}
//
// "replays" proves a planet total: the kept best flights of its levels, one
// a level, flown again here (board/replay_verifier.h); "proof" is
// "verified", "flagged" or "unproven" (board/score_proof.h). A score without
// replays is kept unproven, as from a game older than replays.
//
// Every refusal is {"error": CODE, "message": TEXT} with its status: 400 a
// malformed request, a replay that cannot be read or is not of the board's
// levels, or a name or value the board cannot hold, 401 no or a wrong token,
// 404 no such board or path, 409 not better than the player's best, 413 a
// body or replay too big, 422 replays that do not fly as recorded or give a
// lower score, 429 too many submissions or replay frames (with Retry-After),
// 500 the database failed, 503 every replay flyer busy (with Retry-After).
// Names are kept and answered exactly as given; JSON carries them, so no
// client ever has to read them as anything but text.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "board/board_store.h"
#include "board/rate_limiter.h"
#include "board/replay_verifier.h"

namespace httplib {
class Server;
}

namespace orbitrek::board {

struct BoardServerOptions {
  double submissionsPerMinute = 30;  // per player, after the first `submissionBurst`
  double submissionBurst = 10;
  int64_t mostTopEntries = 100;
  // Replays: the frames a player may have flown a minute, after a first
  // `replayFrameBurst` (a frame costs a few microseconds: 100000 frames,
  // half a minute of a 60 s flight's worth each second, are about half a
  // second of one core), and how many flights are flown at once.
  double replayFramesPerMinute = 100000;
  double replayFrameBurst = 500000;
  int replayFlyers = 2;
  ReplayLimits replayLimits;
  std::string contentDir;  // the scenes replays are flown in; empty: the built-in content
  size_t threads = 128;    // connections answered at once
  std::function<void(const std::string&)> log;  // one line per event worth keeping; may be empty
};

class BoardServer {
 public:
  BoardServer(BoardStore& store, BoardServerOptions options);
  ~BoardServer();
  BoardServer(const BoardServer&) = delete;
  BoardServer& operator=(const BoardServer&) = delete;

  // Binds to host:port (port 0: any free one) and returns the port, or -1.
  int bind(const std::string& host, int port);
  // Answers requests until stop(); false when it could not run.
  bool run();
  // Safe from any thread, also before run() has started: the server then
  // ends as soon as it runs. Not for a signal handler (it takes a lock).
  void stop();

 private:
  void routes();

  BoardStore& store_;
  BoardServerOptions options_;
  RateLimiter limiter_;
  RateLimiter replayFrames_;
  std::mutex flyersMutex_;
  int flyersBusy_ = 0;
  // A stop asked for, and whether run() has returned (see run()).
  std::mutex stopMutex_;
  std::condition_variable stopChanged_;
  bool stopAsked_ = false;
  bool finished_ = false;
  std::unique_ptr<httplib::Server> http_;
};

}  // namespace orbitrek::board
