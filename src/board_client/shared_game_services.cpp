/*
 * Wraps a local GameServices so that a signed-in player's scores also reach a board server without
 * the game thread waiting for the network. submitScore keeps the score in the account's table and
 * in outbox_, then queues a flush; one worker thread runs the queued jobs in turn and makes the
 * requests. Results return as closures posted to queue_, which work on the account, hooks and
 * completions in GameSide. Jobs run with mutex_ released and take it briefly to copy or change the
 * token and the outbox.
 */
#include "board_client/shared_game_services.h"

#include <map>

#include "board_client/board_connection.h"
#include "platform/base64.h"

namespace orbitrek {

// Shared with the posted closures, so that one run after the services are gone still finds the
// account and the hooks. log is a plain pointer and has to outlive them.
struct SharedGameServices::GameSide {
  std::unique_ptr<BoardAccount> account;
  std::string server;
  Log* log = nullptr;
  Hooks hooks;
  std::map<int64_t, SubmitCompletion> completions;  // by outbox id
  bool toldUnreachable = false;
  // Tries the outbox again; cleared when the services end, so that a
  // sign-in answered after that does nothing.
  std::function<void()> retry;

  void answer(int64_t id, const std::string& board, int64_t value, bool success,
              GameServicesError error) {
    if (hooks.answered) hooks.answered(board, value, success, error);
    auto it = completions.find(id);
    if (it == completions.end()) return;
    // The completion is taken out before it is called, so it hears one result only and may itself
    // submit another score. A score first kept for later calls it with NetworkFailure; the
    // delivery afterwards reaches just the answered hook.
    SubmitCompletion completion = std::move(it->second);
    completions.erase(it);
    if (completion) completion(success, error);
  }

  // Every score still waiting for its first answer hears that it is kept
  // for later; the outbox sends it when the server is back.
  void keptForLater(const std::deque<PendingScore>& waiting) {
    // Scores from an earlier session have no completion, and those already answered have lost
    // theirs, so repeated failures do not report them again.
    for (const PendingScore& p : waiting)
      if (completions.count(p.id))
        answer(p.id, p.board, p.value, false, GameServicesError::NetworkFailure);
  }
};

namespace {

std::string refusalText(const BoardReply& reply) {
  if (reply.body.is_object() && reply.body.contains("message") && reply.body["message"].is_string())
    return reply.body["message"].get<std::string>();
  return "status " + std::to_string(reply.status);
}

SharedBoardRow rowOf(const nlohmann::json& j) {
  SharedBoardRow row;
  if (!j.is_object()) return row;
  row.rank = j.value("rank", int64_t{0});
  row.name = j.value("name", std::string());
  row.value = j.value("value", int64_t{0});
  row.verified = j.value("verified", false);
  return row;
}

}  // namespace

SharedGameServices::SharedGameServices(std::unique_ptr<GameServices> local, std::string server,
                                       std::unique_ptr<BoardAccount> account,
                                       std::string playerName, MainThreadQueue& queue, Log& log,
                                       Hooks hooks)
    : local_(std::move(local)),
      server_(std::move(server)),
      playerName_(std::move(playerName)),
      queue_(queue),
      game_(std::make_shared<GameSide>()) {
  game_->account = std::move(account);
  game_->server = server_;
  game_->log = &log;
  game_->hooks = std::move(hooks);
  // The token and the outbox are loaded before the thread starts, while no lock is needed.
  token_ = game_->account->token(server_);
  for (PendingScore& p : game_->account->pending()) outbox_.push_back(std::move(p));
  game_->retry = [this] { retryNow(); };
  thread_ = std::thread([this] { work(); });
  // What waited from an earlier session goes out as soon as it can.
  if (!outbox_.empty()) retryNow();
}

SharedGameServices::~SharedGameServices() {
  game_->retry = nullptr;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    // Dropping queued jobs leaves the account's rows alone: a stored score is loaded again by the
    // next session.
    jobs_.clear();
  }
  wake_.notify_all();
  // A job in progress runs to its end before this returns; jobs use this object's members, so they
  // must not outlive it.
  thread_.join();
}

void SharedGameServices::enqueue(Job job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_all();
}

void SharedGameServices::retryNow() {
  enqueue([this](BoardConnection& c) { flush(c); });
}

