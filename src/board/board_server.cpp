/*
 * Serves the boards over HTTP: a handler checks the request, asks or changes the BoardStore and
 * answers in JSON. The constructor sets up the routes, then bind() takes the port and run() blocks
 * until stop() is called from another thread. Handlers run in parallel on the pool's threads and
 * share the store, the two rate limiters and the count of busy replay flyers, which has its own
 * mutex. A submission passes through the most steps: board, token, body, score range, rate limit,
 * replays if sent, and last the store.
 */
#include "board/board_server.h"

#include <httplib.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <thread>

#include "board/board_rules.h"
#include "board/player_token.h"
#include "board/refusal.h"
#include "progress/leaderboards.h"

namespace orbitrek::board {

namespace {

using nlohmann::json;

// Room for a planet's eighteen replays at their largest, in base64.
constexpr size_t kMostBodyBytes = 640 * 1024;
// The system may cut this down to its own limit for a socket's backlog.
constexpr int kListenBacklog = 1024;
// The refusal of a longer list spells this number out in its text, so the two change together.
constexpr size_t kMostLevelCodes = 18;

// The body set here is never empty, which is how the error handler in routes() tells the board's
// own answers from those httplib leaves blank.
void answer(httplib::Response& res, int status, const json& body) {
  res.status = status;
  res.set_content(body.dump(), "application/json");
}

// "error" is a short fixed code for programs to test, "message" the sentence for people.
void refuse(httplib::Response& res, const Refusal& r) {
  answer(res, r.status, json{{"error", r.code}, {"message", r.message}});
}

// Wall-clock time, because it is stored with players and scores and must mean the same after a
// restart. The rate limiters use their own clock.
int64_t nowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// The body as a JSON object, or the refusal.
std::optional<json> objectBody(const httplib::Request& req, httplib::Response& res) {
  // With false as the last argument, a malformed body gives a discarded value instead of an
  // exception, so it ends as a 400 and not in the exception handler's 500. An array or a bare
  // number parses, but is refused as well.
  json body = json::parse(req.body, nullptr, false);
  if (body.is_discarded() || !body.is_object()) {
    refuse(res, {400, "bad_json", "the body must be a JSON object"});
    return std::nullopt;
  }
  return body;
}

// The board of a path, or a 404.
std::optional<LeaderboardNames> boardOf(const std::string& name, httplib::Response& res) {
  auto board = leaderboardFromName(name);
  if (!board) refuse(res, {404, "no_such_board", "there is no board \"" + name + "\""});
  return board;
}

// "verified" repeats the proof as a yes or no: flagged and unproven scores both give false.
json entryJson(const BoardEntry& e) {
  return json{{"rank", e.rank},
              {"name", e.name},
              {"value", e.value},
              {"proof", proofName(e.proof)},
              {"verified", e.proof == ProofKind::Verified}};
}

// One of the replay flyers, held while a submission's replays are flown;
// none free when all are busy.
class FlyerSlot {
 public:
  // Takes a slot if one is free and never waits: with most = 2 and two flyers busy, held() is
  // false and the count stays at 2. The mutex and the count are kept by reference and must outlive
  // the slot.
  FlyerSlot(std::mutex& mutex, int& busy, int most) : mutex_(mutex), busy_(busy) {
    std::lock_guard lock(mutex_);
    if (busy_ < most) {
      ++busy_;
      held_ = true;
    }
  }
  ~FlyerSlot() {
    // A slot that was never taken must not be given back, or the count would fall below the flyers
    // really at work.
    if (!held_) return;
    std::lock_guard lock(mutex_);
    --busy_;
  }
  // A copy would give the same slot back twice.
  FlyerSlot(const FlyerSlot&) = delete;
  FlyerSlot& operator=(const FlyerSlot&) = delete;
  bool held() const { return held_; }

