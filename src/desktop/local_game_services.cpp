/*
 * Keeps the player's sign-in, passes scores to the local table, and draws either the sign-in card
 * or a board. One screen state decides what draw(), release() and back() act on, and layout()
 * gives drawing and hit testing the same rectangles. Completions are posted to the main-thread
 * queue and not called on the spot, so a caller gets its answer after its own call has returned. A
 * board opens with rows from the local table, and a shared board's answer may replace them while
 * it is still on screen.
 */
#include "desktop/local_game_services.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "desktop/ui_kit.h"
#include "platform/log.h"
#include "progress/leaderboards.h"

namespace orbitrek {

// Keeps ASCII letters, digits, '_', '-' and '.', and drops the rest: "anna maria!" becomes
// "annamaria". A name with nothing left, or "root", becomes "Pilot", so the result is never empty.
std::string localPlayerName() {
  // getenv gives null when the variable is unset, and a std::string must not be built from null.
  const char* user = std::getenv("USER");
  std::string name = user ? user : "";
  std::string clean;
  for (char c : name)
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
        c == '-' || c == '.')
      clean += c;
  if (clean.empty() || clean == "root") clean = "Pilot";
  // Only single-byte characters are left by now, so the cut cannot split one.
  if (clean.size() > 24) clean.resize(24);
  return clean;
}

namespace {

constexpr Rgba kVerifiedGreen{120, 220, 140, 255};

// How a board is called on its screen.
std::string boardTitle(const std::string& board, const Texts& texts) {
  // rfind with position 0 is a test for the prefix, and size 7 leaves exactly one character after
  // it: "Lander3" becomes "Lander 3".
  if (board.rfind("Lander", 0) == 0 && board.size() == 7) return "Lander " + board.substr(6);
  for (const char* planet : {"Earth", "Moon", "Pluto", "Mars"}) {
    if (board != planet) continue;
    // The text keys are lower case, so "Earth" looks up "desktop.board.earth".
    std::string key = "desktop.board." + board;
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return texts.text(key);
  }
  // Any other board shows under its own name.
  return board;
}

}  // namespace

// The table, queue, log and texts are held by reference and must outlive this object.
LocalGameServices::LocalGameServices(LeaderboardTable& table, MainThreadQueue& queue, Log& log,
                                     std::string playerName, const Texts& texts)
    : table_(table), queue_(queue), log_(log), playerName_(std::move(playerName)), texts_(texts) {}

void LocalGameServices::signIn(SignInCompletion completion) {
  if (signedIn_) {
    queue_.post([completion = std::move(completion)] {
      if (completion) completion(true);
    });
    return;
  }
  std::string known = table_.signedInPlayer();
  if (!known.empty()) {
    // Signed in on this machine before: no need to ask again.
    signedIn_ = true;
    // The remembered name replaces the one given at construction, so that scores and the
    // highlighted row use the name the player signed in with.
    playerName_ = known;
    queue_.post([completion = std::move(completion)] {
      if (completion) completion(true);
    });
    return;
  }
  // Requests made while the card is open join this list, and one answer finishes them all.
  waiting_.push_back(std::move(completion));
  if (screen_ == Screen::None) screen_ = Screen::SignIn;
}

// A refusal is not stored in the table, so a later signIn() can ask again.
void LocalGameServices::answerSignIn(bool accept) {
  if (screen_ == Screen::SignIn) screen_ = Screen::None;
  if (accept) {
    signedIn_ = true;
    table_.setSignedInPlayer(playerName_);
    log_.write("Local game services: signed in as " + playerName_);
  }
  // Taking the list out first leaves the member empty, so each completion is posted once and later
  // requests start a new list.
  auto waiting = std::move(waiting_);
  waiting_.clear();
  for (auto& completion : waiting)
    queue_.post([completion = std::move(completion), accept] {
      if (completion) completion(accept);
    });
}

