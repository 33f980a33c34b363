#pragma once
// The local stand-in for the online game services. Signing in asks once for
// consent on a card (the machine's user name becomes the player's name); a
// player who signed in before is signed in again without asking. Scores go
// to the local leaderboard table, and showing a board opens a screen over
// the game with its best ten.

#include <memory>
#include <optional>
#include <string>

#include "board_client/shared_game_services.h"
#include "desktop/leaderboard_table.h"
#include "desktop/overlay.h"
#include "platform/services/game_services.h"
#include "platform/services/main_thread_queue.h"
#include "platform/texts.h"

namespace orbitrek {

class LocalGameServices : public GameServices, public Overlay {
 public:
  // `texts` are the game's, for the cards' captions.
  LocalGameServices(LeaderboardTable& table, MainThreadQueue& queue, Log& log,
                    std::string playerName, const Texts& texts);

  void signIn(SignInCompletion completion) override;
  bool isSignedIn() const override { return signedIn_; }
  void submitScore(int64_t score, std::string_view board, SubmitCompletion completion) override;
  void showLeaderboard(std::string_view board) override;

  // The overlay: the sign-in card or the leaderboard screen.
  bool isOpen() const override { return screen_ != Screen::None; }
  void draw(DrawContext& dc) override;
  void release(Vec2 position, float width, float height) override;
  void back() override;

  // The sign-in card's answer, as its buttons give it.
  void answerSignIn(bool accept);
  void closeLeaderboard();
  // The shared board's answer replaces the local board on the screen, when
  // that board is still open.
  void showSharedBoard(const SharedBoardView& view);
  bool showsSharedBoard() const { return shared_; }
  const std::string& shownBoard() const { return board_; }

 private:
  enum class Screen { None, SignIn, Board };
  struct Layout {
    Rect card, primary, secondary;
  };
  Layout layout(float width, float height) const;

  LeaderboardTable& table_;
  MainThreadQueue& queue_;
  Log& log_;
  std::string playerName_;
  const Texts& texts_;
  bool signedIn_ = false;
  Screen screen_ = Screen::None;
  std::string board_;
  std::vector<LeaderboardEntry> entries_;
  bool shared_ = false;
  std::optional<int64_t> sharedRank_;
  std::vector<SignInCompletion> waiting_;
};

// The player's name for the local boards: the machine's user name, tidied.
std::string localPlayerName();

}  // namespace orbitrek