 private:
  std::mutex& mutex_;
  int& busy_;
  bool held_ = false;
};

}  // namespace

// The store is kept by reference and must outlive the server. The limiters read options_, not the
// moved-from parameter, so the class has to declare options_ before them.
BoardServer::BoardServer(BoardStore& store, BoardServerOptions options)
    : store_(store),
      options_(std::move(options)),
      limiter_(options_.submissionsPerMinute, options_.submissionBurst),
      replayFrames_(options_.replayFramesPerMinute, options_.replayFrameBurst),
      http_(std::make_unique<httplib::Server>()) {
  routes();
}

// Defined here, where httplib::Server is a complete type, as its unique_ptr needs in order to
// delete it.
BoardServer::~BoardServer() = default;

// Returns the port really bound, which for port 0 is the one the system picked, or a negative
// number on failure.
int BoardServer::bind(const std::string& host, int port) {
  // httplib listens with a backlog of 5, built into the library: a burst of
  // players connecting at once would see connections reset. The socket is
  // caught as it is made and listened on again with a deep backlog.
  socket_t listening = INVALID_SOCKET;
  // The callback refers to a local variable, so it is good only for the bind call below. Setting
  // it replaces httplib's default socket options, hence the explicit call to them.
  http_->set_socket_options([&listening](socket_t sock) {
    httplib::default_socket_options(sock);
    listening = sock;
  });
  const int bound =
      port == 0 ? http_->bind_to_any_port(host) : (http_->bind_to_port(host, port) ? port : -1);
  if (bound >= 0 && listening != INVALID_SOCKET) ::listen(listening, kListenBacklog);
  return bound;
}

// Blocks until the server has stopped; bind() must have succeeded before.
bool BoardServer::run() {
  // The library's stop only stops a server that already listens: one asked
  // for in the moment between bind() and the listening loop would be lost,
  // and the server would run on. A watcher waits for the stop and hands it
  // on once the loop is running.
  std::thread watcher([this] {
    std::unique_lock lock(stopMutex_);
    // The predicate also catches a stop asked for before this thread began to wait, as the flag is
    // already set then.
    stopChanged_.wait(lock, [this] { return stopAsked_ || finished_; });
    // httplib does not signal that its loop has started, so this polls every 5 ms. finished_ ends
    // the polling when listening fails and is_running() would never turn true; the wait releases
    // the mutex, so run() can set it.
    while (!finished_ && !http_->is_running())
      stopChanged_.wait_for(lock, std::chrono::milliseconds(5));
    if (!finished_) http_->stop();
  });
  const bool ran = http_->listen_after_bind();
  {
    std::lock_guard lock(stopMutex_);
    // Set under the mutex, so that the watcher cannot miss it between testing its predicate and
    // going to sleep.
    finished_ = true;
  }
  stopChanged_.notify_all();
  // The watcher uses this object's members and must be gone before run() returns.
  watcher.join();
  std::lock_guard lock(stopMutex_);
  // A stop that was asked for counts as a good end, whatever the listening call returned.
  return ran || stopAsked_;
}

// Only records the wish and wakes the watcher; it does not wait for the server to end. It takes a
// mutex, so it must not be called from within a signal handler.
void BoardServer::stop() {
  {
    std::lock_guard lock(stopMutex_);
    stopAsked_ = true;
  }
  stopChanged_.notify_all();
}

void BoardServer::routes() {
  httplib::Server& http = *http_;
  // A thread per connection at once: a game keeps its connection open
  // between submissions, and a pool smaller than the players waiting would
  // make the rest queue behind idle connections.
  const size_t threads = options_.threads;
  // httplib takes ownership of the pool. The count is captured by value, as the local variable is
  // gone by the time the pool is made.
  http.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
  // A connection holds its thread while it is open, so idle ones are let go after five seconds.
  http.set_keep_alive_timeout(5);
  http.set_keep_alive_max_count(1000);
  http.set_payload_max_length(kMostBodyBytes);
  http.set_read_timeout(5, 0);
  http.set_write_timeout(5, 0);

  // Whatever httplib refuses on its own (an unknown path, a body too big)
  // gets the same kind of answer as the board's own refusals.
  http.set_error_handler(httplib::Server::HandlerWithResponse(
      [](const httplib::Request&, httplib::Response& res) -> httplib::Server::HandlerResponse {
        // A body means that a handler has already answered through refuse(); it is left as it is.
        if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
        if (res.status == 413)
          refuse(res,
                 {413, "too_big",
                  "the request body is bigger than " + std::to_string(kMostBodyBytes) + " bytes"});
        else if (res.status == 404)
          refuse(res, {404, "not_found", "there is nothing at this path"});
        else
          refuse(res, {res.status, "bad_request", "the request could not be read"});
        return httplib::Server::HandlerResponse::Handled;
      }));
  http.set_exception_handler(
      [this](const httplib::Request& req, httplib::Response& res, std::exception_ptr ep) {
        std::string what = "unknown";
        try {
          std::rethrow_exception(ep);
        } catch (const std::exception& e) {
          what = e.what();
        } catch (...) {}
        // The exception's text goes to the log alone; the client gets a general message. The log
        // is optional and is tested before it is called.
        if (options_.log) options_.log(req.method + " " + req.path + " failed: " + what);
        refuse(res, {500, "server_error", "the board could not answer; try again later"});
      });

  http.Get("/health", [this](const httplib::Request&, httplib::Response& res) {
    answer(res, 200, json{{"status", "ok"}, {"schema", store_.schemaVersion()}});
  });

  http.Post("/players", [this](const httplib::Request& req, httplib::Response& res) {
    auto body = objectBody(req, res);
    if (!body) return;
    auto name = body->find("name");
    if (name == body->end() || !name->is_string())
      return refuse(res, {400, "bad_name", "\"name\" must be a text"});
    const std::string text = name->get<std::string>();
    if (std::string fault = nameFault(text); !fault.empty())
      return refuse(res, {400, "bad_name", fault});
    // The whole token leaves the server only in this answer. The store gets a hash of the secret,
    // so a lost token cannot be read back from it.
    PlayerToken token = makePlayerToken();
    store_.addPlayer({token.playerId, text, hashSecret(token.secret)}, nowMs());
    answer(res, 201, json{{"player", token.playerId}, {"name", text}, {"token", token.text()}});
  });

  // The player a request's token names, or a 401.
  auto authorised = [this](const httplib::Request& req, httplib::Response& res,
                           bool required) -> std::optional<std::optional<StoredPlayer>> {
    const std::string header = req.get_header_value("Authorization");
    // The result has two levels. An empty outer optional means that a 401 has been written and the
    // handler must return; an empty inner one means that no token was sent where none is required.
    // A header that is sent but wrong is refused in either case.
    if (header.empty() && !required) return std::optional<StoredPlayer>{};
    const std::string prefix = "Bearer ";
    auto token = header.rfind(prefix, 0) == 0
                     ? parsePlayerToken(std::string_view(header).substr(prefix.size()))
                     : std::nullopt;
    if (!token) {
      refuse(res, {401, "no_token", "send the player's token as \"Authorization: Bearer TOKEN\""});
      return std::nullopt;
    }
    auto player = store_.player(token->playerId);
    // The hash is computed and compared whether or not the player exists.
    const std::string hash = hashSecret(token->secret);
    // For an unknown player the hash is compared with dashes of the same length, so the comparison
    // runs on that path too. The test of player comes last and refuses whatever the comparison
    // gave.
    if (!constantTimeEqual(hash, player ? player->secretHash : std::string(hash.size(), '-')) ||
        !player) {
      refuse(res, {401, "bad_token", "the token is no player's"});
      return std::nullopt;
    }
    return player;
  };

  // The checks run from cheap to costly, and each one that fails writes its refusal and ends the
  // request. authorised is captured by copy because the local variable ends with routes().
  http.Post(R"(/boards/([^/]+)/scores)", [this, authorised](const httplib::Request& req,
                                                            httplib::Response& res) {
    auto board = boardOf(req.matches[1], res);
    if (!board) return;
    auto player = authorised(req, res, true);
    if (!player) return;
    auto body = objectBody(req, res);
    if (!body) return;
    auto value = body->find("value");
    // Both signed and unsigned whole numbers pass; 5.0 is a floating-point value in JSON terms and
    // is refused.
    if (value == body->end() || !value->is_number_integer())
      return refuse(res, {400, "bad_value", "\"value\" must be a whole number"});
    std::vector<int> levels;
    // A missing list stays empty, and scoreRange then allows a planet board the sum over all its
    // levels.
    if (auto l = body->find("levels"); l != body->end()) {
      if (!l->is_array() || l->size() > kMostLevelCodes)
        return refuse(res,
                      {400, "bad_levels", "\"levels\" must be a list of at most 18 level codes"});
      for (const json& code : *l) {
        // A number beyond int64 turns negative in the conversion, so 18446744073709551615 reads as
        // -1 and fails the first test. What passes fits an int.
        if (!code.is_number_integer() || code.get<int64_t>() < 0 || code.get<int64_t>() > 100000)
          return refuse(res, {400, "bad_levels", "\"levels\" must hold level codes"});
        levels.push_back(code.get<int>());
      }
    }
    RangeOrFault range = scoreRange(*board, levels);
    if (!range.range) return refuse(res, {400, "bad_levels", range.fault});
    // JSON reads a value from 0 up as unsigned; one beyond int64 is out of range.
    const bool fits =
        !value->is_number_unsigned() ||
        value->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    // The 0 is only a filler: when the value does not fit, the next test refuses it before v is
    // used.
    const int64_t v = fits ? value->get<int64_t>() : 0;
    if (!fits || v < range.range->lowest || v > range.range->highest)
      return refuse(res, {400, "out_of_range",
                          "the " + std::string(leaderboardName(*board)) + " board holds " +
                              std::to_string(range.range->lowest) + " to " +
                              std::to_string(range.range->highest)});
    double retryAfter = 0;
    // Asked only after the checks above, so a malformed or out-of-range submission does not use up
    // the player's allowance.
    if (!limiter_.take((*player)->id, RateLimiter::Clock::now(), retryAfter)) {
      // The header takes whole seconds. Rounding up turns 1.2 into 2; rounding down would call the
      // player back too early.
      res.set_header("Retry-After", std::to_string(static_cast<int>(std::ceil(retryAfter))));
      return refuse(res, {429, "too_many", "too many submissions; try again in a while"});
    }
    const std::string boardName(leaderboardName(*board));
    // Used twice: before replays are flown, to spare the work, and after the store has decided.
    auto notBetter = [&res](int64_t best) {
      answer(res, 409,
             json{{"error", "not_better"},
                  {"message", "the player's best on this board is " + std::to_string(best)},
                  {"best", best}});
    };

    Proof proof;
    // An equal score is turned away early only if the kept one is verified, so a player can send
    // replays later to prove a score that is kept as unproven.
    if (auto r = body->find("replays"); r != body->end()) {
      std::string fault;
      auto p = body->find("platform");
      const std::string platform = readPlatform(p == body->end() ? nullptr : &*p, fault);
      if (platform.empty()) return refuse(res, {400, "bad_platform", fault});
      ReadReplays replays = readReplays(*r, *board, levels, options_.replayLimits);
      if (replays.refusal) return refuse(res, *replays.refusal);
      // Nothing is flown for a score that could not be kept anyway.
      if (auto kept = store_.entryOf(boardName, (*player)->id);
          kept && (kept->value > v || (kept->value == v && kept->proof == ProofKind::Verified)))
        return notBetter(kept->value);
      const auto frames = static_cast<double>(replays.frames());
      // More frames than the burst would not fit however long the player waited, so this is a 413
      // without Retry-After: at a burst of 500000, a submission of 600000 frames ends here.
      if (!replayFrames_.fits(frames))
        return refuse(res, {413, "replays_too_long",
                            "the replays have " + std::to_string(replays.frames()) +
                                " frames, more than the board flies for one player at once"});
      // A flyer first: a player told to wait for one has spent none of their frames.
      FlyerSlot slot(flyersMutex_, flyersBusy_, options_.replayFlyers);
      // The slot lasts to the end of this block, so it covers the flying and is free again before
      // the store is written.
      if (!slot.held()) {
        res.set_header("Retry-After", "5");
        return refuse(res, {503, "busy", "every replay flyer is busy; try again in a while"});
      }
      if (!replayFrames_.take((*player)->id, RateLimiter::Clock::now(), retryAfter, frames)) {
        res.set_header("Retry-After", std::to_string(static_cast<int>(std::ceil(retryAfter))));
        return refuse(res, {429, "too_many_frames",
                            "too many replay frames flown for this player; try again in a while"});
      }
      Verdict verdict = verifyReplays(replays.flights, v, options_.contentDir, platform);
      if (verdict.refusal) {
        if (options_.log)
          options_.log("refused " + boardName + " " + std::to_string(v) + " of " + (*player)->id +
                       ": " + verdict.refusal->message);
        // The frames stay spent when the replays are refused, since they were taken before the
        // flying began.
        return refuse(res, *verdict.refusal);
      }
      proof = std::move(verdict.proof);
    }

    SubmitOutcome outcome =
        store_.submit(boardName, (*player)->id, v, json(levels).dump(), proof, nowMs());
    // The store has the last word: another request of the same player may have raised the best
    // since the earlier look.
    if (!outcome.improved) return notBetter(outcome.best);
    // Read back because the rank depends on the other players' scores. If no entry is found, the
    // answer falls back to rank 0 and this submission's own proof.
    auto mine = store_.entryOf(boardName, (*player)->id);
    answer(res, 200,
           json{{"board", boardName},
                {"value", v},
                {"best", outcome.best},
                {"rank", mine ? mine->rank : 0},
                {"proof", proofName(mine ? mine->proof : proof.kind)},
                {"note", proof.note}});
  });

  http.Get(R"(/boards/([^/]+))", [this, authorised](const httplib::Request& req,
                                                    httplib::Response& res) {
    auto board = boardOf(req.matches[1], res);
    if (!board) return;
    int64_t top = 10;
    if (req.has_param("top")) {
      const std::string t = req.get_param_value("top");
      char* end = nullptr;
      long long n = std::strtoll(t.c_str(), &end, 10);
      // The end pointer must reach the end of the text, so "10x" is refused. A number too big for
      // strtoll comes back as the largest long long and fails the upper bound.
      if (t.empty() || end != t.c_str() + t.size() || n < 1 || n > options_.mostTopEntries)
        return refuse(res, {400, "bad_top",
                            "\"top\" must be 1 to " + std::to_string(options_.mostTopEntries)});
      top = n;
    }
    // The token is optional here: without one the list is still served, but a bad one gets a 401.
    auto player = authorised(req, res, false);
    if (!player) return;
    const std::string boardName(leaderboardName(*board));
    json entries = json::array();
    for (const BoardEntry& e : store_.top(boardName, top)) entries.push_back(entryJson(e));
    // Stays null in the answer when no token was sent or the player has no score on this board.
    json mine = nullptr;
    if (*player)
      if (auto e = store_.entryOf(boardName, (*player)->id)) mine = entryJson(*e);
    answer(res, 200, json{{"board", boardName}, {"entries", entries}, {"player", mine}});
  });
}

}  // namespace orbitrek::board