void LocalGameServices::submitScore(int64_t score, std::string_view board,
                                    SubmitCompletion completion) {
  bool known = leaderboardFromName(board).has_value();
  // The checks run from left to right: the table is touched only for a signed-in player and a
  // known board. When both checks fail, NotSignedIn is the error reported; ServiceError stands for
  // an unknown board or a score the table did not take.
  bool ok = signedIn_ && known && table_.submit(std::string(board), playerName_, score);
  GameServicesError error = ok           ? GameServicesError::None
                            : !signedIn_ ? GameServicesError::NotSignedIn
                                         : GameServicesError::ServiceError;
  if (!known)
    log_.write("Local game services: no leaderboard named \"" + std::string(board) + "\"");
  queue_.post([completion = std::move(completion), ok, error] {
    if (completion) completion(ok, error);
  });
}

// Needs no sign-in. An unknown name leaves the present screen as it is.
void LocalGameServices::showLeaderboard(std::string_view board) {
  if (!leaderboardFromName(board)) {
    log_.write("Local game services: no leaderboard named \"" + std::string(board) + "\"");
    return;
  }
  board_ = std::string(board);
  // The rows are a copy taken at opening; a score submitted afterwards shows when the board is
  // opened again.
  entries_ = table_.top(board_, 10);
  shared_ = false;
  sharedRank_.reset();
  screen_ = Screen::Board;
}

void LocalGameServices::showSharedBoard(const SharedBoardView& view) {
  // The answer may come late. If the player has closed the board or opened another one, it is
  // dropped, so one board's rows never appear under another's title.
  if (screen_ != Screen::Board || board_ != view.board) return;
  entries_.clear();
  for (const SharedBoardRow& row : view.entries)
    entries_.push_back({row.name, row.value, row.verified});
  shared_ = true;
  sharedRank_.reset();
  // Without a player in the view the rank stays empty, and no row is highlighted.
  if (view.player) sharedRank_ = view.player->rank;
}

void LocalGameServices::closeLeaderboard() {
  // The check keeps this from removing the sign-in card, whose waiting requests still need an
  // answer.
  if (screen_ == Screen::Board) screen_ = Screen::None;
}

// Going back from the sign-in card counts as a refusal, so those who wait are told false.
void LocalGameServices::back() {
  if (screen_ == Screen::SignIn)
    answerSignIn(false);
  else
    closeLeaderboard();
}

LocalGameServices::Layout LocalGameServices::layout(float width, float height) const {
  // The scale draw() writes the card's texts at, so that its buttons and
  // texts agree on any screen shape.
  float s = canvasScale(width, height);
  Layout l;
  if (screen_ == Screen::SignIn) {
    l.card = centredCard(width, height, 560 * s, 300 * s);
    // At scale 1 the card is 560 by 300: both buttons start 210 below its top, the secondary spans
    // 48 to 268 and the primary 292 to 512, which leaves 48 free on either side.
    float bw = 220 * s, bh = 64 * s, y = l.card.y + l.card.h - bh - 26 * s;
    l.primary = {l.card.x + l.card.w / 2 + 12 * s, y, bw, bh};
    l.secondary = {l.card.x + l.card.w / 2 - 12 * s - bw, y, bw, bh};
  } else {
    l.card = centredCard(width, height, 620 * s, 620 * s);
    // At scale 1 the close button starts 534 below the card's top and ends 24 above its bottom
    // edge.
    l.primary = {l.card.x + (l.card.w - 220 * s) / 2, l.card.y + l.card.h - 86 * s, 220 * s,
                 62 * s};
  }
  return l;
}

// A release outside the buttons does nothing, so the card stays open until it is answered or
// closed.
void LocalGameServices::release(Vec2 position, float width, float height) {
  Layout l = layout(width, height);
  if (screen_ == Screen::SignIn) {
    if (l.primary.contains(position))
      answerSignIn(true);
    else if (l.secondary.contains(position))
      answerSignIn(false);
  } else if (screen_ == Screen::Board && l.primary.contains(position)) {
    closeLeaderboard();
  }
}

