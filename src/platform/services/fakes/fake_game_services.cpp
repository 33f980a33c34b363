/*
 * Answers sign-ins and score submissions one frame late. Each call fixes its outcome and stores a
 * closure in answers_; advanceFrame() runs these, which updates the state and posts the game's
 * completion to the queue. The posted part does not use this object, only the completion and the
 * result.
 */
#include "platform/services/fakes/fake_game_services.h"

#include <utility>

namespace orbitrek {

void FakeGameServices::signIn(SignInCompletion completion) {
  ++signInAttempts_;
  journal(journal_, "gameServices", "signIn");
  answers_.push_back([this, success = signInSucceeds_, completion = std::move(completion)] {
    if (success) signedIn_ = true;
    journal(journal_, "gameServices", "signInAnswer", {{"success", success}});
    queue_.post([completion, success] {
      if (completion) completion(success);
    });
  });
}

void FakeGameServices::submitScore(int64_t score, std::string_view board,
                                   SubmitCompletion completion) {
  ++submitAttempts_;
  journal(journal_, "gameServices", "submitScore", {{"board", board}, {"score", score}});
  // signIn() sets signedIn_ only when its answer runs, so a score submitted in the same frame as a
  // first sign-in still gets NotSignedIn.
  GameServicesError error = signedIn_ ? submitError_ : GameServicesError::NotSignedIn;
  answers_.push_back(
      [this, score, board = std::string(board), error, completion = std::move(completion)] {
        if (error == GameServicesError::None) scores_.push_back({score, board});
        journal(journal_, "gameServices", "submitAnswer",
                {{"board", board},
                 {"score", score},
                 {"success", error == GameServicesError::None},
                 {"error", gameServicesErrorName(error)}});
        queue_.post([completion, error] {
          if (completion) completion(error == GameServicesError::None, error);
        });
      });
}

void FakeGameServices::showLeaderboard(std::string_view board) {
  // Signed out, a real client shows nothing.
  journal(journal_, "gameServices", "showLeaderboard", {{"board", board}, {"shown", signedIn_}});
  if (signedIn_) shownBoards_.emplace_back(board);
}

void FakeGameServices::advanceFrame() {
  if (answers_.empty()) return;
  // The list is taken out first, so an answer added while these run waits for the next frame and
  // cannot disturb the loop.
  auto due = std::move(answers_);
  answers_.clear();
  for (auto& answer : due) answer();
}

}  // namespace orbitrek
