#pragma once
// Game services, faked. Sign-in succeeds or fails as set; scores and shown
// boards are recorded. Every completion comes in the next frame (during the
// next Services::advanceFrame), as a real client's answer would come later;
// its outcome is the one set when the call was made. While signed out, a
// submission fails with NotSignedIn and showing a board does nothing.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/services/fakes/service_journal.h"
#include "platform/services/frame_driven.h"
#include "platform/services/game_services.h"
#include "platform/services/main_thread_queue.h"

namespace orbitrek {

class FakeGameServices : public GameServices, public FrameDriven {
 public:
  struct Score {
    int64_t score;
    std::string board;
    bool operator==(const Score&) const = default;
  };

  explicit FakeGameServices(MainThreadQueue& queue) : queue_(queue) {}

  void signIn(SignInCompletion completion) override;
  bool isSignedIn() const override { return signedIn_; }
  void submitScore(int64_t score, std::string_view board, SubmitCompletion completion) override;
  void showLeaderboard(std::string_view board) override;
  void advanceFrame() override;

  // Scripting.
  void setSignInSucceeds(bool succeeds) { signInSucceeds_ = succeeds; }
  void setSignedIn(bool signedIn) { signedIn_ = signedIn; }
  // None lets submissions succeed; anything else makes them fail with it.
  void setSubmitError(GameServicesError error) { submitError_ = error; }
  void setJournal(ServiceJournal* journal) { journal_ = journal; }

  // What the game asked for.
  int signInAttempts() const { return signInAttempts_; }
  int submitAttempts() const { return submitAttempts_; }
  const std::vector<Score>& submittedScores() const { return scores_; }
  const std::vector<std::string>& shownBoards() const { return shownBoards_; }

 private:
  MainThreadQueue& queue_;
  bool signInSucceeds_ = true;
  bool signedIn_ = false;
  GameServicesError submitError_ = GameServicesError::None;
  int signInAttempts_ = 0;
  int submitAttempts_ = 0;
  std::vector<Score> scores_;
  std::vector<std::string> shownBoards_;
  std::vector<std::function<void()>> answers_;  // given at the next frame
  ServiceJournal* journal_ = nullptr;
};

}  // namespace orbitrek
