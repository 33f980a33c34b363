#pragma once
// The game services with a shared board server behind them. Every score
// still goes to the local board, as without a server; while signed in it
// also goes to the server, from a thread of its own, and the answer comes to
// the game thread through the main-thread queue. A score the server cannot
// take now (unreachable, busy) waits in the outbox beside the progress and
// is sent later, once, in the order it was reached: at the next score, the
// next sign-in, or every half minute while something waits.
//
// A planet total goes with the replays that prove it (the hook `replays`
// gives them, on the game thread, when the score is reached). When the
// board finds that they do not give it (a best time and a best landing
// flown in different flights, say), the total is sent again without them:
// the board keeps it unproven, as from a game without replays.
//
// Signing in is the local services' sign-in; the first one that succeeds
// registers the player's name with the server and keeps the token in the
// account. Showing a board shows the local one at once and the shared one
// (its best ten and the player's own rank) when it arrives.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "board_client/board_account.h"
#include "platform/log.h"
#include "platform/services/frame_driven.h"
#include "platform/services/game_services.h"
#include "platform/services/main_thread_queue.h"

namespace orbitrek {

class BoardConnection;

struct SharedBoardRow {
  int64_t rank = 0;
  std::string name;
  int64_t value = 0;
  bool verified = false;  // the board flew its replays and they gave it
};

struct SharedBoardView {
  std::string board;
  std::vector<SharedBoardRow> entries;   // best first
  std::optional<SharedBoardRow> player;  // the player's own place, when they have one
};

class SharedGameServices : public GameServices, public FrameDriven {
 public:
  // Called on the game thread.
  struct Hooks {
    std::function<void(const SharedBoardView&)> showBoard;
    std::function<void(const std::string& board, int64_t score, bool success,
                       GameServicesError error)>
        answered;
    // The replays (recorded flights' bytes) a score to `board` goes with.
    std::function<std::vector<std::string>(const std::string& board)> replays;
  };

  SharedGameServices(std::unique_ptr<GameServices> local, std::string server,
                     std::unique_ptr<BoardAccount> account, std::string playerName,
                     MainThreadQueue& queue, Log& log, Hooks hooks);
  // Waits for the call in flight (a few seconds at worst), never for the outbox.
  ~SharedGameServices() override;

  void signIn(SignInCompletion completion) override;
  bool isSignedIn() const override { return local_->isSignedIn(); }
  void submitScore(int64_t score, std::string_view board, SubmitCompletion completion) override;
  void showLeaderboard(std::string_view board) override;
  void advanceFrame() override;

  GameServices& local() { return *local_; }
  const std::string& server() const { return server_; }
  // Tries the outbox now rather than at the next retry.
  void retryNow();
  // Blocks until the thread has nothing left to try and has posted every
  // answer (for orbitrek-sim's end and for tests). False on timeout.
  bool waitUntilIdle(std::chrono::milliseconds timeout);

  static constexpr std::chrono::seconds kRetryInterval{30};
  static constexpr int kTopEntries = 10;

 private:
  // What the game thread owns; answers posted by the thread hold it, so it
  // outlives this object while answers are on their way.
  struct GameSide;
  using Job = std::function<void(BoardConnection&)>;

  void enqueue(Job job);
  void flush(BoardConnection& connection);
  void work();

  std::unique_ptr<GameServices> local_;
  std::string server_;
  std::string playerName_;
  MainThreadQueue& queue_;
  std::shared_ptr<GameSide> game_;

  // Shared with the thread, under mutex_.
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Job> jobs_;
  std::deque<PendingScore> outbox_;
  std::string token_;
  bool stopping_ = false;
  bool busy_ = false;
  std::thread thread_;
};

}  // namespace orbitrek
