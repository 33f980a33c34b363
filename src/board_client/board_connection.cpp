#include "board_client/board_connection.h"

#include <httplib.h>

#include "game/game_version.h"

namespace orbitrek {

namespace {

BoardReply toReply(const httplib::Result& result) {
  BoardReply reply;
  // Without a result the defaults stand: Unreachable, status 0 and a null body.
  if (!result) return reply;
  reply.status = result->status;
  // Parsing is told not to throw, so an error page that is not JSON still reports its status.
  reply.body = nlohmann::json::parse(result->body, nullptr, false);
  if (reply.body.is_discarded()) reply.body = nullptr;
  // A 404 is Refused, while a 429, a 503 or a 302 keeps the default Unreachable.
  if (reply.status >= 200 && reply.status < 300)
    reply.outcome = BoardReply::Outcome::Answered;
  else if (reply.status >= 400 && reply.status < 500 && reply.status != 429)
    reply.outcome = BoardReply::Outcome::Refused;
  return reply;
}

httplib::Headers bearer(const std::string& token) { return {{"Authorization", "Bearer " + token}}; }

}  // namespace

BoardConnection::BoardConnection(const std::string& server)
    : http_(std::make_unique<httplib::Client>(server)) {
  http_->set_connection_timeout(2, 0);
  // A planet total's answer waits for its replays to be flown again.
  http_->set_read_timeout(15, 0);
  http_->set_write_timeout(5, 0);
}

// Defined here because the header only declares httplib::Client, and unique_ptr needs the whole
// type to delete it.
BoardConnection::~BoardConnection() = default;

BoardReply BoardConnection::registerPlayer(const std::string& name) {
  return toReply(
      http_->Post("/players", nlohmann::json{{"name", name}}.dump(), "application/json"));
}

BoardReply BoardConnection::submit(const std::string& token, const std::string& board,
                                   int64_t value, const std::vector<std::string>& replays) {
  nlohmann::json body = {{"value", value}};
  if (!replays.empty()) {
    body["replays"] = replays;
    // The physics the flights were flown with: a board on other ones can
    // tell them from altered flights.
    body["platform"] = gamePlatform();
  }
  // Board names are the game's own ("Earth", "Lander1"), safe in a path.
  return toReply(http_->Post(("/boards/" + board + "/scores").c_str(), bearer(token), body.dump(),
                             "application/json"));
}

BoardReply BoardConnection::board(const std::string& token, const std::string& board, int top) {
  return toReply(http_->Get(("/boards/" + board + "?top=" + std::to_string(top)).c_str(),
                            token.empty() ? httplib::Headers{} : bearer(token)));
}

}  // namespace orbitrek
