#pragma once
// The game's side of the shared boards' HTTP API (board/board_server.h):
// blocking calls with short timeouts, made from the shared game services'
// own thread, never from the game thread.

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace httplib {
class Client;
}

namespace orbitrek {

struct BoardReply {
  enum class Outcome {
    Answered,     // the server answered 2xx
    Refused,      // the server answered and will not take it (4xx other than 429)
    Unreachable,  // no answer, a 429 or a 5xx: worth trying again later
  };
  Outcome outcome = Outcome::Unreachable;
  int status = 0;
  nlohmann::json body;  // the server's JSON; null when there was none
};

class BoardConnection {
 public:
  // `server` is "http://HOST:PORT" or "https://HOST" (behind a proxy).
  explicit BoardConnection(const std::string& server);
  ~BoardConnection();
  BoardConnection(const BoardConnection&) = delete;
  BoardConnection& operator=(const BoardConnection&) = delete;

  BoardReply registerPlayer(const std::string& name);
  // `replays` (base64 texts) go with the score when there are any.
  BoardReply submit(const std::string& token, const std::string& board, int64_t value,
                    const std::vector<std::string>& replays = {});
  BoardReply board(const std::string& token, const std::string& board, int top);

 private:
  std::unique_ptr<httplib::Client> http_;
};

}  // namespace orbitrek
