#pragma once
// The shared boards over HTTP and JSON, on one port:
//
//   GET  /health                   {"status": "ok", "schema": 1}
//   POST /players                  {"name": "Ada"}  ->  201 {"player", "name", "token"}
//   POST /boards/BOARD/scores      Authorization: Bearer TOKEN
//                                  {"value": 1234, "levels": [901, 902]}  ("levels" optional)
//                                  ->  200 {"board", "value", "best", "rank"}
//   GET  /boards/BOARD?top=N       (Authorization optional) ->
//                                  {"board", "entries": [{"rank", "name", "value"}], "player":
//                                  {...}|null}
//
// Every refusal is {"error": CODE, "message": TEXT} with its status: 400 a
// malformed request or a name or value the board cannot hold, 401 no or a
// wrong token, 404 no such board or path, 409 not better than the player's
// best, 413 a body too big, 429 too many submissions (with Retry-After), 500
// the database failed. Names are kept and answered exactly as given; JSON
// carries them, so no client ever has to read them as anything but text.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "board/board_store.h"
#include "board/rate_limiter.h"

namespace httplib {
class Server;
}

namespace orbitrek::board {

struct BoardServerOptions {
  double submissionsPerMinute = 30;  // per player, after the first `submissionBurst`
  double submissionBurst = 10;
  int64_t mostTopEntries = 100;
  size_t threads = 128;                         // connections answered at once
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
  // Safe from any thread, also before run() has started.
  void stop();

 private:
  void routes();

  BoardStore& store_;
  BoardServerOptions options_;
  RateLimiter limiter_;
  std::unique_ptr<httplib::Server> http_;
};

}  // namespace orbitrek::board