void SharedGameServices::work() {
  BoardConnection connection(server_);
  std::unique_lock lock(mutex_);
  for (;;) {
    // False means the interval passed with no job, in which case a filled outbox is tried again
    // unasked.
    bool woken =
        wake_.wait_for(lock, kRetryInterval, [this] { return stopping_ || !jobs_.empty(); });
    if (stopping_) return;
    Job job;
    if (woken) {
      job = std::move(jobs_.front());
      jobs_.pop_front();
    } else if (!outbox_.empty()) {
      job = [this](BoardConnection& c) { flush(c); };
    } else {
      continue;
    }
    // Set under the same lock that took the job, so waitUntilIdle cannot find the queue empty and
    // take a running job for idleness.
    busy_ = true;
    lock.unlock();
    job(connection);
    lock.lock();
    busy_ = false;
    if (jobs_.empty()) idle_.notify_all();
  }
}

// On the thread: registers when there is no token yet, then sends the outbox
// front to back until it is empty or the server cannot be reached.
void SharedGameServices::flush(BoardConnection& connection) {
  std::shared_ptr<GameSide> game = game_;
  bool registeredAgain = false;
  for (;;) {
    std::string token;
    PendingScore next;
    bool any = false;  // something waits in the outbox
    {
      std::lock_guard lock(mutex_);
      token = token_;
      if (!outbox_.empty()) {
        // Copied, not removed: the entry stays at the front until the server has answered, so a
        // failed try leaves the order unchanged.
        next = outbox_.front();
        any = true;
      }
    }
    if (token.empty()) {
      BoardReply reply = connection.registerPlayer(playerName_);
      if (reply.outcome == BoardReply::Outcome::Answered && reply.body.is_object() &&
          reply.body["token"].is_string()) {
        token = reply.body["token"].get<std::string>();
        {
          std::lock_guard lock(mutex_);
          token_ = token;
        }
        // The new token serves this thread at once through token_; writing it to the account is
        // left to the game thread.
        queue_.post([game, token, name = playerName_] {
          game->account->setToken(game->server, token);
          game->log->write("Shared boards: registered as " + name + " at " + game->server);
        });
      } else {
        const bool refused = reply.outcome == BoardReply::Outcome::Refused;
        const std::string why = refused ? refusalText(reply) : "the server cannot be reached";
        std::deque<PendingScore> waiting;
        {
          std::lock_guard lock(mutex_);
          waiting = outbox_;
        }
        (void)refused;
        queue_.post([game, waiting, why] {
          game->log->write("Shared boards: cannot register (" + why +
                           "); scores are kept and sent later");
          game->keptForLater(waiting);
        });
        return;
      }
    }
    // Checked after registering, so a sign-in with no scores waiting still gets the player a
    // token.
    if (!any) return;

    BoardReply reply = connection.submit(token, next.board, next.value, next.replays);
    // After a 422, for example, the score is sent once more without replays and the second reply
    // decides. A 401 concerns the token and goes to the check below, which sends the entry again
    // with its replays.
    if (reply.outcome == BoardReply::Outcome::Refused && !next.replays.empty() &&
        reply.status != 401 && reply.status != 409) {
      // The replays do not prove it here; the score itself still counts.
      const std::string why = refusalText(reply);
      queue_.post([game, next, why] {
        game->log->write("Shared boards: " + next.board + " " + std::to_string(next.value) +
                         " is not proved by its replays (" + why + "); it is sent without them");
      });
      reply = connection.submit(token, next.board, next.value);
    }
    // The next pass finds the token empty and registers. A second 401 in the same flush counts as
    // a refusal, so a server that rejects the new token too cannot keep the loop going.
    if (reply.status == 401 && !registeredAgain) {
      // The server no longer knows the token (a new database): register anew, once.
      registeredAgain = true;
      std::lock_guard lock(mutex_);
      token_.clear();
      continue;
    }
    if (reply.outcome == BoardReply::Outcome::Unreachable) {
      const std::string why =
          reply.status == 0 ? "cannot be reached" : "answered " + std::to_string(reply.status);
      std::deque<PendingScore> waiting;
      {
        std::lock_guard lock(mutex_);
        waiting = outbox_;
      }
      queue_.post([game, waiting, why] {
        // Logged once per outage: the flag is cleared when a score is next answered, taken or
        // refused.
        if (!game->toldUnreachable)
          game->log->write("Shared boards: the server " + why + "; scores are kept and sent later");
        game->toldUnreachable = true;
        game->keptForLater(waiting);
      });
      return;
    }
    {
      std::lock_guard lock(mutex_);
      if (!outbox_.empty() && outbox_.front().id == next.id) outbox_.pop_front();
    }
    const bool taken = reply.outcome == BoardReply::Outcome::Answered;
    const std::string why = taken ? "" : refusalText(reply);
    queue_.post([game, next, taken, why] {
      // The row goes only after the server's answer, refusals included. If the session ends before
      // this closure runs, the score is sent again next time instead of being lost.
      game->account->removePending(next.id);
      game->toldUnreachable = false;
      if (!taken)
        game->log->write("Shared boards: " + next.board + " did not take " +
                         std::to_string(next.value) + ": " + why);
      game->answer(next.id, next.board, next.value, taken,
                   taken ? GameServicesError::None : GameServicesError::ServiceError);
    });
  }
}