void LocalGameServices::draw(DrawContext& dc) {
  float s = dc.uiScale();
  Layout l = layout(dc.width, dc.height);
  ui::panel(dc, l.card, ui::kCard);
  int big = static_cast<int>(30 * s), normal = static_cast<int>(22 * s);
  if (screen_ == Screen::SignIn) {
    ui::label(dc, texts_.text("desktop.sign_in.title"),
              Rect{l.card.x, l.card.y + 20 * s, l.card.w, 50 * s}, big, ui::kAccent,
              ui::Align::Center, true);
    std::string body = texts_.format("desktop.sign_in.question", {playerName_});
    ui::label(dc, body, Rect{l.card.x + 30 * s, l.card.y + 80 * s, l.card.w - 60 * s, 100 * s},
              normal, ui::kText);
    ui::button(dc, l.primary, Rgba{60, 160, 90, 255}, true, ui::pressedInside(dc, l.primary));
    ui::label(dc, texts_.text("desktop.sign_in.yes"), l.primary, normal, ui::kText,
              ui::Align::Center, true);
    ui::button(dc, l.secondary, Rgba{90, 96, 112, 255}, true, ui::pressedInside(dc, l.secondary));
    ui::label(dc, texts_.text("desktop.sign_in.no"), l.secondary, normal, ui::kText,
              ui::Align::Center, true);
    return;
  }
  std::string title = texts_.format("desktop.board.title", {boardTitle(board_, texts_)});
  ui::label(dc, title, Rect{l.card.x, l.card.y + 18 * s, l.card.w, 56 * s}, big, ui::kAccent,
            ui::Align::Center, true);
  // Which board this is: the shared one (with the player's place) or the one kept here.
  std::string source =
      !shared_      ? texts_.text("desktop.board.local")
      : sharedRank_ ? texts_.format("desktop.board.shared_rank", {std::to_string(*sharedRank_)})
                    : texts_.text("desktop.board.shared");
  ui::label(dc, source, Rect{l.card.x, l.card.y + 66 * s, l.card.w, 24 * s},
            static_cast<int>(18 * s), Rgba{190, 200, 220, 255}, ui::Align::Center);
  // At scale 1 ten rows of 42 run from 94 to 514, just above the close button at 534. Taller rows
  // or more of them need a taller card in layout().
  float rowH = 42 * s, y = l.card.y + 94 * s;
  if (entries_.empty())
    ui::label(dc, texts_.text("desktop.board.empty"), Rect{l.card.x, y, l.card.w, rowH}, normal,
              Rgba{190, 200, 220, 255});
  for (size_t i = 0; i < entries_.size(); ++i) {
    Rect row{l.card.x + 30 * s, y + rowH * static_cast<float>(i), l.card.w - 60 * s, rowH - 4 * s};
    // A shared board marks the player by rank, counted from 1, so rank 3 marks index 2; a rank
    // beyond the listed rows marks none. The local board has no rank and compares names.
    bool mine = shared_ ? sharedRank_ && *sharedRank_ == static_cast<int64_t>(i + 1)
                        : entries_[i].player == playerName_;
    dc.painter.setTransform({});
    dc.painter.fillRoundedRect({row.x, row.y}, {row.x + row.w, row.y + row.h}, 6 * s,
                               mine ? Rgba{70, 110, 190, 160}
                                    : Rgba{255, 255, 255, static_cast<uint8_t>(i % 2 ? 14 : 26)});
    ui::label(dc, std::to_string(i + 1) + ".", Rect{row.x + 10 * s, row.y, 50 * s, row.h}, normal,
              ui::kAccent, ui::Align::Left, true);
    ui::label(dc, entries_[i].player, Rect{row.x + 70 * s, row.y, row.w * 0.5f, row.h}, normal,
              ui::kText, ui::Align::Left);
    // At scale 1 a row is 556 - 0 units less its margins, 560 wide: the name takes 70 to 350, the
    // mark 350 to 518, and the score is aligned right, ending at 546.
    if (entries_[i].verified)
      ui::label(dc, "\u2713 " + texts_.text("desktop.board.verified"),
                Rect{row.x + 70 * s + row.w * 0.5f, row.y, row.w * 0.3f, row.h},
                static_cast<int>(17 * s), kVerifiedGreen, ui::Align::Left);
    ui::label(dc, std::to_string(entries_[i].score), Rect{row.x, row.y, row.w - 14 * s, row.h},
              normal, ui::kText, ui::Align::Right, true);
  }
  ui::button(dc, l.primary, Rgba{255, 255, 255, 255}, true, ui::pressedInside(dc, l.primary));
  ui::label(dc, texts_.text("desktop.board.close"), l.primary, normal, ui::kText, ui::Align::Center,
            true);
}

}  // namespace orbitrek