void SharedGameServices::signIn(SignInCompletion completion) {
  // Registration waits for the player's own sign-in.
  local_->signIn([game = game_, completion = std::move(completion)](bool success) {
    if (success && game->retry) game->retry();
    if (completion) completion(success);
  });
}

void SharedGameServices::submitScore(int64_t score, std::string_view board,
                                     SubmitCompletion completion) {
  // Without a sign-in the score and its completion go to the local services alone, and nothing is
  // queued for the server.
  if (!local_->isSignedIn()) {
    local_->submitScore(score, board, std::move(completion));
    return;
  }
  // The local board keeps every score, as without a server.
  local_->submitScore(score, board, nullptr);
  std::vector<std::string> replays;
  // Asked for at submission, so a score sent much later still carries the replays the hook gave
  // for it then.
  if (game_->hooks.replays)
    for (const std::string& bytes : game_->hooks.replays(std::string(board)))
      replays.push_back(toBase64(bytes));
  // The table is written first because its id links the completion, the outbox entry and the row
  // to remove.
  const int64_t id = game_->account->addPending(std::string(board), score, replays);
  game_->completions[id] = std::move(completion);
  {
    std::lock_guard lock(mutex_);
    outbox_.push_back({id, std::string(board), score, std::move(replays)});
  }
  // Extra flushes do no harm: one that finds the outbox empty sends no score.
  retryNow();
}

void SharedGameServices::showLeaderboard(std::string_view board) {
  local_->showLeaderboard(board);
  if (!local_->isSignedIn()) return;
  std::shared_ptr<GameSide> game = game_;
  // The job may use this because the destructor joins the thread; the closures it posts can run
  // later and hold game instead.
  enqueue([this, game, board = std::string(board)](BoardConnection& c) {
    std::string token;
    {
      std::lock_guard lock(mutex_);
      token = token_;
    }
    BoardReply reply = c.board(token, board, kTopEntries);
    if (reply.outcome != BoardReply::Outcome::Answered || !reply.body.is_object()) {
      queue_.post([game, board] {
        game->log->write("Shared boards: " + board +
                         " cannot be fetched; the local board is shown");
      });
      return;
    }
    SharedBoardView view;
    view.board = board;
    // A missing or malformed list leaves the view without entries, and it is still shown.
    if (reply.body["entries"].is_array())
      for (const auto& e : reply.body["entries"]) view.entries.push_back(rowOf(e));
    if (reply.body["player"].is_object()) view.player = rowOf(reply.body["player"]);
    queue_.post([game, view] {
      if (game->hooks.showBoard) game->hooks.showBoard(view);
    });
  });
}

void SharedGameServices::advanceFrame() {
  if (auto* driven = dynamic_cast<FrameDriven*>(local_.get())) driven->advanceFrame();
}

bool SharedGameServices::waitUntilIdle(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  // Covers the worker only: closures it has posted may still be waiting in queue_. False means the
  // timeout passed first.
  return idle_.wait_for(lock, timeout, [this] { return jobs_.empty() && !busy_; });
}

}  // namespace orbitrek
